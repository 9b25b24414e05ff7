/*
 * Maps linear progress to eased progress with closed formulas that keep no state between calls.
 * EaseValue pins both ends and then picks the curve; the longer curves sit in helpers, and several
 * in and in-out forms are built by mirroring or halving another curve.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Platform {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;

// Four parabolas with the same curvature, each shifted to its own low point. At t = 0.5 the second
// applies: t becomes about -0.045, and the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    if (t <= 0) return 0;
    // The formula alone gives about 1.0005 at t = 1, so the end is returned exactly.
    if (t >= 1) return 1;
    constexpr float c4 = 2 * PI / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
}

float InElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c4 = 2 * PI / 3;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
}

float InOutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c5 = 2 * PI / 4.5f;
    if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2;
    return std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
}

float InOutPower(float t, float power) {
    if (t < 0.5f) return std::pow(2.0f, power - 1) * std::pow(t, power);
    return 1 - std::pow(-2 * t + 2, power) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // Also clamps input outside 0..1. Without the pin InExpo would start at about 0.001 instead of
    // 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::OutSine: return std::sin(t * PI / 2);
        case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        // Dips below zero first: t = 0.5 gives about -0.088, so callers must accept values outside
        // 0..1.
        case Ease::InBack: return (BACK + 1) * t * t * t - BACK * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (BACK + 1) * u * u * u + BACK * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c2 = BACK * 1.525f;
            if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2;
            return (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        }
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half squeezes a full bounce into half the time and half the height: t = 0.25 gives
        // (1 - 0.765625) / 2, about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, which then plays linearly.
    return t;
}

}  // namespace Platform

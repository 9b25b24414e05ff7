#include "platform/core/random.h"

namespace Platform {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

int Random::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hiExclusive - 1);
    return dist(Engine());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    const float t = static_cast<float>(Engine()() - Engine().min()) /
                    static_cast<float>(Engine().max() - Engine().min());
    return lo + (hi - lo) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

void Random::Reset() { Engine().seed(std::random_device{}()); }

}  // namespace Platform

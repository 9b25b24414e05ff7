#pragma once

#include <cstdint>
#include <random>

namespace Platform {

// The one shared uniform generator every random pick draws from.
class Random {
public:
    // Integer in [lo, hiExclusive); returns lo when the range is empty.
    static int Range(int lo, int hiExclusive);
    // Float in [lo, hi] (both ends inclusive).
    static float Range(float lo, float hi);
    // Float in [0, 1].
    static float Value();
    static void Seed(std::uint32_t seed);
    static std::mt19937& Engine();
    static void Reset();
};

}  // namespace Platform

#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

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
    // Clears any script and reseeds from the device.
    static void Reset();

    // Tests: the next integer draws answer these values in order (then the generator again). A
    // scripted value outside the asked range throws, so a wrong bound shows up as a failure.
    static void Script(std::vector<int> draws);
    // The [lo, hiExclusive) ranges asked while a script was set, in order.
    static const std::vector<std::pair<int, int>>& ScriptedRanges();
};

}  // namespace Platform

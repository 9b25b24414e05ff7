/*
 * Draws random numbers from one Mersenne Twister held in a function static, with a queue of
 * scripted integers that can stand in front of it. The integer Range empties that queue before it
 * touches the engine. The float Range and Value use the engine even while a script is set.
 */
#include "platform/core/random.h"

#include "platform/core/static_resets.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {

struct ScriptState {
    std::deque<int> Draws;
    std::vector<std::pair<int, int>> Ranges;
};

ScriptState& Scripted() {
    static ScriptState state;
    return state;
}

}  // namespace

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

int Random::Range(int lo, int hiExclusive) {
    auto& script = Scripted();
    if (!script.Draws.empty()) {
        const int value = script.Draws.front();
        script.Draws.pop_front();
        // Recorded before the check, so a draw that throws still shows its range in
        // ScriptedRanges().
        script.Ranges.emplace_back(lo, hiExclusive);
        if (value < lo || value >= hiExclusive)
            throw std::logic_error("Scripted draw " + std::to_string(value) + " outside [" + std::to_string(lo) + ", " +
                                   std::to_string(hiExclusive) + ")");
        return value;
    }
    // Also keeps the subtraction below from overflowing, since hiExclusive is above lo from here
    // on.
    if (hiExclusive <= lo) return lo;
    // The distribution includes both ends, hence the - 1: Range(0, 6) yields 0 to 5.
    std::uniform_int_distribution<int> dist(lo, hiExclusive - 1);
    return dist(Engine());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Scales the engine's output to [0, 1]; the largest output gives exactly 1, so hi can be
    // reached.
    const float t =
        static_cast<float>(Engine()() - Engine().min()) / static_cast<float>(Engine().max() - Engine().min());
    return lo + (hi - lo) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

void Random::Reset() {
    Scripted() = {};
    Engine().seed(std::random_device{}());
}

void Random::Script(std::vector<int> draws) {
    // A script left over by a failed test must not leak into the next one.
    static const bool registered = (StaticResets::Register([] { Scripted() = {}; }), true);
    (void)registered;
    Scripted().Draws.assign(draws.begin(), draws.end());
    Scripted().Ranges.clear();
}

const std::vector<std::pair<int, int>>& Random::ScriptedRanges() { return Scripted().Ranges; }

}  // namespace Platform

/*
 * Turns an experience total into levels and back along a square-root curve. The total and the
 * modulus are the stored state; the level is worked out from them whenever it is asked for, so it
 * cannot go stale. AddXp is the path that applies the level cap and calls the callbacks, and
 * results beyond the int range are clamped.
 */
#include "game/creatures/xp.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include "platform/persistence/record_fields.h"

namespace Creatures {

namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

// Truncation toward zero that saturates instead of overflowing; NaN gives 0.
int TruncateSaturated(float value) {
    if (std::isnan(value)) return 0;
    // As a float this constant rounds to 2147483648, so the test also catches the first value that
    // no longer fits an int.
    if (value >= 2147483647.0f) return INT_MAX_VALUE;
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The total passes through float first, so above 16777216 neighbouring totals can give the same
// root.
float SingleSqrt(int value) { return static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(value)))); }

}  // namespace

Xp::Xp() : Xp(DEFAULT_MODULUS, true) {}

Xp::Xp(float mod, bool levelToFirst) : _xpModulus(mod) {
    // Adds to the starting total of 1: with modulus 0.1, level 1 needs (1 / 0.1)^2 = 100, giving
    // 101. The default member values, MaxLevel among them, are in place before this runs.
    if (levelToFirst) AddXp(GetXpRequirementForLevel(1));
}

int Xp::CurrentLevel() const { return TruncateSaturated(_xpModulus * SingleSqrt(TotalXp)); }

int Xp::LevelWithXp(int xp) const { return TruncateSaturated(SingleSqrt(xp) * _xpModulus); }

int Xp::GetXpRequirementForLevel(int target) const {
    const float q = static_cast<float>(target) / _xpModulus;
    const float r = q * q;
    // A zero modulus gives infinity, or NaN for level 0, and both end as the int maximum.
    if (std::isnan(r) || r > 2147483647.0f) return INT_MAX_VALUE;
    return static_cast<int>(r);
}

int Xp::GetXpToNextLevel() const {
    // Subtracted in 64 bits because the total may be negative. With modulus 0.1 and a total of
    // 101, level 2 needs 400, so 299 remain.
    const std::int64_t remaining =
        static_cast<std::int64_t>(GetXpRequirementForLevel(CurrentLevel() + 1)) - static_cast<std::int64_t>(TotalXp);
    if (remaining > INT_MAX_VALUE) return INT_MAX_VALUE;
    if (remaining < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(remaining);
}

float Xp::GetTotalProgressForCurrentLevel() const {
    const int level = CurrentLevel();
    const int from = GetXpRequirementForLevel(level);
    const int to = GetXpRequirementForLevel(level + 1);
    // Both ends saturate far above any reachable level; an empty span shows no progress.
    if (to <= from) return 0.0f;
    // With modulus 0.1 and a total of 250, level 1 spans 100 to 400, so the progress is 150 / 300
    // = 0.5.
    return static_cast<float>(static_cast<std::int64_t>(TotalXp) - from) / static_cast<float>(to - from);
}

void Xp::AddXp(int amount) {
    const int oldLevel = CurrentLevel();
    const std::int64_t sum = static_cast<std::int64_t>(TotalXp) + static_cast<std::int64_t>(amount);
    // A sum outside the 32-bit range is refused like one that reaches MaxLevel.
    const bool fits = sum <= INT_MAX_VALUE && sum >= std::numeric_limits<int>::min();
    // With modulus 0.1 and MaxLevel 100, adding 200 to 999900 would give level 100, so the total
    // stays at 999900 rather than stopping just below the cap.
    if (fits && LevelWithXp(static_cast<int>(sum)) < MaxLevel) TotalXp = static_cast<int>(sum);
    if (XpChanged) XpChanged(TotalXp);
    // Read after XpChanged has run, so a total changed by that callback counts towards the level
    // reported.
    const int newLevel = CurrentLevel();
    if (newLevel != oldLevel && LevelChanged) LevelChanged(newLevel);
}

Platform::Json XpToJson(const Xp& xp) {
    Platform::Json j = Platform::Json::object();
    j["_totalXp"] = xp.TotalXp;
    j["_xpModulus"] = xp._xpModulus;
    j["TotalXp"] = xp.TotalXp;
    return j;
}

void XpFromJson(const Platform::Json& j, Xp& xp) {
    using Platform::RecordFields;
    if (!j.is_object()) return;
    const int freshTotal = xp.TotalXp;
    RecordFields::Read(j, "_totalXp", xp.TotalXp, "Xp");
    RecordFields::Read(j, "_xpModulus", xp._xpModulus, "Xp");
    // Read after "_totalXp" into the same field, so this value wins where the two differ.
    RecordFields::Read(j, "TotalXp", xp.TotalXp, "Xp");
    // Experience is never negative: a damaged total keeps the counter it was read into, at level 1.
    if (xp.TotalXp < 0) xp.TotalXp = freshTotal;
}

}  // namespace Creatures

#pragma once

#include <functional>

#include "game/creatures/i_have_xp.h"
#include "platform/core/json.h"

namespace Creatures {

// Experience with a square-root level curve: level = (int)(modulus x sqrt(total)), single precision.
// An addition that would bring the level to MaxLevel is dropped whole.
class Xp : public IHaveXp {
public:
    static constexpr float DEFAULT_MODULUS = 0.1f;
    static constexpr int DEFAULT_MAX_LEVEL = 100;

    // Modulus 0.1, levelled to 1 (a total of 101).
    Xp();
    Xp(float mod, bool levelToFirst);

    // A plain total: writing it calls nothing back.
    int TotalXp = 1;
    // Called with the total after every AddXp, whether or not anything was added.
    std::function<void(int)> XpChanged;
    // Called once with the new level when an AddXp changed the level.
    std::function<void(int)> LevelChanged;
    // The level the total may never reach; not saved (the owner sets it again after loading).
    int MaxLevel = DEFAULT_MAX_LEVEL;

    int GetTotalXp() const override { return TotalXp; }
    void SetTotalXp(int total) override { TotalXp = total; }
    void AddXp(int amount) override;
    int CurrentLevel() const override;
    int GetXpRequirementForLevel(int target) const override;
    int GetXpToNextLevel() const override;
    float GetTotalProgressForCurrentLevel() const override;

    // The level a total would have; saturated at 2147483647.
    int LevelWithXp(int xp) const;
    // Replaces the modulus; calls nothing back.
    void SetMod(float mod) { _xpModulus = mod; }
    float GetMod() const { return _xpModulus; }

private:
    friend Platform::Json XpToJson(const Xp& xp);
    friend void XpFromJson(const Platform::Json& j, Xp& xp);

    float _xpModulus = DEFAULT_MODULUS;
};

// Saved as {"_totalXp": total, "_xpModulus": modulus, "TotalXp": total}.
Platform::Json XpToJson(const Xp& xp);
// Applies each member it finds over the current values; unknown members are skipped.
void XpFromJson(const Platform::Json& j, Xp& xp);

}  // namespace Creatures

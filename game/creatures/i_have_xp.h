/*
 * Lets code read, set and add experience points and ask about levels through one interface,
 * without knowing which class holds them.
 */
#pragma once

namespace Creatures {

// An experience holder.
class IHaveXp {
public:
    virtual ~IHaveXp() = default;
    virtual int GetTotalXp() const = 0;
    virtual void SetTotalXp(int total) = 0;
    virtual void AddXp(int amount) = 0;
    virtual int CurrentLevel() const = 0;
    virtual int GetXpRequirementForLevel(int target) const = 0;
    virtual int GetXpToNextLevel() const = 0;
    virtual float GetTotalProgressForCurrentLevel() const = 0;
};

}  // namespace Creatures

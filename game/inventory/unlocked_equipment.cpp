/*
 * Compares a cosmetic's copies with its level and reads its bonus at that level. The copy counts
 * all go through one saturating product, and the bonus getters fall back to 0 or a fixed text
 * without a definition or bonus.
 */
#include "game/inventory/unlocked_equipment.h"

#include <cstdint>
#include <limits>

namespace Inventory {

namespace {

// Level x 10 in 64 bits, saturated, so a corrupt level cannot overflow.
int SaturatedCopies(std::int64_t level) {
    // Level 214748365 gives 2147483650, which the next line cuts to 2147483647.
    const std::int64_t copies = level * UnlockedEquipment::COPIES_PER_LEVEL;
    if (copies > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (copies < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(copies);
}

}  // namespace

bool UnlockedEquipment::CanLevelUp() const { return TotalUnlocked >= SaturatedCopies(CurrentLevel); }

int UnlockedEquipment::RequirementForLevel(int level) { return SaturatedCopies(level); }

int UnlockedEquipment::NextLevelUnlockRequirement() const {
    // Widened before the 1 is added, because the highest int level would overflow otherwise.
    return SaturatedCopies(static_cast<std::int64_t>(CurrentLevel) + 1);
}

float UnlockedEquipment::GetScaledStatistic() const {
    if (!Definition || !Definition->Bonus) return 0.0f;
    return Definition->Bonus->GetScaledStatistic(CurrentLevel);
}

std::string UnlockedEquipment::GetBonusDisplayString() const {
    if (!Definition || !Definition->Bonus) return "No Bonus";
    return Definition->Bonus->GetScaledDisplayString(CurrentLevel);
}

}  // namespace Inventory

/*
 * Describes one owned cosmetic by its definition, level and number of copies, and declares the
 * level-up questions asked of them.
 */
#pragma once

#include "game/vocabulary/i_can_display_in_list.h"

#include <memory>
#include <string>

#include "game/definitions/equipment_definition.h"

namespace Inventory {

// One unlocked cosmetic with its copies and level; copies are never consumed by levelling.
class UnlockedEquipment : public ::UI::ICanDisplayInList {
public:
    static constexpr int COPIES_PER_LEVEL = 10;

    UnlockedEquipment() = default;
    explicit UnlockedEquipment(std::shared_ptr<Definitions::EquipmentDefinition> definition)
        : Definition(std::move(definition)) {}

    // Null after default construction, until a definition is assigned.
    std::shared_ptr<Definitions::EquipmentDefinition> Definition;
    int CurrentLevel = 1;
    // Starts at 1 because the unlock itself is the first copy.
    int TotalUnlocked = 1;

    bool CanLevelUp() const;
    static int RequirementForLevel(int level);
    int NextLevelUnlockRequirement() const;
    float GetScaledStatistic() const;
    std::string GetBonusDisplayString() const;
};

}  // namespace Inventory

#pragma once

#include "game/definitions/equipment_definition.h"
#include "game/inventory/definition_reward.h"

namespace Inventory {

// One copy of a cosmetic.
class EquipmentReward : public DefinitionReward {
public:
    static constexpr std::string_view KIND = "EquipmentReward";

    EquipmentReward() = default;
    explicit EquipmentReward(std::shared_ptr<Definitions::EquipmentDefinition> equipment)
        : DefinitionReward(std::move(equipment)) {}

    // The target as a cosmetic; none when it is not one.
    std::shared_ptr<Definitions::EquipmentDefinition> Equipment() const {
        return std::dynamic_pointer_cast<Definitions::EquipmentDefinition>(Target);
    }
    std::string_view Kind() const override { return KIND; }
};

}  // namespace Inventory

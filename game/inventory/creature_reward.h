#pragma once

#include "game/definitions/creature_definition.h"
#include "game/inventory/definition_reward.h"

namespace Inventory {

// A new creature of a species.
class CreatureReward : public DefinitionReward {
public:
    static constexpr std::string_view KIND = "CreatureReward";

    CreatureReward() = default;
    explicit CreatureReward(std::shared_ptr<Definitions::CreatureDefinition> species)
        : DefinitionReward(std::move(species)) {}

    // The target as a species; none when it is not one.
    std::shared_ptr<Definitions::CreatureDefinition> Species() const {
        return std::dynamic_pointer_cast<Definitions::CreatureDefinition>(Target);
    }
    std::string_view Kind() const override { return KIND; }
};

}  // namespace Inventory

#pragma once

#include "game/inventory/reward.h"

namespace Inventory {

// Pays a definition by its kind: a decoration is owned, a cosmetic gains a copy, a species gives a creature.
class DefinitionReward : public Reward {
public:
    static constexpr std::string_view KIND = "DefinitionReward";

    DefinitionReward() = default;
    explicit DefinitionReward(std::shared_ptr<Definitions::CoreDefinition> target)
        : Reward(1), Target(std::move(target)) {}

    std::shared_ptr<Definitions::CoreDefinition> Target;

    // The target's display sprite.
    std::shared_ptr<const Platform::Sprite> GetRewardSprite() const override;
    std::string_view Kind() const override { return KIND; }
};

}  // namespace Inventory

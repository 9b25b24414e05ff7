#pragma once

#include "game/inventory/reward.h"
#include "game/vocabulary/resource_type.h"

namespace Inventory {

// An amount of one currency.
class ResourceReward : public Reward {
public:
    static constexpr std::string_view KIND = "ResourceReward";

    ResourceReward() = default;
    ResourceReward(ResourceType type, int amount) : Reward(amount), RewardType(type) {}

    ResourceType RewardType = ResourceType::None;

    // The currency's icon ("Currency_Coin", "Currency_LevelUp", "Currency_Gem"); none for None.
    std::shared_ptr<const Platform::Sprite> GetRewardSprite() const override;
    std::string_view Kind() const override { return KIND; }

    // The sprite name of a currency; empty for None; std::out_of_range naming "type" otherwise.
    static std::string ResourceSpriteName(ResourceType type);
};

}  // namespace Inventory

#pragma once

#include "game/inventory/reward.h"

namespace Inventory {

// Gold of the small scaled amount at the workshop's level when it is claimed; Amount only sizes
// the particle burst.
class SmallScaledGoldReward : public Reward {
public:
    static constexpr std::string_view KIND = "SmallScaledGoldReward";

    using Reward::Reward;

    // The gold icon.
    std::shared_ptr<const Platform::Sprite> GetRewardSprite() const override;
    std::string_view Kind() const override { return KIND; }
};

}  // namespace Inventory

#pragma once

#include "game/inventory/reward.h"

namespace Inventory {

// Gold of the large scaled amount at the workshop's level when it is claimed; Amount only sizes
// the particle burst.
class LargeScaledGoldReward : public Reward {
public:
    static constexpr std::string_view KIND = "LargeScaledGoldReward";

    using Reward::Reward;

    // The gold icon.
    std::shared_ptr<const Platform::Sprite> GetRewardSprite() const override;
    std::string_view Kind() const override { return KIND; }
};

}  // namespace Inventory

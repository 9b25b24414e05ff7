#pragma once

#include "game/vocabulary/i_can_display_in_list.h"

#include <memory>

#include "game/inventory/reward.h"
#include "platform/core/json.h"

namespace World {

// One entry of a reward-track level: what it pays and whether it was paid.
class WorkshopLevelReward : public ::UI::ICanDisplayInList {
public:
    WorkshopLevelReward() = default;
    explicit WorkshopLevelReward(std::shared_ptr<Inventory::Reward> reward) : Reward(std::move(reward)) {}

    std::shared_ptr<Inventory::Reward> Reward;
    bool Collected = false;
};

// Saved as {"Reward": <reward with its kind>, "Collected": bool}.
void to_json(Platform::Json& j, const WorkshopLevelReward& entry);
void from_json(const Platform::Json& j, WorkshopLevelReward& entry);

}  // namespace World

#pragma once

#include <functional>

#include "game/world/workshop_reward_manager.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/label.h"

namespace UI {

class SingleWorkshopRewardUI;

// One level of the reward track: its number and one cell per reward.
class WorkshopLevelRewardUI : public Platform::Component {
public:
    static constexpr const char* LEVEL_TEXT = "Level : {0:02}";

    // Builds one reward cell under the given parent.
    using CellTemplate = std::function<SingleWorkshopRewardUI*(Platform::GameObject* parent)>;

    CellTemplate SingleRewardUIPrefab;
    Platform::Ref<Platform::GameObject> SingleRewardParent;
    Platform::Ref<Platform::Label> LevelLabel;

    // Replaces the cells by one per reward, in order.
    void SetFromRewards(int level, const World::LevelRewardList& rewards);
    std::vector<SingleWorkshopRewardUI*> Cells() const;

    std::string TypeName() const override { return "UI.WorkshopLevelRewardUI"; }
};

}  // namespace UI

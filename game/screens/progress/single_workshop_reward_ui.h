#pragma once

#include <memory>

#include "game/world/workshop_level_reward.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// One reward of a track level, collected once the workshop has reached that level.
class SingleWorkshopRewardUI : public Platform::Component {
public:
    static constexpr const char* SOURCE = "WORKSHOP_REWARD";

    Platform::Ref<Platform::Image> DisplayImage;
    Platform::Ref<Platform::Label> DisplayNameLabel;
    Platform::Ref<Platform::Button> CollectButton;
    Platform::Ref<Platform::GameObject> CollectedParent;

    void SetUI(int level, const std::shared_ptr<World::WorkshopLevelReward>& target);
    // Bound to the collect button; pays nothing twice and nothing above the current level.
    void Collect();

    std::string TypeName() const override { return "UI.SingleWorkshopRewardUI"; }

private:
    void Redraw();

    int _level = 0;
    std::shared_ptr<World::WorkshopLevelReward> _reward;
};

}  // namespace UI

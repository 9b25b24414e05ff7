#pragma once

#include <memory>

#include "game/inventory/resource_reward.h"
#include "game/screen_manager/popup.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/i_can_be_notified.h"
#include "platform/runtime/object.h"

namespace UI {

// One mail's currency reward, collected as stored or, after a watched ad, multiplied.
class CollectRewardPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.CollectRewardPopup")

    static constexpr const char* SOURCE = "MAILBOX";
    static constexpr const char* AD_PLACEMENT = "MAILBOXBOOST";

    Platform::Ref<ResourceCostDisplayLabel> RewardDisplayLabel;

    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;
    // Bound to the two collect buttons.
    void Collect();
    void CollectDoubleReward();

    // The amount times the ad multiplier, saturated.
    static int Multiplied(int amount, int multiplier);

private:
    // The mail leaves the mailbox and its reward is credited, once per opening.
    void Pay(int amount, unsigned opening);

    std::shared_ptr<Inventory::ResourceReward> _reward;
    ICanBeNotified* _notifier = nullptr;
    std::shared_ptr<Platform::LifeToken> _notifierLife;
    unsigned _opening = 0;
    bool _paid = true;
};

}  // namespace UI

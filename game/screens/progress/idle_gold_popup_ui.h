#pragma once

#include "game/screen_manager/popup.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/object.h"

namespace UI {

// The gold earned while away, collected as it is or doubled by watching an ad. Every close saves.
class IdleGoldPopupUI : public ScreenManager::Popup, public IRequireConfirmation {
public:
    IDLE_TYPE_NAME("UI.IdleGoldPopupUI")

    static constexpr const char* AD_PLACEMENT = "OFFLINEGOLDBOOST";
    static constexpr const char* SOURCE = "IDLE_POPUP";
    static constexpr const char* SKIP_BONUS_MESSAGE = "Are your sure you wish to collect without multiplying rewards?";

    Platform::Ref<ResourceCostDisplayLabel> GoldLabel;

    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;
    void OnConfirmation() override;
    void OnCancellation() override {}

    // Bound to the collect and the ad buttons.
    void Collect();
    void WatchAd();

    int TargetGold() const { return _targetGold; }

private:
    // Credits once per opening: a second press or an ad answering after the close pays nothing.
    bool Pay(int amount, unsigned opening);

    int _targetGold = 0;
    unsigned _opening = 0;
    bool _paid = true;
};

}  // namespace UI

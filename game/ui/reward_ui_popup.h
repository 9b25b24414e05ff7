#pragma once

#include <functional>

#include "game/screen_manager/popup.h"
#include "game/ui/reward_popup_ui_data.h"
#include "game/ui/reward_ui_slot.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/label.h"

namespace UI {

// Shows what the player has just received, one slot after another. Display only: the granting
// screen pays first, then opens this popup.
class RewardUIPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.RewardUIPopup")

    static constexpr float FIRST_DELAY = 0.5f;
    static constexpr float DELAY_STEP = 0.5f;
    static constexpr float TAP_LABEL_FADE = 1.0f;

    // Builds one slot object (carrying a RewardUISlot and an alpha group) under the given parent.
    std::function<Platform::GameObject*(Platform::GameObject* parent)> RewardUISlot;
    Platform::Ref<Platform::GameObject> Parent;
    Platform::Ref<Platform::Label> TapLabel;

    void Open(const ScreenManager::ViewData& data) override;
    void Clear();

private:
    void AddSlots(const RewardPopupUIData& entry, float& delay);
    UI::RewardUISlot* CreateSlot();
};

}  // namespace UI

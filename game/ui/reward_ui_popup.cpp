/*
 * Turns the values the popup is opened with into slots whose appearances are staggered by a
 * running delay. Open empties the parent first, then AddSlots builds each slot through CreateSlot
 * and moves the delay on.
 */
#include "game/ui/reward_ui_popup.h"

#include <vector>

#include "platform/tween/tweens.h"

namespace UI {

void RewardUIPopup::Open(const ScreenManager::ViewData& data) {
    Popup::Open(data);
    Clear();
    // Each value counts its own delays, so slots of two values appear side by side in time.
    for (std::size_t i = 0; i < data.Size(); ++i) {
        float delay = FIRST_DELAY;
        if (const auto* entries = data.At<std::vector<RewardPopupUIData>>(i)) {
            // One delay runs through the whole list: two entries with one definition each start at
            // 0.5 and 1.0 seconds.
            for (const auto& entry : *entries) AddSlots(entry, delay);
        } else if (const auto* entry = data.At<RewardPopupUIData>(i)) {
            AddSlots(*entry, delay);
        }
    }
    if (auto* label = TapLabel.Get()) {
        label->SetAlpha(0);
        Platform::Tweens::Fade(label, 1, TAP_LABEL_FADE);
    }
}

void RewardUIPopup::Clear() {
    auto* parent = Parent.Get();
    if (!parent) return;
    for (auto* child : parent->Children()) Platform::Destroy(child);
}

// Inside this class RewardUISlot names the factory function, so the slot type needs its UI::
// prefix. A null result makes AddSlots skip the setup.
UI::RewardUISlot* RewardUIPopup::CreateSlot() {
    auto* parent = Parent.Get();
    if (!parent || !RewardUISlot) return nullptr;
    Platform::GameObject* object = RewardUISlot(parent);
    return object ? object->GetComponent<UI::RewardUISlot>() : nullptr;
}

void RewardUIPopup::AddSlots(const RewardPopupUIData& entry, float& delay) {
    if (entry.Definition) {
        if (auto* slot = CreateSlot()) slot->Setup(*entry.Definition, delay);
        // The delay grows even when no slot was made, so later slots keep their timing.
        delay += DELAY_STEP;
    }
    if (!entry.RewardAmounts) return;
    for (const auto& [type, amount] : *entry.RewardAmounts) {
        if (auto* slot = CreateSlot()) slot->Setup(type, amount, delay);
        delay += DELAY_STEP;
    }
}

}  // namespace UI

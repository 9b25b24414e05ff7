/*
 * Fits the highlight over the first row of the reward popup. Popup and row are looked up during
 * the call, and a missing one throws at once instead of being waited for.
 */
#include "game/screens/tutorial/tutorial_workshop_reward_button.h"

#include <stdexcept>

#include "game/screen_manager/view_manager.h"
#include "game/screens/progress/workshop_reward_popup.h"

namespace UI {

void TutorialWorkshopRewardButton::QueueSourceRefresh(Platform::RectTransform*) {
    auto* popup = ScreenManager::ViewManager::AccessPopup<WorkshopRewardPopup>();
    if (!popup) throw std::runtime_error("The tutorial needs the reward track popup");
    auto* row = popup->GetFirstRewardRect();
    if (!row) throw std::runtime_error("The reward track shows no row");
    TutorialButton::QueueSourceRefresh(row);
}

}  // namespace UI

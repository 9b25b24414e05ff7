/*
 * Aims the tutorial highlight at the first active row of the reward popup. The row is looked up
 * once per refresh, so the popup must already hold its rows by then.
 */
#include "game/ui/tutorial/tutorial_workshop_reward_button.h"

#include <stdexcept>

#include "game/screen_manager/view_manager.h"
#include "game/screens/progress/workshop_reward_popup.h"

namespace UI {

Platform::RectTransform* TutorialWorkshopRewardButton::GetFirstRewardRect(const WorkshopRewardPopup& popup) {
    auto* rows = popup.RewardParent.Get();
    if (!rows) return nullptr;
    // ActiveSelf ignores the parents, so a row counts even while the popup around it is inactive.
    for (auto* row : rows->Children())
        if (row->ActiveSelf()) return row->GetComponent<Platform::RectTransform>();
    return nullptr;
}

void TutorialWorkshopRewardButton::QueueSourceRefresh(Platform::RectTransform*) {
    auto* popup = ScreenManager::ViewManager::AccessPopup<WorkshopRewardPopup>();
    if (!popup) throw std::runtime_error("The tutorial needs the reward track popup");
    auto* row = GetFirstRewardRect(*popup);
    if (!row) throw std::runtime_error("The reward track shows no row");
    TutorialButton::QueueSourceRefresh(row);
}

}  // namespace UI

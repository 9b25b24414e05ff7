/*
 * Waits until the sell tray has a widget, then passes that widget's rectangle to the base class,
 * which does the fitting and following.
 */
#include "game/ui/tutorial/tutorial_item_slot_button.h"

#include "game/ui/sell_tray/sell_track_manager.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace UI {

void TutorialItemSlotButton::QueueSourceRefresh(Platform::RectTransform*) { StartCoroutine(WaitForTrayItem()); }

Platform::Routine TutorialItemSlotButton::WaitForTrayItem() {
    auto* tray = Platform::Runtime::Current().Scenes().FindObjectOfType<SellTrackManager>();
    if (!tray) co_return;
    Platform::Ref<SellTrackManager> trayRef(tray);
    // A destroyed tray ends the wait too, hence the second check before the rectangle is read.
    Platform::WaitUntil trayHasItem([trayRef] { return !trayRef || trayRef->GetFirstItemRect() != nullptr; });
    co_await trayHasItem;
    if (trayRef) TutorialButton::QueueSourceRefresh(trayRef->GetFirstItemRect());
}

}  // namespace UI

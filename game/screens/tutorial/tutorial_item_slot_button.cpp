#include "game/screens/tutorial/tutorial_item_slot_button.h"

#include <stdexcept>

#include "game/ui/sell_tray/sell_track_manager.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace UI {

void TutorialItemSlotButton::QueueSourceRefresh(Platform::RectTransform*) {
    auto* tray = Platform::Runtime::Current().Scenes().FindObjectOfType<SellTrackManager>();
    if (!tray) throw std::runtime_error("The tutorial needs the sell tray");
    StartCoroutine(WaitForTrayItem(tray));
}

Platform::Routine TutorialItemSlotButton::WaitForTrayItem(Platform::Ref<SellTrackManager> tray) {
    // Named, not a temporary of the co_await: the compiler would destroy a temporary twice, and
    // with it the handle the predicate holds.
    Platform::WaitUntil itemShown([tray] { return !tray || tray->GetFirstItemRect() != nullptr; });
    co_await itemShown;
    if (!tray) {
        ReportTargetLost("The sell tray is gone");
        co_return;
    }
    TutorialButton::QueueSourceRefresh(tray->GetFirstItemRect());
}

}  // namespace UI

/*
 * Brings a build menu slot into view before a highlight is fitted over it. The slot is looked up
 * at once, a coroutine retries the scroll frame by frame, and the base class then does its usual
 * waiting and fitting.
 */
#include "game/screens/tutorial/tutorial_structure_slot_button.h"

#include <algorithm>
#include <stdexcept>

#include "game/screen_manager/view_manager.h"
#include "game/screens/building/structure_view.h"
#include "platform/runtime/routine.h"
#include "platform/ui/scroll_rect.h"

namespace UI {

void TutorialStructureSlotButton::QueueSourceRefresh(Platform::RectTransform*) {
    auto* view = ScreenManager::ViewManager::AccessView<StructureView>();
    auto* slot = view ? view->GetRectFromDefinition(DefinitionName) : nullptr;
    if (!slot) throw std::runtime_error("The build menu has no slot for " + DefinitionName);
    StartCoroutine(ShowSlot(Platform::Ref<Platform::RectTransform>(slot)));
}

// The slot is tested again each frame because it can be destroyed during the wait. When the frames
// run out, the highlight is queued anyway.
Platform::Routine TutorialStructureSlotButton::ShowSlot(Platform::Ref<Platform::RectTransform> slot) {
    // The menu's row is laid out a few frames after it opens: until then there is nothing to scroll.
    for (int frame = 0; frame < LAYOUT_FRAMES && slot && !ScrollIntoView(*slot); ++frame)
        co_await Platform::NextFrame();
    if (!slot) {
        ReportTargetLost("The build menu's slot is gone");
        co_return;
    }
    TutorialButton::QueueSourceRefresh(slot.Get());
}

bool TutorialStructureSlotButton::ScrollIntoView(Platform::RectTransform& slot) {
    auto* scroll = slot.GetGameObject()->GetComponentInParent<Platform::ScrollRect>();
    if (!scroll || !scroll->Content || !scroll->Horizontal) return true;
    auto* viewport =
        scroll->Viewport ? scroll->Viewport : scroll->GetGameObject()->GetComponent<Platform::RectTransform>();
    if (!viewport) return true;
    const Platform::Rect content = scroll->Content->WorldRect();
    const Platform::Rect view = viewport->WorldRect();
    const Platform::Rect shown = slot.WorldRect();
    const float room = content.Width - view.Width;
    // A row no wider than the view cannot scroll, so the answer is whether the slot already lies
    // fully inside; false makes ShowSlot try again next frame.
    if (room <= 0) return shown.X >= view.X && shown.XMax() <= view.XMax();
    // The slot's middle at the middle of the view, as far as the row goes.
    const float wantedLeft = shown.X + shown.Width / 2 - view.Width / 2;
    scroll->StopMovement();
    // With content 1000 wide from 0 and a view of 400, room is 600. A slot 100 wide at 500 wants
    // its left edge at 350, about 0.58; one at 900 gives 1.25, clamped to 1.
    scroll->SetHorizontalNormalizedPosition(std::clamp((wantedLeft - content.X) / room, 0.0f, 1.0f));
    return true;
}

}  // namespace UI

/*
 * Turns DefinitionName into the build menu's matching slot and hands that to the base highlight.
 */
#include "game/ui/tutorial/tutorial_structure_slot_button.h"

#include <stdexcept>

#include "game/screen_manager/view_manager.h"
#include "game/screens/building/structure_view.h"

namespace UI {

void TutorialStructureSlotButton::QueueSourceRefresh(Platform::RectTransform*) {
    auto* view = ScreenManager::ViewManager::AccessView<StructureView>();
    auto* slot = view ? view->GetRectFromDefinition(DefinitionName) : nullptr;
    // Covers a missing view as well as a missing slot; the base method would silently ignore a
    // null target.
    if (!slot) throw std::runtime_error("The build menu has no slot for " + DefinitionName);
    TutorialButton::QueueSourceRefresh(slot);
}

}  // namespace UI

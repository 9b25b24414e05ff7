#include "game/ui/tutorial/tutorial_structure_slot_button.h"

#include "game/screen_manager/view_manager.h"
#include "game/screens/building/structure_view.h"

namespace UI {

void TutorialStructureSlotButton::QueueSourceRefresh(Platform::RectTransform*) {
    auto* view = ScreenManager::ViewManager::AccessView<StructureView>();
    TutorialButton::QueueSourceRefresh(view ? view->GetRectFromDefinition(DefinitionName) : nullptr);
}

}  // namespace UI

/*
 * Builds the creature picker's scene object, a shaded root whose single button runs PickFirst on
 * the popup.
 */
#include "game/screens/support/picker_stand_in.h"

#include "game/scenes/station_screen_widgets.h"
#include "platform/ui/canvas_group.h"

namespace TestSupport {

void CreatureSelectPopup::Build(Platform::GameObject* canvas) {
    using namespace Scenes::StationWidgets;
    Platform::GameObject* root = nullptr;
    auto* object = ElementObject("CreatureSelectPopup", canvas, root);
    auto* popup = object->AddComponent<CreatureSelectPopup>();
    Shade(root);
    // The handler tests this reference before using it, so a press does nothing once it no longer
    // holds the popup.
    Platform::Ref<CreatureSelectPopup> self(popup);
    Button("PickFirst", root, {0, 0}, {400, 140}, "Pick", [self] {
        if (self) self->PickFirst();
    });
}

}  // namespace TestSupport

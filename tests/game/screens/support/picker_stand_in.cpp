#include "game/screens/support/picker_stand_in.h"

#include "game/scenes/kit/widget_kit.h"
#include "platform/ui/canvas_group.h"

namespace TestSupport {

void CreatureSelectPopup::Build(Platform::GameObject* canvas) {
    using namespace Scenes::Kit;
    Platform::GameObject* root = nullptr;
    auto* object = ElementObject("CreatureSelectPopup", canvas, root);
    auto* popup = object->AddComponent<CreatureSelectPopup>();
    Shade(root);
    // The button's callback tests this reference before using it, so a press with an empty one
    // does nothing.
    Platform::Ref<CreatureSelectPopup> self(popup);
    Button("PickFirst", root, CENTRE, {400, 140}, {0, 0}, "Pick", [self] {
        if (self) self->PickFirst();
    });
}

}  // namespace TestSupport

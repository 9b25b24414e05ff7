/*
 * Builds the plain dialog pieces: rectangles, text, coloured buttons, a dimmed backdrop and a
 * centred panel. Text, button and panel rest on the fixed-size placement, and the backdrop and
 * button label on the stretched one.
 */
#include "game/scenes/service_screen_shapes.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Scenes::ServiceShapes {

using Platform::GameObject;

GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<Platform::RectTransform>()->Stretch();
    return object;
}

GameObject* Placed(const std::string& name, GameObject* parent, Platform::Vector2 anchor, Platform::Vector2 size) {
    auto* object = GameObject::Create(name, parent);
    // Both anchors are the same point, so the size doesn't change with the parent; the centre
    // pivot puts the middle of the piece on that point.
    object->AddComponent<Platform::RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, size, {0, 0});
    return object;
}

Platform::Label* Text(const std::string& name, GameObject* parent, Platform::Vector2 anchor, Platform::Vector2 size,
                      const std::string& text, float fontSize) {
    auto* label = Placed(name, parent, anchor, size)->AddComponent<Platform::Label>();
    label->RaycastTarget = false;
    label->Color = INK;
    label->FontSize = fontSize;
    label->SetText(text);
    return label;
}

Platform::Button* TextButton(const std::string& name, GameObject* parent, Platform::Vector2 anchor,
                             Platform::Vector2 size, const std::string& text, Platform::Color color) {
    auto* object = Placed(name, parent, anchor, size);
    object->AddComponent<Platform::Image>()->Color = color;
    auto* button = object->AddComponent<Platform::Button>();
    auto* label = Stretched("Label", object)->AddComponent<Platform::Label>();
    label->RaycastTarget = false;
    // Ink is used only on the exact default button colour, and any other colour gets white text.
    // Passing LINK, for example, gives white on blue. A colour that differs slightly from BUTTON
    // also counts as another one.
    label->Color = color == BUTTON ? INK : Platform::Color::White();
    label->FontSize = 44;
    label->SetText(text);
    return button;
}

// Call this before Panel on the same root: later siblings draw on top, so a backdrop added
// afterwards would dim the panel too.
void Shade(GameObject* root) { Stretched("Shade", root)->AddComponent<Platform::Image>()->Color = SHADE; }

GameObject* Panel(GameObject* root, Platform::Vector2 size) {
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, size);
    panel->AddComponent<Platform::Image>()->Color = PANEL;
    return panel;
}

}  // namespace Scenes::ServiceShapes

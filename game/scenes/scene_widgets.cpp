/*
 * Builds basic interface objects in code, each made under its parent with a rectangle and then
 * given its visual parts. Text, buttons and panels all go through the same fixed-size placement,
 * while a button's label uses the stretched one. Nothing is kept between calls, so the caller
 * holds on to the returned pointer if it needs to change the piece later.
 */
#include "game/scenes/scene_widgets.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Scenes {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

GameObject* SceneWidgets::Canvas(const std::string& name, int sortingOrder) {
    auto* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    object->AddComponent<Platform::Canvas>()->SortingOrder = sortingOrder;
    return object;
}

GameObject* SceneWidgets::Stretched(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

// Using the same point for both anchors keeps the size fixed instead of following the parent. With
// the pivot at the middle, anchor {0.5, 0.5} and no offset centre the piece in its parent.
GameObject* SceneWidgets::Placed(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                                 Vector2 position) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, size, position);
    return object;
}

Platform::Label* SceneWidgets::Text(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                                    const std::string& text, float fontSize) {
    auto* label = Placed(name, parent, anchor, size)->AddComponent<Platform::Label>();
    // Text takes no taps, so it can't block a control that lies beneath it.
    label->RaycastTarget = false;
    label->Color = INK;
    label->FontSize = fontSize;
    label->SetText(text);
    return label;
}

Platform::Button* SceneWidgets::Button(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                                       const std::string& text) {
    auto* object = Placed(name, parent, anchor, size);
    object->AddComponent<Platform::Image>()->Color = BUTTON;
    auto* button = object->AddComponent<Platform::Button>();
    // The label fills the button and leaves taps to the image behind it. Its font size isn't set
    // here, so it keeps the component's default, unlike Text.
    auto* label = Stretched("Label", object)->AddComponent<Platform::Label>();
    label->RaycastTarget = false;
    label->Color = INK;
    label->SetText(text);
    return button;
}

GameObject* SceneWidgets::Panel(GameObject* parent, Vector2 size) {
    auto* panel = Placed("Panel", parent, {0.5f, 0.5f}, size);
    panel->AddComponent<Platform::Image>()->Color = PANEL;
    return panel;
}

}  // namespace Scenes

/*
 * Builds HUD pieces in layers: Placed makes the object with its rectangle, Plate, Icon and Text
 * each add one drawn component, and Button and Badge combine these. Nothing is kept between calls.
 * New objects hang under the parent passed in, and the caller finishes the returned pointer, for
 * example by giving an Icon its sprite.
 */
#include "game/scenes/hud_ui_kit.h"

namespace Scenes {

using Platform::GameObject;
using Platform::Vector2;

GameObject* HudUiKit::Stretched(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<Platform::RectTransform>()->Stretch();
    return object;
}

// The one anchor serves as both corners, so the rectangle keeps its size when the parent is
// resized.
GameObject* HudUiKit::Placed(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<Platform::RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, size, position);
    return object;
}

Platform::Image* HudUiKit::Plate(GameObject* object, Platform::Color color, const char* shape) {
    auto* image = object->AddComponent<Platform::Image>();
    image->SetSprite(shape);
    image->Type = Platform::ImageType::Sliced;
    image->Color = color;
    return image;
}

Platform::Image* HudUiKit::Icon(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position) {
    auto* image = Placed(name, parent, anchor, size, position)->AddComponent<Platform::Image>();
    image->RaycastTarget = false;
    image->PreserveAspect = true;
    return image;
}

Platform::Label* HudUiKit::Text(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, float fontSize,
                                Platform::Color color, const std::string& text, Vector2 position) {
    auto* label = Placed(name, parent, anchor, size, position)->AddComponent<Platform::Label>();
    label->RaycastTarget = false;
    label->FontSize = fontSize;
    label->Color = color;
    label->SetText(text);
    return label;
}

Platform::Button* HudUiKit::Button(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                                   Vector2 position, Platform::Color color) {
    auto* object = Placed(name, parent, anchor, size, position);
    // Plate leaves RaycastTarget alone, unlike Icon and Text, so the button keeps a graphic that
    // can take taps.
    Plate(object, color, BUTTON_SHAPE);
    return object->AddComponent<Platform::Button>();
}

GameObject* HudUiKit::Badge(GameObject* parent) {
    // The centre sits 8 units in from the corner and half the dot is 20, so it sticks out 12 units
    // past the parent's top and right edges.
    auto* badge = Placed("Badge", parent, {1, 1}, {40, 40}, {-8, -8});
    Plate(badge, BADGE, CIRCLE_SHAPE)->RaycastTarget = false;
    Text("Mark", badge, {0.5f, 0.5f}, {40, 40}, 30, CREAM, "!");
    badge->SetActive(false);
    return badge;
}

}  // namespace Scenes

/*
 * Assembles interface objects in layers. Placed and Stretched create an object with its rectangle,
 * Backdrop and Plate add an image to an existing object, and the larger pieces, such as buttons,
 * tabs and badges, combine these. A call builds its objects at once under the given parent and
 * returns a plain pointer, through which the caller goes on setting them up.
 */
#include "game/scenes/kit/widget_kit.h"

#include "game/screens/tabs/tab_button_look.h"
#include "game/ui/resource_cost_display_label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Scenes::Kit {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

GameObject* Canvas(const std::string& name, int sortingOrder) {
    auto* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    object->AddComponent<Platform::Canvas>()->SortingOrder = sortingOrder;
    return object;
}

GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

GameObject* Placed(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position) {
    auto* object = GameObject::Create(name, parent);
    // Both anchor corners are the same point, so the size is fixed and does not stretch with the
    // parent; the middle pivot makes position the offset of the centre.
    object->AddComponent<RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, size, position);
    return object;
}

Platform::Image* Backdrop(GameObject* object, Platform::Color color, bool takesTaps) {
    auto* image = object->AddComponent<Platform::Image>();
    image->Color = color;
    image->RaycastTarget = takesTaps;
    return image;
}

Platform::Image* Plate(GameObject* object, Platform::Color color, const char* shape) {
    auto* image = object->AddComponent<Platform::Image>();
    image->SetSprite(shape);
    // Sliced drawing stretches the middle of the sprite and keeps its corners, so one shape fits
    // plates of different sizes.
    image->Type = Platform::ImageType::Sliced;
    image->Color = color;
    return image;
}

Platform::Image* Icon(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position) {
    auto* image = Backdrop(Placed(name, parent, anchor, size, position), Platform::Color::White(), false);
    image->PreserveAspect = true;
    return image;
}

Platform::Label* Text(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position,
                      const std::string& text, float fontSize, Platform::Color color) {
    auto* label = Placed(name, parent, anchor, size, position)->AddComponent<Platform::Label>();
    label->RaycastTarget = false;
    label->FontSize = fontSize;
    label->Color = color;
    label->SetText(text);
    return label;
}

UI::ResourceCostDisplayLabel* PriceLabel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                                         Vector2 position, float fontSize, Platform::Color color) {
    auto* label = Text(name, parent, anchor, size, position, "", fontSize, color);
    // Goes on the label's own object, whose text starts empty.
    return label->GetGameObject()->AddComponent<UI::ResourceCostDisplayLabel>();
}

Platform::Button* PlateButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                              Vector2 position, Platform::Color color) {
    auto* object = Placed(name, parent, anchor, size, position);
    Plate(object, color, BUTTON_SHAPE);
    return object->AddComponent<Platform::Button>();
}

Platform::Button* Button(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position,
                         const std::string& caption, std::function<void()> onClick, Platform::Color color,
                         float fontSize) {
    auto* button = PlateButton(name, parent, anchor, size, position, color);
    auto* label = Stretched("Label", button->GetGameObject())->AddComponent<Platform::Label>();
    // The label covers the whole button, so it must let taps through to the plate beneath.
    label->RaycastTarget = false;
    label->Color = InkOn(color);
    label->FontSize = fontSize;
    label->SetText(caption);
    // An empty function adds no listener, so a caller can leave onClick out and bind the returned
    // button later.
    if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

Platform::Button* Tab(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position,
                      const std::string& caption, std::function<void()> onClick, float fontSize) {
    auto* button = Button(name, parent, anchor, size, position, caption, std::move(onClick), TAB, fontSize);
    auto* look = button->GetGameObject()->AddComponent<Screens::TabButtonLook>();
    look->Button = button;
    // Button has already put the plate's image on this object through PlateButton, so the lookup
    // finds it. Normal below repeats the colour it was painted with.
    look->Image = button->GetGameObject()->GetComponent<Platform::Image>();
    look->Normal = TAB;
    look->Chosen = CARD;
    return button;
}

GameObject* Badge(GameObject* parent, const std::string& name) {
    // The centre sits 8 units in from the parent's top right corner on both axes. With a half size
    // of 20 the dot reaches 28 units inward and sticks out by 12.
    auto* badge = Placed(name, parent, {1, 1}, {BADGE_SIZE, BADGE_SIZE}, {-8, -8});
    Plate(badge, BADGE, CIRCLE_SHAPE)->RaycastTarget = false;
    Text("Mark", badge, CENTRE, {BADGE_SIZE, BADGE_SIZE}, {0, 0}, "!", 30, LIGHT_INK);
    badge->SetActive(false);
    return badge;
}

GameObject* Panel(GameObject* parent, Vector2 size) {
    auto* panel = Placed("Panel", parent, CENTRE, size);
    Backdrop(panel, PANEL);
    return panel;
}

GameObject* Shade(GameObject* root) {
    auto* shade = Stretched("Shade", root);
    Backdrop(shade, SHADE);
    return shade;
}

// Hands back two objects: the outer one as the result and the inner one through root, whose old
// value is overwritten. Hiding Root leaves the outer object active, and the alpha group on Root
// covers whatever is built under it.
GameObject* ElementObject(const std::string& name, GameObject* canvas, GameObject*& root) {
    auto* object = Stretched(name, canvas);
    root = Stretched("Root", object);
    root->AddComponent<Platform::CanvasGroup>();
    return object;
}

}  // namespace Scenes::Kit

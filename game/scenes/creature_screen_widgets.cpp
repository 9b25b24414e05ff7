/*
 * Small builders for screen widgets, each of which creates an object under a given parent and
 * returns the part that callers go on to adjust. The larger ones are put together from Stretched,
 * Placed and Backdrop, so a change to one of those three reaches buttons, pictures and lists as
 * well.
 */
#include "game/scenes/creature_screen_widgets.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/vertical_layout_group.h"

namespace Scenes::CreatureWidgets {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

// Both anchor corners are the same point, so the size is absolute and does not follow the parent.
// Position runs from that point to the object's centre: anchor {0.5, 0.5} with position {0, 50}
// puts the centre 50 above the parent's.
GameObject* Placed(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, size, position);
    return object;
}

// With takesTaps false the image is only decoration, and taps pass through to what lies behind it.
Platform::Image* Backdrop(GameObject* object, Platform::Color color, bool takesTaps) {
    auto* image = object->AddComponent<Platform::Image>();
    image->Color = color;
    image->RaycastTarget = takesTaps;
    return image;
}

// Labels ignore taps, so text laid over a button does not block it.
Platform::Label* Text(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                      const std::string& text, float fontSize, Platform::Color color) {
    auto* label = Placed(name, parent, {0.5f, 0.5f}, size, position)->AddComponent<Platform::Label>();
    label->RaycastTarget = false;
    label->Color = color;
    label->FontSize = fontSize;
    label->SetText(text);
    return label;
}

// White leaves the sprite's own colours unchanged. A sprite of another shape is fitted inside the
// size, not stretched to it.
Platform::Image* Picture(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    auto* image = Backdrop(Placed(name, parent, {0.5f, 0.5f}, size, position), Platform::Color::White(), false);
    image->PreserveAspect = true;
    return image;
}

Platform::Button* Button(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                         const std::string& caption, std::function<void()> onClick, Platform::Color color,
                         float fontSize) {
    auto* object = Placed(name, parent, {0.5f, 0.5f}, size, position);
    Backdrop(object, color);
    auto* button = object->AddComponent<Platform::Button>();
    // The caption covers the whole button, so it has to ignore taps or it would catch them in the
    // button's place.
    auto* label = Stretched("Label", object)->AddComponent<Platform::Label>();
    label->RaycastTarget = false;
    label->Color = INK;
    label->FontSize = fontSize;
    label->SetText(caption);
    // An empty function is allowed and adds no listener; the caller can still attach one to the
    // returned button.
    if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

GameObject* Shade(GameObject* root) {
    auto* shade = Stretched("Shade", root);
    Backdrop(shade, SHADE);
    return shade;
}

// Makes two nested objects: the returned one for the screen's component, and root for its widgets.
// The CanvasGroup on root can then fade or block all the widgets at once. Whatever root held
// before is overwritten.
GameObject* ElementObject(const std::string& name, GameObject* canvas, GameObject*& root) {
    auto* object = Stretched(name, canvas);
    root = Stretched("Root", object);
    root->AddComponent<Platform::CanvasGroup>();
    return object;
}

namespace {

// Layout and vertical must agree, which is why only the two wrappers below choose them.
template <class Layout>
ScrollList List(GameObject* parent, Vector2 position, Vector2 size, float spacing, bool vertical) {
    auto* view = Placed("ScrollView", parent, {0.5f, 0.5f}, size, position);
    Backdrop(view, {0, 0, 0, 0.08f});
    // Cuts off the rows that reach beyond the view while scrolling.
    view->AddComponent<Platform::RectMask2D>();
    auto* scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->Horizontal = !vertical;
    scroll->Vertical = vertical;
    auto* content = GameObject::Create("Content", view);
    auto* rect = content->AddComponent<RectTransform>();
    // Grows from the top-left corner of the view.
    rect->Setup({0, 1}, {0, 1}, {0, 1}, size, {0, 0});
    auto* layout = content->AddComponent<Layout>();
    layout->Spacing = spacing;
    layout->Padding = {12, 12, 12, 12};
    auto* fitter = content->AddComponent<Platform::ContentSizeFitter>();
    // Only the scrolling direction grows with the content; the other keeps the given size. A
    // vertical list of 900 by 1140 stays 900 wide, of which the padding leaves 876 for rows.
    if (vertical) fitter->VerticalFit = Platform::FitMode::PreferredSize;
    else fitter->HorizontalFit = Platform::FitMode::PreferredSize;
    scroll->Content = rect;
    // Callers add rows to the content and keep the scroll component to control the position.
    return {content, scroll};
}

}  // namespace

ScrollList VerticalList(GameObject* parent, Vector2 position, Vector2 size, float spacing) {
    return List<Platform::VerticalLayoutGroup>(parent, position, size, spacing, true);
}

ScrollList HorizontalList(GameObject* parent, Vector2 position, Vector2 size, float spacing) {
    return List<Platform::HorizontalLayoutGroup>(parent, position, size, spacing, false);
}

}  // namespace Scenes::CreatureWidgets

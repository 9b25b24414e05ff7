/*
 * Builds scrolling lists out of two nested objects: a fixed-size view that clips, and a content
 * object inside it that grows with its rows. Both public functions run one template and differ in
 * the layout group and the scroll axis they pass. Callers parent their rows to the returned
 * Content, not to the view.
 */
#include "game/scenes/kit/scroll_list.h"

#include "game/scenes/kit/sizes.h"
#include "game/scenes/kit/widget_kit.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/vertical_layout_group.h"

namespace Scenes::Kit {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

namespace {

template <class Layout>
ScrollList List(GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position, float spacing, bool vertical) {
    auto* view = Placed("ScrollView", parent, anchor, size, position);
    // The faint fill keeps Backdrop's default takesTaps, so the gaps between rows are raycast
    // targets too.
    Backdrop(view, {0, 0, 0, 0.08f});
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
    layout->Padding = {LIST_PADDING, LIST_PADDING, LIST_PADDING, LIST_PADDING};
    auto* fitter = content->AddComponent<Platform::ContentSizeFitter>();
    // Just the scrolling axis follows the rows; the other keeps the size given to Setup, so a
    // vertical list stays as wide as its view.
    if (vertical) fitter->VerticalFit = Platform::FitMode::PreferredSize;
    else fitter->HorizontalFit = Platform::FitMode::PreferredSize;
    scroll->Content = rect;
    return {content, scroll};
}

}  // namespace

ScrollList VerticalList(GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position, float spacing) {
    return List<Platform::VerticalLayoutGroup>(parent, anchor, size, position, spacing, true);
}

ScrollList HorizontalList(GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position, float spacing) {
    return List<Platform::HorizontalLayoutGroup>(parent, anchor, size, position, spacing, false);
}

}  // namespace Scenes::Kit

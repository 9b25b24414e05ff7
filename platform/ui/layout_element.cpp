/*
 * Works out how much room an object asks for in a layout, and whether it counts at all. SizesFrom
 * starts from an enabled layout group's sizes or, without one, from the rectangle's current size,
 * then lets an enabled LayoutElement replace single values. Both GetLayoutSizes overloads go
 * through it, and the two-axis one looks the components up once.
 */
#include "platform/ui/layout_element.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

namespace {

// A disabled element counts as none, so its overrides and its IgnoreLayout both stop working. The
// rectangle must not be null.
LayoutElement* ElementOf(RectTransform* rect) {
    auto* element = rect->GetGameObject()->GetComponent<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

// The components an object's layout sizes come from, looked up once for both axes.
struct SizeSources {
    LayoutGroup* Group = nullptr;
    LayoutElement* Element = nullptr;
};

SizeSources SourcesOf(RectTransform* rect) {
    auto* group = rect->GetGameObject()->GetComponent<LayoutGroup>();
    return {group && group->Enabled() ? group : nullptr, ElementOf(rect)};
}

LayoutSizes SizesFrom(const SizeSources& sources, RectTransform* rect, int axis) {
    LayoutSizes sizes;
    if (sources.Group) {
        sizes.Min = sources.Group->MinSize(axis);
        sizes.Preferred = sources.Group->PreferredSize(axis);
    } else {
        sizes.Min = 0;
        // Without a group there is no minimum, and the present size is taken as the preferred one.
        sizes.Preferred = axis == 0 ? rect->Size().x : rect->Size().y;
    }
    if (LayoutElement* e = sources.Element) {
        const float min = axis == 0 ? e->MinWidth : e->MinHeight;
        const float preferred = axis == 0 ? e->PreferredWidth : e->PreferredHeight;
        const float flexible = axis == 0 ? e->FlexibleWidth : e->FlexibleHeight;
        // Each value is checked on its own, and zero counts as set. Flexible stays 0 unless the
        // element gives it.
        if (min >= 0) sizes.Min = min;
        if (preferred >= 0) sizes.Preferred = preferred;
        if (flexible >= 0) sizes.Flexible = flexible;
    }
    // Keeps Preferred at or above Min: a group preferring 80 under an element with only MinWidth
    // 120 ends with both at 120.
    if (sizes.Preferred < sizes.Min) sizes.Preferred = sizes.Min;
    return sizes;
}

}  // namespace

bool TakesPartInLayout(RectTransform* rect) {
    // The null test comes first because callers pass on a component lookup that may have found
    // nothing.
    if (!rect || !rect->IsAlive() || !rect->GetGameObject()->ActiveInHierarchy()) return false;
    LayoutElement* element = ElementOf(rect);
    return !(element && element->IgnoreLayout);
}

LayoutSizes GetLayoutSizes(RectTransform* rect, int axis) { return SizesFrom(SourcesOf(rect), rect, axis); }

std::array<LayoutSizes, 2> GetLayoutSizes(RectTransform* rect) {
    const SizeSources sources = SourcesOf(rect);
    return {SizesFrom(sources, rect, 0), SizesFrom(sources, rect, 1)};
}

}  // namespace Platform

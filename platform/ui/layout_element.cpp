#include "platform/ui/layout_element.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

namespace {

LayoutElement* ElementOf(RectTransform* rect) {
    auto* element = rect->GetGameObject()->GetComponent<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

}  // namespace

bool TakesPartInLayout(RectTransform* rect) {
    if (!rect || !rect->IsAlive() || !rect->GetGameObject()->ActiveInHierarchy()) return false;
    LayoutElement* element = ElementOf(rect);
    return !(element && element->IgnoreLayout);
}

LayoutSizes GetLayoutSizes(RectTransform* rect, int axis) {
    LayoutSizes sizes;
    const float current = axis == 0 ? rect->Size().x : rect->Size().y;
    auto* group = rect->GetGameObject()->GetComponent<LayoutGroup>();
    if (group && group->Enabled()) {
        sizes.Min = group->MinSize(axis);
        sizes.Preferred = group->PreferredSize(axis);
    } else {
        sizes.Min = 0;
        sizes.Preferred = current;
    }
    if (LayoutElement* e = ElementOf(rect)) {
        const float min = axis == 0 ? e->MinWidth : e->MinHeight;
        const float preferred = axis == 0 ? e->PreferredWidth : e->PreferredHeight;
        const float flexible = axis == 0 ? e->FlexibleWidth : e->FlexibleHeight;
        if (min >= 0) sizes.Min = min;
        if (preferred >= 0) sizes.Preferred = preferred;
        if (flexible >= 0) sizes.Flexible = flexible;
    }
    if (sizes.Preferred < sizes.Min) sizes.Preferred = sizes.Min;
    return sizes;
}

}  // namespace Platform

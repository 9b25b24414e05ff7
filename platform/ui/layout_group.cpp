/*
 * Chooses the children a layout group arranges and detects when they must be arranged again.
 * Rebuild runs the subclass's ApplyLayout, which can position children through PlaceChild, then
 * stores a list of numbers describing the result. NeedsRebuild computes that list afresh and
 * compares it with the stored one, so a changed size or setting is noticed without a call to
 * SetDirty.
 */
#include "platform/ui/layout_group.h"

#include "platform/runtime/live_set.h"

#include <algorithm>

#include "platform/runtime/game_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

RectTransform* LayoutGroup::GetRectTransform() const { return GetGameObject()->GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : GetGameObject()->Children()) {
        if (!child->IsAlive()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (TakesPartInLayout(rect)) out.push_back(rect);
    }
    return out;
}

std::vector<float> LayoutGroup::Signature() const {
    std::vector<float> s;
    RectTransform* own = GetRectTransform();
    if (own) {
        s.push_back(own->Size().x);
        s.push_back(own->Size().y);
    }
    s.insert(s.end(), {Padding.Left, Padding.Right, Padding.Top, Padding.Bottom, static_cast<float>(ChildAlignment)});
    for (RectTransform* child : LayoutChildren()) {
        // The child's identity: its index among all siblings and its address.
        s.push_back(static_cast<float>(child->GetGameObject()->SiblingIndex()));
        // A float holds whole numbers exactly only up to 16,777,216, so the address is first
        // brought below 1,000,003.
        s.push_back(static_cast<float>(reinterpret_cast<std::uintptr_t>(child) % 1000003u));
        for (const LayoutSizes& sizes : GetLayoutSizes(child))
            s.insert(s.end(), {sizes.Min, sizes.Preferred, sizes.Flexible});
    }
    AppendSignature(s);
    return s;
}

// Being in the live set is how LayoutRebuilder's per-frame pass finds this group.
void LayoutGroup::OnEnable() { LiveSet<LayoutGroup>::Add(this); }
void LayoutGroup::OnDisable() { LiveSet<LayoutGroup>::Remove(this); }

bool LayoutGroup::NeedsRebuild() const { return _dirty || Signature() != _signature; }

void LayoutGroup::MarkBuilt() {
    _signature = Signature();
    _dirty = false;
}

void LayoutGroup::Rebuild() {
    // Placing comes first: it can resize children, and a signature taken earlier would differ on
    // the next check and cause another rebuild.
    ApplyLayout();
    MarkBuilt();
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width, float height) const {
    const Vector2 pivot = child->Pivot();
    // With both anchors on the top-left corner, the size delta is the size itself. The position is
    // that of the pivot, with y pointing up: x 10, y 20, size 100 by 40 and pivot 0.5 give (60,
    // -40).
    child->Setup({0, 1}, {0, 1}, pivot, {width, height}, {x + width * pivot.x, -(y + height * (1 - pivot.y))});
}

}  // namespace Platform

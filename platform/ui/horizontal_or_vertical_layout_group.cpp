/*
 * Lays children out in one line along a main axis, y when _vertical is set and x otherwise, and
 * aligns each of them across it. PreferredSize and ApplyLayout both measure the main axis through
 * ChildSize, so the size the group asks for agrees with what it starts from when placing.
 * ApplyLayout adds up children and spacing, shares out the spare room, then walks the line and
 * puts each child in its slot.
 */
#include "platform/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

void HorizontalOrVerticalLayoutGroup::AppendSignature(std::vector<float>& s) const {
    s.insert(s.end(), {Spacing, static_cast<float>(ChildControlWidth), static_cast<float>(ChildControlHeight),
                       static_cast<float>(ChildForceExpandWidth), static_cast<float>(ChildForceExpandHeight),
                       static_cast<float>(ReverseArrangement)});
}

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child, int axis) const {
    const bool controlled = axis == 0 ? ChildControlWidth : ChildControlHeight;
    if (!controlled) return axis == 0 ? child->Size().x : child->Size().y;
    return GetLayoutSizes(child, axis).Preferred;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    const int main = _vertical ? 1 : 0;
    const auto children = LayoutChildren();
    const float padding = axis == 0 ? Padding.Horizontal() : Padding.Vertical();
    float total = 0;
    for (RectTransform* child : children) {
        const float size = ChildSize(child, axis);
        // Sizes add up along the main axis, while across it the largest child decides. Three
        // children 50 long and 20, 30 and 10 across, with spacing 5, ask for 160 by 30 plus
        // padding.
        total = axis == main ? total + size : std::max(total, size);
    }
    if (axis == main && children.size() > 1) total += Spacing * static_cast<float>(children.size() - 1);
    return padding + total;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    RectTransform* own = GetRectTransform();
    if (!own) return;
    auto children = LayoutChildren();
    // Reverses the local list only; the sibling order of the objects stays as it is.
    if (ReverseArrangement) std::reverse(children.begin(), children.end());
    const int main = _vertical ? 1 : 0, cross = 1 - main;
    const Vector2 size = own->Size();
    const float mainAvailable = (main == 0 ? size.x - Padding.Horizontal() : size.y - Padding.Vertical());
    const float crossAvailable = (cross == 0 ? size.x - Padding.Horizontal() : size.y - Padding.Vertical());
    const bool controlMain = main == 0 ? ChildControlWidth : ChildControlHeight;
    const bool controlCross = cross == 0 ? ChildControlWidth : ChildControlHeight;
    const bool expandMain = main == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    const bool expandCross = cross == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    const float mainFraction = main == 0 ? HorizontalFraction(ChildAlignment) : VerticalFraction(ChildAlignment);
    const float crossFraction = cross == 0 ? HorizontalFraction(ChildAlignment) : VerticalFraction(ChildAlignment);

    const std::size_t n = children.size();
    std::vector<float> sizes(n);
    float used = n > 1 ? Spacing * static_cast<float>(n - 1) : 0;
    float flexibleTotal = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sizes[i] = ChildSize(children[i], main);
        used += sizes[i];
        if (controlMain) flexibleTotal += GetLayoutSizes(children[i], main).Flexible;
    }
    // Clamped at zero because nothing here shrinks children: when they need more than the room,
    // they keep their sizes and run past the far edge.
    const float extra = std::max(0.0f, mainAvailable - used);
    // Extra room goes to controlled children (forced evenly, else by flexible weight); uncontrolled
    // children forced to expand get even slots; otherwise the row shifts by the alignment.
    std::vector<float> slots = sizes;
    float offset = 0;
    if (extra > 0 && n > 0) {
        if (controlMain && expandMain) {
            // Two controlled children of 100 in a room of 300 without spacing share 100 extra and
            // become 150 each.
            for (auto& s : sizes) s += extra / static_cast<float>(n);
            slots = sizes;
        } else if (controlMain && flexibleTotal > 0) {
            // Weights of 1 and 3 split 100 extra into 25 and 75; a child of weight 0 keeps its
            // size.
            for (std::size_t i = 0; i < n; ++i)
                sizes[i] += extra * GetLayoutSizes(children[i], main).Flexible / flexibleTotal;
            slots = sizes;
        } else if (expandMain) {
            // Only the slots grow here. The children keep their sizes and are aligned inside the
            // wider slots further down.
            for (auto& s : slots) s += extra / static_cast<float>(n);
        } else {
            offset = extra * mainFraction;
        }
    }
    float position = (main == 0 ? Padding.Left : Padding.Top) + offset;
    for (std::size_t i = 0; i < n; ++i) {
        RectTransform* child = children[i];
        float crossSize = cross == 0 ? child->Size().x : child->Size().y;
        if (controlCross) {
            const LayoutSizes sz = GetLayoutSizes(child, cross);
            // A stretched child fills the cross room but is never made smaller than its minimum.
            // Without stretching it takes its preferred size, even if that is more than the room.
            crossSize = (expandCross || sz.Flexible > 0) ? std::max(crossAvailable, sz.Min) : sz.Preferred;
        }
        const float crossPosition =
            (cross == 0 ? Padding.Left : Padding.Top) + (crossAvailable - crossSize) * crossFraction;
        // Zero unless the slots were widened without the sizes: a child of 100 in a slot of 150
        // moves by 25 at a fraction of 0.5.
        const float inSlot = (slots[i] - sizes[i]) * mainFraction;
        if (main == 0) PlaceChild(child, position + inSlot, crossPosition, sizes[i], crossSize);
        else PlaceChild(child, crossPosition, position + inSlot, crossSize, sizes[i]);
        position += slots[i] + Spacing;
    }
}

}  // namespace Platform

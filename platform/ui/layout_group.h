#pragma once

#include <vector>

#include "platform/runtime/component.h"
#include "platform/ui/text_anchor.h"

namespace Platform {

class RectTransform;

// Places the active children of its object (in sibling order) inside its rectangle. Children are
// anchored at the top-left corner and moved there; rebuilt when the children change and at once by
// LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Component {
public:
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void ApplyLayout() = 0;
    // Places the children and remembers the state they were placed for.
    void Rebuild();
    // The size this group wants on an axis (0 horizontal, 1 vertical).
    virtual float PreferredSize(int axis) const = 0;
    virtual float MinSize(int axis) const { return PreferredSize(axis); }

    RectTransform* GetRectTransform() const;
    // The children taking part in the layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // True when the children, their sizes or this rectangle changed since the last layout.
    bool NeedsRebuild() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Puts a child at (x, y) from this rectangle's top-left corner, with the given size.
    void PlaceChild(RectTransform* child, float x, float y, float width, float height) const;
    void MarkBuilt();
    // Settings of a subclass that change the layout.
    virtual void AppendSignature(std::vector<float>& signature) const { (void)signature; }

private:
    std::vector<float> Signature() const;
    std::vector<float> _signature;
    bool _dirty = true;
};

}  // namespace Platform

#pragma once

#include <vector>

#include "platform/ui/layout_group.h"

namespace Platform {

// Shared by the horizontal and vertical groups.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    // Sizes of children are set by the group (from their layout sizes) when on.
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;
    // Extra room is shared among children when on.
    bool ChildForceExpandWidth = false;
    bool ChildForceExpandHeight = false;
    bool ReverseArrangement = false;

    void ApplyLayout() override;
    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    void AppendSignature(std::vector<float>& signature) const override;

private:
    float ChildSize(RectTransform* child, int axis) const;
    bool _vertical;
};

}  // namespace Platform

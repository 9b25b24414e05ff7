#pragma once

#include <array>

#include "platform/runtime/component.h"

namespace Platform {

class RectTransform;

// Overrides the sizes a layout group uses for its object. A negative value means "not set".
class LayoutElement : public Component {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;

    std::string TypeName() const override { return "LayoutElement"; }
};

// The sizes the layout system reads from an object: layout element values, else a layout group's
// own preferred size, else the rectangle's current size.
struct LayoutSizes {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
};
LayoutSizes GetLayoutSizes(RectTransform* rect, int axis);
// Both axes, width first.
std::array<LayoutSizes, 2> GetLayoutSizes(RectTransform* rect);
// Active, not ignoring layout, and carrying a rectangle.
bool TakesPartInLayout(RectTransform* rect);

}  // namespace Platform

#pragma once

#include "platform/ui/rect_offset.h"

namespace Platform {

// Where children sit inside a layout group's free space.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left, 0.5 centre, 1 right.
float HorizontalFraction(TextAnchor anchor);
// 0 top, 0.5 middle, 1 bottom (measured downwards, as rows are laid out).
float VerticalFraction(TextAnchor anchor);

}  // namespace Platform

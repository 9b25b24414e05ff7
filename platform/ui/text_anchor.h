#pragma once

namespace Platform {

// Where children sit inside a layout group's free space.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0 left, 0.5 centre, 1 right.
float HorizontalFraction(TextAnchor anchor);
// 0 top, 0.5 middle, 1 bottom (measured downwards, as rows are laid out).
float VerticalFraction(TextAnchor anchor);

struct RectOffset {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    constexpr bool operator==(const RectOffset&) const = default;
    constexpr float Horizontal() const { return Left + Right; }
    constexpr float Vertical() const { return Top + Bottom; }
};

}  // namespace Platform

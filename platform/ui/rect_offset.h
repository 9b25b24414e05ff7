#pragma once

namespace Platform {

// Padding inside a rectangle, in interface units.
struct RectOffset {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    constexpr bool operator==(const RectOffset&) const = default;
    constexpr float Horizontal() const { return Left + Right; }
    constexpr float Vertical() const { return Top + Bottom; }
};

}  // namespace Platform

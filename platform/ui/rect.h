#pragma once

#include "platform/core/math.h"

namespace Platform {

// An axis-aligned rectangle; (X, Y) is the bottom-left corner.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMin() const { return X; }
    constexpr float YMin() const { return Y; }
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    // Edges included, so a point on a shared border hits the upper element in draw order.
    constexpr bool Contains(Vector2 p) const { return p.x >= X && p.x <= X + Width && p.y >= Y && p.y <= Y + Height; }
};

}  // namespace Platform

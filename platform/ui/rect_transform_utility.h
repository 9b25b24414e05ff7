#pragma once

#include "platform/core/math.h"

namespace Platform {

class RectTransform;

// A camera that maps world points to screen pixels and back (the world camera implements it).
class IScreenCamera {
public:
    virtual ~IScreenCamera() = default;
    virtual Vector2 WorldToScreenPoint(Vector3 world) const = 0;
    // The world point under the screen point, on the plane z = 0.
    virtual Vector3 ScreenToWorldPoint(Vector2 screen) const = 0;
};

// Conversions between screen points and interface rectangles. With no camera (a screen-overlay
// canvas) world units are screen pixels.
class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const IScreenCamera* camera, Vector3 world);
    // The screen point relative to the rectangle's pivot; false when it cannot be mapped.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                   const IScreenCamera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                             const IScreenCamera* camera = nullptr);
};

}  // namespace Platform

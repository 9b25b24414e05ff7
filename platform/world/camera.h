#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/ui/rect_transform_utility.h"

namespace Platform {

// An orthographic camera looking down the z axis from its object's position. Its size is half the
// visible height in world units; the width follows the screen's aspect.
class Camera : public Component, public IScreenCamera {
public:
    float OrthographicSize = 5;
    // What the world shows where nothing is drawn.
    Platform::Color BackgroundColor{0.12f, 0.10f, 0.14f, 1};

    // The first active camera of the loaded scenes, or none.
    static Camera* Main();

    // Screen width over height.
    float Aspect() const;
    // Screen pixels (origin bottom-left) of a world point, and back on the plane z = 0.
    Vector2 WorldToScreenPoint(Vector3 world) const override;
    Vector3 ScreenToWorldPoint(Vector2 screen) const override;
    // 0..1 across the visible area, origin bottom-left.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    std::string TypeName() const override { return "Camera"; }
};

}  // namespace Platform

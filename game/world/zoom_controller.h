#pragma once

#include "platform/runtime/component.h"
#include "platform/world/camera.h"

namespace World {

// Two-finger pinch zoom of the camera on the same object, kept within its limits. The zoom is the
// camera's orthographic size: a smaller size shows less, larger.
class ZoomController : public Platform::Component {
public:
    // The window turns a wheel notch into a pinch of this many pixels.
    static constexpr float WHEEL_PINCH_PIXELS = 24;

    float ZoomSpeed = 5;
    float MinZoom = 15;
    float MaxZoom = 30;

    // 1 fully zoomed in, 0 fully out.
    float PercentageZoomed() const { return 1 - (_targetZoom - MinZoom) / (MaxZoom - MinZoom); }
    float TargetZoom() const { return _targetZoom; }

    std::string TypeName() const override { return "ZoomController"; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float _targetZoom = 0;
    Platform::Ref<Platform::Camera> _cam;
};

}  // namespace World

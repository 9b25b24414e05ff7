#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/world/camera.h"

namespace World {

class TapHandler;

// An axis-aligned box in world units.
struct Bounds2D {
    Platform::Vector2 Min;
    Platform::Vector2 Max;
};

// One-finger camera pan: the world point under the finger stays where the drag began, the target
// is kept within the bounds and the camera glides toward it.
class DragHandler : public Platform::Component {
public:
    bool IsActive = true;
    float Speed = 3;
    // World units the finger moves before Dragging reads true.
    float DragDistance = 0.5f;
    Bounds2D CameraBounds{{-10, -10}, {10, 10}};
    Platform::Ref<TapHandler> TapHander;

    bool Dragging() const;
    static bool IsBeyondDragDistance(Platform::Vector3 start, Platform::Vector3 now, float dragDistance) {
        return Platform::Vector3::Distance(now, start) > dragDistance;
    }
    Platform::Vector3 TargetCameraPosition() const { return _targetCameraPosition; }

    std::string TypeName() const override { return "DragHandler"; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    Platform::Camera* Cam();
    Platform::Vector3 WorldPoint(Platform::Vector2 screen);

    Platform::Vector3 _origin;
    Platform::Vector3 _difference;
    Platform::Vector3 _targetCameraPosition;
    bool _isDragging = false;
    Platform::Vector3 _worldMouseStartPosition;
    Platform::Vector3 _worldMousePosition;
    Platform::Ref<Platform::Camera> _cam;
};

}  // namespace World

/*
 * Turns a two-finger pinch, or else the wheel, into a target zoom in LateUpdate and writes it to
 * the camera looked up in Awake. The target is kept even when there is no camera.
 */
#include "game/world/zoom_controller.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace World {

void ZoomController::Awake() {
    _cam = GetGameObject()->GetComponent<Platform::Camera>();
    if (_cam) _targetZoom = _cam->OrthographicSize;
}

void ZoomController::LateUpdate() {
    if (Platform::Input::TouchCount() == 2) {
        const Platform::Touch first = Platform::Input::GetTouch(0);
        const Platform::Touch second = Platform::Input::GetTouch(1);
        const float previous =
            Platform::Vector2::Distance(first.Position - first.DeltaPosition, second.Position - second.DeltaPosition);
        const float current = Platform::Vector2::Distance(first.Position, second.Position);
        // Fingers going from 90 to 100 pixels apart give -10, so the size shrinks and the view
        // zooms in.
        _targetZoom += (previous - current) * ZoomSpeed * Platform::Runtime::Current().DeltaTime();
    } else if (const float wheel = Platform::Input::ZoomDelta(); wheel != 0) {
        // Positive spreads the fingers: zooms in.
        _targetZoom -= wheel * WHEEL_PINCH_PIXELS * ZoomSpeed * Platform::Runtime::Current().DeltaTime();
    }
    // std::clamp requires MinZoom not to exceed MaxZoom.
    _targetZoom = std::clamp(_targetZoom, MinZoom, MaxZoom);
    if (_cam) _cam->OrthographicSize = _targetZoom;
}

}  // namespace World

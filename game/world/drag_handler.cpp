/*
 * Turns a single touch into a camera pan in two stages. Update reads the touch and works out a
 * target position within the bounds; LateUpdate then moves the camera part of the way there each
 * frame, also after the finger has lifted.
 */
#include "game/world/drag_handler.h"

#include <algorithm>

#include "game/common/helper.h"
#include "game/world/tap_handler.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace World {

Platform::Camera* DragHandler::Cam() {
    if (!_cam) _cam = Platform::Camera::Main();
    return _cam.Get();
}

Platform::Vector3 DragHandler::WorldPoint(Platform::Vector2 screen) {
    auto* cam = Cam();
    return cam ? cam->ScreenToWorldPoint(screen) : Platform::Vector3{};
}

bool DragHandler::Dragging() const {
    return IsBeyondDragDistance(_worldMouseStartPosition, _worldMousePosition, DragDistance);
}

// Starts the target at the camera's own place, or LateUpdate would pull the camera toward the
// default target before any touch.
void DragHandler::Start() {
    if (auto* cam = Cam()) _targetCameraPosition = cam->GetTransform().Position();
}

void DragHandler::Update() {
    // The interface blocks a new drag but not one under way, so a finger may slide across a button
    // without stopping the pan.
    if (!_isDragging && ::Architecture::Core::Helper::IsPointerOverUIObject()) return;
    if (Platform::Input::TouchCount() != 1) return;
    auto* cam = Cam();
    if (!cam) return;
    const Platform::Touch touch = Platform::Input::GetTouch(0);
    switch (touch.Phase) {
        case Platform::TouchPhase::Began:
        case Platform::TouchPhase::Stationary: _worldMouseStartPosition = WorldPoint(touch.Position); break;
        case Platform::TouchPhase::Moved: {
            _worldMousePosition = WorldPoint(touch.Position);
            const Platform::Vector3 cameraPosition = cam->GetTransform().Position();
            _difference = _worldMousePosition - cameraPosition;
            if (!_isDragging) {
                _isDragging = true;
                _origin = _worldMousePosition;
                if (auto* tap = TapHander.Get()) tap->ClearSelectable();
            }
            // Say the camera is at x 0 and the drag begins at world x 2. A finger now at 3 gives a
            // difference of 3 and a target of 2 - 3 = -1. Once the camera is at -1 the finger
            // reads 2 again and the target holds still.
            _targetCameraPosition = {std::clamp(_origin.x - _difference.x, CameraBounds.Min.x, CameraBounds.Max.x),
                                     std::clamp(_origin.y - _difference.y, CameraBounds.Min.y, CameraBounds.Max.y),
                                     cameraPosition.z};
            break;
        }
        // A cancelled touch ends the drag too, or the next drag would keep this one's origin.
        case Platform::TouchPhase::Ended:
        case Platform::TouchPhase::Canceled:
            _isDragging = false;
            _worldMouseStartPosition = _worldMousePosition;
            break;
    }
}

void DragHandler::LateUpdate() {
    auto* cam = Cam();
    if (!cam) return;
    // At Speed 3 a frame of 0.02 seconds covers 6% of the remaining way. The clamp keeps a long
    // frame from overshooting: 0.5 seconds would give 1.5.
    const float t = std::clamp(Platform::Runtime::Current().DeltaTime() * Speed, 0.0f, 1.0f);
    auto& transform = cam->GetTransform();
    const Platform::Vector3 position = transform.Position();
    transform.SetPosition(position + (_targetCameraPosition - position) * t);
}

}  // namespace World

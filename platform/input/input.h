#pragma once

#include <functional>
#include <vector>

#include "platform/input/touch.h"

namespace Platform {

// The touch list of the current frame. The window back end and tests queue touch events; each frame's
// input phase applies at most one queued event per finger (so a tap shows Began, then Ended a frame
// later), turns untouched Began/Moved touches Stationary and drops Ended/Canceled ones.
class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    // The last position any touch had (screen pixels).
    static Vector2 PointerPosition();
    static void SetPointerPosition(Vector2 position);
    // Pinch or wheel zoom of this frame (positive zooms in).
    static float ZoomDelta();

    // Injection (window back end and tests).
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    // Begin, then end on the next frame, at one point.
    static void Tap(Vector2 position, int fingerId = 0);
    static void AddZoom(float delta);

    // Called after the touch list is updated, in the input phase (the interface's event system).
    static int AddFrameListener(std::function<void()> listener);
    static void RemoveFrameListener(int id);

    // Hooks into the runtime's input phase (idempotent; done by every injection).
    static void EnsureInstalled();
    // Applies the queued events now (the input phase does this).
    static void Update(float dt);
    static void Reset();
};

}  // namespace Platform

#pragma once

#include "platform/core/math.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    // Movement since the previous frame.
    Vector2 DeltaPosition;
    // Seconds since the touch last changed.
    float DeltaTime = 0;
    // Game time of the touch's last change.
    double Time = 0;
};

}  // namespace Platform

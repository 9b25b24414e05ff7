#pragma once

#include <optional>

#include "platform/core/math.h"

namespace World {

// The one tap rule of the floor, shared by the world tap, build mode and edit mode: a one-finger
// touch not over the interface that ends within MaxTapTime seconds and MaxTapMovement screen
// pixels (both inclusive) of where it began. Each owner keeps its own limits.
class TapRecogniser {
public:
    // Reads this frame's touches; the end position of a tap that ended this frame, else none.
    std::optional<Platform::Vector2> Update(float maxTapTime, float maxTapMovement);

    static bool IsTap(double heldSeconds, float movedPixels, float maxTapTime, float maxTapMovement) {
        return heldSeconds <= maxTapTime && movedPixels <= maxTapMovement;
    }

private:
    // Game time in full precision, so a touch held exactly the limit still counts late in a run.
    double _touchStartTime = 0;
    Platform::Vector2 _touchStartPos;
};

}  // namespace World

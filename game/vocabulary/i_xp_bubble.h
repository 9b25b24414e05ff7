#pragma once

#include "platform/core/math.h"

namespace UI {

// An experience bubble over a point of the floor, as the model places it.
class IXpBubble {
public:
    virtual ~IXpBubble() = default;
    // Sets what the bubble pays and the world point it follows, and shows it there at once.
    virtual void PlaceAt(int xp, const Platform::Vector3& worldPosition) = 0;
};

}  // namespace UI

#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

class GameObject;

// Clips everything below its object to its rectangle: drawing, and pointer hits (a scrolled-away
// row under a viewport cannot be tapped).
class RectMask2D : public Component {
public:
    // True when no enabled mask above (or on) the object excludes the point.
    static bool PassesMasks(const GameObject* object, Vector2 worldPoint);

    std::string TypeName() const override { return "RectMask2D"; }
};

}  // namespace Platform

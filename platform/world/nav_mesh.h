#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

// One walkable rectangle of the floor while enabled. With no surface anywhere, every point is walkable.
class NavMeshSurface : public Component {
public:
    Vector2 Min{-1000, -1000};
    Vector2 Max{1000, 1000};

    Vector2 Closest(Vector2 point) const;
};

// Queries over the enabled surfaces of the loaded scenes.
class NavMesh {
public:
    // The walkable point nearest to `point` (the point itself when walkable).
    static Vector2 ClosestWalkable(Vector2 point);
};

}  // namespace Platform

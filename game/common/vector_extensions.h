#pragma once

#include <vector>

#include "platform/core/math.h"

namespace Architecture::Extensions {

// Small conveniences on two- and three-component vectors; each returns a new vector.
class VectorExtensions {
public:
    using Vector2 = Platform::Vector2;
    using Vector3 = Platform::Vector3;

    static Vector2 XY(Vector3 v) { return {v.x, v.y}; }

    static Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
    static Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
    static Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
    static Vector3 WithZ(Vector2 v, float z) { return {v.x, v.y, z}; }

    static Vector3 WithAddX(Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static Vector3 WithAddY(Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static Vector3 WithAddZ(Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
    static Vector2 WithAddX(Vector2 v, float x) { return {v.x + x, v.y}; }
    static Vector2 WithAddY(Vector2 v, float y) { return {v.x, v.y + y}; }

    // The element nearest to `position` by squared distance (the first wins a tie); zero when empty.
    static Vector3 GetClosest(Vector3 position, const std::vector<Vector3>& others);

    // Projection of `point` on the line through the origin along the axis.
    static Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized = false);
    // Projection of `point` on the line through `pointOnLine` along the direction.
    static Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                      bool isNormalized = false);

    // Divided by its length, or the zero vector when the length is 0.00001 or less.
    static Vector3 Normalized(Vector3 v);
};

}  // namespace Architecture::Extensions

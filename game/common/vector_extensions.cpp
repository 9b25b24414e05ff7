/*
 * Finds the nearest point in a list, on an axis or on a line, and scales vectors to unit length.
 * Both projections go through Normalized unless told the direction is a unit vector already. A
 * direction too short to normalise becomes zero there, so the axis answer is then the origin and
 * the line answer is pointOnLine.
 */
#include "game/common/vector_extensions.h"

namespace Architecture::Extensions {

Platform::Vector3 VectorExtensions::GetClosest(Vector3 position, const std::vector<Vector3>& others) {
    Vector3 closest = Vector3::Zero();
    bool found = false;
    float best = 0;
    for (const Vector3& other : others) {
        const float distance = (other - position).SqrMagnitude();
        // The flag lets the first element in whatever its distance, so best needs no starting
        // maximum.
        if (!found || distance < best) {
            closest = other;
            best = distance;
            found = true;
        }
    }
    return closest;
}

Platform::Vector3 VectorExtensions::Normalized(Vector3 v) {
    const float length = v.Magnitude();
    if (length > 0.00001f) return v / length;
    return Vector3::Zero();
}

Platform::Vector3 VectorExtensions::NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized) {
    if (!isNormalized) axisDirection = Normalized(axisDirection);
    // Axis (2,0,0) is normalised to (1,0,0); point (3,4,0) then gives d = 3 and the answer
    // (3,0,0). Passing that axis as already normalised would give d = 6 and (12,0,0).
    const float d = Vector3::Dot(point, axisDirection);
    return axisDirection * d;
}

Platform::Vector3 VectorExtensions::NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                                       bool isNormalized) {
    if (!isNormalized) lineDirection = Normalized(lineDirection);
    const float d = Vector3::Dot(point - pointOnLine, lineDirection);
    return pointOnLine + lineDirection * d;
}

}  // namespace Architecture::Extensions

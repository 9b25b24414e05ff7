/*
 * Finds the nearest walkable point by clamping the query into each enabled rectangle and keeping
 * the closest result.
 */
#include "platform/world/nav_mesh.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/runtime/runtime.h"

namespace Platform {

// Each axis clamps alone: (5, 3) in a square from 0 to 4 gives (4, 3). Min must not exceed Max, as
// std::clamp requires.
Vector2 NavMeshSurface::Closest(Vector2 point) const {
    return {std::clamp(point.x, Min.x, Max.x), std::clamp(point.y, Min.y, Max.y)};
}

namespace {
std::vector<NavMeshSurface*> EnabledSurfaces() {
    std::vector<NavMeshSurface*> out;
    for (auto* surface : Runtime::Current().Scenes().FindObjectsOfType<NavMeshSurface>())
        if (surface->IsActiveAndEnabled()) out.push_back(surface);
    return out;
}
}  // namespace

Vector2 NavMesh::ClosestWalkable(Vector2 point) {
    const auto surfaces = EnabledSurfaces();
    if (surfaces.empty()) return point;
    Vector2 best = point;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto* surface : surfaces) {
        const Vector2 candidate = surface->Closest(point);
        const float distance = (candidate - point).SqrMagnitude();
        // Squared distances rank the same as real ones. On a tie the first surface found wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

}  // namespace Platform

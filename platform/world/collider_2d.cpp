/*
 * Answers circle queries by scanning the scene's colliders, measuring each through its own
 * DistanceTo and sorting the hits. A shared counter numbers colliders as they are constructed,
 * which settles ties between equal distances.
 */
#include "platform/world/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace Platform {

namespace {
std::uint64_t nextCreationIndex = 0;
}  // namespace

Collider2D::Collider2D() : _creationIndex(nextCreationIndex++) {}

Vector2 Collider2D::Centre() const { return GetTransform().Position().XY() + Offset; }

float CircleCollider2D::DistanceTo(Vector2 point) const {
    const Vector3 scale = GetTransform().LossyScale();
    // The larger axis decides, so the shape stays a circle under uneven scale: radius 0.5 at scale
    // (2, -3) gives 1.5.
    const float radius = Radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return std::max(0.0f, Vector2::Distance(point, Centre()) - radius);
}

std::vector<OverlapHit> Physics2D::OverlapCircle(Vector2 centre, float radius, int maxHits) {
    std::vector<OverlapHit> hits;
    for (Collider2D* collider : Runtime::Current().Scenes().FindObjectsOfType<Collider2D>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const float distance = collider->DistanceTo(centre);
        // The distance runs to the collider's edge, so merely touching counts as a hit.
        if (distance <= radius) hits.push_back({collider, distance});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const OverlapHit& a, const OverlapHit& b) {
        if (a.Distance != b.Distance) return a.Distance < b.Distance;
        return a.Collider->CreationIndex() < b.Collider->CreationIndex();
    });
    // Cut after sorting, so the nearest hits survive. A negative limit keeps them all.
    if (maxHits >= 0 && hits.size() > static_cast<std::size_t>(maxHits)) hits.resize(static_cast<std::size_t>(maxHits));
    return hits;
}

}  // namespace Platform

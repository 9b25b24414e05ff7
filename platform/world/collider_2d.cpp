/*
 * Answers which colliders a circle touches. OverlapCircle asks each active collider for its
 * distance to the circle's centre, which each shape works out from its position, offset and scale,
 * then orders the hits by distance and creation index.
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
    // The larger axis scale counts, so the shape stays a circle: Radius 0.5 at scale (2, -3) gives
    // 1.5.
    const float radius = Radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return std::max(0.0f, Vector2::Distance(point, Centre()) - radius);
}

float BoxCollider2D::DistanceTo(Vector2 point) const {
    const Vector3 scale = GetTransform().LossyScale();
    const Vector2 half{Size.x * std::abs(scale.x) / 2, Size.y * std::abs(scale.y) / 2};
    const Vector2 fromCentre = point - Centre();
    // Gap beyond the box on each axis, 0 within its extent; gaps of 3 and 4 give a distance of 5.
    // The object's rotation plays no part.
    const float dx = std::max(0.0f, std::abs(fromCentre.x) - half.x);
    const float dy = std::max(0.0f, std::abs(fromCentre.y) - half.y);
    return std::sqrt(dx * dx + dy * dy);
}

std::vector<OverlapHit> Physics2D::OverlapCircle(Vector2 centre, float radius, int maxHits) {
    std::vector<OverlapHit> hits;
    for (Collider2D* collider : Runtime::Current().Scenes().FindObjectsOfType<Collider2D>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const float distance = collider->DistanceTo(centre);
        if (distance <= radius) hits.push_back({collider, distance});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const OverlapHit& a, const OverlapHit& b) {
        if (a.Distance != b.Distance) return a.Distance < b.Distance;
        return a.Collider->CreationIndex() < b.Collider->CreationIndex();
    });
    // Cut after sorting, so the nearest hits survive. A negative maxHits means no limit.
    if (maxHits >= 0 && hits.size() > static_cast<std::size_t>(maxHits)) hits.resize(static_cast<std::size_t>(maxHits));
    return hits;
}

}  // namespace Platform

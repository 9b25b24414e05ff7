#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

// A 2D shape in the world plane that queries can find; offsets are in world units from the
// object's position.
class Collider2D : public Component {
public:
    Vector2 Offset;

    Vector2 Centre() const;
    // The shortest distance from the point to the shape (0 inside it).
    virtual float DistanceTo(Vector2 point) const = 0;
    // Order of creation, the tie-break between equally near hits.
    std::uint64_t CreationIndex() const { return _creationIndex; }

protected:
    Collider2D();

private:
    std::uint64_t _creationIndex;
};

class CircleCollider2D : public Collider2D {
public:
    float Radius = 0.5f;
    float DistanceTo(Vector2 point) const override;
    std::string TypeName() const override { return "CircleCollider2D"; }
};

struct OverlapHit {
    Collider2D* Collider = nullptr;
    float Distance = 0;
};

class Physics2D {
public:
    // The active colliders that overlap the circle, nearest first and then in creation order, at
    // most `maxHits` of them.
    static std::vector<OverlapHit> OverlapCircle(Vector2 centre, float radius, int maxHits);
};

}  // namespace Platform

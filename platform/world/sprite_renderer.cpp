#include "platform/world/sprite_renderer.h"

#include <cmath>

#include "platform/runtime/game_object.h"

namespace Platform {

void SpriteRenderer::WorldBounds(Vector2& min, Vector2& max) const {
    const Transform& transform = GetTransform();
    const Vector2 centre = transform.Position().XY();
    if (!SpriteAsset) {
        min = max = centre;
        return;
    }
    const Vector3 scale = transform.LossyScale();
    const float halfWidth = std::fabs(SpriteAsset->Width / PIXELS_PER_UNIT * scale.x) / 2;
    const float halfHeight = std::fabs(SpriteAsset->Height / PIXELS_PER_UNIT * scale.y) / 2;
    min = {centre.x - halfWidth, centre.y - halfHeight};
    max = {centre.x + halfWidth, centre.y + halfHeight};
}

}  // namespace Platform

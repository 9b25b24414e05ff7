/*
 * Holds what to draw, either a sprite or just a name to load later, and works out its box in the
 * world.
 */
#include "platform/world/sprite_renderer.h"

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/live_set.h"

namespace Platform {

void SpriteRenderer::OnEnable() { LiveSet<SpriteRenderer>::Add(this); }
void SpriteRenderer::OnDisable() { LiveSet<SpriteRenderer>::Remove(this); }

void SpriteRenderer::SetSprite(const std::string& spriteName) {
    // A held sprite would take precedence over the new name when drawn.
    _sprite.reset();
    _spriteName = spriteName;
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    // Reads the member, since the parameter has been moved from.
    _spriteName = _sprite ? _sprite->Name : std::string();
}

void SpriteRenderer::ClearSprite() {
    _sprite.reset();
    _spriteName.clear();
}

void SpriteRenderer::WorldBounds(Vector2& min, Vector2& max) const {
    const Transform& transform = GetTransform();
    const Vector2 centre = transform.Position().XY();
    const Vector3 scale = transform.LossyScale();
    // Absolute values keep min below max when a negative scale mirrors the object: width 2 at
    // scale -3 gives a half width of 3.
    const float halfWidth = std::fabs(Size.x * scale.x) / 2;
    const float halfHeight = std::fabs(Size.y * scale.y) / 2;
    min = {centre.x - halfWidth, centre.y - halfHeight};
    max = {centre.x + halfWidth, centre.y + halfHeight};
}

}  // namespace Platform

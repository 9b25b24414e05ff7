#include "platform/world/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"

namespace Platform {

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    _spriteName = _sprite ? _sprite->Name : std::string();
}

void SpriteRenderer::SetSprite(const std::string& spriteName) {
    if (spriteName.empty()) {
        ClearSprite();
        return;
    }
    SetSprite(AssetLoader::Current().GetSprite(spriteName));
}

void SpriteRenderer::ClearSprite() {
    _sprite.reset();
    _spriteName.clear();
}

Vector2 SpriteRenderer::LocalSize() const {
    if (!_sprite) return {};
    const float ppu = _sprite->PixelsPerUnit > 0 ? _sprite->PixelsPerUnit : 100;
    return {static_cast<float>(_sprite->Width) / ppu, static_cast<float>(_sprite->Height) / ppu};
}

Rect SpriteRenderer::Bounds() const {
    const Transform& t = GetTransform();
    const Vector3 centre = t.Position();
    if (!_sprite) return {centre.x, centre.y, 0, 0};
    const Vector2 half = LocalSize() * 0.5f;
    const Vector2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vector2& c : corners) {
        const Vector3 w = t.TransformPoint({c.x, c.y, 0});
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Platform

#include "platform/world/sprite_renderer.h"

namespace Platform {

void SpriteRenderer::SetSprite(const std::string& spriteName) {
    _sprite.reset();
    _spriteName = spriteName;
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    _spriteName = _sprite ? _sprite->Name : std::string();
}

void SpriteRenderer::ClearSprite() {
    _sprite.reset();
    _spriteName.clear();
}

}  // namespace Platform

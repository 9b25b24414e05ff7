/*
 * Keeps an image's sprite and sprite name in step and clamps its fill amount.
 */
#include "platform/ui/image.h"

#include "platform/ui/rect_transform.h"

namespace Platform {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    _spriteName = _sprite ? _sprite->Name : std::string();
}

void Image::SetSprite(const std::string& spriteName) {
    // The old sprite is dropped so that GetSprite can't return one that disagrees with the new
    // name.
    _sprite.reset();
    _spriteName = spriteName;
}

void Image::ClearSprite() {
    _sprite.reset();
    _spriteName.clear();
}

void Image::SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

}  // namespace Platform

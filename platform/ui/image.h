#pragma once

#include <memory>
#include <string>

#include "platform/assets/sprite.h"
#include "platform/ui/graphic.h"

namespace Platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
// How a filled image grows: from the left, from the bottom, or clockwise from the top.
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };

// A sprite drawn in the rectangle, tinted by its colour.
class Image : public Graphic {
public:
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false;
    ImageFillMethod FillMethod = ImageFillMethod::Horizontal;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // By name only (the sprite is looked up when drawn).
    void SetSprite(const std::string& spriteName);
    void ClearSprite();
    const std::string& SpriteName() const { return _spriteName; }
    bool HasSprite() const { return !_spriteName.empty() || _sprite != nullptr; }

    // 0..1, clamped; used by filled images.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    std::string TypeName() const override { return "Image"; }

private:
    std::shared_ptr<const Sprite> _sprite;
    std::string _spriteName;
    float _fillAmount = 1;
};

}  // namespace Platform

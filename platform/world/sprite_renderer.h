#pragma once

#include <memory>
#include <string>

#include "platform/assets/sprite.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/ui/rect.h"

namespace Platform {

// A sprite drawn in the world at its object's position, scale and rotation, centred on the object.
// Renderers draw by SortingOrder (a SortingGroup above them draws its renderers together at the
// group's order), then in scene order.
class SpriteRenderer : public Component {
public:
    Platform::Color Color = Color::White();
    int SortingOrder = 0;
    bool FlipX = false;
    bool FlipY = false;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // By name: the sprite is fetched from the asset loader.
    void SetSprite(const std::string& spriteName);
    void ClearSprite();
    const std::string& SpriteName() const { return _spriteName; }
    bool HasSprite() const { return _sprite != nullptr; }

    // The sprite's size in world units before the object's scale; zero without a sprite.
    Vector2 LocalSize() const;
    // World-space bounding box of the drawn sprite (rotation included); empty at the object's
    // position without a sprite.
    Rect Bounds() const;

    std::string TypeName() const override { return "SpriteRenderer"; }

private:
    std::shared_ptr<const Sprite> _sprite;
    std::string _spriteName;
};

}  // namespace Platform

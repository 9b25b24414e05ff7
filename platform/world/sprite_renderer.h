#pragma once

#include <memory>
#include <string>

#include "platform/assets/sprite.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

// Draws a sprite in the world at its object's position, centred, `Size` world units across
// (scaled by the object). Higher sorting orders draw on top; equal orders draw lower objects
// (smaller y) on top, as the isometric floor needs.
class SpriteRenderer : public Component {
public:
    Color Tint = Color::White();
    int SortingOrder = 0;
    Vector2 Size{1, 1};
    bool FlipX = false;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    const std::string& SpriteName() const { return _spriteName; }
    // By name: the drawing side loads it through the asset loader when it draws.
    void SetSprite(const std::string& spriteName);
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    void ClearSprite();
    bool HasSprite() const { return !_spriteName.empty() || _sprite != nullptr; }
    // World-space box (minimum and maximum corners) of `Size` scaled by the object.
    void WorldBounds(Vector2& min, Vector2& max) const;

    std::string TypeName() const override { return "SpriteRenderer"; }

protected:
    // The window finds the enabled ones without searching the scene.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Sprite> _sprite;
    std::string _spriteName;
};

}  // namespace Platform

#pragma once

#include <memory>

#include "platform/assets/sprite.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

// Draws a sprite centred on its object, scaled by the object's scale; higher orders draw on top.
class SpriteRenderer : public Component {
public:
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    std::shared_ptr<const Sprite> SpriteAsset;
    Color Tint = Color::White();
    int SortingOrder = 0;
    bool FlipX = false;

    // World-space box (minimum and maximum corners); empty at the object's position without a sprite.
    void WorldBounds(Vector2& min, Vector2& max) const;
};

}  // namespace Platform

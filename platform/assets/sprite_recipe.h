#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"

namespace Platform {

enum class SpriteShape { None, Square, Rounded, Circle, Diamond, Hexagon };

// Art made at load instead of read from a file: an emoji glyph on a shaped, coloured backdrop,
// or a plain shape (interface chrome).
struct SpriteRecipe {
    // UTF-8 text of one emoji (Noto Color Emoji); empty for a plain shape.
    std::string Glyph;
    SpriteShape Shape = SpriteShape::Rounded;
    Color Fill = Color::White();
    std::optional<Color> Outline;
    // The glyph's height as a share of the sprite's.
    float GlyphScale = 0.72f;
    bool operator==(const SpriteRecipe&) const = default;
};

}  // namespace Platform

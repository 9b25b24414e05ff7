#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/sprite_recipe.h"

namespace Platform {

// An image by name: a PNG file, a recipe, or pixels made in memory. Loading never decodes; the
// window turns the source into a texture when it first draws the sprite.
struct Sprite {
    std::string Name;
    int Width = 0;
    int Height = 0;
    // Image pixels per world unit when drawn by a sprite renderer.
    float PixelsPerUnit = 100;
    // Pixels of each edge kept unstretched when an interface image is sliced.
    int Border = 0;
    // The PNG file, when the sprite comes from one.
    std::string SourceFile;
    std::optional<SpriteRecipe> Recipe;
    // Pixels made in memory (placeholders, rendered pictures), row by row from the top.
    std::vector<std::uint8_t> Rgba;
    bool IsPlaceholder = false;
};

}  // namespace Platform

#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/assets/sprite_recipe.h"

namespace Platform {

// Paints a sprite recipe into a new RGBA surface: the shaped backdrop with its outline, then the
// emoji glyph scaled into the middle. Nothing (with SDL's error set) when the surface cannot be made.
class RecipeArt {
public:
    static constexpr int EMOJI_STRIKE = 109;  // the one bitmap size of the colour emoji font

    static SDL_Surface* Paint(const SpriteRecipe& recipe, int width, int height, TTF_Font* emoji);

private:
    static void PaintBackdrop(SDL_Surface* target, const SpriteRecipe& recipe);
    static void PaintGlyph(SDL_Surface* target, const SpriteRecipe& recipe, TTF_Font* emoji);
};

}  // namespace Platform

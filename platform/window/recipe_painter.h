#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/sprite_recipe.h"

namespace Platform {

// Recipe art with its emoji for pictures drawn in memory (the creature stage, portraits). The emoji
// needs the window module's font library; without it (a headless run) there are no such pixels and
// those pictures show the recipe's backdrop only.
class RecipePainter {
public:
    static constexpr const char* EMOJI_FONT_FILE = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr int MAX_SIDE = 256;

    // Loads the window module for painting only: no window, no display. False, with the reason,
    // when the module or its entry point is missing.
    static bool LoadModule(std::string& error);
    static bool IsLoaded();
    // The recipe painted at that size (each side 1 to MAX_SIDE), RGBA rows from the top; null
    // without the module or when the painting failed.
    static const std::vector<std::uint8_t>* Pixels(const SpriteRecipe& recipe, int width, int height);
    static void Reset();
};

}  // namespace Platform

// The module's painting entry point: fills `rgba` (width * height * 4 bytes) and says whether it could.
extern "C" {
using IdlePaintRecipeFn = bool (*)(const Platform::SpriteRecipe* recipe, int width, int height,
                                   const char* emojiFontFile, unsigned char* rgba);
}
#define IDLE_PAINT_RECIPE_SYMBOL "IdlePaintRecipe"

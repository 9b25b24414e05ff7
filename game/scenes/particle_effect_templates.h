#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/game_object.h"

namespace Scenes {

// One particle effect of the content's effect file: what a background shows drifting over it.
struct ParticleEffectRecipe {
    std::string Key;
    std::string Sprite;
    Platform::Color Tint = Platform::Color::White();
    float Rate = 0;
    float Lifetime = 1;
    float Size = 0.5f;
    // Where the effect's particles start, from the position the effect is placed at.
    Platform::Vector2 Offset;
    Platform::Vector2 Area;
    Platform::Vector2 Velocity;
    Platform::Vector2 Spread;
    int SortingOrder = 0;
    int Max = 100;
};

// The particle effects of content/particle_effects.json, registered as object templates under
// their keys, so that records can name them.
class ParticleEffectTemplates {
public:
    static constexpr const char* FILE_NAME = "particle_effects.json";

    // The effects of the file in key order; a damaged file or entry is logged and left out.
    static std::vector<ParticleEffectRecipe> Load();
    static void Register();
    static Platform::GameObject* Build(const ParticleEffectRecipe& recipe, Platform::GameObject* parent);
};

}  // namespace Scenes

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/creature_definition.h"

namespace Platform {
class GameObject;
}

namespace Scenes {

// The figure of a species: its body sprite, an animator with "IdleAnim", "XMove" and "YMove", and the
// layout of one cosmetic slot of each type with its placements, each slot made when a cosmetic needs it.
Platform::GameObject* BuildCreatureFigure(Platform::GameObject* parent, const std::string& key,
                                          const std::string& bodySprite);

// Registers a figure template under each species' world-object key (once per key).
void RegisterCreatureFigureTemplates(const std::vector<std::shared_ptr<Definitions::CreatureDefinition>>& species);

// The species' figure templates, for every species of the definition library.
void RegisterCreatureFigureTemplates();

}  // namespace Scenes

#pragma once

#include <vector>

#include "game/world/floor_pickup_templates.h"

namespace Platform {
class GameObject;
}

namespace Scenes {

// Object template keys of the beetle; the pickups use FloorPickupTemplate::Key().
inline constexpr const char* BEETLE_TEMPLATE = "WorldGlobalBoost";

// Registers the beetle and the five pickup templates with the asset loader, once.
void RegisterBoostAndPickupTemplates();
// The beetle-boost and floor-pickup spawners of the workshop floor, with their templates.
void BuildBoostAndPickupWorldObjects(Platform::GameObject& worldRoot);

}  // namespace Scenes

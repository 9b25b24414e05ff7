/*
 * Fills the scene's world root, area by area: the creature objects first, then the boosts and
 * pickups.
 */
#include "game/scenes/boost_and_pickup_builder.h"
#include "game/scenes/main_scene_parts.h"

#include "game/scenes/creature_world_parts.h"

namespace Scenes {

void BuildMainSceneWorldParts(Platform::GameObject& worldRoot) {
    // One line per area: Build<Area>WorldObjects(worldRoot);
    BuildCreatureWorldObjects(worldRoot);
    BuildBoostAndPickupWorldObjects(worldRoot);
}

}  // namespace Scenes

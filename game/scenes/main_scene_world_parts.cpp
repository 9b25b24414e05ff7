#include "game/scenes/boost_and_pickup_builder.h"
#include "game/scenes/main_scene_parts.h"

namespace Scenes {

void BuildMainSceneWorldParts(Platform::GameObject& worldRoot) {
    (void)worldRoot;
    // One line per area: Build<Area>WorldObjects(worldRoot);
    BuildBoostAndPickupWorldObjects(worldRoot);
}

}  // namespace Scenes

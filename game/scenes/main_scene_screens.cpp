#include "game/scenes/main_scene_parts.h"
#include "game/scenes/service_screens_builder.h"

namespace Scenes {

void BuildMainSceneScreens(Platform::GameObject& canvas) {
    (void)canvas;
    // One line per area, in drawing order (later lines draw on top): Build<Area>Screens(canvas);
    BuildServiceScreens(canvas);
}

}  // namespace Scenes

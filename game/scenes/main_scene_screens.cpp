#include "game/scenes/main_scene_parts.h"
#include "game/scenes/service_screens_builder.h"

#include "game/scenes/creature_screens.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/progress_screens.h"
#include "game/scenes/save_notice_display.h"
#include "game/scenes/station_screens.h"
#include "game/scenes/tutorial_builder.h"

namespace Scenes {

void BuildMainSceneScreens(Platform::GameObject& canvas) {
    // One line per area, in drawing order (later lines draw on top): Build<Area>Screens(canvas);
    BuildHudScreens(canvas);
    BuildProgressHud(canvas);
    BuildStationScreens(canvas);
    BuildCreatureScreens(canvas);
    BuildProgressScreens(canvas);
    BuildSaveNoticeScreen(canvas);
    BuildServiceScreens(canvas);
    BuildTutorialScreens(canvas);
}

}  // namespace Scenes

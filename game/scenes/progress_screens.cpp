#include "game/scenes/progress_screens.h"

#include "game/scenes/progress_screen_templates.h"

namespace Scenes {

void BuildProgressScreens(Platform::GameObject& canvas) {
    ProgressScreenTemplates::BuildIdleGoldPopup(&canvas);
}

}  // namespace Scenes

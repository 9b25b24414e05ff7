#pragma once

#include "platform/runtime/game_object.h"

namespace Scenes {

// The crafting screen, the ingredient picker, the station information popup, the build menu and
// the decoration build menu, under the scene's interface canvas; also registers the station menus.
void BuildStationScreens(Platform::GameObject& canvas);

}  // namespace Scenes

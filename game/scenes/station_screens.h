#pragma once

#include "game/screens/building/structure_slot.h"
#include "platform/runtime/game_object.h"

namespace Scenes {

// The crafting screen, the ingredient picker, the station information popup, the build menu and
// the decoration build menu, under the scene's interface canvas; also registers the station menus.
void BuildStationScreens(Platform::GameObject& canvas);
// The same with the way into build mode given (scenes without the workshop floor).
void BuildStationScreens(Platform::GameObject& canvas, const UI::EnterBuildMode& buildMode);

}  // namespace Scenes

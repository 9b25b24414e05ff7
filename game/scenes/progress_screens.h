#pragma once

#include "platform/runtime/game_object.h"

namespace Scenes {

// The offline earnings popup, the challenges popup and the mailbox popups, under the scene's
// interface canvas.
void BuildProgressScreens(Platform::GameObject& canvas);

}  // namespace Scenes

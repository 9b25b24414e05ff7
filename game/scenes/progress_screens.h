#pragma once

#include "platform/runtime/game_object.h"

namespace Scenes {

// The level badge, part of the HUD: under every screen.
void BuildProgressHud(Platform::GameObject& canvas);

// The reward track, the furniture and gem shops, the challenges, the treasure
// chest, settings and redeem codes, the mailbox and the offline earnings, under the scene's
// interface canvas.
void BuildProgressScreens(Platform::GameObject& canvas);

}  // namespace Scenes

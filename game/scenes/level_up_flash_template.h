#pragma once

#include "game/screens/stations/level_up_flash.h"
#include "platform/core/math.h"
#include "platform/runtime/game_object.h"

namespace Scenes::LevelUpFlashTemplate {

// The rays and glow a level-up plays over `over` at `position`, driven from `host`.
Screens::LevelUpFlash* Build(Platform::GameObject* host, Platform::GameObject* over, Platform::Vector2 position,
                             Screens::LevelUpFlash::Timings timing);

}  // namespace Scenes::LevelUpFlashTemplate

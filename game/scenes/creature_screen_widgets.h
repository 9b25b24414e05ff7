#pragma once

// The creature screens are laid out from the same small pieces as the station screens.
#include "game/scenes/station_screen_widgets.h"

namespace Scenes {
namespace CreatureWidgets = StationWidgets;
}  // namespace Scenes

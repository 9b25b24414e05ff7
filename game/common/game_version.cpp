/*
 * Returns the version as a string literal, which callers must not free.
 */
#include "game/common/game_version.h"

namespace Game {

const char* GameVersion() { return "0.1.0"; }

}  // namespace Game

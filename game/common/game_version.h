#pragma once

namespace Game {

// The version the program reports and the save files carry.
const char* GameVersion();

}  // namespace Game

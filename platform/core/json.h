#pragma once

// The JSON reader and writer the platform offers to the game.
#include <nlohmann/json.hpp>

namespace Platform {
using Json = nlohmann::ordered_json;
}  // namespace Platform

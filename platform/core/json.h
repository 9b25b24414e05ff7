#pragma once

// The JSON reader and writer the platform offers to the game.
#include <nlohmann/json.hpp>

#include "platform/core/json_object_map.h"

namespace Platform {
// Objects keep their members in insertion order.
using Json = nlohmann::basic_json<JsonObjectMap>;
}  // namespace Platform

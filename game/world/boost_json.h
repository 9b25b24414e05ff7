#pragma once

#include <memory>
#include <vector>

#include "game/world/boost.h"
#include "platform/core/json.h"

namespace World {

// Active boosts in the save file: [{"StatBoost": <adjuster with its kind>, "ExpiryTime": ISO text,
// "Source": 0 or 1}]. Entries that cannot be read are dropped (logged).
Platform::Json BoostsToJson(const std::vector<std::shared_ptr<Boost>>& boosts);
std::vector<std::shared_ptr<Boost>> BoostsFromJson(const Platform::Json& json);

}  // namespace World

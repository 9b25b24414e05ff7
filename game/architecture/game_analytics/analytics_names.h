#pragma once

#include "game/vocabulary/resource_type.h"
#include "game/vocabulary/spend_location.h"

namespace Architecture::GameAnalytics {

// Enumerations go out by name, never as numbers.
const char* NameOf(Inventory::SpendLocation location);
const char* NameOf(Inventory::ResourceType type);

}  // namespace Architecture::GameAnalytics

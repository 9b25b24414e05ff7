#pragma once

#include "game/inventory/resource_type.h"
#include "game/inventory/spend_location.h"

namespace Architecture::GameAnalytics {

// Enumerations go out by name, never as numbers.
const char* NameOf(Inventory::SpendLocation location);
const char* NameOf(Inventory::ResourceType type);

}  // namespace Architecture::GameAnalytics

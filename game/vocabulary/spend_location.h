#pragma once

namespace Inventory {

// Where currency is spent; sent by name with analytics.
enum class SpendLocation : int {
    None = 0,
    BUILD_STRUCTURE = 1,
    UPGRADE_STRUCTURE = 2,
    UPGRADE_CREATURE = 3,
    RESPEC_CREATURE = 4,
    BUY_COSMETIC = 5,
    REFRESH_WORKSHOP = 6,
    GROW_STATION = 7,
};

}  // namespace Inventory

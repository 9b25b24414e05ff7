/*
 * Maps spend locations and resource types to fixed texts for analytics. The results are string
 * literals, so callers may keep the pointer and must not free it.
 */
#include "game/architecture/game_analytics/analytics_names.h"

namespace Architecture::GameAnalytics {

const char* NameOf(Inventory::SpendLocation location) {
    using Inventory::SpendLocation;
    switch (location) {
        case SpendLocation::None: return "None";
        case SpendLocation::BUILD_STRUCTURE: return "BUILD_STRUCTURE";
        case SpendLocation::UPGRADE_STRUCTURE: return "UPGRADE_STRUCTURE";
        case SpendLocation::UPGRADE_CREATURE: return "UPGRADE_CREATURE";
        case SpendLocation::RESPEC_CREATURE: return "RESPEC_CREATURE";
        case SpendLocation::BUY_COSMETIC: return "BUY_COSMETIC";
        case SpendLocation::REFRESH_WORKSHOP: return "REFRESH_WORKSHOP";
        case SpendLocation::GROW_STATION: return "GROW_STATION";
    }
    // Reached only by a value that matches no case, such as a number cast to the enumeration. An
    // enumerator added without a case here would also be reported as "None".
    return "None";
}

const char* NameOf(Inventory::ResourceType type) {
    using Inventory::ResourceType;
    switch (type) {
        case ResourceType::None: return "None";
        case ResourceType::Currency: return "Currency";
        case ResourceType::UnlockCurrency: return "UnlockCurrency";
        case ResourceType::PremiumCurrency: return "PremiumCurrency";
    }
    return "None";
}

}  // namespace Architecture::GameAnalytics

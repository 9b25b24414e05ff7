/*
 * Builds the resourceSpend analytics event, turning the location and currency enums into text
 * through NameOf.
 */
#pragma once

#include "game/architecture/game_analytics/analytics_names.h"
#include "platform/services/custom_event.h"

namespace Architecture::GameAnalytics {

// Currency spent at a deduction.
class ResourceSpend : public Platform::CustomEvent {
public:
    ResourceSpend() : CustomEvent("resourceSpend") {}
    void SetSpendLocation(Inventory::SpendLocation location) { SetParameter("spendLocation", NameOf(location)); }
    void SetCurrencyType(Inventory::ResourceType type) { SetParameter("virtualCurrencyType", NameOf(type)); }
    // The amount is passed on unchanged, so its sign and range are up to the caller.
    void SetCurrencyAmount(int amount) { SetParameter("virtualCurrencyAmount", amount); }
};

}  // namespace Architecture::GameAnalytics

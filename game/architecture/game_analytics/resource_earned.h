/*
 * Builds the resourceEarned analytics event. Each setter stores one parameter, and enum values go
 * out as the text NameOf gives.
 */
#pragma once

#include "game/architecture/game_analytics/analytics_names.h"
#include "platform/services/custom_event.h"

namespace Architecture::GameAnalytics {

// Currency earned; declared for the earnings side, which records none.
class ResourceEarned : public Platform::CustomEvent {
public:
    ResourceEarned() : CustomEvent("resourceEarned") {}
    void SetSpendLocation(Inventory::SpendLocation location) { SetParameter("spendLocation", NameOf(location)); }
    // The key is currencyType here but virtualCurrencyType in ResourceSpend, so the two events
    // share no currency key.
    void SetCurrencyType(Inventory::ResourceType type) { SetParameter("currencyType", NameOf(type)); }
    void SetCurrencyAmount(int amount) { SetParameter("currencyAmount", amount); }
};

}  // namespace Architecture::GameAnalytics

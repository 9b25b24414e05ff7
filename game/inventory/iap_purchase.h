#pragma once

#include "game/vocabulary/i_can_display_in_list.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/vocabulary/resource_type.h"
#include "platform/persistence/ordered_map.h"

namespace Definitions {
class CoreDefinition;
}

namespace IAPs {

// One premium pack of the remote pack lists; display data only.
struct IAPPurchase : public ::UI::ICanDisplayInList {
    // Currency amounts in the order they are shown, one line each.
    using PayoutList = Platform::OrderedMap<Inventory::ResourceType, int>;

    std::string Id;
    PayoutList Payouts;
    std::string DisplaySprite;
    std::string RewardDefinitionName;
    bool IsOneTimePurchase = false;
    std::string PackageName;
    std::string LocalisedPriceString;

    // The enabled record named RewardDefinitionName, of any kind; nothing when the name is empty.
    std::shared_ptr<Definitions::CoreDefinition> RewardDefinition() const;

    bool operator==(const IAPPurchase&) const = default;
};

}  // namespace IAPs

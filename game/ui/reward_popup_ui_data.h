#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/definitions/core_definition.h"
#include "game/vocabulary/resource_type.h"

namespace UI {

// What a granting screen has just paid out, for the reward popup to show.
struct RewardPopupUIData {
    using Amounts = std::vector<std::pair<Inventory::ResourceType, int>>;

    std::shared_ptr<Definitions::CoreDefinition> Definition;
    // Currency amounts in the order they were granted.
    std::optional<Amounts> RewardAmounts;
};

}  // namespace UI

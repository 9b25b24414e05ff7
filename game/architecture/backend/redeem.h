#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/vocabulary/resource_type.h"
#include "platform/persistence/ordered_map.h"

namespace Architecture::Core {

// The reply of the "FetchRedeem" cloud function.
struct Redeem {
    Platform::OrderedMap<Inventory::ResourceType, int> Resources;
    // Decimal texts of definition identifiers.
    std::vector<std::string> DefinitionRewards;
    bool SingleUse = false;
    bool HasExpired = false;

    // Reads a reply text; nothing when it is not a redeem record. Entries outside the wallet's
    // currencies 1 to 3, or with an amount that is not 1 to 2147483647, are dropped and logged.
    static std::optional<Redeem> FromJson(const std::string& text);
    // A definition identifier of DefinitionRewards: the whole text a signed 64-bit decimal, not -1.
    static std::optional<std::int64_t> ParseDefinitionId(const std::string& text);
};

}  // namespace Architecture::Core

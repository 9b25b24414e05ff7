#pragma once

#include <string>

#include "game/definitions/core_definition.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/resource_type.h"
#include "platform/persistence/ordered_map.h"

namespace Definitions {

// Anything placed on the grid.
class StructureDefinition : public CoreDefinition {
public:
    IDLE_TYPE_NAME("Definitions.StructureDefinition")

    StructureCategory Category = StructureCategory::Structure;
    // The object template key placed in the world.
    std::string WorldObject;
    int GoldUnlockCost = 0;
    int SeedUnlockCost = 1;

    // {Currency: gold price, UnlockCurrency: seed price}, in that order; both always present.
    Platform::OrderedMap<Inventory::ResourceType, int> UnlockCosts() const;
    // Whether `test(type, amount)` holds for every unlock cost, in that order, without building
    // their map: the HUD asks this of every station kind at every wallet change.
    template <class Test>
    bool EveryUnlockCost(Test&& test) const {
        return test(Inventory::ResourceType::Currency, GoldUnlockCost) &&
               test(Inventory::ResourceType::UnlockCurrency, SeedUnlockCost);
    }

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions

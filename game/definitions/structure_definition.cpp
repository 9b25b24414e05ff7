/*
 * Reads a structure's fields from content and lists its unlock prices as a map.
 */
#include "game/definitions/structure_definition.h"

#include "game/definitions/field_reader.h"

namespace Definitions {

Platform::OrderedMap<Inventory::ResourceType, int> StructureDefinition::UnlockCosts() const {
    Platform::OrderedMap<Inventory::ResourceType, int> costs;
    // Returning true keeps the && chain in EveryUnlockCost going; false would leave out the seed
    // price.
    EveryUnlockCost([&costs](Inventory::ResourceType type, int amount) {
        costs.Set(type, amount);
        return true;
    });
    return costs;
}

void StructureDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    // The base class reads its own fields from the same record first.
    CoreDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("Category", Category);
    reader.Read("WorldObject", WorldObject);
    reader.Read("GoldUnlockCost", GoldUnlockCost);
    reader.Read("SeedUnlockCost", SeedUnlockCost);
}

}  // namespace Definitions

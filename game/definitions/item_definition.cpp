/*
 * Loads the authored part of an item on top of its base record; a field the content leaves out
 * keeps its default, so an item without SellPriceBonus ends up with 4.
 */
#include "game/definitions/item_definition.h"

#include "game/definitions/field_reader.h"

namespace Definitions {

void ItemDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    CoreDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("Type", Type);
    reader.Read("GameStatsTriggeredWhenSold", GameStatsTriggeredWhenSold);
    reader.Read("CanBeUsedInRecipe", CanBeUsedInRecipe);
    reader.Read("StatAdjuster", StatAdjuster);
    reader.Read("CraftTimeCostInMinutes", CraftTimeCostInMinutes);
    reader.Read("SellPriceBonus", SellPriceBonus);
    reader.Read("BaseDurationInMinutes", BaseDurationInMinutes);
    reader.Read("PotionUIColour", PotionUIColour);
    // The sprite-list overload is an exact non-template match, so it wins over the template that
    // expects record ids.
    reader.Read("TalismanImages", TalismanImages);
    reader.Read("SellSound", SellSound);
    reader.Read("CraftingDisplayName", CraftingDisplayName);
}

}  // namespace Definitions

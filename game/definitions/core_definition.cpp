/*
 * Fills the base record's own fields from the authored object; a field that is absent or null
 * leaves the member's current value in place.
 */
#include "game/definitions/core_definition.h"

#include "game/definitions/field_reader.h"

namespace Definitions {

void CoreDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    const FieldReader reader(fields, resolver);
    reader.Read("IsEnabled", IsEnabled);
    reader.Read("DisplayName", DisplayName);
    reader.Read("FlavourText", FlavourText);
    reader.Read("RollWeight", RollWeight);
    reader.Read("DisplaySprite", DisplaySprite);
}

}  // namespace Definitions

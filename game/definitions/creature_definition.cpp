/*
 * Reads a creature's authored fields after those of the base record, so one call fills both.
 */
#include "game/definitions/creature_definition.h"

#include "game/definitions/field_reader.h"

namespace Definitions {

void CreatureDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    // Without this call the shared fields, such as DisplayName, would silently keep their
    // defaults.
    CoreDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("Race", Race);
    reader.Read("WorldObject", WorldObject);
    reader.Read("CanDropRandomly", CanDropRandomly);
    reader.Read("CanAppearInWorkshopRewards", CanAppearInWorkshopRewards);
    reader.Read("CanAppearInChallenges", CanAppearInChallenges);
    reader.Read("CanBeGrown", CanBeGrown);
}

}  // namespace Definitions

/*
 * Fills a boost record from authored JSON: the base fields first, then an adjuster, a duration and
 * a station looked up by identifier.
 */
#include "game/definitions/global_boost_definition.h"

#include "game/definitions/field_reader.h"

namespace Definitions {

void GlobalBoostDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    CoreDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("StatAdjuster", StatAdjuster);
    reader.Read("DurationInSeconds", DurationInSeconds);
    reader.Read("RequiresStation", RequiresStation);
}

}  // namespace Definitions

/*
 * Reads the challenge fields first, then the one field a daily challenge adds, a reference to a
 * station record.
 */
#include "game/definitions/daily_challenge_definition.h"

#include "game/definitions/field_reader.h"

namespace Definitions {

void DailyChallengeDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    ChallengeDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("RequiresDefinition", RequiresDefinition);
}

}  // namespace Definitions

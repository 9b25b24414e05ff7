/*
 * Adds one text, AchievementID, to what the challenge base reads; an absent or null value leaves
 * it unchanged.
 */
#include "game/definitions/permanent_challenge_definition.h"

#include "game/definitions/field_reader.h"

namespace Definitions {

void PermanentChallengeDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    ChallengeDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("AchievementID", AchievementID);
}

}  // namespace Definitions

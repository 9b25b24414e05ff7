/*
 * Reads the structure fields and then those a decoration adds, each under the name of its member.
 */
#include "game/definitions/decoration_definition.h"

#include "game/definitions/field_reader.h"

namespace Definitions {

void DecorationDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    StructureDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    // Layer may be authored as a number from 0 to 3 or as a value name, so 3 and "None" mean the
    // same.
    reader.Read("Layer", Layer);
    reader.Read("ProcessProfile", ProcessProfile);
    reader.Read("ParticleEffectPrefab", ParticleEffectPrefab);
    reader.Read("CanBePurchased", CanBePurchased);
    reader.Read("UnlockedByDefault", UnlockedByDefault);
    reader.Read("IsPremium", IsPremium);
    reader.Read("Cost", Cost);
    reader.Read("SaleCost", SaleCost);
}

}  // namespace Definitions

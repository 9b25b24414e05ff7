/*
 * Builds a challenge's display text from its name and target, and reads the challenge's own fields
 * after the common ones.
 */
#include "game/definitions/challenge_definition.h"

#include <fmt/format.h>

#include "game/common/debug_log.h"
#include "game/definitions/field_reader.h"

namespace Definitions {

std::string ChallengeDefinition::GetDisplayString() const {
    try {
        // The pattern is content known only at run time, so it is checked here and a bad one
        // throws: "Brew {0}" with Target 5 gives "Brew 5".
        return fmt::format(fmt::runtime(DisplayName), Target);
    } catch (const std::exception& e) {
        Architecture::Extensions::DebugLog::LogWarning<ChallengeDefinition>("Malformed challenge name '" + DisplayName +
                                                                            "': " + e.what());
        return DisplayName;
    }
}

void ChallengeDefinition::ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) {
    CoreDefinition::ReadFields(fields, resolver);
    const FieldReader reader(fields, resolver);
    reader.Read("Target", Target);
    reader.Read("LinkedStat", LinkedStat);
    reader.Read("Reward", Reward);
}

}  // namespace Definitions

#pragma once

#include <string>

#include "game/definitions/challenge_definition.h"

namespace Definitions {

// A challenge of the permanent list.
class PermanentChallengeDefinition : public ChallengeDefinition {
public:
    IDLE_TYPE_NAME("Definitions.PermanentChallengeDefinition")

    // The games-service achievement reported when it is collected.
    std::string AchievementID;

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions

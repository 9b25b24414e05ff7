#pragma once

#include <memory>

#include "game/definitions/challenge_definition.h"
#include "game/definitions/station_definition.h"

namespace Definitions {

// A challenge of the daily draw.
class DailyChallengeDefinition : public ChallengeDefinition {
public:
    IDLE_TYPE_NAME("Definitions.DailyChallengeDefinition")

    // Drawn only while such a station is built; none: always.
    std::shared_ptr<StationDefinition> RequiresDefinition;

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/core_definition.h"
#include "game/inventory/reward.h"
#include "game/vocabulary/tracked_game_stat.h"

namespace Definitions {

// A challenge: reach Target counts of the linked events, then collect the reward.
class ChallengeDefinition : public CoreDefinition {
public:
    IDLE_TYPE_NAME("Definitions.ChallengeDefinition")

    int Target = 0;
    std::vector<World::TrackedGameStat> LinkedStat;
    std::shared_ptr<Inventory::Reward> Reward;

    // DisplayName as a format text with {0} = Target; a malformed pattern logs and gives the raw text.
    std::string GetDisplayString() const;

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions

#pragma once

#include <memory>
#include <vector>

#include "game/creatures/xp.h"
#include "game/definitions/core_definition.h"
#include "game/definitions/daily_challenge_definition.h"
#include "game/vocabulary/definition_enums.h"
#include "game/world/workshop_level_reward.h"
#include "platform/persistence/ordered_map.h"

namespace Definitions {

// The workshop's balancing record, loaded by the asset name "WorkshopSettings".
class WorkshopDefinition : public CoreDefinition {
public:
    IDLE_TYPE_NAME("Definitions.WorkshopDefinition")

    static constexpr const char* ASSET_NAME = "WorkshopSettings";

    // The reward track of a new game, by workshop level, in authored order.
    Platform::OrderedMap<int, std::vector<std::shared_ptr<World::WorkshopLevelReward>>> StartingRewards;
    // Per track position, the reward kinds a refreshed track draws from.
    std::vector<std::vector<WorkshopLevelAvailableReward>> AvailableRewards;
    // Balancing preview inputs and results (the in-play gold comes from the remote settings).
    int BaseGoldAmount = 25;
    float SmallGoldMod = 1.08f;
    float LargeGoldMod = 1.12f;
    std::shared_ptr<Creatures::Xp> _testXP;
    // Workshop experience per item sold from the tray.
    int XpPerCollection = 10;
    // The level curve's modulus.
    float xpMod = 0.0575f;
    int CurrentLevel = 0;
    int RequiredXP = 0;
    int CollectionsForLevel = 0;
    int SmallGoldReward = 0;
    int LargeGoldReward = 0;
    // The first daily challenges of a new game.
    std::vector<std::shared_ptr<DailyChallengeDefinition>> NewGameDailyChallenges;

    // The balancing preview at CurrentLevel.
    void Update();

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions

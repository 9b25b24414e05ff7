/*
 * Declares the keeper of the workshop's reward track, which maps each level to a list of shared
 * rewards and can answer what a level pays and whether something there is still waiting to be
 * collected. Persistence and start-up come in through the two base interfaces, and a reward is
 * made from a kind, a level and a set of pools handed along by reference.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/workshop_definition.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/i_persistent.h"
#include "game/world/workshop_level_reward.h"
#include "platform/persistence/ordered_map.h"

namespace Creatures {
// Forward declarations are enough here because the header uses both managers through pointers
// alone.
class CreatureManager;
}
namespace Inventory {
class InventoryManager;
}

namespace World {

using LevelRewardList = std::vector<std::shared_ptr<WorkshopLevelReward>>;
using LevelRewardMap = Platform::OrderedMap<int, LevelRewardList>;

// The reward track: per workshop level, the rewards that level pays once reached.
class WorkshopRewardManager : public ::Architecture::ASystem, public ::Architecture::IPersistent {
public:
    IDLE_TYPE_NAME("World.WorkshopRewardManager")

    void Initialise() override;
    void Save(const Platform::SaveFileSettings& settings) override;
    void Load(const Platform::SaveFileSettings& settings) override;

    void RefreshWorkshopRewards(int startLevel);
    const LevelRewardMap& SetDefaultWorkshopRewards();
    // The list comes back by value, so adding or removing entries in the result leaves
    // LevelRewards as it is.
    LevelRewardList GetRewardsForLevel(int level) const;
    bool HasUnlockedAndUncollectedRewards(int level) const;
    int LastActiveLevel() const;

    // The cached systems: the creature roster and the wallet.
    ::Creatures::CreatureManager* WorldCreatureManager();
    ::Inventory::InventoryManager* Inventory();

    LevelRewardMap LevelRewards;

private:
    // Declared without a body, so its layout can change without touching code that includes this
    // header.
    struct Pools;
    std::shared_ptr<::Inventory::Reward> MakeReward(Definitions::WorkshopLevelAvailableReward kind, int level,
                                                    Pools& pools);
    std::string Key(const char* name) const;

    std::shared_ptr<Definitions::WorkshopDefinition> _definition;
    ::Creatures::CreatureManager* _worldCreatureManager = nullptr;
    ::Inventory::InventoryManager* _inventory = nullptr;
};

}  // namespace World

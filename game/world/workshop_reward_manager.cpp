/*
 * Builds, saves and restores the reward track, a map from workshop level to the rewards waiting
 * there. SetDefaultWorkshopRewards copies the starting track from the workshop definition, while
 * RefreshWorkshopRewards draws a new stretch of levels at random, turning each drawn kind into a
 * reward through MakeReward. Both replace the whole map and leave it empty while the definition
 * has not been looked up. Rewards are held by shared pointers, so an entry marked as collected is
 * seen as such by every holder and in the next save.
 */
#include "game/world/workshop_reward_manager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "game/architecture/remote_config/remote_config.h"
#include "game/common/collection_extension.h"
#include "game/common/definition_refs.h"
#include "game/common/helper.h"
#include "game/common/number_extensions.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/equipment_definition.h"
#include "game/inventory/creature_reward.h"
#include "game/inventory/equipment_reward.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/resource_reward.h"
#include "platform/persistence/record_fields.h"

namespace World {

namespace {

using Architecture::Core::Helper;
using Architecture::Core::RemoteConfig;
using Architecture::Extensions::CollectionExtension;
using Architecture::Extensions::NumberExtensions;
using Definitions::WorkshopLevelAvailableReward;
using Inventory::ResourceType;

std::shared_ptr<Inventory::Reward> Resource(ResourceType type, int amount) {
    return std::make_shared<Inventory::ResourceReward>(type, amount);
}

// Draws one record from the pool; an empty pool is refilled once from the whole eligible list.
template <class T>
std::shared_ptr<T> DrawFrom(std::vector<std::shared_ptr<T>>& pool, const std::vector<std::shared_ptr<T>>& refill) {
    // Happens when everything not yet owned has been handed out or there was nothing of that sort
    // to begin with. From then on owned items can come up again.
    if (pool.empty()) pool = refill;
    if (pool.empty()) return nullptr;
    return CollectionExtension::RandomItemRemove(pool);
}

// Writes the map as a list of Key and Value records, with the level as a number. A level without
// rewards is still written with an empty list, so it exists again after loading.
Platform::Json LevelRewardsToJson(const LevelRewardMap& map) {
    Platform::Json out = Platform::Json::array();
    for (const auto& [level, rewards] : map) {
        Platform::Json list = Platform::Json::array();
        for (const auto& reward : rewards)
            if (reward) list.push_back(*reward);
        out.push_back({{"Key", level}, {"Value", std::move(list)}});
    }
    return out;
}

// Entries whose reward cannot be read are dropped (the reader logs them).
LevelRewardMap LevelRewardsFromJson(const Platform::Json& json) {
    LevelRewardMap map;
    if (!json.is_array()) {
        Platform::LoadReport::NotAList(std::string(WorkshopRewardManager::TypeFullName) + "_WorkshopRewards");
        return map;
    }
    for (const auto& pair : json) {
        int level = 0;
        // A level whose number cannot be read is dropped alone; the others still load.
        if (!pair.is_object() || !Platform::RecordFields::Read(pair, "Key", level, "LevelRewards")) {
            Architecture::Extensions::DebugLog::LogWarning<WorkshopRewardManager>(
                "Dropped a reward-track level that cannot be read");
            Platform::LoadReport::Note();
            continue;
        }
        LevelRewardList rewards;
        // A missing or malformed Value leaves the level on the track with no rewards.
        if (auto it = pair.find("Value"); it != pair.end() && it->is_array())
            for (const auto& item : *it) {
                if (!item.is_object()) {
                    Platform::LoadReport::Dropped(std::string(WorkshopRewardManager::TypeFullName) + "_WorkshopRewards",
                                                  "a reward that is not a record");
                    continue;
                }
                auto entry = std::make_shared<WorkshopLevelReward>(item.get<WorkshopLevelReward>());
                // An entry without a reward would have nothing to pay, so it is left out here and
                // later code finds a reward in each loaded entry.
                if (entry->Reward) rewards.push_back(std::move(entry));
            }
        map.Set(level, std::move(rewards));
    }
    return map;
}

}  // namespace

// Candidates for one refresh. The plain lists hold what the player does not own yet and shrink
// with each draw; the All lists hold everything eligible and serve as the refill.
struct WorkshopRewardManager::Pools {
    std::vector<std::shared_ptr<Definitions::CreatureDefinition>> Creatures;
    std::vector<std::shared_ptr<Definitions::CreatureDefinition>> AllCreatures;
    std::vector<std::shared_ptr<Definitions::EquipmentDefinition>> Cosmetics;
    std::vector<std::shared_ptr<Definitions::EquipmentDefinition>> AllCosmetics;
};

void WorkshopRewardManager::Initialise() {
    // The definition is looked up after the first refresh, which therefore leaves the track empty.
    RefreshWorkshopRewards(1);
    _definition =
        Definitions::Refs::ByName<Definitions::WorkshopDefinition>(Definitions::WorkshopDefinition::ASSET_NAME);
}

// The roster registers after this system, so it is looked up when a track is first drawn with it.
::Creatures::CreatureManager* WorkshopRewardManager::WorldCreatureManager() {
    if (!_worldCreatureManager) _worldCreatureManager = GetSystem<::Creatures::CreatureManager>();
    return _worldCreatureManager;
}

::Inventory::InventoryManager* WorkshopRewardManager::Inventory() {
    if (!_inventory) _inventory = GetSystem<::Inventory::InventoryManager>();
    return _inventory;
}

// Rebuilds the track from the definition's starting rewards and returns a reference to the member,
// not a copy.
const LevelRewardMap& WorkshopRewardManager::SetDefaultWorkshopRewards() {
    LevelRewards = LevelRewardMap{};
    if (!_definition) return LevelRewards;
    const auto& starting = _definition->StartingRewards;
    const int count = static_cast<int>(starting.Size());
    // Levels start at 1 and stop below the number of starting entries: six entries fill levels 1
    // to 5.
    for (int level = 1; level < count; ++level) {
        LevelRewardList rewards;
        if (const auto* entry = starting.TryGet(level)) {
            // An entry that exists but is empty stands for one small gold reward. A level with no
            // entry at all gets an empty list instead.
            if (entry->empty()) {
                rewards.push_back(std::make_shared<WorkshopLevelReward>(
                    Resource(ResourceType::Currency, Helper::GetSmallGoldScaledReward(level))));
            } else {
                // A copy, so collecting never marks the designers' record.
                for (const auto& reward : *entry)
                    if (reward) rewards.push_back(std::make_shared<WorkshopLevelReward>(*reward));
            }
        }
        LevelRewards.Set(level, std::move(rewards));
    }
    return LevelRewards;
}

// Draws rewards for the levels after startLevel, up to the configured number of levels and not
// beyond the highest workshop level. With startLevel 10, five levels and a maximum of 13, the
// track holds 11, 12 and 13. Uncollected rewards of the old track are gone afterwards.
void WorkshopRewardManager::RefreshWorkshopRewards(int startLevel) {
    LevelRewards = LevelRewardMap{};
    if (!_definition) return;

    // Shared by all levels of this refresh, so a creature or cosmetic drawn for one level does not
    // return on a later one until its pool has run empty.
    Pools pools;
    auto* roster = WorldCreatureManager();
    for (auto& species : Definitions::Refs::AllEnabled<Definitions::CreatureDefinition>()) {
        if (!species->CanAppearInWorkshopRewards) continue;
        pools.AllCreatures.push_back(species);
        // Ownership is judged by race: one creature of a race keeps every species of that race out
        // of the first pool. Without a roster all eligible species count as new.
        if (!roster || roster->CreatureRaceCount(species->Race) == 0) pools.Creatures.push_back(species);
    }
    auto* inventory = Inventory();
    for (auto& cosmetic : Definitions::Refs::AllEnabled<Definitions::EquipmentDefinition>()) {
        if (!cosmetic->CanAppearInWorkshopRewards) continue;
        pools.AllCosmetics.push_back(cosmetic);
        if (!inventory->HasUnlockedEquipment(cosmetic.get())) pools.Cosmetics.push_back(cosmetic);
    }

    const int levels = RemoteConfig::WorkshopSettings.MaxWorkshopRewardLevels;
    const int maxLevel = RemoteConfig::WorkshopSettings.WorkshopMaxLevel;
    const auto& available = _definition->AvailableRewards;
    for (int i = 0; i < levels; ++i) {
        // Added in 64 bits, so a very large startLevel cannot overflow before it is compared with
        // the maximum.
        const std::int64_t wide = static_cast<std::int64_t>(startLevel) + 1 + i;
        if (wide > maxLevel) continue;
        const int level = static_cast<int>(wide);
        // The empty list is stored first and then filled in place through the reference taken from
        // the map.
        LevelRewards.Set(level, LevelRewardList{});
        auto& rewards = *LevelRewards.TryGet(level);
        // The definition's lists are matched by position on the track, not by level number.
        // Positions past their end get a single small gold reward.
        if (static_cast<std::size_t>(i) >= available.size()) {
            rewards.push_back(std::make_shared<WorkshopLevelReward>(
                MakeReward(WorkshopLevelAvailableReward::SmallGold, level, pools)));
            continue;
        }
        // A copy, because drawing removes kinds from the list and the definition must keep its
        // own.
        auto kinds = available[static_cast<std::size_t>(i)];
        // Fixed before the loop, since the list shrinks with each draw. Each listed kind is used
        // once, and only the order is random: three kinds give three rewards.
        const std::size_t draws = kinds.size();
        for (std::size_t n = 0; n < draws; ++n) {
            const auto kind = CollectionExtension::RandomItemRemove(kinds);
            rewards.push_back(std::make_shared<WorkshopLevelReward>(MakeReward(kind, level, pools)));
        }
    }
}

// Turns a kind into a concrete reward. Gold grows with the level and is rounded, while seed and
// premium amounts come straight from the remote settings. Equipment and creatures are taken out of
// the pools passed in, so the call changes them.
std::shared_ptr<Inventory::Reward> WorkshopRewardManager::MakeReward(WorkshopLevelAvailableReward kind, int level,
                                                                     Pools& pools) {
    const auto& settings = RemoteConfig::WorkshopSettings;
    switch (kind) {
        case WorkshopLevelAvailableReward::SmallGold:
            return Resource(ResourceType::Currency,
                            NumberExtensions::RoundNearest(Helper::GetSmallGoldScaledReward(level)));
        case WorkshopLevelAvailableReward::LargeGold:
            return Resource(ResourceType::Currency,
                            NumberExtensions::RoundNearest(Helper::GetLargeGoldScaledReward(level)));
        case WorkshopLevelAvailableReward::SmallUpgrade:
            return Resource(ResourceType::UnlockCurrency, settings.WorkshopSmallSeedReward);
        case WorkshopLevelAvailableReward::LargeUpgrade:
            return Resource(ResourceType::UnlockCurrency, settings.WorkshopLargeSeedReward);
        case WorkshopLevelAvailableReward::SmallPremium:
            return Resource(ResourceType::PremiumCurrency, settings.WorkshopSmallPremiumReward);
        case WorkshopLevelAvailableReward::LargePremium:
            return Resource(ResourceType::PremiumCurrency, settings.WorkshopLargePremiumReward);
        case WorkshopLevelAvailableReward::Equipment:
            if (auto cosmetic = DrawFrom(pools.Cosmetics, pools.AllCosmetics))
                return std::make_shared<Inventory::EquipmentReward>(cosmetic);
            // Reached when no cosmetic is eligible at all. Small premium needs no pool, so the
            // nested call ends there.
            return MakeReward(WorkshopLevelAvailableReward::SmallPremium, level, pools);
        case WorkshopLevelAvailableReward::Creature:
            if (auto species = DrawFrom(pools.Creatures, pools.AllCreatures))
                return std::make_shared<Inventory::CreatureReward>(species);
            return MakeReward(WorkshopLevelAvailableReward::SmallPremium, level, pools);
    }
    // Reached by a number that matches no kind, for example one cast from bad data.
    throw std::out_of_range("kind: not a workshop reward kind (" + std::to_string(static_cast<int>(kind)) + ")");
}

// The list is a copy but its entries are shared with the track, so marking one as collected marks
// it there too. An unknown level gives an empty list.
LevelRewardList WorkshopRewardManager::GetRewardsForLevel(int level) const {
    if (const auto* rewards = LevelRewards.TryGet(level)) return *rewards;
    return LevelRewardList{};
}

// Tells whether anything up to and including the given level is still to be collected. Higher
// levels are skipped without ending the search, so the result does not depend on the map's order.
bool WorkshopRewardManager::HasUnlockedAndUncollectedRewards(int level) const {
    for (const auto& [trackLevel, rewards] : LevelRewards) {
        if (trackLevel > level) continue;
        for (const auto& reward : rewards)
            if (reward && !reward->Collected) return true;
    }
    return false;
}

// Takes the last entry in the map's own order, so a track of 11, 12 and 13 gives 13. An empty
// track gives 1.
int WorkshopRewardManager::LastActiveLevel() const {
    if (LevelRewards.Empty()) return 1;
    int last = 1;
    for (const auto& entry : LevelRewards) last = entry.first;
    return last;
}

std::string WorkshopRewardManager::Key(const char* name) const { return Helper::GetSaveKey(*this, name); }

void WorkshopRewardManager::Save(const Platform::SaveFileSettings& settings) {
    Platform::SaveSerializer::SaveJson(Key("WorkshopRewards"), LevelRewardsToJson(LevelRewards), settings);
}

// The starting track is laid down first and stays if the save has no track. A saved track replaces
// it whole, even when it holds no levels, so the two are not mixed. Initialise has to run before
// this, or the starting track is empty.
void WorkshopRewardManager::Load(const Platform::SaveFileSettings& settings) {
    SetDefaultWorkshopRewards();
    if (auto json = Platform::SaveSerializer::LoadJson(Key("WorkshopRewards"), settings))
        LevelRewards = LevelRewardsFromJson(*json);
}

}  // namespace World

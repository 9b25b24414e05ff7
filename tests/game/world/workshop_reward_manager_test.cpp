/*
 * Tests the workshop's reward track: which levels a renewal covers, what each kind of reward pays,
 * how cosmetics and creatures are drawn, and how the track is collected, saved and loaded. A test
 * first fills the shared settings record and adds definitions, then calls Start, then sets the
 * remote limits and asks for a renewal. Renewals read the list of kinds from the record and the
 * amounts and limits from the remote settings. Draws are random, so tests that depend on them fix
 * the seed and repeat over several seeds.
 */
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/common/helper.h"
#include "game/common/number_extensions.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/workshop_definition.h"
#include "game/inventory/creature_reward.h"
#include "game/inventory/equipment_reward.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/resource_reward.h"
#include "game/inventory/reward.h"
#include "game/support/systems_fixture.h"
#include "game/world/workshop_reward_manager.h"

using Architecture::Core::Helper;
using Architecture::Core::RemoteConfig;
using Architecture::Extensions::NumberExtensions;
using Definitions::WorkshopLevelAvailableReward;
using Inventory::ResourceType;
using World::WorkshopLevelReward;
using World::WorkshopRewardManager;

namespace {

using Kind = WorkshopLevelAvailableReward;

class WorkshopRewardManagerTest : public TestSupport::SystemsFixture {
protected:
    // Start is left to each test, because definitions and the settings record have to be filled in
    // before the systems come up.
    void SetUp() override {
        SystemsFixture::SetUp();
        _settingsRecord = Add<Definitions::WorkshopDefinition>(900, "WorkshopSettings");
    }
    WorkshopRewardManager& Track() { return System<WorkshopRewardManager>(); }

    // Lists the levels in the map's own iteration order, which is the order of insertion and not
    // of size: the save test expects 7, 3, 9 back.
    std::vector<int> Levels() {
        std::vector<int> levels;
        for (const auto& entry : Track().LevelRewards) levels.push_back(entry.first);
        return levels;
    }
    // Both ends are included, and a last level below the first gives an empty list.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> levels;
        for (int l = first; l <= last; ++l) levels.push_back(l);
        return levels;
    }
    // Returns null when the entry holds another kind of reward. The pointer is owned by the entry,
    // so the entry has to outlive its use.
    static const Inventory::ResourceReward* AsResource(const std::shared_ptr<WorkshopLevelReward>& entry) {
        return dynamic_cast<const Inventory::ResourceReward*>(entry->Reward.get());
    }

    std::shared_ptr<Definitions::WorkshopDefinition> _settingsRecord;
};

}  // namespace

// A renewal starts one level above the given one and runs for RewardLevels levels, cut off at
// MaxLevel: 15 with 20 gives 16 to 35, while 190 with 20 stops at 200. At the maximum, or with a
// zero or negative count, the track is empty and LastActiveLevel falls back to 1.
TEST_F(WorkshopRewardManagerTest, RenewalCoversTheLevelsAfterTheStartUpToTheMaximum) {
    Start();
    struct Case {
        int StartLevel;
        int RewardLevels;
        int MaxLevel;
        std::vector<int> Expected;
        int LastActive;
    };
    const Case cases[] = {
        {15, 20, 200, Range(16, 35), 35},
        {190, 20, 200, Range(191, 200), 200},
        {199, 20, 200, {200}, 200},
        {200, 20, 200, {}, 1},
        {3, 0, 200, {}, 1},
        {3, -2, 200, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.StartLevel);
        // The limits change between rounds without a new Start, so RefreshWorkshopRewards has to
        // read them on each call.
        RemoteConfig::WorkshopSettings.MaxWorkshopRewardLevels = c.RewardLevels;
        RemoteConfig::WorkshopSettings.WorkshopMaxLevel = c.MaxLevel;
        Track().RefreshWorkshopRewards(c.StartLevel);
        // The exact match also shows that a renewal replaces the old track: after 191 to 200, the
        // next round holds just 200.
        EXPECT_EQ(Levels(), c.Expected);
        EXPECT_EQ(Track().LastActiveLevel(), c.LastActive);
    }
}

TEST_F(WorkshopRewardManagerTest, EachKindPaysItsRewardAndLevelsPastTheListPaySmallGold) {
    // Each outer entry stands for one level of the renewal and its inner list holds the kinds paid
    // at that level.
    _settingsRecord->AvailableRewards = {
        {Kind::SmallGold},    {Kind::LargeGold},    {Kind::SmallUpgrade},
        {Kind::LargeUpgrade}, {Kind::SmallPremium}, {Kind::LargePremium},
    };
    Start();
    RemoteConfig::WorkshopSettings.MaxWorkshopRewardLevels = 8;
    RemoteConfig::WorkshopSettings.WorkshopSmallSeedReward = 2;
    RemoteConfig::WorkshopSettings.WorkshopLargeSeedReward = 6;
    RemoteConfig::WorkshopSettings.WorkshopSmallPremiumReward = 11;
    RemoteConfig::WorkshopSettings.WorkshopLargePremiumReward = 33;
    // Starting from 9, the first entry pays level 10 and the sixth pays level 15. Eight levels are
    // asked for, so 16 and 17 lie past the end of the list.
    Track().RefreshWorkshopRewards(9);
    struct Case {
        int Level;
        ResourceType Type;
        int Amount;
    };
    // Gold is scaled by the level that pays it, not by the start level 9, and rounded to a whole
    // amount. The other kinds pay the fixed amounts set above.
    const Case cases[] = {
        {10, ResourceType::Currency, NumberExtensions::RoundNearest(Helper::GetSmallGoldScaledReward(10))},
        {11, ResourceType::Currency, NumberExtensions::RoundNearest(Helper::GetLargeGoldScaledReward(11))},
        {12, ResourceType::UnlockCurrency, 2},
        {13, ResourceType::UnlockCurrency, 6},
        {14, ResourceType::PremiumCurrency, 11},
        {15, ResourceType::PremiumCurrency, 33},
        {16, ResourceType::Currency, NumberExtensions::RoundNearest(Helper::GetSmallGoldScaledReward(16))},
        {17, ResourceType::Currency, NumberExtensions::RoundNearest(Helper::GetSmallGoldScaledReward(17))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        const auto rewards = Track().GetRewardsForLevel(c.Level);
        // Asserted, not just expected, because the next line indexes the first entry.
        ASSERT_EQ(rewards.size(), 1u);
        const auto* resource = AsResource(rewards[0]);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(resource->RewardType, c.Type);
        EXPECT_EQ(resource->Amount, c.Amount);
        EXPECT_FALSE(rewards[0]->Collected);
    }
    // A level outside the track gives an empty list instead of an error.
    EXPECT_TRUE(Track().GetRewardsForLevel(40).empty());
}

TEST_F(WorkshopRewardManagerTest, KindsOfALevelAreAllDrawnInSomeOrder) {
    // One level with three kinds, one of them twice, so that a lost or merged duplicate would show
    // up in the count.
    _settingsRecord->AvailableRewards = {{Kind::SmallUpgrade, Kind::SmallPremium, Kind::SmallPremium}};
    Start();
    RemoteConfig::WorkshopSettings.MaxWorkshopRewardLevels = 1;
    std::set<std::vector<int>> orders;
    // Fixed seeds make the run repeatable, and thirty of them leave room for different orders to
    // appear.
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        Platform::Random::Seed(seed);
        Track().RefreshWorkshopRewards(4);
        const auto rewards = Track().GetRewardsForLevel(5);
        ASSERT_EQ(rewards.size(), 3u);
        std::vector<int> types;
        for (const auto& r : rewards) types.push_back(static_cast<int>(AsResource(r)->RewardType));
        std::multiset<int> kinds(types.begin(), types.end());
        // A multiset ignores the order but keeps duplicates: one unlock currency (2) and two
        // premium currency rewards (3) in each draw.
        EXPECT_EQ(kinds, (std::multiset<int>{2, 3, 3}));
        orders.insert(types);
    }
    // Three orders are possible: 2 3 3, 3 2 3 and 3 3 2. Seeing two of them is enough to show that
    // the list is shuffled.
    EXPECT_GT(orders.size(), 1u);
}

// Definitions are drawn without repeats until their pool is empty. Two cosmetics and two creatures
// are eligible, so levels 1 and 2 use up both pools and the cosmetic draw at level 3 meets an
// empty one.
TEST_F(WorkshopRewardManagerTest, CosmeticsAndCreaturesComeFromShrinkingPoolsWithFallbacks) {
    auto hat = Add<Definitions::EquipmentDefinition>(401, "TopKittenHat");
    hat->CanAppearInWorkshopRewards = true;
    auto scarf = Add<Definitions::EquipmentDefinition>(402, "Scarf");
    scarf->CanAppearInWorkshopRewards = true;
    // Left without the reward flag, so id 403 must not turn up in the sets checked below.
    Add<Definitions::EquipmentDefinition>(403, "NeverInRewards");
    auto lily = Add<Definitions::CreatureDefinition>(501, "LilyPlant");
    lily->CanAppearInWorkshopRewards = true;
    lily->Race = Definitions::CreatureRace::Plants;
    auto ghost = Add<Definitions::CreatureDefinition>(502, "Wisp");
    ghost->CanAppearInWorkshopRewards = true;
    ghost->Race = Definitions::CreatureRace::Ghosts;
    _settingsRecord->AvailableRewards = {
        {Kind::Equipment, Kind::Creature}, {Kind::Equipment, Kind::Creature}, {Kind::Equipment}};
    Start();
    RemoteConfig::WorkshopSettings.MaxWorkshopRewardLevels = 3;

    // The null pointer passed as kindTag carries only a type, which selects the reward class to
    // look for. Inside the lambda, Kind names that class and hides the file's alias of the same
    // name.
    auto drawn = [this](int level, auto kindTag) {
        std::set<std::int64_t> ids;
        for (const auto& entry : Track().GetRewardsForLevel(level)) {
            using Kind = std::remove_pointer_t<decltype(kindTag)>;
            // Rewards of another class fail the cast and are skipped, so a fallback paid in gems
            // would show up as a missing id.
            if (auto* reward = dynamic_cast<const Kind*>(entry->Reward.get()))
                ids.insert(reward->Target->InternalIdentifier);
        }
        return ids;
    };
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        SCOPED_TRACE(seed);
        Platform::Random::Seed(seed);
        // Each renewal begins with full pools again; otherwise the later seeds could not find both
        // ids in the first two levels.
        Track().RefreshWorkshopRewards(0);
        std::set<std::int64_t> cosmetics, creatures;
        for (int level = 1; level <= 2; ++level) {
            for (auto id : drawn(level, static_cast<Inventory::EquipmentReward*>(nullptr))) cosmetics.insert(id);
            for (auto id : drawn(level, static_cast<Inventory::CreatureReward*>(nullptr))) creatures.insert(id);
        }
        // Two draws from pools of two never repeat.
        EXPECT_EQ(cosmetics, (std::set<std::int64_t>{401, 402}));
        EXPECT_EQ(creatures, (std::set<std::int64_t>{501, 502}));
        // The third draw refills the emptied pool.
        EXPECT_EQ(drawn(3, static_cast<Inventory::EquipmentReward*>(nullptr)).size(), 1u);
    }

    // Owned cosmetics and races the player has are left out while others remain.
    System<Inventory::InventoryManager>().AddEquipment(hat);
    // The new creature puts the Plants race on the roster, which rules out lily and leaves the
    // ghost.
    System<Creatures::CreatureManager>().AddCreature(Creatures::CreatureFactory::CreateNew(lily, nullptr));
    Track().RefreshWorkshopRewards(0);
    // Only level 1 is checked, because its draw takes the last remaining candidate. The draw at
    // level 2 meets an emptied pool, so its result is not fixed.
    EXPECT_EQ(drawn(1, static_cast<Inventory::EquipmentReward*>(nullptr)), (std::set<std::int64_t>{402}));
    EXPECT_EQ(drawn(1, static_cast<Inventory::CreatureReward*>(nullptr)), (std::set<std::int64_t>{502}));
}

// Checks the race rule alone, over ten seeds, so that a lucky pick cannot hide a creature that
// should have been left out. With Plants on the roster, 501 is excluded and 502 is the one
// possible result.
TEST_F(WorkshopRewardManagerTest, CreatureRewardsLeaveOutRacesTheRosterAlreadyHas) {
    auto lily = Add<Definitions::CreatureDefinition>(501, "LilyPlant");
    lily->CanAppearInWorkshopRewards = true;
    lily->Race = Definitions::CreatureRace::Plants;
    auto ghost = Add<Definitions::CreatureDefinition>(502, "Wisp");
    ghost->CanAppearInWorkshopRewards = true;
    ghost->Race = Definitions::CreatureRace::Ghosts;
    _settingsRecord->AvailableRewards = {{Kind::Creature}};
    Start();
    RemoteConfig::WorkshopSettings.MaxWorkshopRewardLevels = 1;
    System<Creatures::CreatureManager>().AddCreature(Creatures::CreatureFactory::CreateNew(lily, nullptr));

    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        Platform::Random::Seed(seed);
        Track().RefreshWorkshopRewards(0);
        const auto rewards = Track().GetRewardsForLevel(1);
        ASSERT_EQ(rewards.size(), 1u);
        auto* creature = dynamic_cast<const Inventory::CreatureReward*>(rewards[0]->Reward.get());
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(creature->Target->InternalIdentifier, 502);
    }
}

// With no cosmetics or creatures defined, both kinds end in the small premium reward. Each slot is
// paid separately, so the level still holds two rewards of 10.
TEST_F(WorkshopRewardManagerTest, WithoutAnyEligibleCosmeticTheSmallGemRewardIsGiven) {
    _settingsRecord->AvailableRewards = {{Kind::Equipment, Kind::Creature}};
    Start();
    RemoteConfig::WorkshopSettings.MaxWorkshopRewardLevels = 1;
    RemoteConfig::WorkshopSettings.WorkshopSmallPremiumReward = 10;
    Track().RefreshWorkshopRewards(0);
    const auto rewards = Track().GetRewardsForLevel(1);
    ASSERT_EQ(rewards.size(), 2u);
    for (const auto& r : rewards) {
        ASSERT_NE(AsResource(r), nullptr);
        EXPECT_EQ(AsResource(r)->RewardType, ResourceType::PremiumCurrency);
        EXPECT_EQ(AsResource(r)->Amount, 10);
    }
}

// The renewal writes level by level and does not undo its work: level 1 is stored, then the
// unknown value 8 at level 2 throws out_of_range. Callers that catch the exception are left with a
// shortened track.
TEST_F(WorkshopRewardManagerTest, AnUnknownKindStopsTheRenewalKeepingTheLevelsBefore) {
    _settingsRecord->AvailableRewards = {{Kind::SmallGold}, {static_cast<Kind>(8)}};
    Start();
    RemoteConfig::WorkshopSettings.MaxWorkshopRewardLevels = 5;
    EXPECT_THROW(Track().RefreshWorkshopRewards(0), std::out_of_range);
    EXPECT_EQ(Track().GetRewardsForLevel(1).size(), 1u);
}

TEST_F(WorkshopRewardManagerTest, StartingTrackHasOneLevelFewerThanTheDesignersMap) {
    for (int level = 1; level <= 10; ++level) {
        // Nine of the ten levels get an empty list on purpose; only level 3 names a reward of its
        // own.
        World::LevelRewardList list;
        if (level == 3)
            list.push_back(std::make_shared<WorkshopLevelReward>(
                std::make_shared<Inventory::ResourceReward>(ResourceType::PremiumCurrency, 25)));
        _settingsRecord->StartingRewards.Set(level, list);
    }
    Start();
    Track().SetDefaultWorkshopRewards();
    // The last level of the record is left off: levels 1 to 10 there give 1 to 9 on the track.
    EXPECT_EQ(Levels(), Range(1, 9));
    const auto third = Track().GetRewardsForLevel(3);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(AsResource(third[0])->Amount, 25);
    // Collecting marks the track's copy, never the designers' record.
    third[0]->Collected = true;
    // Both sides would share one flag if the track stored the record's pointers, and a later
    // default track would then start with this reward already collected.
    EXPECT_FALSE(_settingsRecord->StartingRewards.TryGet(3)->at(0)->Collected);
    // An empty list in the record does not mean an empty level: the track fills it with small gold
    // scaled to that level.
    const auto second = Track().GetRewardsForLevel(2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(AsResource(second[0])->Amount, Helper::GetSmallGoldScaledReward(2));
}

TEST_F(WorkshopRewardManagerTest, UncollectedRewardsCountOnlyAtOrBelowTheLevel) {
    Start();
    // Makes a new object per call, so changing the flag of one entry later leaves the others
    // alone.
    auto entry = [](bool collected) {
        auto e = std::make_shared<WorkshopLevelReward>(
            std::make_shared<Inventory::ResourceReward>(ResourceType::Currency, 5));
        e->Collected = collected;
        return e;
    };
    // Levels 4 and 5 are fully collected and level 6 is not, so asking at 5 finds nothing and
    // asking at 6 finds one. The level asked for is itself included.
    Track().LevelRewards =
        World::LevelRewardMap{{4, {entry(true)}}, {5, {entry(true), entry(true)}}, {6, {entry(false)}}};
    EXPECT_FALSE(Track().HasUnlockedAndUncollectedRewards(5));
    EXPECT_TRUE(Track().HasUnlockedAndUncollectedRewards(6));
    // Reopens a reward on the lowest level, which makes 4 report true while 3, below the whole
    // track, stays false.
    Track().LevelRewards.TryGet(4)->at(0)->Collected = false;
    EXPECT_TRUE(Track().HasUnlockedAndUncollectedRewards(4));
    EXPECT_FALSE(Track().HasUnlockedAndUncollectedRewards(3));
}

TEST_F(WorkshopRewardManagerTest, TrackIsSavedWithKindsAndCollectedFlags) {
    auto hat = Add<Definitions::EquipmentDefinition>(401, "TopKittenHat");
    auto lily = Add<Definitions::CreatureDefinition>(501, "LilyPlant");
    Start();
    auto collected = std::make_shared<WorkshopLevelReward>(
        std::make_shared<Inventory::ResourceReward>(ResourceType::UnlockCurrency, 4));
    collected->Collected = true;
    // Levels are inserted out of numeric order, and 9 has no rewards at all, to show that the save
    // keeps both the order and an empty level.
    Track().LevelRewards = World::LevelRewardMap{
        {7, {collected, std::make_shared<WorkshopLevelReward>(std::make_shared<Inventory::EquipmentReward>(hat))}},
        {3, {std::make_shared<WorkshopLevelReward>(std::make_shared<Inventory::CreatureReward>(lily))}},
        {9, {}},
    };
    SaveAll();
    EXPECT_EQ(StoredKeysOf("World.WorkshopRewardManager"), (std::vector<std::string>{"WorkshopRewards"}));
    // Rebuilds the systems, so what is read after LoadAll comes from storage and not from the old
    // track.
    Restart();
    LoadAll();
    EXPECT_EQ(Levels(), (std::vector<int>{7, 3, 9}));
    EXPECT_EQ(Track().LastActiveLevel(), 9);
    const auto seven = Track().GetRewardsForLevel(7);
    ASSERT_EQ(seven.size(), 2u);
    EXPECT_TRUE(seven[0]->Collected);
    ASSERT_NE(AsResource(seven[0]), nullptr);
    EXPECT_EQ(AsResource(seven[0])->RewardType, ResourceType::UnlockCurrency);
    EXPECT_EQ(AsResource(seven[0])->Amount, 4);
    auto* equipment = dynamic_cast<const Inventory::EquipmentReward*>(seven[1]->Reward.get());
    ASSERT_NE(equipment, nullptr);
    // Compares pointers: the load has to find the registered definition again, not build a new one
    // from the saved data.
    EXPECT_EQ(equipment->Target, hat);
    EXPECT_FALSE(seven[1]->Collected);
    auto* creature = dynamic_cast<const Inventory::CreatureReward*>(Track().GetRewardsForLevel(3).at(0)->Reward.get());
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->Target, lily);
}

// Start alone leaves the track empty. LoadAll finds nothing stored and falls back to the starting
// track, which again drops the last level, so 4 becomes 1 to 3.
TEST_F(WorkshopRewardManagerTest, ANewGameLoadsTheStartingTrack) {
    for (int level = 1; level <= 4; ++level) _settingsRecord->StartingRewards.Set(level, {});
    Start();
    EXPECT_TRUE(Track().LevelRewards.Empty());
    LoadAll();
    EXPECT_EQ(Levels(), Range(1, 3));
}

/*
 * Drives the challenge manager through stat events, daily draws, reward checks, second ticks and
 * save and load, and checks the lists it holds afterwards. Tests register definitions first, call
 * Start() where they need the running systems, and then either put Challenge objects straight into
 * the manager's lists or let LoadAll() fill them. Stats enter through Helper::SendChallengeStat,
 * and results are read from Progress, Collected and ResetTime or counted through the
 * OnChallengesChanged signal. Time comes from the fixture's _clock and the draw size from
 * RemoteConfig::Globals, so tests set both by hand.
 */
#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "game/definitions/challenge_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/workshop_definition.h"
#include "game/support/systems_fixture.h"
#include "game/world/challenge_manager.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/core/log.h"

using Architecture::Core::Helper;
using Architecture::Core::RemoteConfig;
using World::Challenge;
using World::ChallengeManager;
using World::TrackedGameStat;

namespace {

using namespace std::chrono_literals;

// Shares two stations and one workshop settings record among the tests. The stations let a daily
// definition depend on something being built, and the settings record holds the list used for a
// new game.
class ChallengeManagerTest : public TestSupport::SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        _cauldron = Add<Definitions::StationDefinition>(10, "CauldronStation");
        _ether = Add<Definitions::StationDefinition>(11, "EtherProductionStation");
        _settingsRecord = Add<Definitions::WorkshopDefinition>(900, "WorkshopSettings");
    }

    // Registers a daily definition that counts any of the linked stats towards target. A null
    // station means the challenge can be offered whatever has been built.
    std::shared_ptr<Definitions::DailyChallengeDefinition> Daily(
        std::int64_t id, int target, std::vector<TrackedGameStat> linked,
        std::shared_ptr<Definitions::StationDefinition> station) {
        auto definition = Add<Definitions::DailyChallengeDefinition>(id, "Daily" + std::to_string(id));
        definition->Target = target;
        definition->LinkedStat = std::move(linked);
        definition->RequiresDefinition = std::move(station);
        return definition;
    }
    std::shared_ptr<Definitions::PermanentChallengeDefinition> Permanent(std::int64_t id, int target,
                                                                         std::vector<TrackedGameStat> linked) {
        auto definition = Add<Definitions::PermanentChallengeDefinition>(id, "Permanent" + std::to_string(id));
        definition->Target = target;
        definition->LinkedStat = std::move(linked);
        return definition;
    }

    // Looks the manager up on each call, so a test that calls Restart() must call this again
    // instead of keeping its earlier reference.
    ChallengeManager& Challenges() { return System<ChallengeManager>(); }
    // Stations standing on the grid, for the daily draw.
    void Built(std::set<std::int64_t> stations) {
        // Replaces the manager's question to the grid with a fixed set of station ids. The set is
        // captured by value, so the predicate stays valid after the caller's argument is gone.
        Challenges().SetStationBuiltTest(
            [stations](const Definitions::StationDefinition& s) { return stations.count(s.InternalIdentifier) > 0; });
    }

    std::shared_ptr<Definitions::StationDefinition> _cauldron, _ether;
    std::shared_ptr<Definitions::WorkshopDefinition> _settingsRecord;
};

}  // namespace

// One call to SendChallengeStat is one event, however many stats it carries. A challenge that
// matches two of them still gains 1, and a finished or collected challenge gains nothing.
TEST_F(ChallengeManagerTest, EventsAdvanceEveryListeningUnfinishedChallengeByOne) {
    const auto dust = Daily(1, 3, {TrackedGameStat::SoldBasicDust, TrackedGameStat::SoldAnyDust}, nullptr);
    const auto ink = Daily(2, 2, {TrackedGameStat::SoldInkPlain}, nullptr);
    const auto creatures = Permanent(3, 5, {TrackedGameStat::CreaturesUnlocked, TrackedGameStat::SoldAnyDust});
    Start();
    auto& manager = Challenges();
    // Assigning both lists outright fixes their content and order, so the indexes below point at
    // known challenges.
    manager.DailyChallenges = {std::make_shared<Challenge>(dust), std::make_shared<Challenge>(ink)};
    manager.PermanentChallenges = {std::make_shared<Challenge>(creatures)};
    int changed = 0;
    auto listener =
        Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnChallengesChanged>().AddListener(
            [&changed] { ++changed; });

    struct Step {
        const char* Name;
        std::vector<TrackedGameStat> Sent;
        int Dust, Ink, Creatures;
    };
    // The last three numbers are totals after the step, not gains, so the order of the rows
    // matters. Creatures goes 1, 1, 1, 2 because only the first and fourth rows send a stat it
    // listens to.
    const Step steps[] = {
        {"one sold item with two matching events counts once",
         {TrackedGameStat::SoldBasicDust, TrackedGameStat::SoldAnyDust},
         1,
         0,
         1},
        {"a single event", {TrackedGameStat::SoldInkPlain}, 1, 1, 1},
        {"an event nobody hears", {TrackedGameStat::TraitsRerolled}, 1, 1, 1},
        {"single form", {TrackedGameStat::CreaturesUnlocked}, 1, 1, 2},
        {"ink finishes", {TrackedGameStat::SoldInkPlain}, 1, 2, 2},
        {"a finished challenge stays at its target", {TrackedGameStat::SoldInkPlain}, 1, 2, 2},
        {"empty list", {}, 1, 2, 2},
    };
    int expectedSignals = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        // Lists of one go through the single-stat form and the others, the empty one included,
        // through the list form, so both entry points are covered.
        if (step.Sent.size() == 1) Helper::SendChallengeStat(step.Sent[0]);
        else Helper::SendChallengeStat(step.Sent);
        // The signal is expected once for each call, even when no challenge listens, the list is
        // empty or the matching challenge is already finished.
        ++expectedSignals;
        EXPECT_EQ(manager.DailyChallenges[0]->Progress, step.Dust);
        EXPECT_EQ(manager.DailyChallenges[1]->Progress, step.Ink);
        EXPECT_EQ(manager.PermanentChallenges[0]->Progress, step.Creatures);
        EXPECT_EQ(changed, expectedSignals);
    }

    // Dust stands at 1 of 3 here, so it is the Collected flag and not the target that stops it.
    // Creatures hears the same stat and moves from 2 to 3.
    manager.DailyChallenges[0]->Collected = true;
    Helper::SendChallengeStat(TrackedGameStat::SoldAnyDust);
    EXPECT_EQ(manager.DailyChallenges[0]->Progress, 1);
    EXPECT_EQ(manager.PermanentChallenges[0]->Progress, 3);
}

// A reward counts as waiting when its challenge has reached the target and is not yet collected,
// and one such challenge in either list is enough.
TEST_F(ChallengeManagerTest, UncollectedRewardsAreFoundInEitherList) {
    const auto daily = Daily(1, 1, {TrackedGameStat::SoldEther}, nullptr);
    const auto permanent = Permanent(2, 2, {TrackedGameStat::SoldEther});
    Start();
    auto& manager = Challenges();
    auto dailyChallenge = std::make_shared<Challenge>(daily);
    auto permanentChallenge = std::make_shared<Challenge>(permanent);
    manager.DailyChallenges = {dailyChallenge};
    manager.PermanentChallenges = {permanentChallenge};
    struct Case {
        int DailyProgress;
        bool DailyCollected;
        int PermanentProgress;
        bool PermanentCollected;
        bool Expected;
    };
    // The daily target is 1 and the permanent target 2. In the third row the daily reward is taken
    // and the permanent one is only at 1 of 2, so nothing waits; raising it to 2 in the fourth row
    // turns the answer to true.
    const Case cases[] = {
        {0, false, 0, false, false}, {1, false, 0, false, true}, {1, true, 1, false, false},
        {1, true, 2, false, true},   {1, true, 2, true, false},
    };
    for (const auto& c : cases) {
        // The manager's lists share these objects, so changing them here changes what the manager
        // sees without assigning the lists again.
        dailyChallenge->Progress = c.DailyProgress;
        dailyChallenge->Collected = c.DailyCollected;
        permanentChallenge->Progress = c.PermanentProgress;
        permanentChallenge->Collected = c.PermanentCollected;
        EXPECT_EQ(manager.HasUncollectedChallenges(), c.Expected);
    }
}

// With a target of 0, dividing progress by target would give 0/0. The challenge has to report
// itself finished and fully complete instead, while an ordinary target still gives the plain
// fraction, 1/4 = 0.25.
TEST_F(ChallengeManagerTest, ATargetOfZeroIsFinishedWithoutANaN) {
    const auto zero = Daily(1, 0, {TrackedGameStat::SoldEther}, nullptr);
    Challenge challenge(zero);
    EXPECT_TRUE(challenge.IsFinished());
    EXPECT_FLOAT_EQ(challenge.PercentageComplete(), 1.0f);
    const auto four = Daily(2, 4, {TrackedGameStat::SoldEther}, nullptr);
    Challenge partial(four);
    partial.Progress = 1;
    EXPECT_FLOAT_EQ(partial.PercentageComplete(), 0.25f);
}

// The draw offers enabled definitions whose station stands or that need none, takes no definition
// twice and stops at the configured count or when the offer runs out.
TEST_F(ChallengeManagerTest, DailyDrawTakesDistinctOfferedDefinitionsUpToTheCount) {
    Daily(1, 3, {TrackedGameStat::SoldEther}, _ether);
    Daily(2, 3, {TrackedGameStat::SoldEther}, _ether);
    Daily(3, 3, {TrackedGameStat::PotionsCreated}, _cauldron);
    Daily(4, 3, {TrackedGameStat::SoldTwine}, nullptr);
    auto disabled = Daily(5, 3, {TrackedGameStat::SoldTwine}, nullptr);
    disabled->IsEnabled = false;
    Start();
    struct Case {
        std::set<std::int64_t> BuiltStations;
        int Count;
        std::set<std::int64_t> Offered;
        std::size_t Expected;
    };
    // With only station 11 built, definitions 1 and 2 qualify through it and 4 needs no station,
    // so a count of 4 yields just 3. Definition 3 waits for station 10, and 5 is disabled and must
    // never appear. A count of 0 gives an empty list.
    const Case cases[] = {
        {{11}, 4, {1, 2, 4}, 3}, {{10, 11}, 4, {1, 2, 3, 4}, 4}, {{10, 11}, 2, {1, 2, 3, 4}, 2},
        {{}, 4, {4}, 1},         {{10, 11}, 0, {}, 0},
    };
    const auto now = _clock->Now();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.BuiltStations.size() << " stations, count " << c.Count);
        Built(c.BuiltStations);
        RemoteConfig::Globals.DailyChallengeCount = c.Count;
        Platform::LogCapture log;
        const auto& list = Challenges().RefreshDailyTasks();
        EXPECT_TRUE(log.Contains("[ChallengeManager] Refreshing Challenges!"));
        ASSERT_EQ(list.size(), c.Expected);
        // The set drops repeated ids, so a final size equal to the list's shows that nothing was
        // drawn twice.
        std::set<std::int64_t> drawn;
        for (const auto& challenge : list) {
            EXPECT_TRUE(c.Offered.count(challenge->Definition->InternalIdentifier));
            EXPECT_EQ(challenge->Progress, 0);
            drawn.insert(challenge->Definition->InternalIdentifier);
        }
        EXPECT_EQ(drawn.size(), c.Expected);
        // The clock does not move inside the loop, so each refresh sets the same reset time, one
        // day from now.
        EXPECT_EQ(Challenges().ResetTime, now + 24h);
    }
}

// The designers' list is used whole: all three entries come back although the count is 2 and
// neither station is built. The ids go into a set because the order is not fixed.
TEST_F(ChallengeManagerTest, NewGameDailyListIsTheDesignersListInSomeOrder) {
    auto a = Daily(1, 3, {TrackedGameStat::SoldEther}, _ether);
    auto b = Daily(2, 3, {TrackedGameStat::SoldEther}, _cauldron);
    auto c = Daily(3, 3, {TrackedGameStat::SoldEther}, _cauldron);
    Daily(4, 3, {TrackedGameStat::SoldEther}, nullptr);
    _settingsRecord->NewGameDailyChallenges = {a, b, c};
    RemoteConfig::Globals.DailyChallengeCount = 2;
    Start();
    Built({});
    std::set<std::int64_t> ids;
    for (const auto& challenge : Challenges().DefaultChallenges())
        ids.insert(challenge->Definition->InternalIdentifier);
    EXPECT_EQ(ids, (std::set<std::int64_t>{1, 2, 3}));

    // With the designers' list empty, the manager falls back on the ordinary offer. No station
    // stands, so only definition 4, which needs none, is left.
    _settingsRecord->NewGameDailyChallenges.clear();
    ids.clear();
    for (const auto& challenge : Challenges().DefaultChallenges())
        ids.insert(challenge->Definition->InternalIdentifier);
    EXPECT_EQ(ids, (std::set<std::int64_t>{4}));
}

// The list is replaced when its reset time lies before the server time validated for this run.
// That reference stays fixed during the run, so a session in progress keeps its challenges.
TEST_F(ChallengeManagerTest, DailyListIsReplacedOnlyAtTheFirstTickOfALaterRun) {
    Daily(1, 3, {TrackedGameStat::SoldEther}, nullptr);
    Daily(2, 3, {TrackedGameStat::SoldTwine}, nullptr);
    RemoteConfig::Globals.DailyChallengeCount = 1;
    Start();
    LoadAll();
    auto& manager = Challenges();
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();

    struct Case {
        const char* Name;
        Platform::Milliseconds ResetFromReference;
        bool Replaced;
    };
    // The comparison is strict: one second before the reference replaces the list, while a reset
    // time equal to it does not.
    const Case cases[] = {
        {"reset time passed", -1s, true},
        {"reset time equals the reference", 0s, false},
        {"reset time ahead", 1h, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object with the old definition lets the check below compare pointers. With a draw
        // of one from two definitions, the same definition may come up again, so comparing
        // definitions could miss a replacement.
        auto kept = std::make_shared<Challenge>(manager.DailyChallenges.at(0)->Definition);
        kept->Progress = 2;
        manager.DailyChallenges = {kept};
        manager.ResetTime = reference + c.ResetFromReference;
        // The flag starts out true so that the replacement can be seen to clear it; without a
        // replacement it must stay true.
        System<World::Workshop>().HasRefreshedChallengesToday = true;
        int changed = 0;
        auto listener =
            Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnChallengesChanged>().AddListener(
                [&changed] { ++changed; });
        // However far the clock runs, the fixed reference time decides.
        _clock->Advance(72h);
        manager.OnSecondTick();
        ASSERT_EQ(manager.DailyChallenges.size(), 1u);
        EXPECT_EQ(manager.DailyChallenges[0] != kept, c.Replaced);
        EXPECT_EQ(System<World::Workshop>().HasRefreshedChallengesToday, !c.Replaced);
        EXPECT_EQ(changed, c.Replaced ? 1 : 0);
        if (c.Replaced) {
            // The next reset is counted from the present clock, not from the reference that
            // triggered the replacement.
            EXPECT_EQ(manager.ResetTime, _clock->Now() + 24h);
        }
    }
}

TEST_F(ChallengeManagerTest, ListsAndResetTimeAreSavedAndLoaded) {
    auto daily = Daily(1, 3, {TrackedGameStat::SoldEther}, nullptr);
    auto other = Daily(2, 3, {TrackedGameStat::SoldTwine}, nullptr);
    auto permanent = Permanent(3, 10, {TrackedGameStat::CreaturesUnlocked});
    auto secondPermanent = Permanent(4, 10, {TrackedGameStat::CreatureDestroyed});
    Start();
    auto& manager = Challenges();
    auto first = std::make_shared<Challenge>(daily);
    first->Progress = 2;
    auto collected = std::make_shared<Challenge>(other);
    collected->Progress = 3;
    collected->Collected = true;
    // The collected challenge goes first, against the order of ids, so the checks after loading
    // also show that list order is kept.
    manager.DailyChallenges = {collected, first};
    auto kept = std::make_shared<Challenge>(permanent);
    kept->Progress = 7;
    manager.PermanentChallenges = {kept};
    manager.ResetTime = _clock->Now() + 5h;
    // Copied before Restart(), since the expected value must not be read from the manager of the
    // earlier run.
    const auto resetTime = manager.ResetTime;
    SaveAll();
    EXPECT_EQ(StoredKeysOf("World.ChallengeManager"),
              (std::vector<std::string>{"DailyChallenges", "PermanentChallenges", "ChallengeResetTime"}));

    Restart();
    LoadAll();
    auto& loaded = Challenges();
    ASSERT_EQ(loaded.DailyChallenges.size(), 2u);
    // Definitions are compared by pointer: after the restart, the saved entries must resolve to
    // the same registered objects.
    EXPECT_EQ(loaded.DailyChallenges[0]->Definition, other);
    EXPECT_EQ(loaded.DailyChallenges[0]->Progress, 3);
    EXPECT_TRUE(loaded.DailyChallenges[0]->Collected);
    EXPECT_EQ(loaded.DailyChallenges[1]->Definition, daily);
    EXPECT_EQ(loaded.DailyChallenges[1]->Progress, 2);
    EXPECT_FALSE(loaded.DailyChallenges[1]->Collected);
    // A stored permanent list is kept as stored, without the later definition.
    ASSERT_EQ(loaded.PermanentChallenges.size(), 1u);
    EXPECT_EQ(loaded.PermanentChallenges[0]->Definition, permanent);
    EXPECT_EQ(loaded.PermanentChallenges[0]->Progress, 7);
    EXPECT_EQ(loaded.ResetTime, resetTime);
}

// With nothing saved, LoadAll() fills both lists itself. The daily list is drawn, and the
// permanent list takes each enabled definition in id order with no count limit seen here, leaving
// out the disabled 5.
TEST_F(ChallengeManagerTest, ANewGameDrawsItsListsAndResetTime) {
    Daily(1, 3, {TrackedGameStat::SoldEther}, nullptr);
    Permanent(3, 10, {TrackedGameStat::CreaturesUnlocked});
    Permanent(4, 10, {TrackedGameStat::CreatureDestroyed});
    auto disabled = Permanent(5, 10, {TrackedGameStat::CreatureDestroyed});
    disabled->IsEnabled = false;
    Start();
    LoadAll();
    auto& manager = Challenges();
    EXPECT_EQ(manager.DailyChallenges.size(), 1u);
    ASSERT_EQ(manager.PermanentChallenges.size(), 2u);
    EXPECT_EQ(manager.PermanentChallenges[0]->Definition->InternalIdentifier, 3);
    EXPECT_EQ(manager.PermanentChallenges[1]->Definition->InternalIdentifier, 4);
    EXPECT_EQ(manager.ResetTime, _clock->Now() + 24h);
}

// Loading keeps only entries that resolve to a daily definition. Of the four stored here, 777 is
// unknown, 3 is permanent and "junk" is not an object, which leaves definition 1 with its progress
// and collected flag intact.
TEST_F(ChallengeManagerTest, SavedChallengesWhoseDefinitionIsGoneAreDropped) {
    Daily(1, 3, {TrackedGameStat::SoldEther}, nullptr);
    Permanent(3, 10, {TrackedGameStat::CreaturesUnlocked});
    Start();
    // A permanent definition saved in the daily list does not resolve there either.
    Platform::SaveSerializer::SaveJson(
        "World.ChallengeManager_DailyChallenges",
        Platform::Json::parse(R"([{"Definition": 777, "Progress": 1}, {"Definition": 3, "Progress": 1},
                                  {"Definition": 1, "Progress": 2, "Collected": true}, "junk"])"),
        Settings());
    ASSERT_TRUE(Platform::SaveSerializer::StoreCachedFile(Settings()));
    LoadAll();
    ASSERT_EQ(Challenges().DailyChallenges.size(), 1u);
    EXPECT_EQ(Challenges().DailyChallenges[0]->Definition->InternalIdentifier, 1);
    EXPECT_EQ(Challenges().DailyChallenges[0]->Progress, 2);
    EXPECT_TRUE(Challenges().DailyChallenges[0]->Collected);
}

// Loaded progress is held between 0 and the target: 99 becomes 3, -4 becomes 0, 2 stays, and 5
// against a target of 0 becomes 0. The three entries for definition 1 are not merged.
TEST_F(ChallengeManagerTest, SavedProgressIsBoundedByTheTarget) {
    Daily(1, 3, {TrackedGameStat::SoldEther}, nullptr);
    Daily(2, 0, {TrackedGameStat::SoldEther}, nullptr);
    Start();
    Platform::SaveSerializer::SaveJson(
        "World.ChallengeManager_DailyChallenges",
        Platform::Json::parse(R"([{"Definition": 1, "Progress": 99}, {"Definition": 1, "Progress": -4},
                                  {"Definition": 1, "Progress": 2}, {"Definition": 2, "Progress": 5}])"),
        Settings());
    ASSERT_TRUE(Platform::SaveSerializer::StoreCachedFile(Settings()));
    LoadAll();
    std::vector<int> progress;
    for (const auto& challenge : Challenges().DailyChallenges) progress.push_back(challenge->Progress);
    EXPECT_EQ(progress, (std::vector<int>{3, 0, 2, 0}));
}

// Built() is deliberately not called here, so the answer comes from the structures in the world
// manager.
TEST_F(ChallengeManagerTest, TheDailyDrawAsksTheGridWhichStationsStand) {
    Daily(1, 3, {TrackedGameStat::SoldEther}, _ether);
    Daily(2, 3, {TrackedGameStat::PotionsCreated}, _cauldron);
    Start();
    RemoteConfig::Globals.DailyChallengeCount = 4;
    // Each call makes a fresh draw, so the second one sees the structure added in between.
    auto ids = [this] {
        std::set<std::int64_t> drawn;
        for (const auto& challenge : Challenges().RefreshDailyTasks())
            drawn.insert(challenge->Definition->InternalIdentifier);
        return drawn;
    };
    EXPECT_EQ(ids(), (std::set<std::int64_t>{}));
    // Only the ether station is placed, so definition 1 becomes available while 2 still lacks its
    // cauldron.
    ASSERT_NE(System<World::WorldManager>().AddStructure({0, 0, 0}, _ether), nullptr);
    EXPECT_EQ(ids(), (std::set<std::int64_t>{1}));
}

/*
 * Checks a station's figures (craft time, sell price, earnings, upgrade cost, experience interval
 * and service strength) and then its production over time. The first fixture works on the station
 * alone; the second adds a scene object, whose routines raise signals that the fixture records
 * with their times. Definitions are changed before Start, while creatures, boosts and cosmetics
 * are added afterwards. The tables rebuild the fixture where a case would otherwise inherit the
 * boosts of the one before.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/support/floor_fixture.h"
#include "game/world/world_station.h"
#include "platform/runtime/game_object.h"

namespace {

using Statistics::Statistic;
namespace Signals = Architecture::Signals;

class StationTest : public TestSupport::FloorFixture {
protected:
    // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<World::Station> Build() {
        auto station = World().AddStructure({0, 0, 0}, _stationDefinition);
        EXPECT_NE(station, nullptr);
        return station;
    }
};

TEST_F(StationTest, CraftTimeAppliesEachBonusInTurnAndNeverFallsBelowOneSecond) {
    struct Case {
        const char* Name;
        float Creature, Race, Global, Cosmetic;
        float Expected;
    };
    // Each reduction multiplies what the previous ones left: 20 and 10 give 60 x 0.8 x 0.9 = 43.2,
    // not the 42 that adding them would give. All four come to 29.16. A negative value is treated
    // differently by source: the creature's lengthens the time, the global boost's is ignored.
    const Case cases[] = {
        {"no bonus", 0, 0, 0, 0, 60.0f},
        {"creature and boost on the same statistic", 20, 0, 10, 0, 43.2f},
        {"a negative creature value lengthens", -50, 0, 0, 0, 90.0f},
        {"race boost", 0, 10, 0, 0, 54.0f},
        {"a negative global boost is ignored", 0, 0, -10, 0, 60.0f},
        {"cosmetic bonus", 0, 0, 0, 25, 45.0f},
        {"all four one after another", 20, 10, 10, 25, 60.0f * 0.8f * 0.9f * 0.9f * 0.75f},
        {"reductions past the whole time stop at one second", 150, 0, 0, 0, 1.0f},
        {"stacked reductions stop at one second", 60, 60, 99, 99, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        auto trait = Trait(500, Statistic::EtherProductionDecrease, c.Creature);
        Start();
        auto station = Build();
        // A creature is assigned even without a bonus, so the cases differ in the trait and not in
        // whether the station is staffed.
        if (c.Creature != 0) station->AssignCreature(OwnedCreature({trait}));
        else station->AssignCreature(OwnedCreature({}));
        // The race boost has its own statistic, matching the creature's race, while the global
        // boost shares the trait's statistic. The two are separate factors.
        if (c.Race != 0) Boost(Statistic::PlantProductionDecrease, c.Race);
        if (c.Global != 0) Boost(Statistic::EtherProductionDecrease, c.Global);
        if (c.Cosmetic != 0) Cosmetic(900, Statistic::EtherProductionDecrease, c.Cosmetic);
        const float expected = c.Expected;
        EXPECT_FLOAT_EQ(station->GetTotalCraftTime(1), expected);
        EXPECT_FLOAT_EQ(station->ProductionPerMinute(1), 60.0f / expected);
    }
}

TEST_F(StationTest, CreatureBonusesOnlyCountForItsOwnRace) {
    auto trait = Trait(500, Statistic::EtherProductionDecrease, 20);
    Start();
    auto station = Build();
    station->AssignCreature(OwnedCreature({trait}));
    // A boost for another race must leave the time at 60 x 0.8 = 48; if it were applied, the
    // result would be 24.
    Boost(Statistic::GhostProductionDecrease, 50);
    EXPECT_FLOAT_EQ(station->GetTotalCraftTime(1), 48.0f);
}

TEST_F(StationTest, SellPriceRoundsEachStepHalfToEven) {
    struct Case {
        const char* Name;
        int Level;
        float Creature, Race, Global, Cosmetic;
        int Expected;
    };
    // The unboosted price is 10.7 per level, so level 5 gives 53.5. The bonuses follow in the
    // order creature, race, global, cosmetic, each on an already rounded price: 11 becomes 12,
    // then 18, then 27, whereas rounding once at the end would give 26. Unlike in the craft time,
    // a negative creature value changes nothing.
    const Case cases[] = {
        {"level 1", 1, 0, 0, 0, 0, 11},
        {"level 2", 2, 0, 0, 0, 0, 21},
        {"level 4", 4, 0, 0, 0, 0, 43},
        {"level 5 rounds 53.5 to the even 54", 5, 0, 0, 0, 0, 54},
        {"level 10", 10, 0, 0, 0, 0, 107},
        {"creature 10 on 11 gives 12.1", 1, 10, 0, 0, 0, 12},
        {"global 50 on 11 gives 16.5, down to the even 16", 1, 0, 0, 50, 0, 16},
        {"cosmetic 50 on 43 gives 64.5, down to the even 64", 4, 0, 0, 0, 50, 64},
        {"race 50 on 21 gives 31.5, up to the even 32", 2, 0, 50, 0, 0, 32},
        {"each step rounded before the next", 1, 10, 50, 50, 0, 27},
        {"a negative creature value is skipped", 1, -50, 0, 0, 0, 11},
        {"a huge level saturates instead of wrapping", 1000000000, 10, 0, 50, 0, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        auto trait = Trait(500, Statistic::EtherPriceIncrease, c.Creature);
        Start();
        auto station = Build();
        // The empty list needs its element type spelled out so that both branches have the same
        // type.
        station->AssignCreature(OwnedCreature(c.Creature != 0 ? std::vector{trait} : std::vector<decltype(trait)>{}));
        if (c.Race != 0) Boost(Statistic::PlantSellPriceIncrease, c.Race);
        if (c.Global != 0) Boost(Statistic::EtherPriceIncrease, c.Global);
        if (c.Cosmetic != 0) Cosmetic(900, Statistic::EtherPriceIncrease, c.Cosmetic);
        EXPECT_EQ(station->GetSellPriceForLevel(c.Level), c.Expected);
        // Matters for the huge level, where a product that wrapped around would turn negative.
        EXPECT_GE(station->EarningsPerMinute(c.Level), 0);
    }
}

TEST_F(StationTest, WithoutAProductNothingSellsOrEarns) {
    // Cleared before Start and before the station is built; the creature is still assigned, so the
    // missing product is the one reason for the zeros.
    _stationDefinition->ItemProduct = nullptr;
    Start();
    auto station = Build();
    station->AssignCreature(OwnedCreature({}));
    EXPECT_EQ(station->CurrentSellPrice(), 0);
    EXPECT_EQ(station->CurrentEarningsPerMinute(), 0);
}

TEST_F(StationTest, EarningsPerMinuteRoundTheRateTimesThePrice) {
    // Shortens the cycle from 60 s to 48 s, which makes the rate 1.25 a minute. Rounding the rate
    // before multiplying would lose the bonus and give 11.
    auto trait = Trait(500, Statistic::EtherProductionDecrease, 20);
    Start();
    auto station = Build();
    station->AssignCreature(OwnedCreature({trait}));
    // 60 / 48 x 11 = 13.75
    EXPECT_EQ(station->CurrentEarningsPerMinute(), 14);
}

TEST_F(StationTest, UpgradeCostRoundsThePowerFirstAndSaturates) {
    struct Case {
        int Level;
        int Expected;
    };
    // The growth factor is rounded to a whole number before it is multiplied, so the cost climbs
    // in steps of 10: the factor is 1 up to level 3 and 2 at levels 4 and 5. From level 150 on the
    // cases lie beyond the int range and stay at its maximum.
    const Case cases[] = {
        {1, 10},
        {2, 10},
        {3, 10},
        {4, 20},
        {5, 20},
        {150, std::numeric_limits<int>::max()},
        {200, std::numeric_limits<int>::max()},
        {100000, std::numeric_limits<int>::max()},
    };
    Start();
    auto station = Build();
    for (const auto& c : cases) {
        // The level is written directly, so one station serves all cases without paying for
        // upgrades.
        station->CurrentLevel = c.Level;
        EXPECT_EQ(station->RawUpgradeCost(), c.Expected) << "level " << c.Level;
        const auto costs = station->GetAdjustedUpgradeCosts();
        // Stops the test before the lookup below, which throws if the currency is absent.
        ASSERT_EQ(costs.size(), 1u);
        EXPECT_EQ(costs.at(Inventory::ResourceType::Currency), c.Expected);
        EXPECT_GE(station->CurrentSellPrice(), 0) << "level " << c.Level;
    }
}

TEST_F(StationTest, ExperienceIntervalFollowsTheCreatureAndBoostsAndNeverFallsBelowOneSecond) {
    struct Case {
        const char* Name;
        float Creature, Global;
        float Expected;
    };
    // The same scheme as the craft time: 60 x 0.75 x 0.8 = 36 with both, a negative creature value
    // lengthens, and two full reductions stop at 1 instead of reaching 0.
    const Case cases[] = {
        {"none", 0, 0, 60.0f},
        {"creature", 25, 0, 45.0f},
        {"negative creature lengthens", -25, 0, 75.0f},
        {"creature and boost", 25, 20, 36.0f},
        {"past the whole interval", 100, 100, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        auto trait = Trait(500, Statistic::XpGenerationBoos, c.Creature);
        Start();
        auto station = Build();
        station->AssignCreature(OwnedCreature({trait}));
        if (c.Global != 0) Boost(Statistic::XpGenerationBoos, c.Global);
        EXPECT_FLOAT_EQ(station->GetTotalXpTime(), c.Expected);
    }
}

TEST_F(StationTest, ServiceStrengthCountsAMissingCreatureAsOne) {
    _stationDefinition->HandlesWorldStatistic = Statistic::PotionCreationTimeDecrease;
    auto trait = Trait(500, Statistic::PotionCreationTimeDecrease, 5);
    Start();
    auto station = Build();
    station->CurrentLevel = 3;
    // An empty guid adds nothing, so the level alone counts.
    EXPECT_FLOAT_EQ(station->GetGlobalStatistic(), 3.0f);
    // A guid that finds no creature still adds 1 to the level: 3 + 1 = 4.
    station->CurrentCreatureGuid = "not-in-the-roster";
    EXPECT_FLOAT_EQ(station->GetGlobalStatistic(), 4.0f);
    // Takes the unknown guid away again so that the real creature is assigned to a vacant station.
    station->CurrentCreatureGuid.clear();
    station->AssignCreature(OwnedCreature({trait}, 2));
    // The trait's 5 counts twice for this creature: 3 + 5 x 2 = 13. The boost below then raises
    // the whole sum by half, to 19.5.
    EXPECT_FLOAT_EQ(station->GetGlobalStatistic(), 13.0f);
    Boost(Statistic::PotionCreationTimeDecrease, 50);
    EXPECT_FLOAT_EQ(station->GetGlobalStatistic(), 19.5f);
}

TEST_F(StationTest, ReassigningRaisesNoneThenTheNewCreatureAndMovesTheLinks) {
    Start();
    auto station = Build();
    auto first = OwnedCreature({});
    auto second = OwnedCreature({});
    std::vector<std::string> seen;
    // The event passes a null pointer when the station becomes vacant, so the listener must test
    // it before reading the guid. The returned subscription is kept in a variable for the length
    // of the test.
    auto subscription = station->CreatureChanged.AddListener(
        [&](const std::shared_ptr<Creatures::Creature>& c) { seen.push_back(c ? c->Guid : "none"); });
    station->AssignCreature(first);
    station->AssignCreature(second);
    // Replacing a creature raises two events, the removal first. A listener therefore never goes
    // from one creature straight to the next.
    EXPECT_EQ(seen, (std::vector<std::string>{first->Guid, "none", second->Guid}));
    // Both ends of the link have to move: the old creature lets go, the new one points to the
    // station, and the station stores the new guid.
    EXPECT_FALSE(first->IsOnStation());
    EXPECT_EQ(second->GetCurrentStation(), station);
    EXPECT_EQ(station->CurrentCreatureGuid, second->Guid);
    station->RemoveCreature();
    EXPECT_FALSE(second->IsOnStation());
    EXPECT_FALSE(station->HasCreature());
}

// Production and experience through the station's scene object, on the shared routine runner.
class StationRoutineTest : public StationTest {
protected:
    // Joins station and scene object in both directions. Call it after Listen, so that no early
    // signal is missed.
    void Link(const std::shared_ptr<World::Station>& station) {
        auto* object = Platform::GameObject::Create("(0, 0, 0)_EtherProductionStation");
        // A position unlike the grid cell, so a bubble test can tell that the scene object's place
        // is used.
        object->GetTransform().SetPosition({2, 3, 0});
        _worldStation = object->AddComponent<World::WorldStation>();
        _worldStation->LinkStructure(station);
        station->LinkStation(_worldStation);
    }
    void Listen() {
        // Signals come from a shared registry, not from one station, so each station linked in the
        // test ends up in the same list.
        _tray = Signals::SignalRegistry::Get<Signals::AddItemToTray>().AddListener(
            [this](const std::shared_ptr<Definitions::ItemDefinition>& item, std::int32_t price) {
                _trayItems.push_back({item.get(), price, Platform::Runtime::Current().Time()});
            });
        _xp = Signals::SignalRegistry::Get<Signals::SpawnXpBoost>().AddListener(
            [this](const Platform::Vector3& position, std::int32_t amount) {
                _bubbles.push_back({position, amount, Platform::Runtime::Current().Time()});
            });
    }
    struct TrayItem {
        // Kept for comparing identity; it does not keep the definition alive.
        const Definitions::ItemDefinition* Item;
        int Price;
        double Time;
    };
    struct Bubble {
        Platform::Vector3 Position;
        int Amount;
        double Time;
    };
    World::WorldStation* _worldStation = nullptr;
    // Members rather than locals of Listen, so the listeners last beyond that call.
    Signals::Subscription _tray, _xp;
    std::vector<TrayItem> _trayItems;
    std::vector<Bubble> _bubbles;
};

TEST_F(StationRoutineTest, FirstItemComesEarlyByTheHeadStartThenOneEveryCycle) {
    Start();
    Workshop().HasCompletedTutorial = true;
    auto station = Build();
    station->AssignCreature(OwnedCreature({}));
    Listen();
    // Has to come before Link, because the routine draws its head start when it begins. A draw of
    // 3 brings the first item at 60 - 3 = 57 s, between the two checks below.
    Platform::Random::Script({3});
    Link(station);
    auto& runtime = Platform::Runtime::Current();
    runtime.StepSeconds(56.9);
    EXPECT_TRUE(_trayItems.empty());
    runtime.StepSeconds(0.2);
    ASSERT_EQ(_trayItems.size(), 1u);
    EXPECT_EQ(_trayItems[0].Item, _item.get());
    EXPECT_EQ(_trayItems[0].Price, 11);
    runtime.StepSeconds(60.2);
    ASSERT_EQ(_trayItems.size(), 2u);
    const double cycle = _trayItems[1].Time - _trayItems[0].Time;
    // The routine notices the end of a cycle on a frame, so a cycle runs slightly over 60 s. The
    // upper bound allows two and a half frames at 60 a second.
    EXPECT_GT(cycle, 60.0);
    EXPECT_LT(cycle, 60.0 + 2.5 / 60.0);
}

TEST_F(StationRoutineTest, NothingIsMadeBeforeTheTutorialEndsOrWithoutACreature) {
    Start();
    auto station = Build();
    Listen();
    Link(station);
    auto& runtime = Platform::Runtime::Current();
    // Each phase lasts 120 s, twice the craft time, so an empty tray cannot be put down to waiting
    // too little.
    runtime.StepSeconds(120);
    station->AssignCreature(OwnedCreature({}));
    runtime.StepSeconds(120);
    EXPECT_TRUE(_trayItems.empty()) << "the tutorial is still running";
    station->RemoveCreature();
    Workshop().HasCompletedTutorial = true;
    runtime.StepSeconds(120);
    EXPECT_TRUE(_trayItems.empty()) << "no creature";
    // Production asks for the guid and not for the creature behind it. After the idle phases, 61 s
    // cover one cycle and not two.
    station->CurrentCreatureGuid = "not-in-the-roster";
    runtime.StepSeconds(61);
    EXPECT_EQ(_trayItems.size(), 1u) << "an assigned guid alone produces";
}

TEST_F(StationRoutineTest, ExperienceBubblesComeAtTheIntervalWithoutTutorialOrCreature) {
    // Set before Start. The tutorial flag is left alone and no creature is assigned, since
    // experience depends on neither.
    _stationDefinition->GeneratesXp = true;
    _stationDefinition->XpBaseCraftTime = 30;
    _stationDefinition->XpPerInterval = 2;
    Start();
    auto station = Build();
    station->CurrentLevel = 3;
    Listen();
    Link(station);
    auto& runtime = Platform::Runtime::Current();
    // 30 s wait, then the 15 s bubble lifetime, then 30 s again.
    runtime.StepSeconds(29.9);
    EXPECT_TRUE(_bubbles.empty());
    runtime.StepSeconds(0.2);
    ASSERT_EQ(_bubbles.size(), 1u);
    // 2 per interval times level 3.
    EXPECT_EQ(_bubbles[0].Amount, 6);
    EXPECT_EQ(_bubbles[0].Position, Platform::Vector3(2, 3, 0));
    // Up to 74.9 s. The second bubble is due at 30 + 15 + 30 = 75 s, which the last short step
    // passes.
    runtime.StepSeconds(44.8);
    EXPECT_EQ(_bubbles.size(), 1u);
    runtime.StepSeconds(0.3);
    EXPECT_EQ(_bubbles.size(), 2u);
}

TEST_F(StationRoutineTest, AStationThatMakesNoExperienceNeverOffersABubble) {
    Start();
    auto station = Build();
    Listen();
    Link(station);
    // Twenty times the interval used in the test above.
    Platform::Runtime::Current().StepSeconds(600);
    EXPECT_TRUE(_bubbles.empty());
}

TEST_F(StationRoutineTest, AnItemARecipeTakesNeverReachesTheTray) {
    Start();
    Workshop().HasCompletedTutorial = true;
    auto recipe = Recipes().GetRecipe(Definitions::StationCategory::Potion);
    recipe->AddRequiredItem(_item, 1);
    // The recipe takes items while it is in this state. It needs one item, so the first delivery
    // completes it and moves it to InProgress.
    recipe->RecipeState = Inventory::RecipeState::CollectingResources;
    auto station = Build();
    station->AssignCreature(OwnedCreature({}));
    Listen();
    Link(station);
    // Less than a full cycle; the head start is what brings the first item within this time.
    Platform::Runtime::Current().StepSeconds(58);
    EXPECT_TRUE(_trayItems.empty());
    EXPECT_EQ(recipe->CollectedCount(_item.get()), 1);
    EXPECT_EQ(recipe->RecipeState, Inventory::RecipeState::InProgress);
    // The recipe is no longer collecting, so the second item goes to the tray. Two were made and
    // one arrives there.
    Platform::Runtime::Current().StepSeconds(61);
    EXPECT_EQ(_trayItems.size(), 1u);
}

TEST_F(StationRoutineTest, LinkingASecondSceneObjectDoesNotDoubleTheProduction) {
    Start();
    Workshop().HasCompletedTutorial = true;
    auto station = Build();
    station->AssignCreature(OwnedCreature({}));
    Listen();
    Link(station);
    // The second link must replace the first. In 120 s one routine makes two items; two routines
    // side by side would make four.
    Link(station);
    Platform::Runtime::Current().StepSeconds(120);
    EXPECT_EQ(_trayItems.size(), 2u);
}

TEST_F(StationRoutineTest, ADroppedStationStopsProducing) {
    Start();
    Workshop().HasCompletedTutorial = true;
    // Made directly instead of through AddStructure, so the world holds no reference and the reset
    // below can really drop the station.
    auto station = std::make_shared<World::Station>(_stationDefinition);
    station->AssignCreature(OwnedCreature({}));
    Listen();
    Link(station);
    station.reset();
    // The scene object is still there and its routine has time for several cycles, but it must
    // cope with a station that is gone.
    Platform::Runtime::Current().StepSeconds(180);
    EXPECT_TRUE(_trayItems.empty());
}

}  // namespace

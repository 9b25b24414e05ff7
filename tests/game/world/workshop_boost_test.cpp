/*
 * Tests how the workshop handles its timed boosts: merging, expiry, local-time windows and the
 * sums read from them, plus the matching of redeem codes. The fixture starts the game systems and
 * records the added and removed signals in one list, so a test can compare the workshop's state
 * with what it announced. Time comes from the fixture's clock, which tests move by hand before
 * calling the second tick. Tests that add boosts inside a loop call Initialise at the top of each
 * round, because a boost left from the round before would merge with the new one or change the
 * counts.
 */
#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/definitions/stat_adjuster.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/stat_multiplier.h"
#include "game/support/systems_fixture.h"
#include "game/world/workshop.h"

using Statistics::Statistic;
using World::Boost;
using World::BoostSource;

namespace {

using namespace std::chrono_literals;

class WorkshopBoostTest : public TestSupport::SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        Start();
        // The listeners go in after Start, so signals sent while the systems come up are not
        // recorded.
        auto& registry = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnBoostAdded>();
        _added = registry.AddListener([this](const std::shared_ptr<Boost>& b) { _events.push_back({"added", b}); });
        _removed = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnBoostRemoved>().AddListener(
            [this](const std::shared_ptr<Boost>& b) {
                _events.push_back({"removed", b});
            });
    }

    World::Workshop& Shop() { return System<World::Workshop>(); }

    static Statistics::StatModifier Modifier(Statistic statistic, float value) {
        Statistics::StatModifier modifier;
        modifier.TargetStatistic = statistic;
        modifier.Value = value;
        return modifier;
    }
    // The life counts from the fixture clock at the moment of the call, so a life of 0ms gives an
    // expiry equal to the present time.
    std::shared_ptr<Boost> MakeBoost(Statistic statistic, float value, Platform::Milliseconds life,
                                     BoostSource source) {
        return std::make_shared<Boost>(Modifier(statistic, value), _clock->Now() + life, source);
    }

    // Target is a shared pointer, so a removed boost stays alive here and can still be compared
    // after the workshop has dropped it.
    struct Event {
        std::string Kind;
        std::shared_ptr<Boost> Target;
    };
    std::vector<Event> _events;
    // Declared after _events and therefore destroyed before it, which matters because the
    // listeners write into that list.
    Architecture::Signals::Subscription _added, _removed;
};

}  // namespace

// Two boosts merge when both source and statistic match: 10 + 5 = 15 on the first boost, while the
// second object is not listed. The expiry is replaced, not extended or kept at the later one, so a
// second boost of 1min cuts the remaining 10min down to 1min. If source or statistic differs, both
// stay listed and the first is untouched.
TEST_F(WorkshopBoostTest, MergingAddsIntoTheActiveBoostAndTakesTheNewExpiry) {
    struct Case {
        const char* Name;
        BoostSource SecondSource;
        Statistic SecondStatistic;
        Platform::Milliseconds SecondLife;
        std::size_t ActiveCount;
        float FirstValue;
        Platform::Milliseconds FirstExpiry;
        int ChangedCalls;
        int Minutes;
    };
    const Case cases[] = {
        {"same source and statistic, later", BoostSource::Craftable, Statistic::AllSellPricesBoost, 20min, 1, 15.0f,
         20min, 1, -12},
        {"same source and statistic, earlier", BoostSource::Craftable, Statistic::AllSellPricesBoost, 1min, 1, 15.0f,
         1min, 1, -12},
        {"other source", BoostSource::TableBoost, Statistic::AllSellPricesBoost, 20min, 2, 10.0f, 10min, 0, -27},
        {"other statistic", BoostSource::Craftable, Statistic::AllProductionDecrease, 20min, 2, 10.0f, 10min, 0, -27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Shop().Initialise();
        Shop().MinutesSinceLastGlobalIncentiveBoost = 3;
        // Cleared after Initialise, so the count below covers just the two AddBoost calls.
        _events.clear();
        const auto shared = Modifier(Statistic::AllSellPricesBoost, 10.0f);
        auto first = std::make_shared<Boost>(shared, _clock->Now() + 10min, BoostSource::Craftable);
        int changed = 0;
        // The callback is set before the first AddBoost, so it would also count a change reported
        // by the plain add. The expected 1 therefore belongs to the merge alone.
        first->OnBoostChanged = [&changed] { ++changed; };
        Shop().AddBoost(first);
        auto second = MakeBoost(c.SecondStatistic, 5.0f, c.SecondLife, c.SecondSource);
        Shop().AddBoost(second);

        ASSERT_EQ(Shop().ActiveBoosts().size(), c.ActiveCount);
        EXPECT_EQ(Shop().ActiveBoosts()[0], first);
        EXPECT_FLOAT_EQ(first->StatBoost->Value, c.FirstValue);
        // An exact match works because the fixture clock stands still between the calls.
        EXPECT_EQ(first->ExpiryTime, _clock->Now() + c.FirstExpiry);
        EXPECT_EQ(changed, c.ChangedCalls);
        // A merge sends no added signal, so the number of events equals the number of listed
        // boosts.
        EXPECT_EQ(_events.size(), c.ActiveCount);
        // Each newly listed boost takes 15 off the counter and a merge takes nothing: 3 - 15 = -12
        // with one boost, 3 - 30 = -27 with two.
        EXPECT_EQ(Shop().MinutesSinceLastGlobalIncentiveBoost, c.Minutes);
        // The bonus the boost was made from keeps its own value.
        EXPECT_FLOAT_EQ(shared.Value, 10.0f);
    }
}

TEST_F(WorkshopBoostTest, BoostKeepsItsAdjusterKindAndOwnCopy) {
    Statistics::StatMultiplier multiplier;
    multiplier.TargetStatistic = Statistic::AllSellPricesBoost;
    multiplier.Value = 2.0f;
    Boost boost(multiplier, _clock->Now(), BoostSource::TableBoost);
    ASSERT_NE(boost.StatBoost, nullptr);
    // The constructor receives a StatMultiplier, and the copy must keep that derived type; copying
    // it as its base class would make this cast return null.
    EXPECT_NE(dynamic_cast<Statistics::StatMultiplier*>(boost.StatBoost.get()), nullptr);
    boost.StatBoost->Value = 7.0f;
    EXPECT_FLOAT_EQ(multiplier.Value, 2.0f);
}

// Expiry is a strict comparison: at the exact expiry time the boost is still active, and the first
// tick afterwards removes it.
TEST_F(WorkshopBoostTest, ABoostEndsOnlyOnceTheClockHasPassedItsExpiry) {
    auto boost = MakeBoost(Statistic::AllSellPricesBoost, 5.0f, 0ms, BoostSource::Craftable);
    // A different statistic keeps this boost from merging into the first one, and its 10s outlast
    // the single second the clock moves.
    auto later = MakeBoost(Statistic::AllProductionDecrease, 5.0f, 10s, BoostSource::Craftable);
    Shop().AddBoost(boost);
    Shop().AddBoost(later);
    // Drops the two added events, so that the list shows what the ticks alone send.
    _events.clear();

    Shop().OnSecondTick();
    EXPECT_EQ(Shop().ActiveBoosts().size(), 2u);
    EXPECT_TRUE(_events.empty());

    _clock->Advance(1s);
    std::size_t activeWhenRemoved = 0;
    // Reads the list from inside the signal, which is the one moment when the order of signalling
    // and erasing can be seen.
    auto probe = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnBoostRemoved>().AddListener(
        [&](const std::shared_ptr<Boost>&) { activeWhenRemoved = Shop().ActiveBoosts().size(); });
    Shop().OnSecondTick();
    ASSERT_EQ(_events.size(), 1u);
    EXPECT_EQ(_events[0].Kind, "removed");
    EXPECT_EQ(_events[0].Target, boost);
    // The signal goes out before the boost leaves the list.
    EXPECT_EQ(activeWhenRemoved, 2u);
    EXPECT_EQ(Shop().ActiveBoosts(), (std::vector<std::shared_ptr<Boost>>{later}));
}

TEST_F(WorkshopBoostTest, TimeOfDayBoostsCountOnlyInsideTheirOwnWindow) {
    // Local hours come from the device offset: UTC 00:00 plus the offset.
    struct Case {
        int LocalHour;
        Statistic Target;
        float Expected;
    };
    // The hours probe both edges of the sell price windows: morning 8 to 11, day 12 to 17, evening
    // 18 to 21, night 23 to 5 across midnight. Hour 22 lies in neither evening nor night.
    // AllSellPricesBoost has no window and counts at 3 and at 22.
    const Case cases[] = {
        {8, Statistic::AllSellPriceIncreaseMorning, 5.0f},  {11, Statistic::AllSellPriceIncreaseMorning, 5.0f},
        {12, Statistic::AllSellPriceIncreaseMorning, 0.0f}, {7, Statistic::AllSellPriceIncreaseMorning, 0.0f},
        {12, Statistic::AllSellPriceIncreaseDay, 5.0f},     {17, Statistic::AllSellPriceIncreaseDay, 5.0f},
        {18, Statistic::AllSellPriceIncreaseDay, 0.0f},     {11, Statistic::AllSellPriceIncreaseDay, 0.0f},
        {18, Statistic::AllSellPriceIncreaseEvening, 5.0f}, {21, Statistic::AllSellPriceIncreaseEvening, 5.0f},
        {22, Statistic::AllSellPriceIncreaseEvening, 0.0f}, {22, Statistic::AllSellPriceIncreaseNight, 0.0f},
        {23, Statistic::AllSellPriceIncreaseNight, 5.0f},   {5, Statistic::AllSellPriceIncreaseNight, 5.0f},
        {6, Statistic::AllSellPriceIncreaseNight, 0.0f},    {9, Statistic::AllProductionDecreaseMorning, 5.0f},
        {13, Statistic::AllProductionDecreaseDay, 5.0f},    {19, Statistic::AllProductionDecreaseEvening, 5.0f},
        {0, Statistic::AllProductionDecreaseNight, 5.0f},   {0, Statistic::AllProductionDecreaseMorning, 0.0f},
        {3, Statistic::AllSellPricesBoost, 5.0f},           {22, Statistic::AllSellPricesBoost, 5.0f},
    };
    _clock->Set(Platform::MakeUtc(2026, 3, 1, 0, 0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hour " << c.LocalHour << " statistic " << static_cast<int>(c.Target));
        Platform::Clock::SetLocalOffset(std::chrono::hours(c.LocalHour));
        // Without a fresh list, the second morning case would merge with the first and read 5 + 5
        // = 10.
        Shop().Initialise();
        Shop().AddBoost(MakeBoost(c.Target, 5.0f, 1h, BoostSource::Craftable));
        EXPECT_FLOAT_EQ(Shop().GetGlobalStatistic({c.Target, Statistic::EtherPriceIncrease}), c.Expected);
        // The boost is still listed, but a query that does not name its statistic gets nothing
        // from it.
        EXPECT_FLOAT_EQ(Shop().GetGlobalStatistic({Statistic::EtherPriceIncrease}), 0.0f);
    }
}

TEST_F(WorkshopBoostTest, GlobalStatisticSumsEveryListedBoostAcrossSources) {
    Shop().AddBoost(MakeBoost(Statistic::AllSellPricesBoost, 10.0f, 1h, BoostSource::Craftable));
    Shop().AddBoost(MakeBoost(Statistic::AllSellPricesBoost, 4.0f, 1h, BoostSource::TableBoost));
    Shop().AddBoost(MakeBoost(Statistic::EtherPriceIncrease, 2.5f, 1h, BoostSource::Craftable));
    Shop().AddBoost(MakeBoost(Statistic::AllProductionDecrease, 100.0f, 1h, BoostSource::Craftable));
    // 10 + 4 + 2.5 = 16.5. The production boost of 100 is left out because its statistic is not
    // asked for, and an empty query gives 0.
    EXPECT_FLOAT_EQ(Shop().GetGlobalStatistic({Statistic::AllSellPricesBoost, Statistic::EtherPriceIncrease}), 16.5f);
    EXPECT_FLOAT_EQ(Shop().GetGlobalStatistic({}), 0.0f);
}

TEST_F(WorkshopBoostTest, RaceBoostsPickTheRaceStatistic) {
    Shop().AddBoost(MakeBoost(Statistic::GhostProductionDecrease, 7.0f, 1h, BoostSource::Craftable));
    Shop().AddBoost(MakeBoost(Statistic::GhostProductionDecrease, 3.0f, 1h, BoostSource::TableBoost));
    Shop().AddBoost(MakeBoost(Statistic::UniqueSellPriceIncrease, 4.0f, 1h, BoostSource::Craftable));
    Shop().AddBoost(MakeBoost(Statistic::PlantSellPriceIncrease, 1.0f, 1h, BoostSource::Craftable));
    using Definitions::CreatureRace;
    struct Case {
        int Race;
        float Production;
        float Price;
    };
    // Race 2 gets 7 + 3 = 10 production from the two sources, races 0 and 4 get their own price
    // boosts, and 5 and -1 match no boost and yield 0 instead of failing.
    const Case cases[] = {{0, 0.0f, 1.0f}, {2, 10.0f, 0.0f}, {4, 0.0f, 4.0f}, {5, 0.0f, 0.0f}, {-1, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Race);
        const auto race = static_cast<CreatureRace>(c.Race);
        EXPECT_FLOAT_EQ(Shop().GetRaceRelatedProductionGlobalBoost(race), c.Production);
        EXPECT_FLOAT_EQ(Shop().GetRaceRelatedPriceIncreaseBoost(race), c.Price);
    }
}

// The match is case-sensitive and covers the whole code, so a mere prefix of a used code does not
// count as used.
TEST_F(WorkshopBoostTest, RedeemCodesMatchExactly) {
    Shop().ConsumeRedeem("FREEGEMS");
    EXPECT_TRUE(Shop().HasUsedRedeem("FREEGEMS"));
    EXPECT_FALSE(Shop().HasUsedRedeem("freegems"));
    EXPECT_FALSE(Shop().HasUsedRedeem("FREEGEM"));
}

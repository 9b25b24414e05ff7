#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/definitions/stat_modifier.h"
#include "game/support/floor_fixture.h"
#include "game/world/boost.h"
#include "game/world/challenge_manager.h"
#include "game/world/offline_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace std::chrono_literals;

// The device clock is outside input: moving it must never repeat a reward or strand a timer.
class ClockChangeTest : public TestSupport::FloorFixture {
protected:
    std::shared_ptr<World::Boost> OneHourBoost() {
        Statistics::StatModifier modifier;
        modifier.TargetStatistic = Statistics::Statistic::AllSellPricesBoost;
        modifier.Value = 2.0f;
        auto boost = std::make_shared<World::Boost>(modifier, _clock->Now() + 1h, World::BoostSource::Craftable);
        boost->Duration = 1h;
        return boost;
    }
    // Running time passes as it does while the game is played.
    void Play(std::chrono::seconds time) { Platform::Runtime::Current().StepFrame(static_cast<float>(time.count())); }
    World::OfflineManager* Offline() {
        if (!_offline) _offline = Platform::GameObject::Create("OfflineManager")->AddComponent<World::OfflineManager>();
        return _offline;
    }
    void EarnOfflineGold() {
        _stationDefinition->BaseSellPrice = 112;  // 1200 gold for the capped hour
        Start();
        World().AddStructure({0, 0, 0}, _stationDefinition)->AssignCreature(OwnedCreature({}));
        Workshop().HasCompletedTutorial = true;
    }
    World::OfflineManager* _offline = nullptr;
};

TEST_F(ClockChangeTest, ABoostNeverOutlastsItsDurationWhenTheClockIsSetBack) {
    Start();
    Workshop().AddBoost(OneHourBoost());
    _clock->Advance(-72h);
    const auto& boosts = Workshop().ActiveBoosts();
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_LE(boosts[0]->Remaining(_clock->Now(), Platform::Runtime::Current().Time()), Platform::Milliseconds{1h});
    Play(30min);
    Workshop().OnSecondTick();
    EXPECT_EQ(Workshop().ActiveBoosts().size(), 1u);
    Play(31min);
    Workshop().OnSecondTick();
    EXPECT_TRUE(Workshop().ActiveBoosts().empty());
}

TEST_F(ClockChangeTest, ALoadedBoostLastsAtMostItsDurationAndWhatWasLeft) {
    Start();
    Workshop().AddBoost(OneHourBoost());
    Play(20min);
    _clock->Advance(-72h);  // set back during play: the save keeps the 40 minutes really left
    SaveAll();
    Restart();
    LoadAll();
    ASSERT_EQ(Workshop().ActiveBoosts().size(), 1u);
    auto left = Workshop().ActiveBoosts()[0]->Remaining(_clock->Now(), Platform::Runtime::Current().Time());
    EXPECT_EQ(left, Platform::Milliseconds{40min});

    // Set back again before the next start: never more than the boost's own hour.
    SaveAll();
    Restart();
    _clock->Advance(-72h);
    LoadAll();
    ASSERT_EQ(Workshop().ActiveBoosts().size(), 1u);
    left = Workshop().ActiveBoosts()[0]->Remaining(_clock->Now(), Platform::Runtime::Current().Time());
    EXPECT_LE(left, Platform::Milliseconds{1h});
    Play(61min);
    Workshop().OnSecondTick();
    EXPECT_TRUE(Workshop().ActiveBoosts().empty());
}

TEST_F(ClockChangeTest, OfflineGoldPaysOnceForClockJumpsForwardAndBack) {
    EarnOfflineGold();
    const auto start = _clock->Now();
    int paid = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        Workshop().UpdateLastOnlineTime();  // focus lost
        _clock->Set(start + 2h);
        paid += Offline()->CheckOfflineEarnings();  // focus back, the clock two hours on
        Workshop().UpdateLastOnlineTime();
        _clock->Set(start);
        EXPECT_EQ(Offline()->CheckOfflineEarnings(), 0);  // the clock going back pays nothing
        Platform::Runtime::Current().StepFrame(60.0f);    // a real minute
    }
    EXPECT_EQ(paid, 1200);

    // The mark survives a restart, so the next run does not pay the same hours again.
    Workshop().UpdateLastOnlineTime();
    SaveAll();
    Restart();
    LoadAll();
    _clock->Set(start + 2h);
    _offline = nullptr;
    Workshop().HasCompletedTutorial = true;
    EXPECT_EQ(Offline()->CheckOfflineEarnings(), 0);
    // Time really away after that still pays.
    Workshop().UpdateLastOnlineTime();
    _clock->Advance(90min);
    EXPECT_EQ(Offline()->CheckOfflineEarnings(), 1200);
}

TEST_F(ClockChangeTest, TimersSetWhileTheClockWasAheadLieAtMostOneIntervalAhead) {
    const auto trueNow = _clock->Now();
    _clock->Advance(std::chrono::days(3652));  // ten years ahead
    Start();
    LoadAll();
    SaveAll();
    _clock->Set(trueNow);
    Restart();
    LoadAll();
    const auto day = Platform::Milliseconds{24h};
    EXPECT_LE(Workshop().TreasureChestRefreshTime, trueNow + day);
    // The shop's own interval (12 hours), not the day of a new game's first restock.
    const auto shopInterval = std::chrono::hours(Architecture::Core::RemoteConfig::Globals.ShopRefreshIntervalInHours);
    EXPECT_LE(Workshop().ShopRestockTime, trueNow + shopInterval);
    EXPECT_LE(System<World::ChallengeManager>().ResetTime, trueNow + day);

    // A day later the chest refills, as it would have without the clock change.
    Workshop().AdTreasureChestsRemaining = 0;
    SaveAll();
    _clock->Advance(24h + 1s);
    Restart();
    LoadAll();
    EXPECT_EQ(Workshop().AdTreasureChestsRemaining,
              Architecture::Core::RemoteConfig::Globals.MaxAmountOfAdChestsPerDay);
}

TEST_F(ClockChangeTest, DuringARunTheClockSetBackAndForthRefillsAndRestocksNothing) {
    Start();
    LoadAll();
    const auto start = _clock->Now();
    const auto restock = Workshop().ShopRestockTime;
    Workshop().AdTreasureChestsRemaining = 0;
    for (auto jump : {-72h, 0h, 30h, 0h, -72h}) {
        SCOPED_TRACE(jump.count());
        _clock->Set(start + jump);
        Workshop().HandleTreasureChestRefresh();  // as each opening of the chest does
        Workshop().HandleShopRefresh();
        Workshop().OnSecondTick();
        Play(60s);
        EXPECT_EQ(Workshop().AdTreasureChestsRemaining, 0);
        EXPECT_EQ(Workshop().ShopRestockTime, restock);
    }
}

TEST_F(ClockChangeTest, TheChestRefillsOnceWhateverTheClockDoesWithinADay) {
    Start();
    LoadAll();
    const auto start = _clock->Now();
    int refills = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (auto at : {start + 2h, start}) {
            Workshop().AdTreasureChestsRemaining = 0;
            SaveAll();
            _clock->Set(at);
            Restart();
            LoadAll();
            refills += Workshop().AdTreasureChestsRemaining > 0;
        }
    }
    EXPECT_EQ(refills, 0);
}

}  // namespace

/*
 * Checks how much gold a player is offered after time away, from the workshop's raw sum up to the
 * manager's decision and log line. The expected amounts are minutes times gold per minute, divided
 * by a divisor from the remote config. The time away is measured from the last online stamp, so
 * the stamp must be set before the clock moves. The manager then applies the cap, the minimum time
 * and the tutorial condition on top of the workshop's figure.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "game/support/floor_fixture.h"
#include "game/world/offline_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/game_object.h"

namespace {

class OfflineManagerTest : public TestSupport::FloorFixture {
protected:
    // Staffed stations earning `goldPerMinute` in total (one station, craft time 60 s).
    void Earn(int basePrice) {
        // The price goes into the shared definition before the station is built from it.
        _stationDefinition->BaseSellPrice = basePrice;
        Start();
        auto station = World().AddStructure({0, 0, 0}, _stationDefinition);
        station->AssignCreature(OwnedCreature({}));
    }
    // Created on first use, so that a test decides whether the manager exists before or after the
    // time away.
    World::OfflineManager* Manager() {
        if (!_manager) _manager = Platform::GameObject::Create("OfflineManager")->AddComponent<World::OfflineManager>();
        return _manager;
    }
    // A negative time moves the clock behind the stamp, as when a device clock is set back.
    void Away(std::chrono::milliseconds time) {
        Workshop().UpdateLastOnlineTime();
        _clock->Advance(time);
    }
    World::OfflineManager* _manager = nullptr;
};

TEST_F(OfflineManagerTest, GoldForTheTimeAwayIsCappedAndNeedsMoreThanTheMinimum) {
    struct Case {
        const char* Name;
        int BasePrice;  // level 1 sells for round(1.07 x price) a minute
        std::chrono::milliseconds Away;
        bool Tutorial;
        int Offered;
        const char* Line;  // nullptr: no line
    };
    using std::chrono::minutes;
    using std::chrono::seconds;
    // A price of 112 sells for round(119.84) = 120. Capped at 60 minutes that is 7200, and a sixth
    // of it is 1200; 21 minutes give 2520 / 6 = 420. At 2 a minute, 50 / 6 is cut to 8, which is
    // logged but not offered.
    const Case cases[] = {
        {"90 minutes at 120 a minute are capped at 60", 112, minutes(90), true, 1200,
         "Offline for 60, earning 1200 gold"},
        {"25 minutes at 2 a minute pay 8, too little to offer", 2, minutes(25), true, 0,
         "Offline for 25, earning 8 gold"},
        {"exactly 20 minutes pay nothing", 112, minutes(20), true, 0, nullptr},
        {"20 minutes and 59 seconds still count as 20", 112, minutes(20) + seconds(59), true, 0, nullptr},
        {"21 minutes pay", 112, minutes(21), true, 420, "Offline for 21, earning 420 gold"},
        {"a clock set back pays nothing", 112, -minutes(90), true, 0, nullptr},
        {"nothing during the tutorial", 112, minutes(90), false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Gives each case a new world. The framework has already run SetUp once and runs TearDown
        // after the body, so the pairs stay balanced.
        TearDown();
        SetUp();
        // Otherwise Manager() would hand out the component of the previous case.
        _manager = nullptr;
        Earn(c.BasePrice);
        Workshop().HasCompletedTutorial = c.Tutorial;
        Away(c.Away);
        Platform::LogCapture log;
        EXPECT_EQ(Manager()->CheckOfflineEarnings(), c.Offered);
        if (c.Line) EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, std::string("[OfflineManager] ") + c.Line));
        else EXPECT_FALSE(log.Contains("Offline for"));
    }
}

TEST_F(OfflineManagerTest, OnlyStaffedStationsWithAProductEarn) {
    _stationDefinition->BaseSellPrice = 112;
    auto service = Add<Definitions::StationDefinition>(201, "CauldronStation");
    service->BuildingUnlocksCreature = false;
    Start();
    World().AddStructure({0, 0, 0}, _stationDefinition);
    World().AddStructure({1, 0, 0}, service)->AssignCreature(OwnedCreature({}));
    // One station has a product but no creature, the other a creature but no product; neither may
    // count.
    EXPECT_EQ(Workshop().GetBaseOfflineEarnings(60), 0);
    World().GetStructureAtPosition({0, 0, 0})->AssignCreature(OwnedCreature({}));
    EXPECT_EQ(Workshop().GetBaseOfflineEarnings(60), 1200);
    // 120 / 6 = 20. The 20-minute minimum belongs to the manager's check, not to this sum.
    EXPECT_EQ(Workshop().GetBaseOfflineEarnings(1), 20);
}

TEST_F(OfflineManagerTest, ADivisorOfZeroPaysNothing) {
    Earn(112);
    // Zero has to be caught before the division.
    Architecture::Core::RemoteConfig::Globals.OfflineEarningsDivisible = 0;
    EXPECT_EQ(Workshop().GetBaseOfflineEarnings(60), 0);
}

TEST_F(OfflineManagerTest, LosingFocusStampsTheTimeAndRegainingItChecksAgainstTheStamp) {
    Earn(112);
    Workshop().HasCompletedTutorial = true;
    Manager();
    auto& runtime = Platform::Runtime::Current();
    runtime.StepFrame(1.0f / 60.0f);
    // These five hours pass while the game has focus. If losing focus did not renew the stamp, the
    // time away would be over five hours and the line below would show the capped 60 instead of
    // 30.
    _clock->Advance(std::chrono::hours(5));
    runtime.SetFocus(false);
    EXPECT_EQ(Workshop().LastOnline(), Platform::Clock::UtcNow());
    _clock->Advance(std::chrono::minutes(30));
    Platform::LogCapture log;
    runtime.SetFocus(true);
    EXPECT_TRUE(log.Contains("Offline for 30, earning 600 gold"));
}

}  // namespace

/*
 * Covers three parts of the HUD: the list of running boosts, the clock with its info panel, and
 * the signals that hide and show everything. Boost rows are followed from the workshop to the
 * list: adding a boost makes or updates a row, and the OnBoostRemoved signal takes it away. Times
 * depend on the platform clock, whose local offset the tests steer, and on frames, so time labels
 * are read after a Step and fades after a stretch of seconds.
 */
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/definitions/stat_modifier.h"
#include "game/support/hud_fixture.h"
#include "game/ui/hud/global_boosts_hud_ui.h"
#include "game/ui/hud/hud_time_format.h"
#include "game/ui/hud/time_hud_controller.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"

namespace {

namespace Signals = Architecture::Signals;
using Statistics::Statistic;

class HudBoostsTest : public TestSupport::HudFixture {
protected:
    // The expiry is a fixed moment, UtcNow plus lasting, taken when the boost is made and not when
    // it is added.
    std::shared_ptr<World::Boost> NewBoost(Statistic statistic, float value, std::chrono::minutes lasting,
                                           World::BoostSource source = World::BoostSource::Craftable) {
        return std::make_shared<World::Boost>(Statistics::StatModifier(statistic, value, 0),
                                              Platform::Clock::UtcNow() + lasting, source);
    }
    UI::GlobalBoostsHUDUI* List() { return Object("HUD/SafeArea/Boosts")->GetComponent<UI::GlobalBoostsHUDUI>(); }
};

TEST_F(HudBoostsTest, BoostsOfTheLoadedWorkshopAndLaterOnesGetOneRowEachAndLoseItOnRemoval) {
    Start();
    LoadAll();
    _started = true;
    auto loaded = NewBoost(Statistic::EtherProductionDecrease, 10, std::chrono::minutes(90));
    // Added before the HUD exists, so the list has to pick it up from the workshop instead of
    // hearing about it.
    Workshop().AddBoost(loaded);
    LoadHud();
    Step();
    ASSERT_EQ(List()->Rows().size(), 1u);
    EXPECT_EQ(List()->Rows()[0]->CurrentBoost, loaded);

    auto later = NewBoost(Statistic::AllSellPricesBoost, 5, std::chrono::minutes(30), World::BoostSource::TableBoost);
    Workshop().AddBoost(later);
    ASSERT_EQ(List()->Rows().size(), 2u);
    auto* row = List()->Rows()[1];
    EXPECT_EQ(UI::HudTimeFormat::Countdown(std::chrono::minutes(30)), "00:30:00");
    Step();
    EXPECT_EQ(row->TimeRemainingLabel->Text(), "00:30:00");
    EXPECT_EQ(row->DescriptionLabel->Text(), later->StatBoost->GetDisplayString());

    // Only the signal is sent; the workshop is not asked to drop the boost. The first row must go
    // and the later boost move up to index 0.
    Signals::SignalRegistry::Get<Signals::OnBoostRemoved>().Dispatch(loaded);
    ASSERT_EQ(List()->Rows().size(), 1u);
    EXPECT_EQ(List()->Rows()[0]->CurrentBoost, later);
    // A boost without a row changes nothing.
    Signals::SignalRegistry::Get<Signals::OnBoostRemoved>().Dispatch(loaded);
    EXPECT_EQ(List()->Rows().size(), 1u);
}

TEST_F(HudBoostsTest, AMergedBoostKeepsItsRowWithTheSumAndTheNewExpiry) {
    LoadHud();
    Step();
    auto first = NewBoost(Statistic::AllSellPricesBoost, 5, std::chrono::minutes(10), World::BoostSource::TableBoost);
    Workshop().AddBoost(first);
    // Same statistic and source as the first, so the two become one: 5 + 7 = 12, carried by the
    // first boost object, whose row stays. The expiry is the new 45 minutes, neither the old 10
    // nor the sum of 55.
    Workshop().AddBoost(
        NewBoost(Statistic::AllSellPricesBoost, 7, std::chrono::minutes(45), World::BoostSource::TableBoost));
    ASSERT_EQ(List()->Rows().size(), 1u);
    auto* row = List()->Rows()[0];
    Step();
    EXPECT_EQ(row->DescriptionLabel->Text(), first->StatBoost->GetDisplayString());
    EXPECT_NE(row->DescriptionLabel->Text().find("12"), std::string::npos) << row->DescriptionLabel->Text();
    EXPECT_EQ(row->TimeRemainingLabel->Text(), "00:45:00");
}

TEST_F(HudBoostsTest, TheClockShowsLocalTimeAndThePictureOfItsBand) {
    LoadHud();
    auto* clock = Object("HUD/SafeArea/Clock")->GetComponent<UI::TimeHudController>();
    const struct {
        int Hour, Minute;
        const char* Sprite;
    } cases[] = {{6, 59, "Hud_Night"},    {7, 0, "Hud_Morning"}, {11, 59, "Hud_Morning"},
                 {12, 0, "Hud_Day"},      {17, 59, "Hud_Day"},   {18, 0, "Hud_Evening"},
                 {21, 59, "Hud_Evening"}, {22, 0, "Hud_Night"},  {0, 30, "Hud_Night"}};
    // The offset is the wanted time minus noon: 6:59 gives (6 - 12) * 60 + 59 = -301 minutes, and
    // 12:00 less 5:01 is 06:59. The rows stand on both sides of each change of picture, at 7, 12,
    // 18 and 22.
    for (const auto& c : cases) {
        // The fixture's clock stands at 12:00 UTC; the device's offset moves the local time.
        Platform::Clock::SetLocalOffset(std::chrono::minutes((c.Hour - 12) * 60 + c.Minute));
        Step(3);
        EXPECT_EQ(clock->TimeOfDayImage->SpriteName(), c.Sprite) << c.Hour << ":" << c.Minute;
        EXPECT_EQ(clock->TimeLabel->Text(), UI::HudTimeFormat::ClockTime(Platform::Clock::LocalNow()));
    }
}

TEST_F(HudBoostsTest, TheClockPanelIgnoresClicksWhileItShows) {
    LoadHud();
    Step();
    auto* panel = Object("HUD/SafeArea/ClockInfo")->GetComponent<Platform::CanvasGroup>();
    EXPECT_EQ(panel->Alpha, 0);
    EXPECT_FALSE(panel->BlocksRaycasts);
    ASSERT_TRUE(Platform::UiDriver::Click(Object("HUD/SafeArea/Clock")));
    StepSeconds(1.5);
    EXPECT_EQ(panel->Alpha, 1);
    StepSeconds(4);
    // A second click while it shows starts nothing: the panel fades on time.
    Platform::UiDriver::Click(Object("HUD/SafeArea/Clock"));
    // This ends 7.5 seconds after the first click but only 2 after the second. Had the second
    // restarted the panel, it would still be showing now.
    StepSeconds(2);
    EXPECT_EQ(panel->Alpha, 0);
    Platform::UiDriver::Click(Object("HUD/SafeArea/Clock"));
    StepSeconds(1.5);
    EXPECT_EQ(panel->Alpha, 1);
}

TEST_F(HudBoostsTest, TheHiderHidesTheWholeHudAtOnceAndOneShowBringsItBack) {
    LoadHud();
    Step();
    auto& hide = Signals::SignalRegistry::Get<Signals::HideHud>();
    auto& show = Signals::SignalRegistry::Get<Signals::ShowHud>();
    auto* build = Object("HUD/SafeArea/ButtonBar/BuildButton");
    const auto centre = Platform::UiDriver::CenterOf(build);
    EXPECT_TRUE(Platform::UiDriver::IsVisible(build));
    EXPECT_TRUE(Platform::EventSystem::IsPointerOverUI(centre));

    hide.Dispatch();
    // Hidden twice and shown once below: hiding is a state, not a count that needs as many shows.
    hide.Dispatch();
    EXPECT_FALSE(Platform::UiDriver::IsVisible(build));
    // Hidden, it neither takes a click nor keeps taps off the floor.
    EXPECT_FALSE(Platform::EventSystem::IsPointerOverUI(centre));
    EXPECT_FALSE(Platform::UiDriver::Click(build));

    show.Dispatch();
    EXPECT_TRUE(Platform::UiDriver::IsVisible(build));
    EXPECT_TRUE(Platform::EventSystem::IsPointerOverUI(centre));
}

}  // namespace

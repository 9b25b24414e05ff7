// The phone services through the real start-up: what a short headless session leaves scheduled in
// the notifications file, the notification a run was opened from, and the ads privacy settings of a
// first start against a later one.
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/tos_manager.h"
#include "game/common/program_options.h"
#include "game/program/game_loop.h"
#include "game/ui/sliding_toggle.h"
#include "game/vocabulary/game_constants.h"
#include "game/vocabulary/notification_id.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/runtime.h"
#include "platform/services/local_analytics_service.h"
#include "platform/services/local_notifications_service.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Architecture::Core::NotificationID;
using Platform::ScheduledNotification;
using std::chrono::hours;

// A fixed start on 1 June 2026 at 09:00 UTC lets the expected fire times be worked out exactly,
// whatever day the test runs on.
const Platform::UtcTime FIRST_START = Platform::MakeUtc(2026, 6, 1, 9, 0, 0);

// Plays whole headless sessions one after another on a single data folder. Everything in memory is
// reset between them, so what a later session knows of an earlier one comes from the files, as
// with a real restart.
class HeadlessSession : public ::testing::Test {
protected:
    void TearDown() override { Reset(); }
    // Called after each session and again in TearDown, which also covers a case that stops early.
    // The clock is included because each session sets its own start time.
    static void Reset() {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Platform::Clock::Reset();
    }
    // Returns the exit code of the game loop, read before the reset. An empty openedFrom stands
    // for an ordinary start; otherwise it carries the notification's number.
    int Run(Platform::UtcTime start, std::optional<int> openedFrom = {}) {
        Architecture::Core::ProgramOptions options;
        options.Headless = true;
        options.Frames = 120;
        options.Seed = 1;
        options.Age = 30;
        options.StartTime = start;
        options.DataDir = Data.Path();
        options.OpenedFromNotification = openedFrom;
        const int code = Architecture::Core::GameLoop::Run(options);
        Reset();
        return code;
    }
    // Reads the file after the session has ended, so the data folder has to be pointed at the
    // test's folder for the read and released again before the next session sets its own.
    std::vector<ScheduledNotification> Pending() const {
        Platform::DataFolder::SetOverride(Data.Path());
        auto pending = Platform::LocalNotificationsService::ReadFile();
        Platform::DataFolder::Reset();
        return pending;
    }
    // Gives the first match or null. The pointer leads into the caller's list, so that list must
    // be kept in a variable for as long as the result is used.
    static const ScheduledNotification* Find(const std::vector<ScheduledNotification>& list, NotificationID id) {
        for (const auto& n : list)
            if (n.Identifier == static_cast<int>(id)) return &n;
        return nullptr;
    }
    // GoogleTest makes a new fixture object for each case, so cases start with separate folders
    // while the sessions within one case share theirs.
    TestSupport::TempFolder Data;
};

}  // namespace

TEST_F(HeadlessSession, AFirstSessionLeavesOnlyTheIdleReminderInTheNotificationsFile) {
    ASSERT_EQ(Run(FIRST_START), 0);
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    const auto& idle = pending.front();
    EXPECT_EQ(idle.Identifier, static_cast<int>(NotificationID::IdlePlayer));
    EXPECT_EQ(idle.Channel, "general_channel");
    EXPECT_EQ(idle.Title, "We Miss You!");
    EXPECT_EQ(idle.LargeIcon, "notif_idle");
    EXPECT_EQ(idle.SmallIcon, "tiny_default");
    // The reminder is due on 3 June between 09:00:00 and just before 09:00:03. The three seconds
    // allow for the point in the short session at which it was scheduled.
    EXPECT_GE(idle.FireTime, FIRST_START + hours(48));
    EXPECT_LT(idle.FireTime, FIRST_START + hours(48) + std::chrono::seconds(3)) << "48 hours after the start";
}

TEST_F(HeadlessSession, ALaterStartKeepsOneIdleReminderAndReportsTheNotificationItWasOpenedFrom) {
    // A player past the tutorial, whose first session is saved when it ends.
    Data.Write("Idle_Main_Save.qmv", R"({"World.Workshop_HasCompletedTutorial": true})");
    ASSERT_EQ(Run(FIRST_START), 0);
    // Thirty hours on, 2 June at 15:00, the first session's reminder for 3 June is still pending.
    // It must therefore be replaced by one for 4 June at 15:00 or later, not merely have run out.
    const auto second = FIRST_START + hours(30);
    ASSERT_EQ(Run(second, static_cast<int>(NotificationID::PotionCrafted)), 0);

    const auto pending = Pending();
    // Counted over the whole list, since Find stops at the first match and would hide a second
    // reminder.
    int idle = 0;
    for (const auto& n : pending)
        if (n.Identifier == static_cast<int>(NotificationID::IdlePlayer)) {
            ++idle;
            EXPECT_GE(n.FireTime, second + hours(48));
        }
    EXPECT_EQ(idle, 1);
    // The loaded save's restock time brings the shop reminder back.
    const auto* shop = Find(pending, NotificationID::ShopRefresh);
    const auto* challenges = Find(pending, NotificationID::ChallengeRefresh);
    ASSERT_TRUE(shop || challenges);
    // Either of the two refresh reminders will do, with the shop's taken first if both are there;
    // the checks below hold for both kinds.
    const auto* refresh = shop ? shop : challenges;
    EXPECT_EQ(refresh->Channel, "offers_channel");
    EXPECT_GT(refresh->FireTime, second);
    EXPECT_LE(refresh->FireTime, second + hours(24));

    const std::string events = Data.Read(Platform::LocalAnalyticsService::EVENTS_FILE);
    EXPECT_NE(events.find("notificationReturned"), std::string::npos);
    EXPECT_NE(events.find("PotionCrafted"), std::string::npos);
}

// The counterpart to the case above: two sessions without a notification, after which the event
// must not be found in the events file.
TEST_F(HeadlessSession, AStartNotOpenedFromANotificationRecordsNoReturn) {
    ASSERT_EQ(Run(FIRST_START), 0);
    ASSERT_EQ(Run(FIRST_START + hours(1)), 0);
    EXPECT_EQ(Data.Read(Platform::LocalAnalyticsService::EVENTS_FILE).find("notificationReturned"), std::string::npos);
}

namespace {

class UnderAgeStart : public TestSupport::MainSceneFixture {
protected:
    std::optional<int> Age() const override { return 15; }
    // Flattens the ads settings into lines such as "gdpr consent=false", in the order they were
    // sent. Comparing the whole list thus also catches an extra, missing or reordered setting.
    std::vector<std::string> MetaData() {
        std::vector<std::string> lines;
        for (const auto& data : Services().Ads->MetaData)
            for (const auto& [key, value] : data.Values) lines.push_back(data.Category + " " + key + "=" + value);
        return lines;
    }
};

const std::vector<std::string> UNDER_AGE = {"user nonbehavioral=true", "privacy useroveragelimit=false",
                                            "privacy consent=false", "gdpr consent=false"};

}  // namespace

TEST_F(UnderAgeStart, TheFirstStartAsksAndLimitsAdsAndEveryLaterStartLimitsThemAgain) {
    using Architecture::Core::GameConstants;
    ASSERT_TRUE(IsRunning());
    EXPECT_EQ(MetaData(), UNDER_AGE);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(GameConstants::ISUNDERAGE), 1);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(GameConstants::ALLOWSANALYTICS), 0);
    EXPECT_TRUE(Services().Ads->IsInitialized());

    // The third start checks that the second one left the stored answers in place, not just that
    // they survive a single restart.
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(Restart(true));
        EXPECT_FALSE(IsShown("BootCanvas/AgeGate/Root"));
        // Exactly the four lines again: settings piling up from earlier starts would make the list
        // longer.
        EXPECT_EQ(MetaData(), UNDER_AGE) << "put back before the ads service starts";
        // Guards the front() that follows, which must not be called on an empty list.
        ASSERT_FALSE(Services().Ads->Calls.empty());
        EXPECT_EQ(Services().Ads->Calls.front().rfind("Initialize", 0), 0u);
        EXPECT_FALSE(Services().Analytics->IsCollecting());
    }
}

TEST_F(UnderAgeStart, ThePrivacyScreensChoicesTakeEffectAtTheNextStart) {
    ASSERT_TRUE(IsRunning());
    auto* screen = Find("Canvas/ConsentScreen")->GetComponent<Architecture::Core::TOSManager>();
    ASSERT_NE(screen, nullptr);
    screen->Open();
    Step();
    // The toggle starts from the stored choice, so the single tap below turns analytics on.
    EXPECT_FALSE(screen->AnalyticsToggle->Value()) << "the gate stored no analytics for a 15-year-old";
    ASSERT_TRUE(TapButton("Canvas/ConsentScreen/Root/Panel/AnalyticsRow/Toggle"));
    TapButton("AcceptButton");
    EXPECT_TRUE(Services().Analytics->IsCollecting()) << "accepting starts it at once";

    ASSERT_TRUE(Restart(true));
    EXPECT_TRUE(Services().Analytics->IsCollecting()) << "and every later start";
    // Allowing analytics must not loosen the ads settings, which follow the age and not this
    // screen's toggle.
    EXPECT_EQ(MetaData(), UNDER_AGE) << "the ads stay limited by the age";
}

/*
 * Checks which reminders the notification manager hands to the platform, with what content and at
 * what time, by reading them back from a fake service. Initialise is followed through its whole
 * sequence: channels are set up, the notification that opened the game is reported to analytics,
 * old reminders are cleared and an idle reminder is sent. Other tests cover identifiers that match
 * no notification, the permission question and the shop's restock reminder. Times are compared
 * exactly, which works because they come from the fixture's clock or from values the test sets.
 */
#include "game/architecture/notification_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "game/architecture/notification_refresh_notifier.h"
#include "game/common/time_manager.h"
#include "game/support/systems_fixture.h"
#include "game/world/challenge_manager.h"
#include "game/world/workshop.h"
#include "platform/core/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/services/fakes/fake_notifications_service.h"
#include "platform/services/services.h"

using namespace std::chrono_literals;
using Architecture::Core::NotificationID;
using Architecture::Core::NotificationManager;

namespace {

// The tests here work without the game systems running; the restock test calls Start itself
// because it needs the workshop and the challenge manager.
class NotificationManagerTest : public TestSupport::SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        _notifications = std::make_shared<Platform::FakeNotificationsService>();
        // The fixture and the service registry share this one object, so whatever the manager
        // sends can be read through _notifications.
        Platform::Services::SetNotifications(_notifications);
        _analytics->StartDataCollection();
    }
    NotificationManager& Manager() { return *NotificationManager::instance(); }
    // Gives the first pending entry with this identifier, or null when there is none. The pointer
    // leads into the Pending vector, so it should not be kept across calls that schedule or
    // cancel.
    const Platform::ScheduledNotification* Pending(NotificationID id) const {
        for (const auto& n : _notifications->Pending)
            if (n.Identifier == static_cast<int>(id)) return &n;
        return nullptr;
    }
    std::shared_ptr<Platform::FakeNotificationsService> _notifications;
};

struct IdCase {
    NotificationID Id;
    // Written out apart from Id so that renumbering an enumerator fails the test, even though the
    // code would still compile.
    int Value;
    const char* Name;
    const char* Title;
    const char* Text;
    const char* Channel;
    const char* LargeIcon;
};

// The values do not form one run: they go from 10002 to 100003, and 100005 is left out. General
// and IdlePlayer share title, text and channel and differ in value and large icon.
const IdCase ID_CASES[] = {
    {NotificationID::General, 10000, "General", "We Miss You!",
     "Your critters have been hard at work, come back to see what they've done!", "general_channel", "notif_general"},
    {NotificationID::PotionCrafted, 10001, "PotionCrafted", "Potion Crafted!", "Your potion has finished crafting!",
     "crafting_channel", "notif_potion"},
    {NotificationID::ScrollCrafted, 10002, "ScrollCrafted", "Scroll Crafted!", "Your scroll has finished crafting!",
     "crafting_channel", "notif_scroll"},
    {NotificationID::TalismanCrafted, 100003, "TalismanCrafted", "Talisman Crafted!",
     "Your talisman has finished crafting!", "crafting_channel", "notif_talisman"},
    {NotificationID::ChallengeRefresh, 100004, "ChallengeRefresh", "New Challenges!",
     "There are new challenges available to complete!", "offers_channel", "notif_challenge"},
    {NotificationID::ShopRefresh, 100006, "ShopRefresh", "New Furniture!",
     "There are new items in the shop! Check them out!", "offers_channel", "notif_shop"},
    {NotificationID::IdlePlayer, 100007, "IdlePlayer", "We Miss You!",
     "Your critters have been hard at work, come back to see what they've done!", "general_channel", "notif_idle"},
};

}  // namespace

TEST_F(NotificationManagerTest, EachIdIsSentWithItsTextsChannelIconsAndValue) {
    // Single-digit parts show the padding and the order in the log line: 4 March at 9:05:07 must
    // read 03/04/2026 09:05:07, month first.
    const auto at = Platform::MakeUtc(2026, 3, 4, 9, 5, 7);
    for (const auto& c : ID_CASES) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(static_cast<int>(c.Id), c.Value);
        // Checks the way back from number to enumerator, which must agree with the cast above.
        EXPECT_EQ(Architecture::Core::NotificationIDFromValue(c.Value), c.Id);
        Platform::LogCapture log;
        Manager().ScheduleNotification(c.Id, at);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Info,
                                 std::string("Scheduling Notification ") + c.Name + " for 03/04/2026 09:05:07"));
        const auto* sent = Pending(c.Id);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->Title, c.Title);
        EXPECT_EQ(sent->Text, c.Text);
        EXPECT_EQ(sent->Channel, c.Channel);
        EXPECT_EQ(sent->LargeIcon, c.LargeIcon);
        EXPECT_EQ(sent->SmallIcon, "tiny_default");
        EXPECT_EQ(sent->FireTime, at);
    }
    // Both numbers fall into gaps: 100005 lies between ChallengeRefresh and ShopRefresh, and 10003
    // would follow ScrollCrafted if the values ran on. The lookup gives an empty optional for
    // them.
    EXPECT_FALSE(Architecture::Core::NotificationIDFromValue(100005).has_value());
    EXPECT_FALSE(Architecture::Core::NotificationIDFromValue(10003).has_value());
}

TEST_F(NotificationManagerTest, InitialiseSetsUpChannelsReportsTheOpeningOneClearsAndRemindsIn48Hours) {
    // The player came in through 10001, which the analytics event further down must name as
    // PotionCrafted.
    _notifications->Responded = Platform::ScheduledNotification{10001, "crafting_channel", "", "", "", "", {}};
    // A reminder left from an earlier session. It has to be gone at the end, when the idle
    // reminder is the single pending entry.
    _notifications->Pending.push_back({10002, "crafting_channel", "", "", "", "", {}});
    Manager().Initialise();

    ASSERT_EQ(_notifications->Groups.size(), 1u);
    EXPECT_EQ(_notifications->Groups[0].Id, "General");
    EXPECT_EQ(_notifications->Groups[0].Name, "General Notifications");
    ASSERT_EQ(_notifications->Channels.size(), 3u);
    // The order counts, as the loop compares by index. Crafting has importance 4, one above the
    // other two.
    const std::pair<const char*, int> channels[] = {
        {"general_channel", 3}, {"offers_channel", 3}, {"crafting_channel", 4}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(_notifications->Channels[i].Id, channels[i].first);
        EXPECT_EQ(_notifications->Channels[i].Importance, channels[i].second);
        EXPECT_EQ(_notifications->Channels[i].Group, "General");
        // Shown in full on the lock screen and otherwise quiet.
        EXPECT_EQ(_notifications->Channels[i].Visibility, Platform::LockScreenVisibility::Public);
        EXPECT_FALSE(_notifications->Channels[i].CanBypassDnd);
        EXPECT_FALSE(_notifications->Channels[i].CanShowBadge);
        EXPECT_FALSE(_notifications->Channels[i].EnableLights);
        EXPECT_FALSE(_notifications->Channels[i].EnableVibration);
        EXPECT_TRUE(_notifications->Channels[i].VibrationPattern.empty());
    }
    EXPECT_EQ(_notifications->Channels[1].Name, "Special Offers Notifications");
    ASSERT_TRUE(_notifications->Fallback.has_value());
    EXPECT_EQ(_notifications->Fallback->Id, "notifications");
    EXPECT_EQ(_notifications->Fallback->Name, "Notifications");
    EXPECT_EQ(_notifications->Fallback->Description, "Game Notifications");

    // The opening notification is read before anything is cleared.
    const std::vector<std::string> order = {"LastResponded", "CancelAllScheduled", "RemoveAllDelivered", "Send 100007"};
    // The last four calls are compared, so whatever the channel setup recorded before them has no
    // bearing on this check.
    std::vector<std::string> tail(_notifications->Calls.end() - 4, _notifications->Calls.end());
    EXPECT_EQ(tail, order);
    ASSERT_EQ(_analytics->Events.size(), 1u);
    EXPECT_EQ(_analytics->Events[0].Name(), "notificationReturned");
    ASSERT_EQ(_analytics->Events[0].Parameters().size(), 1u);
    EXPECT_EQ(_analytics->Events[0].Parameters()[0].first, "notificationName");
    EXPECT_EQ(std::get<std::string>(_analytics->Events[0].Parameters()[0].second), "PotionCrafted");

    ASSERT_EQ(_notifications->Pending.size(), 1u);
    EXPECT_EQ(_notifications->Pending[0].Identifier, 100007);
    EXPECT_EQ(_notifications->Pending[0].FireTime, Platform::Clock::UtcNow() + 48h);
}

TEST_F(NotificationManagerTest, TwoStartsLeaveOneIdleReminderFromTheSecond) {
    Manager().Initialise();
    // The first reminder was due at hour 48. The second start at hour 5 cancels it and sends one
    // due at hour 53, so keeping the old one would fail on the time as well as on the count.
    _clock->Advance(5h);
    Manager().Initialise();
    ASSERT_EQ(_notifications->Pending.size(), 1u);
    EXPECT_EQ(_notifications->Pending[0].FireTime, Platform::Clock::UtcNow() + 48h);
    // No notification opened the game in this test, so neither start reports one.
    EXPECT_TRUE(_analytics->Events.empty());
}

TEST_F(NotificationManagerTest, AnOpeningNotificationWithAnUnknownIdentifierRecordsNothing) {
    // 12345 belongs to no enumerator, so there is no name to report and the event is left out
    // altogether.
    _notifications->Responded = Platform::ScheduledNotification{12345, "", "", "", "", "", {}};
    Manager().CheckNotificationReturned();
    EXPECT_TRUE(_analytics->Events.empty());
}

TEST_F(NotificationManagerTest, PermissionRoutineEndsWithTheAnswerAndMarksTheQuestionAsked) {
    _notifications->PermissionReplies.Answer(Platform::NotificationPermission::Denied, 3);
    auto* host = Platform::GameObject::Create("Host");
    // A coroutine runs on a component of a game object, so the test makes a host for it.
    auto handle = host->AddComponent<NotificationManager>()->StartCoroutine(Manager().RequestPermission());
    Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
    // After one frame the answer is still outstanding and the key must be missing; it is written
    // once the reply is in, not when the question is put.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(NotificationManager::ASKED_KEY));
    for (int i = 0; i < 5; ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
    // The reply was Denied and the value is still 1: the key records that the player was asked,
    // not what they answered.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(NotificationManager::ASKED_KEY), 1);
}

TEST_F(NotificationManagerTest, TheShopRestockReminderIsScheduledAtTheRestockTime) {
    Start();
    auto& shop = System<World::Workshop>();
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    // Puts the restock an hour into the past, so that a refresh is due when HandleShopRefresh
    // runs.
    shop.ShopRestockTime = reference - 1h;
    // Moves the challenge reset far ahead, so that it is not due at the same time.
    System<World::ChallengeManager>().ResetTime = reference + 100h;
    shop.HandleShopRefresh();
    const auto* sent = Pending(NotificationID::ShopRefresh);
    ASSERT_NE(sent, nullptr);
    // ShopRestockTime is read after the call, so the reminder is compared with the time the shop
    // holds now and not with the past one set above.
    EXPECT_EQ(sent->FireTime, shop.ShopRestockTime);
    EXPECT_EQ(sent->Channel, "offers_channel");
}

TEST_F(NotificationManagerTest, TheRefreshNotifierDropsAnUnknownIdentifier) {
    Architecture::Core::NotificationRefreshNotifier notifier;
    Platform::LogCapture log;
    // The notifier takes a plain number, so a value with no enumerator can reach it. It must log
    // an error and send nothing.
    notifier.ScheduleNotification(100005, Platform::Clock::UtcNow());
    EXPECT_TRUE(_notifications->Pending.empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No notification for identifier 100005"));
}

/*
 * Checks a local notification scheduler that keeps its pending list in a file in the data folder.
 * The fixture registers one channel and starts the service with a second as the default, and the
 * tests then send, list and cancel through it. Reading back through a second service, or straight
 * from the file, shows what was really stored.
 */
#include "platform/services/local_notifications_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/clock.h"
#include "platform/persistence/data_folder.h"
#include "service_test_support.h"

namespace {

// Derives the large icon from the id, so 10001 gives "notif_10001" and a mix-up between entries
// shows when they are read back.
Platform::ScheduledNotification Make(int id, const std::string& channel, Platform::UtcTime at) {
    return {id, channel, "Title", "Text", "tiny_default", "notif_" + std::to_string(id), at};
}

class LocalNotificationsServiceTest : public ::testing::Test {
protected:
    LocalNotificationsServiceTest() {
        _service.RegisterChannel({"crafting_channel", "Crafting", "Crafting", 4, "General"});
        // The channel given to Start is the one that notifications for unregistered channels fall
        // back to.
        _service.Start({"notifications", "Notifications", "Game Notifications", 3, ""});
    }
    TestSupport::ServiceSandbox _sandbox;
    Platform::LocalNotificationsService _service;
    Platform::UtcTime _at = Platform::MakeUtc(2026, 5, 1, 8, 30, 0);
};

}  // namespace

TEST_F(LocalNotificationsServiceTest, SentNotificationsAreKeptInTheFileAndSurviveANewService) {
    _service.Send(Make(10001, "crafting_channel", _at));
    _service.Send(Make(100006, "unknown_channel", _at + std::chrono::hours(1)));
    // Same identifier replaces the pending one.
    _service.Send(Make(10001, "crafting_channel", _at + std::chrono::hours(2)));

    // Has no channels registered and was never started, so what it lists comes from the stored
    // file.
    Platform::LocalNotificationsService later;
    const auto pending = later.Scheduled();
    ASSERT_EQ(pending.size(), 2u);
    // The replacement for 10001 fires at 10:30, after the 09:30 entry, and is listed second
    // although its id was sent first.
    EXPECT_EQ(pending[0].Identifier, 100006);
    EXPECT_EQ(pending[0].Channel, "notifications");  // fallback for an unregistered channel
    EXPECT_EQ(pending[0].FireTime, _at + std::chrono::hours(1));
    EXPECT_EQ(pending[1].Identifier, 10001);
    EXPECT_EQ(pending[1].Channel, "crafting_channel");
    EXPECT_EQ(pending[1].LargeIcon, "notif_10001");
    EXPECT_EQ(pending[1].SmallIcon, "tiny_default");
    EXPECT_EQ(pending[1].FireTime, _at + std::chrono::hours(2));
}

TEST_F(LocalNotificationsServiceTest, CancelAllEmptiesTheList) {
    _service.Send(Make(10001, "crafting_channel", _at));
    _service.CancelAllScheduled();
    EXPECT_TRUE(_service.Scheduled().empty());
    // Reads the file directly, so emptying only a list in memory would not pass.
    EXPECT_TRUE(Platform::LocalNotificationsService::ReadFile().empty());
}

TEST_F(LocalNotificationsServiceTest, AnUnreadableFileListsNothingAndIsReplacedOnSend) {
    {
        // The inner scope closes the stream, which flushes the broken text to disk before the
        // service reads it.
        std::ofstream out(Platform::DataFolder::FullPath(Platform::LocalNotificationsService::FILE_NAME));
        out << "{not json";
    }
    EXPECT_TRUE(_service.Scheduled().empty());
    _service.Send(Make(10002, "crafting_channel", _at));
    ASSERT_EQ(_service.Scheduled().size(), 1u);
    EXPECT_EQ(_service.Scheduled()[0].Identifier, 10002);
}

TEST_F(LocalNotificationsServiceTest, PermissionIsGrantedAfterAFrame) {
    auto task = _service.RequestPermission();
    // The answer must not be there at once: callers have to cope with a pending task, as on a
    // device that prompts.
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(TestSupport::StepUntilDone(task));
    EXPECT_EQ(task.Result(), Platform::NotificationPermission::Granted);
}

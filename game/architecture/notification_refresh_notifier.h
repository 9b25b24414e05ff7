#pragma once

#include "game/vocabulary/refresh_notifier.h"

namespace Architecture::Core {

// Sends the workshop's refresh reminders through the NotificationManager.
class NotificationRefreshNotifier : public World::IRefreshNotifier {
public:
    // An identifier that is no NotificationID is logged and dropped.
    void ScheduleNotification(int notificationId, Platform::UtcTime fireTime) override;
};

}  // namespace Architecture::Core

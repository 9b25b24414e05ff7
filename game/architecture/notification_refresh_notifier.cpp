/*
 * Turns the plain integer used by the world code into a NotificationID and passes it to the
 * NotificationManager.
 */
#include "game/architecture/notification_refresh_notifier.h"

#include <string>

#include "game/architecture/notification_manager.h"
#include "platform/core/log.h"

namespace Architecture::Core {

void NotificationRefreshNotifier::ScheduleNotification(int notificationId, Platform::UtcTime fireTime) {
    const auto id = NotificationIDFromValue(notificationId);
    auto* manager = NotificationManager::instance();
    // With no manager instance the reminder is dropped too, under the same log message.
    if (!id || !manager) {
        Platform::Log::Write(Platform::LogLevel::Error,
                             "No notification for identifier " + std::to_string(notificationId));
        return;
    }
    manager->ScheduleNotification(*id, fireTime);
}

}  // namespace Architecture::Core

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/architecture/i_am_notification_manager.h"
#include "game/common/mono_singleton.h"
#include "game/vocabulary/notification_id.h"
#include "platform/core/clock.h"
#include "platform/runtime/routine.h"

namespace Architecture::Core {

// Picks the texts of each game notification and hands it to the device's notifier.
class NotificationManager : public MonoSingleton<NotificationManager> {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.NotificationManager";
    static constexpr const char* ASKED_KEY = "HASASKEDFORNOTIFS";
    static constexpr int IDLE_REMINDER_HOURS = 48;

    struct Texts {
        const char* Category;
        const char* Title;
        const char* Text;
    };
    static Texts TextsOf(NotificationID id);

    // Makes the notifier, which sets up the channels; reports the opening notification, clears everything and schedules
    // the idle reminder.
    void Initialise();
    Platform::Routine RequestPermission();
    void ScheduleNotification(NotificationID id, Platform::UtcTime deliveryTime);
    void CheckNotificationReturned();

    // "month/day/year hours:minutes:seconds", as the schedule log writes the fire time.
    static std::string FormatFireTime(Platform::UtcTime time);

private:
    IAmNotificationManager& Notifier();

    std::unique_ptr<IAmNotificationManager> _notificationManager;
};

}  // namespace Architecture::Core

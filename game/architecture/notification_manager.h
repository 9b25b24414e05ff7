#pragma once

#include <string>
#include <string_view>

#include "game/architecture/notification_id.h"
#include "game/common/mono_singleton.h"
#include "platform/core/clock.h"
#include "platform/runtime/routine.h"

namespace Architecture::Core {

// Picks the texts, channel and icons of each game notification and hands it to the device's service.
class NotificationManager : public MonoSingleton<NotificationManager> {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.NotificationManager";
    static constexpr const char* GENERAL_CHANNEL = "general_channel";
    static constexpr const char* OFFERS_CHANNEL = "offers_channel";
    static constexpr const char* CRAFTING_CHANNEL = "crafting_channel";
    static constexpr const char* SMALL_ICON = "tiny_default";
    static constexpr const char* ASKED_KEY = "HASASKEDFORNOTIFS";
    static constexpr int IDLE_REMINDER_HOURS = 48;

    struct Texts {
        const char* Category;
        const char* Title;
        const char* Text;
        const char* Channel;
        const char* LargeIcon;
    };
    static Texts TextsOf(NotificationID id);

    // Sets up the channels, reports the opening notification, clears everything and schedules the idle reminder.
    void Initialise();
    Platform::Routine RequestPermission();
    void ScheduleNotification(NotificationID id, Platform::UtcTime deliveryTime);
    void CheckNotificationReturned();

    // "month/day/year hours:minutes:seconds", as the schedule log writes the fire time.
    static std::string FormatFireTime(Platform::UtcTime time);

private:
    void RegisterChannels();
};

}  // namespace Architecture::Core

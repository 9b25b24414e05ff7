#pragma once

#include "game/architecture/i_am_notification_manager.h"
#include "platform/services/notifications_service.h"

namespace Architecture::Core {

// The notifier of the device's notification service: three channels in one group, each
// notification on the channel of its kind with its icons.
class AndroidNotifications : public IAmNotificationManager {
public:
    static constexpr const char* GENERAL_CHANNEL = "general_channel";
    static constexpr const char* OFFERS_CHANNEL = "offers_channel";
    static constexpr const char* CRAFTING_CHANNEL = "crafting_channel";
    static constexpr const char* SMALL_ICON = "tiny_default";

    void Initialise() override;
    Platform::Routine RequestPermission() override;
    void ScheduleNotification(const std::string& title, const std::string& mainText, const std::string& category,
                              NotificationID id, Platform::UtcTime deliveryTime) override;

    // The channel and the large icon of a notification.
    static const char* ChannelOf(NotificationID id);
    static const char* LargeIconOf(NotificationID id);

private:
    Platform::NotificationChannelGroup _generalGroup{"General", "General Notifications", ""};
};

}  // namespace Architecture::Core

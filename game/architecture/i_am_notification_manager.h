#pragma once

#include <string>

#include "game/vocabulary/notification_id.h"
#include "platform/core/clock.h"
#include "platform/runtime/routine.h"

namespace Architecture::Core {

// The device's notifier behind the game's notification service.
class IAmNotificationManager {
public:
    virtual ~IAmNotificationManager() = default;
    // Registers the channels and starts the device's notification service.
    virtual void Initialise() = 0;
    // Ends once the player has answered the permission question.
    virtual Platform::Routine RequestPermission() = 0;
    // One delivery at the given time, never repeated.
    virtual void ScheduleNotification(const std::string& title, const std::string& mainText,
                                      const std::string& category, NotificationID id,
                                      Platform::UtcTime deliveryTime) = 0;
};

}  // namespace Architecture::Core

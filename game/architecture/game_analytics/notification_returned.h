#pragma once

#include <string>

#include "platform/services/custom_event.h"

namespace Architecture::GameAnalytics {

// The notification that brought the player back, by its identifier's name.
class NotificationReturned : public Platform::CustomEvent {
public:
    NotificationReturned() : CustomEvent("notificationReturned") {}
    void SetNotificationName(const std::string& name) { SetParameter("notificationName", name); }
};

}  // namespace Architecture::GameAnalytics

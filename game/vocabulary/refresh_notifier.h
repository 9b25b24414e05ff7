#pragma once

#include "platform/core/clock.h"

namespace World {

// Identifiers of the refresh reminders the workshop asks for.
constexpr int CHALLENGE_REFRESH_NOTIFICATION = 100004;
constexpr int SHOP_REFRESH_NOTIFICATION = 100006;

// Where the workshop sends its refresh reminders; the local notification service implements it.
class IRefreshNotifier {
public:
    virtual ~IRefreshNotifier() = default;
    virtual void ScheduleNotification(int notificationId, Platform::UtcTime fireTime) = 0;
};

}  // namespace World

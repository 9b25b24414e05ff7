#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/runtime/task.h"

namespace Platform {

struct NotificationChannelGroup {
    std::string Id;
    std::string Name;
    std::string Description;
};

enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
    std::string Group;
    LockScreenVisibility Visibility = LockScreenVisibility::Public;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<long> VibrationPattern;
};

// One notification to deliver once at FireTime.
struct ScheduledNotification {
    int Identifier = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    UtcTime FireTime{};
};

enum class NotificationPermission { Granted, Denied };

// The device's local notifications: channels, permission, sending at a time, clearing.
class INotificationsService {
public:
    virtual ~INotificationsService() = default;

    virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Starts the service; notifications on an unknown channel go to the fallback channel.
    virtual void Start(const NotificationChannel& fallback) = 0;
    virtual Task<NotificationPermission> RequestPermission() = 0;
    // Replaces a pending notification with the same identifier.
    virtual void Send(const ScheduledNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void RemoveAllDelivered() = 0;
    // The notification the app was opened from, if any.
    virtual std::optional<ScheduledNotification> LastResponded() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

}  // namespace Platform

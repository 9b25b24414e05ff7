#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/notifications_service.h"

namespace Platform {

// Notifications on a desktop: nothing is shown; the pending ones are kept in
// <data folder>/notifications.json so that headless runs can list them. The permission is granted.
class LocalNotificationsService : public INotificationsService {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    void RegisterChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Start(const NotificationChannel& fallback) override;
    Task<NotificationPermission> RequestPermission() override;
    void Send(const ScheduledNotification& notification) override;
    void CancelAllScheduled() override;
    void RemoveAllDelivered() override {}
    // The one the app was opened from: set from the command line, kept until the run ends.
    std::optional<ScheduledNotification> LastResponded() override;
    void SetOpenedFrom(std::optional<int> identifier) { _openedFrom = identifier; }
    std::vector<ScheduledNotification> Scheduled() const override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<NotificationChannelGroup>& Groups() const { return _groups; }
    const std::optional<NotificationChannel>& Fallback() const { return _fallback; }

    // The pending notifications of the file (empty when missing or unreadable).
    static std::vector<ScheduledNotification> ReadFile();

private:
    bool HasChannel(const std::string& id) const;
    static void WriteFile(const std::vector<ScheduledNotification>& notifications);

    std::vector<NotificationChannelGroup> _groups;
    std::vector<NotificationChannel> _channels;
    std::optional<NotificationChannel> _fallback;
    std::optional<int> _openedFrom;
};

}  // namespace Platform

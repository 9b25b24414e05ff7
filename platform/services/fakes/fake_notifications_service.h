/*
 * Models notifications as plain lists that a test can read directly. Send and CancelAllScheduled
 * edit Pending, and every operation except Scheduled adds a line to Calls, which shows the order
 * across different kinds of call. No clock is watched, so a notification stays in Pending until it
 * is replaced or cancelled.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/fakes/scripted_replies.h"
#include "platform/services/notifications_service.h"

namespace Platform {

// Keeps everything in memory and records the order of calls; the permission is granted unless scripted.
class FakeNotificationsService : public INotificationsService {
public:
    FakeNotificationsService() { PermissionReplies.AnswerAlways(NotificationPermission::Granted); }

    void RegisterChannelGroup(const NotificationChannelGroup& group) override {
        Groups.push_back(group);
        Calls.push_back("RegisterChannelGroup " + group.Id);
    }
    void RegisterChannel(const NotificationChannel& channel) override {
        Channels.push_back(channel);
        Calls.push_back("RegisterChannel " + channel.Id);
    }
    void Start(const NotificationChannel& fallback) override {
        Fallback = fallback;
        Calls.push_back("Start " + fallback.Id);
    }
    Task<NotificationPermission> RequestPermission() override {
        Calls.push_back("RequestPermission");
        return PermissionReplies.Next("RequestPermission");
    }
    void Send(const ScheduledNotification& notification) override {
        // An identifier is pending at most once through Send: sending 7 twice leaves the later
        // one, at the end of the list, while Calls holds "Send 7" twice.
        Pending.erase(std::remove_if(Pending.begin(), Pending.end(),
                                     [&](const auto& n) { return n.Identifier == notification.Identifier; }),
                      Pending.end());
        Pending.push_back(notification);
        Calls.push_back("Send " + std::to_string(notification.Identifier));
    }
    void CancelAllScheduled() override {
        Pending.clear();
        Calls.push_back("CancelAllScheduled");
    }
    // Delivered notifications are not modelled, so the logged call is the whole effect.
    void RemoveAllDelivered() override { Calls.push_back("RemoveAllDelivered"); }
    std::optional<ScheduledNotification> LastResponded() override {
        Calls.push_back("LastResponded");
        // Not cleared by reading, so repeated calls return the same notification until the test
        // changes it.
        return Responded;
    }
    std::vector<ScheduledNotification> Scheduled() const override { return Pending; }

    ScriptedReplies<NotificationPermission> PermissionReplies;
    std::optional<ScheduledNotification> Responded;
    std::vector<NotificationChannelGroup> Groups;
    std::vector<NotificationChannel> Channels;
    std::optional<NotificationChannel> Fallback;
    std::vector<ScheduledNotification> Pending;
    std::vector<std::string> Calls;
};

}  // namespace Platform

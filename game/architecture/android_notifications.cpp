/*
 * Turns a notification's kind into its channel and large icon and hands the finished notification
 * to the platform service. Initialise sets up the group, then its channels, then starts the
 * service, and belongs before the first ScheduleNotification, which sends to those channels. The
 * two lookups are plain switches over the kind and hold no state.
 */
#include "game/architecture/android_notifications.h"

#include "platform/services/services.h"

namespace Architecture::Core {

namespace {

// Shown in full on the lock screen, quiet otherwise: no do-not-disturb bypass, badge, lights or vibration.
Platform::NotificationChannel Channel(const char* id, const char* name, int importance, const std::string& group) {
    Platform::NotificationChannel channel;
    channel.Id = id;
    channel.Name = name;
    // The name doubles as the description, so each channel needs only one text.
    channel.Description = name;
    channel.Importance = importance;
    channel.Group = group;
    channel.Visibility = Platform::LockScreenVisibility::Public;
    return channel;
}

}  // namespace

// There is no default label, so a compiler can warn when a new kind is not handled. General,
// IdlePlayer and values outside the enumeration end at the general channel.
const char* AndroidNotifications::ChannelOf(NotificationID id) {
    switch (id) {
        case NotificationID::PotionCrafted:
        case NotificationID::ScrollCrafted:
        case NotificationID::TalismanCrafted: return CRAFTING_CHANNEL;
        case NotificationID::ChallengeRefresh:
        case NotificationID::ShopRefresh: return OFFERS_CHANNEL;
        case NotificationID::General:
        case NotificationID::IdlePlayer: break;
    }
    return GENERAL_CHANNEL;
}

const char* AndroidNotifications::LargeIconOf(NotificationID id) {
    switch (id) {
        case NotificationID::General: return "notif_general";
        case NotificationID::PotionCrafted: return "notif_potion";
        case NotificationID::ScrollCrafted: return "notif_scroll";
        case NotificationID::TalismanCrafted: return "notif_talisman";
        case NotificationID::ChallengeRefresh: return "notif_challenge";
        case NotificationID::ShopRefresh: return "notif_shop";
        case NotificationID::IdlePlayer: return "notif_idle";
    }
    // Reached only by a value outside the enumeration, which gets the general icon.
    return "notif_general";
}

void AndroidNotifications::Initialise() {
    auto& service = Platform::Services::Notifications();
    // The group comes first because each channel below names it by its identifier.
    service.RegisterChannelGroup(_generalGroup);
    service.RegisterChannel(Channel(GENERAL_CHANNEL, "General Notifications", 3, _generalGroup.Id));
    service.RegisterChannel(Channel(OFFERS_CHANNEL, "Special Offers Notifications", 3, _generalGroup.Id));
    // Crafting gets a higher importance number than the other two channels.
    service.RegisterChannel(Channel(CRAFTING_CHANNEL, "Crafting Notifications", 4, _generalGroup.Id));
    // ChannelOf never returns the "notifications" identifier given here, so scheduled
    // notifications use only the three channels above.
    service.Start({"notifications", "Notifications", "Game Notifications", 3, ""});
}

Platform::Routine AndroidNotifications::RequestPermission() {
    // The request is polled once a frame and its result is not read: the routine ends the same way
    // whether the player agrees or refuses.
    auto request = Platform::Services::Notifications().RequestPermission();
    while (!request.IsCompleted()) co_await Platform::NextFrame();
}

void AndroidNotifications::ScheduleNotification(const std::string& title, const std::string& mainText,
                                                const std::string& /*category*/, NotificationID id,
                                                Platform::UtcTime deliveryTime) {
    Platform::ScheduledNotification notification;
    // The identifier is the kind's number, so two notifications of one kind carry the same
    // identifier.
    notification.Identifier = static_cast<int>(id);
    notification.Channel = ChannelOf(id);
    notification.Title = title;
    notification.Text = mainText;
    notification.SmallIcon = SMALL_ICON;
    notification.LargeIcon = LargeIconOf(id);
    // The time is passed on as given; a time already past is not filtered out here.
    notification.FireTime = deliveryTime;
    Platform::Services::Notifications().Send(notification);
}

}  // namespace Architecture::Core

/*
 * Turns a notification identifier and a UTC time into a call on the device notifier, with texts
 * from a fixed table. Initialise is the start-up path: it builds the notifier, reports to
 * analytics the notification the player responded to, wipes what is scheduled or delivered, and
 * books a reminder. Since each start wipes and books again, the reminder fires only after 48 hours
 * without a start. Scheduling and the permission request reach the notifier through Notifier().
 */
#include "game/architecture/notification_manager.h"

#include <chrono>

#include <fmt/format.h>

#include "game/architecture/android_notifications.h"
#include "game/architecture/game_analytics/game_events.h"
#include "game/architecture/game_analytics/notification_returned.h"
#include "platform/core/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/services/services.h"

namespace Architecture::Core {

NotificationManager::Texts NotificationManager::TextsOf(NotificationID id) {
    constexpr const char* MISS_TITLE = "We Miss You!";
    constexpr const char* MISS_TEXT = "Your critters have been hard at work, come back to see what they've done!";
    switch (id) {
        case NotificationID::General: return {"General", MISS_TITLE, MISS_TEXT};
        case NotificationID::PotionCrafted:
            return {"Crafting", "Potion Crafted!", "Your potion has finished crafting!"};
        case NotificationID::ScrollCrafted:
            return {"Crafting", "Scroll Crafted!", "Your scroll has finished crafting!"};
        case NotificationID::TalismanCrafted:
            return {"Crafting", "Talisman Crafted!", "Your talisman has finished crafting!"};
        case NotificationID::ChallengeRefresh:
            return {"Offers", "New Challenges!", "There are new challenges available to complete!"};
        case NotificationID::ShopRefresh:
            return {"Offers", "New Furniture!", "There are new items in the shop! Check them out!"};
        case NotificationID::IdlePlayer: return {"General", MISS_TITLE, MISS_TEXT};
    }
    // Reached only by a value that matches no case above; it gets the general texts instead of
    // running off the end of the function.
    return {"General", MISS_TITLE, MISS_TEXT};
}

IAmNotificationManager& NotificationManager::Notifier() {
    // Made at the start-up's Initialise; a notification asked for before it still reaches the device.
    if (!_notificationManager) _notificationManager = std::make_unique<AndroidNotifications>();
    // Initialise replaces the object behind this reference, so callers use it at once and do not
    // store it.
    return *_notificationManager;
}

void NotificationManager::Initialise() {
    _notificationManager = std::make_unique<AndroidNotifications>();
    _notificationManager->Initialise();
    // Before clearing, or the opening notification is gone.
    CheckNotificationReturned();
    auto& service = Platform::Services::Notifications();
    service.CancelAllScheduled();
    service.RemoveAllDelivered();
    // Must follow the clearing above, which would otherwise cancel this reminder too.
    ScheduleNotification(NotificationID::IdlePlayer,
                         Platform::Clock::UtcNow() + std::chrono::hours(IDLE_REMINDER_HOURS));
}

Platform::Routine NotificationManager::RequestPermission() {
    co_await Notifier().RequestPermission();
    // Written only after the request has finished, so a routine stopped during the wait leaves the
    // key unset. It records that the player was asked, not what they answered: the result is not
    // looked at here.
    Platform::PlayerPrefs::SetInt(ASKED_KEY, 1);
    Platform::PlayerPrefs::Save();
}

std::string NotificationManager::FormatFireTime(Platform::UtcTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    // What is left after taking off whole days is the time since midnight UTC, with fractions of a
    // second dropped: 25689 seconds gives 07:08:09.
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

void NotificationManager::ScheduleNotification(NotificationID id, Platform::UtcTime deliveryTime) {
    const auto texts = TextsOf(id);
    Platform::Log::Write(Platform::LogLevel::Info, std::string("Scheduling Notification ") + ToString(id) + " for " +
                                                       FormatFireTime(deliveryTime));
    Notifier().ScheduleNotification(texts.Title, texts.Text, texts.Category, id, deliveryTime);
}

void NotificationManager::CheckNotificationReturned() {
    const auto responded = Platform::Services::Notifications().LastResponded();
    if (!responded) return;
    const auto id = NotificationIDFromValue(responded->Identifier);
    // An identifier that matches no NotificationID is dropped without an event.
    if (!id) return;
    GameAnalytics::NotificationReturned event;
    event.SetNotificationName(ToString(*id));
    GameAnalytics::Record(event);
}

}  // namespace Architecture::Core

#pragma once

#include <optional>
#include <string>

namespace Architecture::Core {

// The value is also the notification's identifier on the device.
enum class NotificationID {
    General = 10000,
    PotionCrafted = 10001,
    ScrollCrafted = 10002,
    TalismanCrafted = 100003,
    ChallengeRefresh = 100004,
    ShopRefresh = 100006,
    IdlePlayer = 100007,
};

const char* ToString(NotificationID id);
// The id whose value is `value`, if any.
std::optional<NotificationID> NotificationIDFromValue(int value);
// The id named `text` ("PotionCrafted") or whose value it is ("10001"), if any.
std::optional<NotificationID> NotificationIDFromText(const std::string& text);

}  // namespace Architecture::Core

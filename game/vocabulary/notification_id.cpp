/*
 * Converts notification ids to and from names and integers. Both lookups walk the ALL table, and
 * the text lookup falls back to the integer one when no name matches.
 */
#include "game/vocabulary/notification_id.h"

#include <array>
#include <charconv>

namespace Architecture::Core {

namespace {
// An id left out of this table is found neither by value nor by name, even if ToString knows it.
constexpr std::array<NotificationID, 7> ALL = {
    NotificationID::General,         NotificationID::PotionCrafted,    NotificationID::ScrollCrafted,
    NotificationID::TalismanCrafted, NotificationID::ChallengeRefresh, NotificationID::ShopRefresh,
    NotificationID::IdlePlayer,
};
}  // namespace

const char* ToString(NotificationID id) {
    switch (id) {
        case NotificationID::General: return "General";
        case NotificationID::PotionCrafted: return "PotionCrafted";
        case NotificationID::ScrollCrafted: return "ScrollCrafted";
        case NotificationID::TalismanCrafted: return "TalismanCrafted";
        case NotificationID::ChallengeRefresh: return "ChallengeRefresh";
        case NotificationID::ShopRefresh: return "ShopRefresh";
        case NotificationID::IdlePlayer: return "IdlePlayer";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an arbitrary
    // integer.
    return "";
}

std::optional<NotificationID> NotificationIDFromValue(int value) {
    for (auto id : ALL)
        if (static_cast<int>(id) == value) return id;
    return std::nullopt;
}

std::optional<NotificationID> NotificationIDFromText(const std::string& text) {
    for (auto id : ALL)
        if (text == ToString(id)) return id;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits an int: "10001" passes, while "10001x" stops
    // before the end and is refused.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    // A number must still belong to a listed id: 10003 gives none, since TalismanCrafted is
    // 100003.
    return NotificationIDFromValue(value);
}

}  // namespace Architecture::Core

/*
 * Keeps the pending notifications as a JSON array in one file, while groups, channels and the
 * fallback live only in memory. The list is not cached: Send reads the whole file, changes the
 * list and writes it all back, and Scheduled and LastResponded read it afresh. Channels and the
 * fallback need to be set before Send, which settles the channel once and stores the result.
 */
#include "platform/services/local_notifications_service.h"

#include "platform/core/json_input.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/persistence/atomic_file.h"
#include "platform/persistence/data_folder.h"
#include "platform/services/main_thread_completion.h"

namespace Platform {

namespace {

Json ToJson(const ScheduledNotification& n) {
    return Json{{"Identifier", n.Identifier},
                {"Channel", n.Channel},
                {"Title", n.Title},
                {"Text", n.Text},
                {"SmallIcon", n.SmallIcon},
                {"LargeIcon", n.LargeIcon},
                {"FireTime", Clock::ToIso8601(n.FireTime)}};
}

// contains() guards the lookup, since operator[] on a const Json must not be given an absent key.
// On false n may be partly filled, so ReadFile drops it. Absent texts become empty, but an entry
// needs an integer Identifier and a FireTime that parses.
bool FromJson(const Json& j, ScheduledNotification& n) {
    if (!j.is_object() || !j.contains("Identifier") || !j["Identifier"].is_number_integer()) return false;
    n.Identifier = j["Identifier"].get<int>();
    n.Channel = j.value("Channel", "");
    n.Title = j.value("Title", "");
    n.Text = j.value("Text", "");
    n.SmallIcon = j.value("SmallIcon", "");
    n.LargeIcon = j.value("LargeIcon", "");
    return Clock::TryParseIso8601(j.value("FireTime", ""), n.FireTime);
}

std::string FilePath() { return DataFolder::FullPath(LocalNotificationsService::FILE_NAME); }

}  // namespace

void LocalNotificationsService::RegisterChannelGroup(const NotificationChannelGroup& group) {
    _groups.erase(std::remove_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g.Id == group.Id; }),
                  _groups.end());
    _groups.push_back(group);
}

void LocalNotificationsService::RegisterChannel(const NotificationChannel& channel) {
    _channels.erase(
        std::remove_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.Id == channel.Id; }),
        _channels.end());
    _channels.push_back(channel);
}

// The fallback is not added to _channels, so HasChannel does not find it unless it is also
// registered.
void LocalNotificationsService::Start(const NotificationChannel& fallback) { _fallback = fallback; }

Task<NotificationPermission> LocalNotificationsService::RequestPermission() {
    return MainThreadCompletion::Answer(NotificationPermission::Granted);
}

bool LocalNotificationsService::HasChannel(const std::string& id) const {
    return std::any_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.Id == id; });
}

void LocalNotificationsService::Send(const ScheduledNotification& notification) {
    auto copy = notification;
    // Before Start there is no fallback, and an unknown channel is kept as given.
    if (!HasChannel(copy.Channel) && _fallback) copy.Channel = _fallback->Id;
    auto pending = ReadFile();
    // Dropping the same Identifier first keeps a resend from doubling the entry: with 7 and 9
    // pending, sending 7 again leaves 9, then the new 7.
    pending.erase(
        std::remove_if(pending.begin(), pending.end(), [&](const auto& n) { return n.Identifier == copy.Identifier; }),
        pending.end());
    pending.push_back(copy);
    WriteFile(pending);
}

// Writes an empty array instead of removing the file; ReadFile accepts that without a warning.
void LocalNotificationsService::CancelAllScheduled() { WriteFile({}); }

std::vector<ScheduledNotification> LocalNotificationsService::Scheduled() const { return ReadFile(); }

std::vector<ScheduledNotification> LocalNotificationsService::ReadFile() {
    std::vector<ScheduledNotification> result;
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return result;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const Json parsed = JsonInput::Parse(buffer.str()).value_or(Json());
    // A failed parse became null above, so it lands here together with valid JSON of another kind.
    // A missing file returned earlier, without a warning.
    if (!parsed.is_array()) {
        Log::Write(LogLevel::Warning, "Unreadable notifications file ignored: " + FilePath());
        return result;
    }
    for (const auto& entry : parsed) {
        ScheduledNotification n;
        if (FromJson(entry, n)) result.push_back(n);
    }
    return result;
}

void LocalNotificationsService::WriteFile(const std::vector<ScheduledNotification>& notifications) {
    Json array = Json::array();
    for (const auto& n : notifications) array.push_back(ToJson(n));
    const auto text = array.dump(2);
    std::string error;
    DataFolder::Path();
    // Every start cancels and schedules again, so a schedule lost to a power cut costs nothing; the
    // syncs would cost every start and every scheduling.
    if (!AtomicFile::ReplaceUnsynced(FilePath(), std::vector<std::uint8_t>(text.begin(), text.end()), &error))
        Log::Write(LogLevel::Error, "Could not write the notifications file: " + error);
}

std::optional<ScheduledNotification> LocalNotificationsService::LastResponded() {
    if (!_openedFrom) return std::nullopt;
    // The pending one with that identifier when there is one, so the texts match what was shown.
    for (const auto& pending : ReadFile())
        if (pending.Identifier == *_openedFrom) return pending;
    // No longer pending, for instance after CancelAllScheduled: the caller still gets the
    // identifier, with the other fields at their defaults.
    ScheduledNotification opened;
    opened.Identifier = *_openedFrom;
    return opened;
}

}  // namespace Platform

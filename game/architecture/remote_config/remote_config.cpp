/*
 * Holds the tunable records as static state and lays fetched values over them. LoadConfigs
 * subscribes to the service's completion event and then waits for the fetch; the event, not the
 * awaited result, carries the values to OnRemoteConfigFetch. Each key is applied on its own, so an
 * unreadable one costs only its own record. Nothing here resets the records before a fetch, so
 * fields the answer leaves out keep what they held, except that pack lists start again from the
 * defaults.
 */
#include "game/architecture/remote_config/remote_config.h"

#include "game/architecture/remote_config/settings_reader.h"
#include "game/common/debug_log.h"
#include "game/common/task_timeout.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/services/services.h"

namespace Architecture::Core {

namespace {

// Built on first use and kept outside LoadConfigs, so the subscription outlives that coroutine and
// the reset can release the same one.
Platform::Subscription& FetchSubscription() {
    static Platform::Subscription subscription;
    return subscription;
}

// The comma expression runs the registration while statics are initialised; the flag's value
// carries no meaning.
const bool RESET_REGISTERED = (Platform::StaticResets::Register([] { RemoteConfig::ResetForTests(); }), true);

void Info(const std::string& line) { Platform::Log::Write(Platform::LogLevel::Info, line); }

void KeyFailed(const std::string& key, const std::exception& e) {
    Platform::Log::Write(
        Platform::LogLevel::Error,
        fmt::format("Remote settings key {0} could not be read ({1}); its values stay as they were.", key, e.what()));
}

// Reads one of the field-wise records into a copy; the record changes only when the whole key reads.
template <class Record>
bool OverwriteFromKey(Record& record, const std::string& key, const Platform::RemoteSettingsResponse& response) {
    // An empty object overwrites no field and still counts as read, so the caller logs the key as
    // resolved.
    const std::string text = response.GetJson(key, "{}");
    try {
        Record copy = record;
        SettingsReader::Overwrite(copy, SettingsReader::ParseObject(text));
        record = std::move(copy);
        return true;
    } catch (const std::exception& e) {
        KeyFailed(key, e);
        return false;
    }
}

}  // namespace

void RemoteConfig::InitialiseDefaults() {
    (void)RESET_REGISTERED;
    Globals = GlobalSettings{};
    WorkshopSettings = WorkshopBalanceSettings{};
    PickupSettings = GlobalPickupSettings{};
    // The full name is needed because inside this class IAPSettings means the static member, not
    // the type.
    IAPSettings = ::Architecture::Core::IAPSettings::Defaults();
}

void RemoteConfig::ResetForTests() {
    // Released first, so a fetch still under way cannot write over the defaults set next.
    FetchSubscription().Release();
    InitialiseDefaults();
}

Platform::Task<void> RemoteConfig::LoadConfigs() {
    if (!Platform::Services::Authentication().IsSignedIn()) co_return;
    auto& service = Platform::Services::RemoteSettings();
    // Subscribed before the fetch starts, so its completion cannot be missed.
    FetchSubscription() = service.FetchCompleted().Subscribe(
        [](const Platform::RemoteSettingsResponse& response) { OnRemoteConfigFetch(response); });
    std::string failure;
    try {
        // The user, app and filter attribute records carry nothing, so they go out as empty objects.
        auto fetch = TaskTimeout::Within(
            service.Fetch(Platform::Json::object(), Platform::Json::object(), Platform::Json::object()),
            TaskTimeout::SERVICE_SECONDS);
        const auto answered = co_await fetch;
        if (!answered) {
            // A late answer must not change the settings once the systems have read them.
            FetchSubscription().Release();
            throw std::runtime_error("the settings fetch did not answer");
        }
    } catch (const std::exception& e) {
        // The timeout thrown above lands here as well; the text is copied because it may not
        // outlive the exception. The task then ends normally and the records stay usable.
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (!failure.empty()) Platform::Log::Write(Platform::LogLevel::Exception, failure);
}

void RemoteConfig::OnRemoteConfigFetch(const Platform::RemoteSettingsResponse& response) {
    // The origin only picks the log line; the values are applied in the same way for each.
    switch (response.Origin) {
        case Platform::RemoteSettingsOrigin::Default:
            Info("No settings loaded this session and no local cache file exists; using default values.");
            break;
        case Platform::RemoteSettingsOrigin::Cached:
            Info("No settings loaded this session; using cached values from a previous session.");
            break;
        case Platform::RemoteSettingsOrigin::Remote:
            Info("New settings loaded this session; update values accordingly.");
            break;
    }

    if (OverwriteFromKey(Globals, GAME_SETTINGS_KEY, response)) Info("Resolved Game Settings from Server!");
    if (OverwriteFromKey(WorkshopSettings, WORKSHOP_SETTINGS_KEY, response))
        Info("Resolved Workshop Settings from Server!");
    if (OverwriteFromKey(PickupSettings, PICKUP_SETTINGS_KEY, response)) Info("Resolved Pickup Settings from Server!");

    const std::string iapText = response.GetJson(IAP_SETTINGS_KEY, "{}");
    try {
        // The right side is built in full before the assignment, so a throw leaves the current
        // lists alone.
        IAPSettings = SettingsReader::ReadIAPSettings(SettingsReader::ParseObject(iapText));
        Info("Resolved IAP Settings from Server!");
    } catch (const std::exception& e) {
        KeyFailed(IAP_SETTINGS_KEY, e);
    }
}

}  // namespace Architecture::Core

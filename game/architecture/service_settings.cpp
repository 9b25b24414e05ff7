/*
 * Reads the service settings from a JSON file in the content folder on the first Get and hands out
 * the same cached object afterwards. Load starts from the struct's defaults and Read overwrites
 * one field at a time, so a bad member costs only itself. After ResetForTests the next Get reads
 * the file again.
 */
#include "game/architecture/service_settings.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "game/common/debug_log.h"
#include "platform/assets/content_folder.h"
#include "platform/core/json.h"
#include "platform/core/json_input.h"
#include "platform/core/static_resets.h"

namespace Architecture::Core {

using Log = Extensions::DebugLog;

namespace {

std::optional<ServiceSettings>& Cached() {
    static std::optional<ServiceSettings> cached;
    static const bool registered = (Platform::StaticResets::Register([] { ServiceSettings::ResetForTests(); }), true);
    (void)registered;
    return cached;
}

template <class T>
void Read(const Platform::Json& json, const char* key, T& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    try {
        // get throws before the assignment, so the field keeps its default.
        field = it->get<T>();
    } catch (const std::exception&) {
        Log::LogWarning(std::string("Ignoring the service setting ") + key + " of the wrong type");
    }
}

ServiceSettings Load() {
    ServiceSettings settings;
    std::ifstream file(Platform::ContentFolder::FullPath(ServiceSettings::FILE_NAME));
    // A file that cannot be opened gives the defaults without a warning.
    if (!file) return settings;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Text that does not parse becomes a default Json, which is not an object, so it meets the
    // same warning as a file holding an array.
    const auto json = Platform::JsonInput::Parse(text).value_or(Platform::Json());
    if (!json.is_object()) {
        Log::LogWarning(std::string("Cannot read ") + ServiceSettings::FILE_NAME + ", using the defaults");
        return settings;
    }
    Read(json, "AdsGameId", settings.AdsGameId);
    Read(json, "AdsTestMode", settings.AdsTestMode);
    Read(json, "PrivacyPolicyUrl", settings.PrivacyPolicyUrl);
    Read(json, "TermsUrl", settings.TermsUrl);
    Read(json, "StoreAppPageUrl", settings.StoreAppPageUrl);
    Read(json, "ApplicationId", settings.ApplicationId);
    return settings;
}

}  // namespace

// The reference points into the cache, so it must not be kept across ResetForTests.
const ServiceSettings& ServiceSettings::Get() {
    auto& cached = Cached();
    if (!cached) cached = Load();
    return *cached;
}

void ServiceSettings::ResetForTests() { Cached().reset(); }

}  // namespace Architecture::Core

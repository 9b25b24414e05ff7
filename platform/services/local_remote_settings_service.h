#pragma once

#include <memory>
#include <string>

#include "platform/services/remote_settings_service.h"

namespace Platform {

// Settings from content/remote_settings.json when present (kept as a cache in the data folder),
// else from that cache. Each member of the file is one key: an object, or a text holding the JSON.
class LocalRemoteSettingsService : public IRemoteSettingsService {
public:
    static constexpr const char* SETTINGS_FILE = "remote_settings.json";
    static constexpr const char* CACHE_FILE = "remote_settings_cache.json";

    Task<RemoteSettingsResponse> Fetch(const Json& userAttributes = Json::object(),
                                       const Json& appAttributes = Json::object(),
                                       const Json& filterAttributes = Json::object()) override;
    ServiceEvent<const RemoteSettingsResponse&>& FetchCompleted() override { return _fetchCompleted; }

    // Reads a settings file's text into per-key texts; a key whose text is not valid JSON is kept
    // raw. Throws on a file that is not a JSON object.
    static RemoteSettingsResponse ParseSettings(const std::string& fileText, RemoteSettingsOrigin origin);

    ~LocalRemoteSettingsService() override { *_alive = false; }

private:
    ServiceEvent<const RemoteSettingsResponse&> _fetchCompleted;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Platform

#pragma once

#include <map>
#include <string>

namespace Platform {

enum class RemoteSettingsOrigin {
    // No settings this session and no cache from an earlier one.
    Default,
    // The cache of an earlier session.
    Cached,
    // Fetched this session.
    Remote,
};

const char* ToString(RemoteSettingsOrigin origin);

// The fetched settings: the raw JSON text of each key, parsed by whoever reads it.
struct RemoteSettingsResponse {
    RemoteSettingsOrigin Origin = RemoteSettingsOrigin::Default;
    std::map<std::string, std::string> Texts;

    bool HasKey(const std::string& key) const { return Texts.count(key) != 0; }
    // The key's text, or `defaultText` when absent.
    std::string GetJson(const std::string& key, const std::string& defaultText = "{}") const {
        auto it = Texts.find(key);
        return it == Texts.end() ? defaultText : it->second;
    }
};

}  // namespace Platform

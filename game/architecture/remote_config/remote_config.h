#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/architecture/remote_config/global_pickup_settings.h"
#include "game/architecture/remote_config/global_settings.h"
#include "game/architecture/remote_config/iap_settings.h"
#include "game/architecture/remote_config/workshop_balance_settings.h"
#include "platform/runtime/task.h"
#include "platform/services/remote_settings_response.h"

namespace Architecture::Core {

// The four tunable settings records, read directly by the game; fetched once per start.
class RemoteConfig {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.RemoteConfig";

    static constexpr const char* GAME_SETTINGS_KEY = "GameSettings";
    static constexpr const char* WORKSHOP_SETTINGS_KEY = "WorkshopSettings";
    static constexpr const char* PICKUP_SETTINGS_KEY = "PickupSettings";
    static constexpr const char* IAP_SETTINGS_KEY = "IAPSettings";

    // Passed to the fetch; the game sets no attributes.
    struct UserAttributes {};
    struct AppAttributes {};
    struct FilterAttributes {};

    static inline GlobalSettings Globals;
    static inline WorkshopBalanceSettings WorkshopSettings;
    static inline GlobalPickupSettings PickupSettings;
    static inline ::Architecture::Core::IAPSettings IAPSettings = ::Architecture::Core::IAPSettings::Defaults();

    // Replaces the four records with the compiled-in defaults.
    static void InitialiseDefaults();

    // Fetches and applies the remote values when the player is signed in; never fails.
    static Platform::Task<void> LoadConfigs();
    // Applies a fetch: each key is read into a copy and replaces its record only when it reads whole.
    static void OnRemoteConfigFetch(const Platform::RemoteSettingsResponse& response);

    static void ResetForTests();
};

}  // namespace Architecture::Core

/*
 * Takes the ads game id and test mode from the service settings at construction, then passes both
 * to the ads service in Initialise, with itself as the listener. The service answers through the
 * two callbacks, which only log the result.
 */
#include "game/architecture/ad_manager.h"

#include "game/architecture/ads_privacy.h"
#include "game/architecture/service_settings.h"
#include "game/common/debug_log.h"
#include "platform/services/services.h"

namespace Architecture::Ads {

using Log = Extensions::DebugLog;

AdManager::AdManager()
    : _testMode(Core::ServiceSettings::Get().AdsTestMode), _androidID(Core::ServiceSettings::Get().AdsGameId) {}

void AdManager::Initialise() {
    _id = _androidID;
    auto& ads = Platform::Services::Ads();
    // The id is already set above, so Id() stops returning NO_ID even when the start is skipped
    // here.
    if (ads.IsInitialized() || !ads.IsSupported()) return;
    // The stored age and consent answers reach the service before it starts, on every start.
    AdsPrivacy::ApplyStoredChoices();
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns this object.
    ads.Initialize(_id, _testMode, shared_from_this());
}

void AdManager::OnInitializationComplete() { Log::Log("Ads initialisation complete."); }

void AdManager::OnInitializationFailed(Platform::AdsInitializationError error, const std::string& message) {
    Log::LogError(std::string("Ads Failed to initialise! ") + Platform::ToString(error) + " - " + message);
}

}  // namespace Architecture::Ads

/*
 * Holds one process-wide set of service implementations and hands out references to them. A getter
 * or setter goes through Filled, which builds the local defaults the first time it finds the set
 * empty, while CurrentClipboard, UseLocalDefaults and Reset work on the raw state. Setters replace
 * one entry at a time, and Reset empties the whole set so that the next access builds it again.
 * FakeServices::Install swaps in test doubles through the same setters. Nothing here takes a lock,
 * so calls from several threads need their own coordination.
 */
#include "platform/services/services.h"

#include "platform/core/static_resets.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/local_access_codes.h"
#include "platform/services/local_ads_service.h"
#include "platform/services/local_analytics_service.h"
#include "platform/services/local_authentication_service.h"
#include "platform/services/local_cloud_code_service.h"
#include "platform/services/local_cloud_save_service.h"
#include "platform/services/local_device_games_service.h"
#include "platform/services/local_gaming_services.h"
#include "platform/services/local_link_opener.h"
#include "platform/services/local_network_reachability.h"
#include "platform/services/local_notifications_service.h"
#include "platform/services/local_remote_settings_service.h"
#include "platform/services/local_review_service.h"
#include "platform/services/memory_clipboard.h"

namespace Platform {

namespace {

// The set owns its services jointly with whoever installed them: replacing an entry destroys the
// old service only if nobody else holds it.
struct Current {
    std::shared_ptr<IGamingServices> Gaming;
    std::shared_ptr<IAuthenticationService> Authentication;
    std::shared_ptr<IDeviceGamesService> DeviceGames;
    std::shared_ptr<ICloudSaveService> CloudSave;
    std::shared_ptr<ICloudCodeService> CloudCode;
    std::shared_ptr<IRemoteSettingsService> RemoteSettings;
    std::shared_ptr<IAnalyticsService> Analytics;
    std::shared_ptr<INetworkReachability> Network;
    std::shared_ptr<INotificationsService> Notifications;
    std::shared_ptr<IAdsService> Ads;
    std::shared_ptr<IReviewService> Review;
    std::shared_ptr<ILinkOpener> Links;
    std::shared_ptr<IClipboard> Clipboard;
    // False means the pointers above may be null and must not be dereferenced; UseLocalDefaults
    // sets it and Reset clears it by assigning a new Current.
    bool Filled = false;
};

Current& State() {
    static Current current;
    // The static initializer runs once, so the reset hook is registered a single time, on the
    // first access. The comma expression only turns the Register call into a value that can
    // initialize the bool.
    static const bool registered = (StaticResets::Register([] { Services::Reset(); }), true);
    (void)registered;
    return current;
}

// Gives the state with its pointers set. UseLocalDefaults must reach the state through State and
// not through this function, or the first access would recurse without end.
Current& Filled() {
    auto& state = State();
    if (!state.Filled) Services::UseLocalDefaults();
    return state;
}

}  // namespace

// The reference is valid only while the service stays alive: after a setter, UseLocalDefaults or
// Reset it may dangle. Fetch it again for each use instead of storing it.
IGamingServices& Services::GamingServices() { return *Filled().Gaming; }
IAuthenticationService& Services::Authentication() { return *Filled().Authentication; }
IDeviceGamesService& Services::DeviceGames() { return *Filled().DeviceGames; }
ICloudSaveService& Services::CloudSave() { return *Filled().CloudSave; }
ICloudCodeService& Services::CloudCode() { return *Filled().CloudCode; }
IRemoteSettingsService& Services::RemoteSettings() { return *Filled().RemoteSettings; }
IAnalyticsService& Services::Analytics() { return *Filled().Analytics; }
INetworkReachability& Services::Network() { return *Filled().Network; }
INotificationsService& Services::Notifications() { return *Filled().Notifications; }
IAdsService& Services::Ads() { return *Filled().Ads; }
IReviewService& Services::Review() { return *Filled().Review; }
ILinkOpener& Services::Links() { return *Filled().Links; }
IClipboard& Services::Clipboard() { return *Filled().Clipboard; }
// Reads State directly, so asking does not create the defaults; the result is null before the
// first fill and after a Reset.
const IClipboard* Services::CurrentClipboard() { return State().Clipboard.get(); }

// A null service puts back the local default of that kind.
void Services::SetGamingServices(std::shared_ptr<IGamingServices> service) {
    // Going through Filled matters even though the entry is overwritten at once. On an empty set,
    // writing to State alone would leave the flag false, and the next getter would run
    // UseLocalDefaults and replace the service just installed. The other setters rely on the same
    // order.
    Filled().Gaming = service ? std::move(service) : std::make_shared<LocalGamingServices>();
}
void Services::SetAuthentication(std::shared_ptr<IAuthenticationService> service) {
    Filled().Authentication = service ? std::move(service) : std::make_shared<LocalAuthenticationService>();
}
void Services::SetDeviceGames(std::shared_ptr<IDeviceGamesService> service) {
    Filled().DeviceGames = service ? std::move(service) : std::make_shared<LocalDeviceGamesService>();
}
void Services::SetCloudSave(std::shared_ptr<ICloudSaveService> service) {
    Filled().CloudSave = service ? std::move(service) : std::make_shared<LocalCloudSaveService>();
}
void Services::SetCloudCode(std::shared_ptr<ICloudCodeService> service) {
    Filled().CloudCode = service ? std::move(service) : std::make_shared<LocalCloudCodeService>();
}
void Services::SetRemoteSettings(std::shared_ptr<IRemoteSettingsService> service) {
    Filled().RemoteSettings = service ? std::move(service) : std::make_shared<LocalRemoteSettingsService>();
}
void Services::SetAnalytics(std::shared_ptr<IAnalyticsService> service) {
    Filled().Analytics = service ? std::move(service) : std::make_shared<LocalAnalyticsService>();
}
void Services::SetNetwork(std::shared_ptr<INetworkReachability> service) {
    Filled().Network = service ? std::move(service) : std::make_shared<LocalNetworkReachability>();
}

void Services::SetNotifications(std::shared_ptr<INotificationsService> service) {
    Filled().Notifications = service ? std::move(service) : std::make_shared<LocalNotificationsService>();
}

void Services::SetAds(std::shared_ptr<IAdsService> service) {
    Filled().Ads = service ? std::move(service) : std::make_shared<LocalAdsService>();
}
void Services::SetReview(std::shared_ptr<IReviewService> service) {
    Filled().Review = service ? std::move(service) : std::make_shared<LocalReviewService>();
}
void Services::SetLinks(std::shared_ptr<ILinkOpener> service) {
    Filled().Links = service ? std::move(service) : std::make_shared<LocalLinkOpener>();
}
void Services::SetClipboard(std::shared_ptr<IClipboard> service) {
    Filled().Clipboard = service ? std::move(service) : std::make_shared<MemoryClipboard>();
}

// Replaces the whole set, including services a caller installed earlier, whether or not it was
// filled before.
void Services::UseLocalDefaults() {
    auto& state = State();
    // One codes object goes to both the authentication and the device games service, so what one
    // of them changes in it the other sees.
    auto codes = std::make_shared<LocalAccessCodes>();
    state.Gaming = std::make_shared<LocalGamingServices>();
    state.Authentication = std::make_shared<LocalAuthenticationService>(codes);
    state.DeviceGames = std::make_shared<LocalDeviceGamesService>(codes);
    state.CloudSave = std::make_shared<LocalCloudSaveService>();
    state.CloudCode = std::make_shared<LocalCloudCodeService>();
    state.RemoteSettings = std::make_shared<LocalRemoteSettingsService>();
    state.Analytics = std::make_shared<LocalAnalyticsService>();
    state.Network = std::make_shared<LocalNetworkReachability>();
    state.Notifications = std::make_shared<LocalNotificationsService>();
    state.Ads = std::make_shared<LocalAdsService>();
    state.Review = std::make_shared<LocalReviewService>();
    state.Links = std::make_shared<LocalLinkOpener>();
    state.Clipboard = std::make_shared<MemoryClipboard>();
    // Set last: if a constructor above throws during a first fill, the flag stays false and the
    // next access builds the whole set again.
    state.Filled = true;
}

// Drops the services without making new ones. The hook registered in State survives, because only
// the contents of the static object are replaced.
void Services::Reset() { State() = Current{}; }

// The first setter fills an empty set, so the defaults exist before the fakes replace them. The
// clipboard is left as it was. The returned pointer shares ownership with the set, so a test can
// still inspect its fakes after a Reset has removed them from use.
std::shared_ptr<FakeServices> FakeServices::Install() {
    auto fakes = std::make_shared<FakeServices>();
    Services::SetGamingServices(fakes->Gaming);
    Services::SetAuthentication(fakes->Authentication);
    Services::SetDeviceGames(fakes->DeviceGames);
    Services::SetCloudSave(fakes->CloudSave);
    Services::SetCloudCode(fakes->CloudCode);
    Services::SetRemoteSettings(fakes->RemoteSettings);
    Services::SetAnalytics(fakes->Analytics);
    Services::SetNetwork(fakes->Network);
    Services::SetNotifications(fakes->Notifications);
    Services::SetAds(fakes->Ads);
    Services::SetReview(fakes->Review);
    Services::SetLinks(fakes->Links);
    return fakes;
}

}  // namespace Platform

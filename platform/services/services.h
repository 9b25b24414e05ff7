#pragma once

#include <memory>

#include "platform/services/ads_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/authentication_service.h"
#include "platform/services/clipboard.h"
#include "platform/services/cloud_code_service.h"
#include "platform/services/cloud_save_service.h"
#include "platform/services/device_games_service.h"
#include "platform/services/gaming_services.h"
#include "platform/services/link_opener.h"
#include "platform/services/network_reachability.h"
#include "platform/services/notifications_service.h"
#include "platform/services/remote_settings_service.h"
#include "platform/services/review_service.h"

namespace Platform {

// The current implementation of each service. The local defaults (working offline on this machine)
// are made on first use; the game and tests swap in others. Reset (also through StaticResets)
// goes back to fresh local defaults.
class Services {
public:
    static IGamingServices& GamingServices();
    static IAuthenticationService& Authentication();
    static IDeviceGamesService& DeviceGames();
    static ICloudSaveService& CloudSave();
    static ICloudCodeService& CloudCode();
    static IRemoteSettingsService& RemoteSettings();
    static IAnalyticsService& Analytics();
    static INetworkReachability& Network();
    static INotificationsService& Notifications();
    static IAdsService& Ads();
    static IReviewService& Review();
    static ILinkOpener& Links();
    static IClipboard& Clipboard();

    static void SetGamingServices(std::shared_ptr<IGamingServices> service);
    static void SetAuthentication(std::shared_ptr<IAuthenticationService> service);
    static void SetDeviceGames(std::shared_ptr<IDeviceGamesService> service);
    static void SetCloudSave(std::shared_ptr<ICloudSaveService> service);
    static void SetCloudCode(std::shared_ptr<ICloudCodeService> service);
    static void SetRemoteSettings(std::shared_ptr<IRemoteSettingsService> service);
    static void SetAnalytics(std::shared_ptr<IAnalyticsService> service);
    static void SetNetwork(std::shared_ptr<INetworkReachability> service);
    static void SetNotifications(std::shared_ptr<INotificationsService> service);
    static void SetAds(std::shared_ptr<IAdsService> service);
    static void SetReview(std::shared_ptr<IReviewService> service);
    static void SetLinks(std::shared_ptr<ILinkOpener> service);
    static void SetClipboard(std::shared_ptr<IClipboard> service);
    // The clipboard in use, to tell whether it is still the one a caller installed.
    static const IClipboard* CurrentClipboard();

    // Installs a fresh set of local defaults, sharing one account between sign-in and cloud calls.
    static void UseLocalDefaults();
    static void Reset();
};

}  // namespace Platform

/*
 * Gathers the fakes in one object, so a test can script replies and read recordings on the same
 * instances that Install registers. The fields keep the concrete fake types, because the scripts
 * and recorded calls are not part of the service interfaces. Each new set builds its own fakes, so
 * stored files, queued replies and recordings do not carry over from an earlier set.
 */
#pragma once

#include <memory>

#include "platform/services/fakes/fake_ads_service.h"
#include "platform/services/fakes/fake_analytics_service.h"
#include "platform/services/fakes/fake_authentication_service.h"
#include "platform/services/fakes/fake_cloud_code_service.h"
#include "platform/services/fakes/fake_cloud_save_service.h"
#include "platform/services/fakes/fake_device_games_service.h"
#include "platform/services/fakes/fake_gaming_services.h"
#include "platform/services/fakes/fake_link_opener.h"
#include "platform/services/fakes/fake_notifications_service.h"
#include "platform/services/fakes/fake_remote_settings_service.h"
#include "platform/services/fakes/fake_review_service.h"
#include "platform/services/local_network_reachability.h"

namespace Platform {

// One fake of every service, installed into Platform::Services together.
struct FakeServices {
    // Unless a test scripts otherwise, this initialisation and the anonymous sign-in succeed,
    // while access-code sign-in is refused, device sign-in is cancelled and reviews are
    // unavailable.
    std::shared_ptr<FakeGamingServices> Gaming = std::make_shared<FakeGamingServices>();
    std::shared_ptr<FakeAuthenticationService> Authentication = std::make_shared<FakeAuthenticationService>();
    std::shared_ptr<FakeDeviceGamesService> DeviceGames = std::make_shared<FakeDeviceGamesService>();
    std::shared_ptr<FakeCloudSaveService> CloudSave = std::make_shared<FakeCloudSaveService>();
    std::shared_ptr<FakeCloudCodeService> CloudCode = std::make_shared<FakeCloudCodeService>();
    std::shared_ptr<FakeRemoteSettingsService> RemoteSettings = std::make_shared<FakeRemoteSettingsService>();
    std::shared_ptr<FakeAnalyticsService> Analytics = std::make_shared<FakeAnalyticsService>();
    std::shared_ptr<FakeNotificationsService> Notifications = std::make_shared<FakeNotificationsService>();
    // Shared ownership matters for this one: it reaches itself through a weak pointer when
    // initialization completes, and the answer is dropped once the last owner lets go.
    std::shared_ptr<FakeAdsService> Ads = std::make_shared<FakeAdsService>();
    std::shared_ptr<FakeReviewService> Review = std::make_shared<FakeReviewService>();
    std::shared_ptr<FakeLinkOpener> Links = std::make_shared<FakeLinkOpener>();
    // Reachability is a plain setting, so its local form serves tests as well.
    std::shared_ptr<LocalNetworkReachability> Network = std::make_shared<LocalNetworkReachability>(true);

    // Makes a set and puts it into Platform::Services.
    static std::shared_ptr<FakeServices> Install();
};

}  // namespace Platform

#pragma once

#include <memory>
#include <string>

#include "platform/services/device_games_service.h"
#include "platform/services/local_access_codes.h"

namespace Platform {

// Stands in for the device's games service on a desktop: the manual sign-in succeeds and the
// access code it gives is one the local account accepts.
class LocalDeviceGamesService : public IDeviceGamesService {
public:
    explicit LocalDeviceGamesService(std::shared_ptr<LocalAccessCodes> codes = nullptr);

    void Activate() override { _activated = true; }
    bool IsActivated() const override { return _activated; }
    Task<DeviceSignInStatus> ManualSignIn() override;
    Task<std::string> RequestServerSideAccessCode(bool forceRefresh) override;
    // There are no achievements on a desktop: the report is logged and taken.
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> onDone) override;

private:
    std::shared_ptr<LocalAccessCodes> _codes;
    bool _activated = false;
    bool _signedIn = false;
    std::string _code;
};

}  // namespace Platform

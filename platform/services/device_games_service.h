#pragma once

#include <functional>
#include <string>

#include "platform/runtime/task.h"

namespace Platform {

enum class DeviceSignInStatus { Success, InternalError, Canceled };

const char* ToString(DeviceSignInStatus status);

// The device's own games service: a manual sign-in and a server-side access code that the
// gaming services accept for sign-in.
class IDeviceGamesService {
public:
    virtual ~IDeviceGamesService() = default;

    // Makes it the device's sign-in provider.
    virtual void Activate() = 0;
    virtual bool IsActivated() const = 0;
    virtual Task<DeviceSignInStatus> ManualSignIn() = 0;
    // A fresh code when `forceRefresh`; empty text when none can be given. Never log it.
    virtual Task<std::string> RequestServerSideAccessCode(bool forceRefresh) = 0;
    // Reports an achievement's progress (0 to 100); `onDone` hears whether the service took it.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> onDone) = 0;
};

}  // namespace Platform

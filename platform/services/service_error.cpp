/*
 * Maps service enums to fixed names by switching on the value. The results are string literals, so
 * a caller may keep the pointer for as long as it likes and must not free it.
 */
#include "platform/services/service_error.h"

#include "platform/services/device_games_service.h"
#include "platform/services/remote_settings_response.h"

namespace Platform {

const char* ToString(ServiceErrorKind kind) {
    switch (kind) {
        case ServiceErrorKind::Authentication: return "Authentication";
        case ServiceErrorKind::Request: return "Request";
        case ServiceErrorKind::Network: return "Network";
        case ServiceErrorKind::NotSignedIn: return "NotSignedIn";
        case ServiceErrorKind::NotInitialised: return "NotInitialised";
        case ServiceErrorKind::InvalidArgument: return "InvalidArgument";
        case ServiceErrorKind::NotFound: return "NotFound";
        case ServiceErrorKind::Internal: return "Internal";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer, so the
    // result is never null. Leaving out a default case lets a compiler warn when a new enumerator
    // has no name here.
    return "Unknown";
}

const char* ToString(DeviceSignInStatus status) {
    switch (status) {
        case DeviceSignInStatus::Success: return "Success";
        case DeviceSignInStatus::InternalError: return "InternalError";
        case DeviceSignInStatus::Canceled: return "Canceled";
    }
    return "Unknown";
}

const char* ToString(RemoteSettingsOrigin origin) {
    switch (origin) {
        case RemoteSettingsOrigin::Default: return "Default";
        case RemoteSettingsOrigin::Cached: return "Cached";
        case RemoteSettingsOrigin::Remote: return "Remote";
    }
    return "Unknown";
}

}  // namespace Platform

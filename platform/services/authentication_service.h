#pragma once

#include <string>

#include "platform/runtime/task.h"
#include "platform/services/service_error.h"
#include "platform/services/service_event.h"

namespace Platform {

// The player's account on the gaming services.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    // Both fail with a ServiceError: Authentication for a refused account or code, Request or
    // Network otherwise; a failure also raises SignInFailed.
    virtual Task<void> SignInAnonymously() = 0;
    virtual Task<void> SignInWithAccessCode(const std::string& accessCode) = 0;
    // Keeps the stored credentials (the next anonymous sign-in gives the same player).
    virtual void SignOut() = 0;

    virtual bool IsSignedIn() const = 0;
    // Empty when signed out.
    virtual std::string PlayerId() const = 0;

    virtual ServiceEvent<>& SignedIn() = 0;
    virtual ServiceEvent<>& SignedOut() = 0;
    virtual ServiceEvent<const ServiceError&>& SignInFailed() = 0;
};

}  // namespace Platform

#pragma once

#include <memory>
#include <string>

#include "platform/services/authentication_service.h"
#include "platform/services/local_access_codes.h"

namespace Platform {

// One local player: the id is made at the first sign-in and kept in "player_account.json" in the
// data folder. Needs network reachability, like the real service.
class LocalAuthenticationService : public IAuthenticationService {
public:
    static constexpr const char* ACCOUNT_FILE = "player_account.json";

    explicit LocalAuthenticationService(std::shared_ptr<LocalAccessCodes> codes = nullptr);
    ~LocalAuthenticationService() override { *_alive = false; }

    Task<void> SignInAnonymously() override;
    Task<void> SignInWithAccessCode(const std::string& accessCode) override;
    void SignOut() override;
    bool IsSignedIn() const override { return _signedIn; }
    std::string PlayerId() const override { return _signedIn ? _playerId : std::string(); }

    ServiceEvent<>& SignedIn() override { return _signedInEvent; }
    ServiceEvent<>& SignedOut() override { return _signedOutEvent; }
    ServiceEvent<const ServiceError&>& SignInFailed() override { return _signInFailedEvent; }

    // The stored id, made and written on first need; empty when it cannot be kept.
    static std::string LoadOrCreatePlayerId(std::string* error = nullptr);
    static std::string NewPlayerId();

private:
    Task<void> SignInAs(std::string playerId);
    Task<void> Refuse(const ServiceError& error);

    std::shared_ptr<LocalAccessCodes> _codes;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _signedIn = false;
    std::string _playerId;
    ServiceEvent<> _signedInEvent;
    ServiceEvent<> _signedOutEvent;
    ServiceEvent<const ServiceError&> _signInFailedEvent;
};

}  // namespace Platform

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/architecture/backend/cloud_service.h"
#include "game/architecture/backend/redeem.h"
#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/runtime/task.h"

namespace Platform {
class ServiceError;
}

namespace Architecture::Core {

// Starts the gaming services, signs the player in and calls the cloud functions.
class Backend {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.Backend";
    static constexpr const char* FETCH_REDEEM_FUNCTION = "FetchRedeem";
    static constexpr const char* GET_TIME_FUNCTION = "GetTime";

    // Never fails: a service that does not start is logged and the start-up goes on.
    static Platform::Task<void> Initialise();
    // The games service account, else an anonymous one; never fails, may leave the player signed out.
    static Platform::Task<void> LoginToCloud();
    static void Logout();
    // An anonymous sign-in that fails as the service does, or when it does not answer in time.
    static Platform::Task<void> SignInAnonymously();

    static void SignInComplete();
    static void SignedOut();
    static void SignInFailed(const Platform::ServiceError& error);

    static bool IsSignedIn();
    static std::string PlayerId();

    // A cloud function's JSON reply text; nothing for a null reply. Fails as the service does.
    static Platform::Task<std::optional<std::string>> CallFunction(const std::string& name,
                                                                   const Platform::Json& arguments);
    // "FetchRedeem" with the code upper-cased; nothing when the code is not valid. Throws when the
    // reply cannot be read.
    static Platform::Task<std::optional<Redeem>> FetchRedeem(const std::string& redeemCode);
    // "GetTime": the server's current time.
    static Platform::Task<Platform::UtcTime> GetServerTime();
    // Reads a "GetTime" reply ({"time": Unix milliseconds}); throws on anything else.
    static Platform::UtcTime ReadTimeReply(const std::string& text);

    static void ResetForTests();

private:
    static inline std::unique_ptr<CloudService> _currentService;
};

}  // namespace Architecture::Core

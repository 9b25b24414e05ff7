#include "game/architecture/backend/play_games_service.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "game/common/helper.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace Architecture::Core {

namespace {

void LogError(const std::string& text) { Platform::Log::Write(Platform::LogLevel::Error, text); }

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

Platform::Task<void> PlayGamesService::Initialise() {
    co_await Platform::Services::GamingServices().Initialise(ENVIRONMENT_NAME);
    Platform::Services::DeviceGames().Activate();
}

Platform::Task<bool> PlayGamesService::Login() {
    std::string failure;
    try {
        auto& device = Platform::Services::DeviceGames();
        const Platform::DeviceSignInStatus status = co_await device.ManualSignIn();
        if (status != Platform::DeviceSignInStatus::Success) {
            Platform::Log::Write(Platform::LogLevel::Info,
                                 std::string("Games service sign-in ended: ") + Platform::ToString(status));
            co_return false;
        }
        _token = co_await device.RequestServerSideAccessCode(true);
        if (IsBlank(_token)) {
            LogError("The games service token could not be retrieved.");
            co_return false;
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        LogError(failure);
        co_return false;
    }

    try {
        co_await Platform::Services::Authentication().SignInWithAccessCode(_token);
        co_return true;
    } catch (const Platform::ServiceError& e) {
        // A refused code tells the player which side refused it.
        const bool authentication = e.Kind() == Platform::ServiceErrorKind::Authentication;
        Helper::ShowErrorCode("", authentication ? AUTHENTICATION_ERROR_CODE : REQUEST_ERROR_CODE,
                              std::to_string(e.Code()));
        failure = e.what();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    LogError(failure.empty() ? std::string("Signing in with the games service failed.") : failure);
    co_return false;
}

}  // namespace Architecture::Core

/*
 * Signs the player in through two services in turn: the device's games service supplies an access
 * code, and the authentication service signs in with that code. Each Login call has its own shared
 * Attempt record, through which AbandonLogin or a later Login can mark it while it waits on the
 * device. A refused status, a blank code or a caught exception ends in false, so the caller can go
 * on to another way of signing in.
 */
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

// An empty text is blank too, since all_of holds for an empty range. The unsigned char parameter
// matters: std::isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A step's error text; some services fail with none.
std::string FailureText(const std::exception& e, const char* fallback) {
    const std::string text = e.what();
    return IsBlank(text) ? std::string(fallback) : text;
}

}  // namespace

Platform::Task<void> PlayGamesService::Initialise() {
    co_await Platform::Services::GamingServices().Initialise(ENVIRONMENT_NAME);
    Platform::Services::DeviceGames().Activate();
}

void PlayGamesService::AbandonLogin() {
    // Before the first Login there is no record to mark. Marking cancels no wait; Login tests the
    // flag when it resumes from a device call.
    if (_attempt) _attempt->Abandoned = true;
}

// Reads no member after its first wait: the service may be replaced while an answer is late.
Platform::Task<bool> PlayGamesService::Login() {
    AbandonLogin();
    // The local pointer keeps the record alive for this task, even when _attempt moves on to a
    // newer sign-in or the service is destroyed.
    const auto attempt = std::make_shared<Attempt>();
    _attempt = attempt;

    std::string token;
    bool failed = false;
    std::string failure;
    try {
        auto& device = Platform::Services::DeviceGames();
        const Platform::DeviceSignInStatus status = co_await device.ManualSignIn();
        if (attempt->Abandoned) co_return false;
        if (status != Platform::DeviceSignInStatus::Success) {
            Platform::Log::Write(Platform::LogLevel::Info,
                                 std::string("Games service sign-in ended: ") + Platform::ToString(status));
            co_return false;
        }
        // The access code is a credential: kept only here, never logged or written anywhere.
        token = co_await device.RequestServerSideAccessCode(true);
        if (attempt->Abandoned) co_return false;
        if (IsBlank(token)) {
            LogError("The games service token could not be retrieved.");
            co_return false;
        }
    } catch (const std::exception& e) {
        failed = true;
        failure = FailureText(e, "The games service sign-in failed.");
    }
    if (failed) {
        LogError(failure);
        co_return false;
    }

    try {
        co_await Platform::Services::Authentication().SignInWithAccessCode(token);
        co_return true;
    } catch (const Platform::ServiceError& e) {
        // A refused code tells the player which side refused it.
        const bool authentication = e.Kind() == Platform::ServiceErrorKind::Authentication;
        // This handler must stay ahead of the std::exception one, which would otherwise take
        // service errors too and show the player no code.
        Helper::ShowErrorCode("", authentication ? AUTHENTICATION_ERROR_CODE : REQUEST_ERROR_CODE,
                              std::to_string(e.Code()));
        failure = FailureText(e, "Signing in with the games service failed.");
    } catch (const std::exception& e) {
        failure = FailureText(e, "Signing in with the games service failed.");
    }
    LogError(failure);
    co_return false;
}

}  // namespace Architecture::Core

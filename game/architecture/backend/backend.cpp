/*
 * Gives the game one static entry to sign-in and server functions. Initialise creates the games
 * service, connects the clock to the server time and listens to the authentication events.
 * LoginToCloud tries that service first and falls back to an anonymous account. Whether the player
 * is signed in is always asked of the authentication service and not stored here. Server functions
 * all go through CallFunction, and their callers turn the replies into values or exceptions.
 */
#include "platform/core/error_text.h"

#include "game/architecture/backend/backend.h"
#include "platform/core/json_input.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "game/architecture/backend/play_games_service.h"
#include "game/common/task_timeout.h"
#include "game/common/time_manager.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/services/services.h"

namespace Architecture::Core {

namespace {

// A static inside a function is built on first use, so it does not depend on the order in which
// the files' globals are initialised.
std::vector<Platform::Subscription>& Subscriptions() {
    static std::vector<Platform::Subscription> subscriptions;
    return subscriptions;
}

// The comma expression registers the reset during static initialisation and yields true, which
// gives the call a constant to initialise.
const bool RESET_REGISTERED = (Platform::StaticResets::Register([] { Backend::ResetForTests(); }), true);

void Info(const std::string& text) { Platform::Log::Write(Platform::LogLevel::Info, text); }
void Error(const std::string& text) { Platform::Log::Write(Platform::LogLevel::Error, text); }

using Platform::ErrorText;

// The clock's server-time query reads the "GetTime" reply as JSON.
Platform::Task<Platform::Json> CallForJson(std::string name) {
    // The name is a by-value parameter because a coroutine keeps only a reference to a reference
    // parameter, and the caller's string may be gone after this wait. It is still needed for the
    // error text below.
    const std::optional<std::string> reply = co_await Backend::CallFunction(name, Platform::Json::object());
    if (!reply) throw std::runtime_error(name + " replied nothing");
    co_return Platform::JsonInput::ParseOrThrow(*reply);
}

}  // namespace

void Backend::ResetForTests() {
    (void)RESET_REGISTERED;
    Subscriptions().clear();
    _currentService.reset();
}

Platform::Task<void> Backend::Initialise() {
    // A login still pending on the old service is abandoned before the object is replaced, so it
    // cannot act beside the new one.
    if (_currentService) _currentService->AbandonLogin();
    _currentService = std::make_unique<PlayGamesService>();
    std::exception_ptr failure;
    try {
        auto start = TaskTimeout::Within(_currentService->Initialise(), TaskTimeout::SERVICE_SECONDS);
        // False means the time limit passed. Throwing here sends a silent service and a failing
        // one down the same path.
        if (!co_await start) throw std::runtime_error("the services did not answer");
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure is only logged. The clock and the event handlers are still connected, since an
    // anonymous sign-in remains possible.
    if (failure) Error(fmt::format("The gaming services could not start: {0}", ErrorText(failure)));

    // The clock asks the server time through these services and only when signed in.
    TimeManager::SetServerTimeSource([](const std::string& name) { return CallForJson(name); });
    TimeManager::SetSignedInCheck([] { return IsSignedIn(); });

    auto& authentication = Platform::Services::Authentication();
    // Initialise can run again, so the old handles are dropped first and the list holds one set of
    // three.
    Subscriptions().clear();
    Subscriptions().push_back(authentication.SignedIn().Subscribe([] { SignInComplete(); }));
    Subscriptions().push_back(authentication.SignedOut().Subscribe([] { SignedOut(); }));
    Subscriptions().push_back(
        authentication.SignInFailed().Subscribe([](const Platform::ServiceError& e) { SignInFailed(e); }));
}

Platform::Task<void> Backend::LoginToCloud() {
    // A login also works before Initialise, but then the event handlers and the clock's source are
    // not connected yet.
    if (!_currentService) _currentService = std::make_unique<PlayGamesService>();
    std::exception_ptr failure;
    try {
        // The result is not used; a sign-in that does not answer counts as failed.
        auto login = TaskTimeout::Within(_currentService->Login(), TaskTimeout::SERVICE_SECONDS);
        if (!co_await login) {
            // The fallback below decides the account; a late answer must not switch it mid-run.
            if (_currentService) _currentService->AbandonLogin();
            throw std::runtime_error("the games service sign-in did not answer");
        }
    } catch (...) {
        // The exception is kept for later because C++ does not allow co_await inside a handler,
        // and the fallback has to wait for a second sign-in.
        failure = std::current_exception();
    }
    if (failure) Error(ErrorText(failure));

    auto& authentication = Platform::Services::Authentication();
    // The account's state decides, not the login's result: a login that ends without an error but
    // leaves nobody signed in goes on to the fallback too.
    if (authentication.IsSignedIn()) co_return;

    Info("Sign in failed, signing in anonymously.");
    // Cleared so that the first failure is not logged a second time after a successful fallback.
    failure = nullptr;
    try {
        auto signIn = TaskTimeout::Within(authentication.SignInAnonymously(), TaskTimeout::SERVICE_SECONDS);
        if (!co_await signIn) throw std::runtime_error("the anonymous sign-in did not answer");
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Error(ErrorText(failure));
    // Both failures end in the log and none is thrown, so a caller must check IsSignedIn
    // afterwards, as AccountReset::Run does.
    Info(fmt::format("Sign in Result : {0}", authentication.IsSignedIn() ? "True" : "False"));
}

// Unlike LoginToCloud, this passes failures on: a sign-in error or a missing answer reaches the
// caller as an exception.
Platform::Task<void> Backend::SignInAnonymously() {
    auto signIn =
        TaskTimeout::Within(Platform::Services::Authentication().SignInAnonymously(), TaskTimeout::SERVICE_SECONDS);
    const bool answered = co_await signIn;
    if (!answered) throw std::runtime_error("the anonymous sign-in did not answer");
}

void Backend::Logout() {
    // With no games service created yet, the sign-out goes straight to the authentication service.
    if (_currentService) _currentService->Logout();
    else Platform::Services::Authentication().SignOut();
}

void Backend::SignInComplete() { Info("Player signed in with id: " + Platform::Services::Authentication().PlayerId()); }

void Backend::SignedOut() { Info("Player Signed Out!"); }

void Backend::SignInFailed(const Platform::ServiceError& error) {
    Error(fmt::format("{0} | {1}", error.Code(), error.what()));
}

bool Backend::IsSignedIn() { return Platform::Services::Authentication().IsSignedIn(); }

std::string Backend::PlayerId() { return Platform::Services::Authentication().PlayerId(); }

// No time limit is added here, in contrast to the sign-ins; a caller that needs one has to wrap
// the task.
Platform::Task<std::optional<std::string>> Backend::CallFunction(const std::string& name,
                                                                 const Platform::Json& arguments) {
    return Platform::Services::CloudCode().CallFunction(name, arguments);
}

Platform::Task<std::optional<Redeem>> Backend::FetchRedeem(const std::string& redeemCode) {
    std::string upper = redeemCode;
    // Codes are sent in upper case, so "abc12" goes out as "ABC12". The unsigned char matters
    // because std::toupper is undefined for negative values other than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Built by the JSON writer, so a typed code cannot change the argument's shape.
    Platform::Json arguments = Platform::Json::object();
    arguments["redeemCode"] = upper;
    const std::optional<std::string> reply = co_await CallFunction(FETCH_REDEEM_FUNCTION, arguments);
    // No reply means the code is not valid; a reply that cannot be read is a fault of the server.
    if (!reply) co_return std::nullopt;
    std::optional<Redeem> redeem = Redeem::FromJson(*reply);
    if (!redeem) throw std::runtime_error("the redeem reply cannot be read");
    co_return redeem;
}

Platform::UtcTime Backend::ReadTimeReply(const std::string& text) {
    const Platform::Json reply = Platform::JsonInput::ParseOrThrow(text);
    // Only a JSON integer passes: {"time": 1000} gives one second after the start of 1970, while
    // 1000.5 and "1000" in quotes are refused.
    if (!reply.is_object() || !reply.contains("time") || !reply["time"].is_number_integer())
        throw std::runtime_error("the time reply has no whole \"time\" member");
    return Platform::Clock::FromUnixMilliseconds(reply["time"].get<std::int64_t>());
}

Platform::Task<Platform::UtcTime> Backend::GetServerTime() {
    const std::optional<std::string> reply = co_await CallFunction(GET_TIME_FUNCTION, Platform::Json::object());
    // A missing reply is an error here, whereas FetchRedeem treats it as a normal answer.
    if (!reply) throw std::runtime_error("the time reply is empty");
    co_return ReadTimeReply(*reply);
}

}  // namespace Architecture::Core

/*
 * Answers the time from the device clock or, when the network, the sign-in and a configured source
 * allow it, from a cloud function. All state is static and shared by the whole process, so the
 * getters and setters first make sure that a reset hook is registered. The getters also stamp the
 * first-use time, which stands in until a server reply replaces it.
 */
#include "game/common/time_manager.h"

#include "platform/core/static_resets.h"
#include "platform/services/network_reachability.h"
#include "platform/services/services.h"

namespace Architecture::Core {

void to_json(Platform::Json& j, const TimeManager::TimeResponse& response) { j = {{"time", response.time}}; }

void from_json(const Platform::Json& j, TimeManager::TimeResponse& response) { j.at("time").get_to(response.time); }

void TimeManager::RegisterReset() {
    // The function-local static lets the registration run once per process, however many entry
    // points come through here.
    static const bool registered = (Platform::StaticResets::Register([] { ResetForTests(); }), true);
    (void)registered;
}

void TimeManager::EnsureFirstUse() {
    RegisterReset();
    if (!_lastValidatedServerTime) _lastValidatedServerTime = Platform::Clock::UtcNow();
}

Platform::UtcTime TimeManager::LocalTime() {
    EnsureFirstUse();
    return Platform::Clock::UtcNow();
}

Platform::UtcTime TimeManager::LastValidatedServerTime() {
    EnsureFirstUse();
    return *_lastValidatedServerTime;
}

Platform::Task<Platform::TaskCompletionSource<Platform::UtcTime>> TimeManager::GetServerTime() {
    EnsureFirstUse();
    Platform::TaskCompletionSource<Platform::UtcTime> source;
    // Without a check of its own the clock asks the device whether the network is there.
    const bool reachable = _isReachable ? _isReachable() : Platform::Services::Network().IsReachable();
    // A missing sign-in check counts as signed out, whereas a missing reachability check falls
    // back to the device.
    const bool signedIn = _isSignedIn && _isSignedIn();
    if (!reachable || !signedIn || !_serverTimeSource) {
        // The device time is only handed back; the stored validated time stays as it was.
        source.SetResult(Platform::Clock::UtcNow());
        co_return source;
    }
    const Platform::Json reply = co_await _serverTimeSource(GET_TIME_FUNCTION);
    // A reply without "time" throws here, before the result or the stored time is set.
    const Platform::UtcTime serverTime = reply.get<TimeResponse>().DateTime();
    source.SetResult(serverTime);
    _lastValidatedServerTime = serverTime;
    co_return source;
}

void TimeManager::SetServerTimeSource(CloudFunctionCall source) {
    RegisterReset();
    _serverTimeSource = std::move(source);
}

void TimeManager::SetReachabilityCheck(Check isReachable) {
    RegisterReset();
    _isReachable = std::move(isReachable);
}

void TimeManager::SetSignedInCheck(Check isSignedIn) {
    RegisterReset();
    _isSignedIn = std::move(isSignedIn);
}

void TimeManager::ResetForTests() {
    // With the value emptied, the next getter stamps a new first-use time.
    _lastValidatedServerTime.reset();
    _serverTimeSource = nullptr;
    _isReachable = nullptr;
    _isSignedIn = nullptr;
}

}  // namespace Architecture::Core

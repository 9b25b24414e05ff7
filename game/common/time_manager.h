#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/runtime/task.h"

namespace Architecture::Core {

// What time it is: the device's UTC clock, and a time meant to be confirmed by the server.
class TimeManager {
public:
    // Reply of the cloud function "GetTime".
    struct TimeResponse {
        // Server time in Unix milliseconds.
        std::int64_t time = 0;
        Platform::UtcTime DateTime() const { return Platform::Clock::FromUnixMilliseconds(time); }
    };

    static constexpr const char* GET_TIME_FUNCTION = "GetTime";

    // Calls a cloud function by name with no arguments and answers its JSON reply.
    using CloudFunctionCall = std::function<Platform::Task<Platform::Json>(const std::string& functionName)>;
    using Check = std::function<bool()>;

    // The device clock's current time in UTC (not local time despite the name).
    static Platform::UtcTime LocalTime();
    // The UTC time of the holder's first use in the process, replaced only by a successful GetServerTime.
    static Platform::UtcTime LastValidatedServerTime();
    // Offline or signed out: the device time. Otherwise the server's time, which is also stored. An error
    // of the cloud call ends the awaitable with it and changes nothing.
    static Platform::Task<Platform::TaskCompletionSource<Platform::UtcTime>> GetServerTime();

    // The cloud function service and the reachability and sign-in tests. No source or sign-in test
    // means the device time is used; no reachability test asks the device's network reachability.
    static void SetServerTimeSource(CloudFunctionCall source);
    static void SetReachabilityCheck(Check isReachable);
    static void SetSignedInCheck(Check isSignedIn);

    static void ResetForTests();

    // A timer never lies further ahead than one interval from the device clock: one set while the
    // clock was ahead would otherwise hold for as long as the clock was ahead.
    static Platform::UtcTime WithinOneInterval(Platform::UtcTime timer, Platform::Milliseconds interval) {
        const auto latest = LocalTime() + interval;
        return timer < latest ? timer : latest;
    }
    // A timer further ahead of `now` than any this game sets (`longest`) was set while the clock was
    // ahead: it comes back one of its own intervals from `now`.
    static Platform::UtcTime WithinOneInterval(Platform::UtcTime timer, Platform::UtcTime now,
                                               Platform::Milliseconds interval, Platform::Milliseconds longest) {
        return timer > now + longest ? now + interval : timer;
    }

private:
    static void RegisterReset();
    static void EnsureFirstUse();

    static inline std::optional<Platform::UtcTime> _lastValidatedServerTime;
    static inline CloudFunctionCall _serverTimeSource;
    static inline Check _isReachable;
    static inline Check _isSignedIn;
};

void to_json(Platform::Json& j, const TimeManager::TimeResponse& response);
void from_json(const Platform::Json& j, TimeManager::TimeResponse& response);

}  // namespace Architecture::Core

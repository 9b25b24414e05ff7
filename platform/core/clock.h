#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

// An instant in UTC, to the millisecond.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using Milliseconds = std::chrono::milliseconds;

// Broken-down local wall-clock time.
struct LocalDateTime {
    int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

// The injectable clock: UTC now, and local time through a settable offset from UTC.
class Clock {
public:
    using Source = std::function<UtcTime()>;

    static UtcTime UtcNow();
    static LocalDateTime LocalNow();
    static LocalDateTime ToLocal(UtcTime utc);
    static std::chrono::minutes LocalOffset();

    static void SetSource(Source source);
    static void SetLocalOffset(std::chrono::minutes offset);
    static void Reset();

    static std::int64_t ToUnixMilliseconds(UtcTime time);
    static UtcTime FromUnixMilliseconds(std::int64_t ms);
    static std::string ToIso8601(UtcTime time);
    // Parses "YYYY-MM-DDTHH:MM:SS[.mmm]Z"; false on anything else.
    static bool TryParseIso8601(const std::string& text, UtcTime& out);
};

// A clock that only moves when told to; install it with Clock::SetSource.
class ManualClock {
public:
    explicit ManualClock(UtcTime start) : _now(start) {}
    UtcTime Now() const { return _now; }
    void Set(UtcTime t) { _now = t; }
    void Advance(Milliseconds d) { _now += d; }
    void Install() {
        Clock::SetSource([this] { return _now; });
    }

private:
    UtcTime _now;
};

UtcTime MakeUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace Platform

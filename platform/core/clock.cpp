/*
 * Supplies the current time and converts instants to local fields, Unix milliseconds and ISO 8601
 * text. Two function-local statics, a time source and an offset override, decide what now and
 * local mean; while they are empty the system's clock and time zone are used. The conversions
 * split an instant into whole days and a time of day, and the parser walks one pointer through the
 * text with small helpers that stop at the first mismatch.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

namespace Platform {

namespace {

Clock::Source& CurrentSource() {
    static Clock::Source source;
    return source;
}

std::optional<std::chrono::minutes>& OffsetOverride() {
    static std::optional<std::chrono::minutes> offset;
    return offset;
}

// The system zone's offset at the present moment, positive east of UTC: 19800 seconds give 330
// minutes.
std::chrono::minutes SystemOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

}  // namespace

UtcTime Clock::UtcNow() {
    // An empty source tests false, so both a fresh start and Reset lead to the system clock.
    if (CurrentSource()) return CurrentSource()();
    return std::chrono::time_point_cast<Milliseconds>(std::chrono::system_clock::now());
}

// An override of 0 minutes still counts as set, because the optional is tested and not its value.
std::chrono::minutes Clock::LocalOffset() { return OffsetOverride() ? *OffsetOverride() : SystemOffset(); }

LocalDateTime Clock::ToLocal(UtcTime utc) {
    const auto shifted = utc + LocalOffset();
    // Floor rounds down before 1970 too, so the time of day is never negative: one millisecond
    // before the epoch is 23:59:59 on 1969-12-31, not a negative time on 1970-01-01. With an
    // offset of 120, 23:30 UTC becomes 01:30 on the next day.
    const auto days = std::chrono::floor<std::chrono::days>(shifted);
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss hms{std::chrono::floor<std::chrono::seconds>(shifted - days)};
    LocalDateTime out;
    out.Year = static_cast<int>(ymd.year());
    out.Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.Hour = static_cast<int>(hms.hours().count());
    out.Minute = static_cast<int>(hms.minutes().count());
    out.Second = static_cast<int>(hms.seconds().count());
    return out;
}

LocalDateTime Clock::LocalNow() { return ToLocal(UtcNow()); }

// ManualClock installs a lambda that holds its own address, so that object must stay alive and in
// place until the source is replaced or Reset.
void Clock::SetSource(Source source) { CurrentSource() = std::move(source); }

void Clock::SetLocalOffset(std::chrono::minutes offset) { OffsetOverride() = offset; }

void Clock::Reset() {
    CurrentSource() = nullptr;
    OffsetOverride().reset();
}

std::int64_t Clock::ToUnixMilliseconds(UtcTime time) { return time.time_since_epoch().count(); }

UtcTime Clock::FromUnixMilliseconds(std::int64_t ms) { return UtcTime{Milliseconds{ms}}; }

namespace {

// The range the text form holds: four-digit years.
constexpr UtcTime EARLIEST_TEXT_TIME = std::chrono::sys_days{std::chrono::year{0} / 1 / 1};
// The last millisecond that still prints with a four-digit year; the clamp in ToIso8601 includes
// it.
constexpr UtcTime LATEST_TEXT_TIME = std::chrono::sys_days{std::chrono::year{9999} / 12 / 31} + std::chrono::hours{23} +
                                     std::chrono::minutes{59} + std::chrono::seconds{59} + Milliseconds{999};

// Reads exactly `count` digits at `text`; false on anything else.
bool ReadDigits(const char*& text, int count, int& out) {
    // The caller's pointer moves along with the digits. The NUL that ends the text is not a digit,
    // so a short text fails here before anything past its end is read.
    out = 0;
    for (int i = 0; i < count; ++i, ++text) {
        if (*text < '0' || *text > '9') return false;
        out = out * 10 + (*text - '0');
    }
    return true;
}

// Steps over the character only when it matches.
bool Expect(const char*& text, char c) {
    if (*text != c) return false;
    ++text;
    return true;
}

}  // namespace

std::string Clock::ToIso8601(UtcTime time) {
    // Times beyond the four-digit years are written at the nearest end, so the text always reads back.
    time = std::clamp(time, EARLIEST_TEXT_TIME, LATEST_TEXT_TIME);
    const auto days = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss hms{time - days};
    // The clamped year keeps the text at 24 characters, so it fits with room to spare.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()), static_cast<int>(hms.subseconds().count()));
    return buffer;
}

bool Clock::TryParseIso8601(const std::string& text, UtcTime& out) {
    // "YYYY-MM-DDTHH:MM:SS[.fraction]Z", digits only: no signs, spaces or leap seconds.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    const char* at = text.c_str();
    if (!ReadDigits(at, 4, y) || !Expect(at, '-') || !ReadDigits(at, 2, mo) || !Expect(at, '-') ||
        !ReadDigits(at, 2, d) || !Expect(at, 'T') || !ReadDigits(at, 2, h) || !Expect(at, ':') ||
        !ReadDigits(at, 2, mi) || !Expect(at, ':') || !ReadDigits(at, 2, s))
        return false;
    if (*at == '.') {
        int digits = 0;
        ++at;
        while (*at >= '0' && *at <= '9') {
            // Digits after the third are read but dropped, so .123987 gives 123 and is not
            // rounded.
            if (digits < 3) ms = ms * 10 + (*at - '0');
            ++digits;
            ++at;
        }
        if (digits == 0) return false;
        // Scales short fractions to milliseconds: .5 is read as 5, then multiplied twice to 500.
        for (int i = digits; i < 3; ++i) ms *= 10;
    }
    // Comparing with the real end of the string rejects trailing text, even behind an embedded
    // NUL.
    if (!Expect(at, 'Z') || at != text.c_str() + text.size()) return false;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    // The calendar check refuses dates such as 30 February, which the digit checks let through.
    // Nothing has been written to the result yet, so a failed parse leaves the caller's value
    // alone.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return false;
    out = std::chrono::sys_days{ymd} + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s} +
          Milliseconds{ms};
    return true;
}

UtcTime MakeUtc(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // Nothing is validated here. The time parts are added as durations, so hour 24 lands on
    // midnight of the next day; the month has to be 1 to 12.
    return std::chrono::sys_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{second};
}

}  // namespace Platform

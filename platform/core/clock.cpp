#include "platform/core/clock.h"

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

std::chrono::minutes SystemOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

}  // namespace

UtcTime Clock::UtcNow() {
    if (CurrentSource()) return CurrentSource()();
    return std::chrono::time_point_cast<Milliseconds>(std::chrono::system_clock::now());
}

std::chrono::minutes Clock::LocalOffset() {
    return OffsetOverride() ? *OffsetOverride() : SystemOffset();
}

LocalDateTime Clock::ToLocal(UtcTime utc) {
    const auto shifted = utc + LocalOffset();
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

void Clock::SetSource(Source source) { CurrentSource() = std::move(source); }

void Clock::SetLocalOffset(std::chrono::minutes offset) { OffsetOverride() = offset; }

void Clock::Reset() {
    CurrentSource() = nullptr;
    OffsetOverride().reset();
}

std::int64_t Clock::ToUnixMilliseconds(UtcTime time) { return time.time_since_epoch().count(); }

UtcTime Clock::FromUnixMilliseconds(std::int64_t ms) { return UtcTime{Milliseconds{ms}}; }

std::string Clock::ToIso8601(UtcTime time) {
    const auto days = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss hms{time - days};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()), static_cast<int>(hms.subseconds().count()));
    return buffer;
}

bool Clock::TryParseIso8601(const std::string& text, UtcTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    char tail = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6)
        return false;
    const char* rest = text.c_str() + consumed;
    if (*rest == '.') {
        int digits = 0;
        ++rest;
        while (*rest >= '0' && *rest <= '9') {
            if (digits < 3) ms = ms * 10 + (*rest - '0');
            ++digits;
            ++rest;
        }
        if (digits == 0) return false;
        for (int i = digits; i < 3; ++i) ms *= 10;
    }
    tail = *rest;
    if (tail != 'Z' || rest[1] != '\0') return false;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 60) return false;
    out = std::chrono::sys_days{ymd} + std::chrono::hours{h} + std::chrono::minutes{mi} +
          std::chrono::seconds{s} + Milliseconds{ms};
    return true;
}

UtcTime MakeUtc(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    return std::chrono::sys_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{second};
}

}  // namespace Platform

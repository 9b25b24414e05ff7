#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Architecture::Extensions {

// Text forms of amounts, durations and names shown on screen.
class StringExtensions {
public:
    // First character upper case, the rest lower case (ASCII letters only, so UTF-8 names stay intact).
    static std::string FirstCharToUpper(std::string_view input);
    // The short amount format: "9,999", "12.35k", "2.5M".
    static std::string ToKiloFormatString(std::int64_t num);
    // The first and last amount around `num` that share its short format: a counter whose total
    // moves within them shows the same text.
    static std::pair<std::int64_t, std::int64_t> KiloFormatSpan(std::int64_t num);
    // Whole days of the span over 365.25, no decimals: an age in years.
    static std::string ToReadableAgeString(std::chrono::milliseconds span);
    // "1 day, 5 minutes"; "0 seconds" for an empty span.
    static std::string ToReadableString(std::chrono::milliseconds span);

    // `value` with at most `maxDecimals` decimals, the last one rounded half away from zero,
    // trailing zeros dropped; no group separators.
    static std::string FormatDecimals(double value, int maxDecimals);
    // A whole number with "," between groups of three digits.
    static std::string FormatGrouped(std::int64_t value);

    static constexpr char DECIMAL_POINT = '.';
    static constexpr char GROUP_SEPARATOR = ',';
};

}  // namespace Architecture::Extensions

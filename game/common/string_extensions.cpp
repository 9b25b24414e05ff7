/*
 * Builds on-screen text without using the locale. FormatDecimals rounds on decimal digits and
 * serves both the short amount format and the age text. KiloFormatSpan repeats the tiers and
 * rounding of ToKiloFormatString in integer arithmetic, so a change to either one must be made in
 * both.
 */
#include "game/common/string_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Architecture::Extensions {

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Adds one to a string of decimal digits; returns true when the carry runs out of the front.
bool IncrementDigits(std::string& digits) {
    // Works from the last digit: "199" becomes "200" and returns false, while "99" becomes "00"
    // and returns true, leaving the caller to put a 1 in front.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '9') {
            *it = '0';
            continue;
        }
        ++*it;
        return false;
    }
    return true;
}

std::string UnitText(long long value, const char* unit) {
    return fmt::format("{0} {1}{2}", value, unit, value == 1 ? "" : "s");
}

}  // namespace

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
    if (input.empty()) return {};
    std::string out;
    out.reserve(input.size());
    out.push_back(AsciiUpper(input.front()));
    for (std::size_t i = 1; i < input.size(); ++i) out.push_back(AsciiLower(input[i]));
    return out;
}

std::string StringExtensions::FormatDecimals(double value, int maxDecimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // The shortest text that reads back as the value: decimal rounding then works on the digits the
    // reader sees (10.125 rounds to 10.13), not on the binary neighbour.
    char buffer[400];
    // The sign is dropped here and restored at the end. Fixed notation of a double needs at most
    // some 330 characters, for the tiniest values, so the buffer is large enough.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    // The first dropped digit alone decides the rounding, as the text holds exact decimal digits.
    if (static_cast<int>(fraction.size()) > maxDecimals) {
        const bool roundUp = fraction[static_cast<std::size_t>(maxDecimals)] >= '5';
        fraction.resize(static_cast<std::size_t>(maxDecimals));
        if (roundUp) {
            // Whole part and fraction are joined so a carry can cross the point. 9.996 with two
            // decimals gives "999", which turns into "000" plus a carry, then "1000", split again
            // into "10" and "00".
            std::string digits = whole + fraction;
            if (IncrementDigits(digits)) digits.insert(digits.begin(), '1');
            whole = digits.substr(0, digits.size() - fraction.size());
            fraction = digits.substr(digits.size() - fraction.size());
        }
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    // Keeps a value that rounds to zero from showing a minus: -0.004 with two decimals gives "0".
    const bool isZero = whole.find_first_not_of('0') == std::string::npos && fraction.empty();
    std::string out = (value < 0 && !isZero) ? "-" : "";
    out += whole;
    if (!fraction.empty()) {
        out.push_back(DECIMAL_POINT);
        out += fraction;
    }
    return out;
}

std::string StringExtensions::FormatGrouped(std::int64_t value) {
    // Via unsigned so the lowest value has a magnitude too.
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come, so 1234567 gets separators before the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(GROUP_SEPARATOR);
        out.push_back(digits[i]);
    }
    return out;
}

// Tiers are tested from the largest down. 12345 gives 12.345 and so "12.35k"; negative amounts
// match no tier and are written in full.
std::string StringExtensions::ToKiloFormatString(std::int64_t num) {
    const double value = static_cast<double>(num);
    if (num >= 100000000) return FormatDecimals(value / 1000000.0, 1) + "M";
    if (num >= 1000000) return FormatDecimals(value / 1000000.0, 2) + "M";
    if (num >= 100000) return FormatDecimals(value / 1000.0, 1) + "k";
    if (num >= 10000) return FormatDecimals(value / 1000.0, 2) + "k";
    return FormatGrouped(num);
}

std::pair<std::int64_t, std::int64_t> StringExtensions::KiloFormatSpan(std::int64_t num) {
    // Below a trillion the scaled value's shortest digits are the exact decimal, so its rounding
    // works on whole steps of `step` units; above, each amount is taken on its own.
    struct Tier {
        std::int64_t First, Last, Step;
    };
    // Each step is one unit of the last decimal shown in that tier, such as 0.01k = 10.
    static constexpr Tier TIERS[] = {
        {100000000, 999999999999, 100000}, {1000000, 99999999, 10000}, {100000, 999999, 100}, {10000, 99999, 10}};
    for (const auto& tier : TIERS) {
        if (num < tier.First || num > tier.Last) continue;
        // Halves round up, as in the text: 12345 goes to 12350, giving the span 12345 to 12354.
        // The limits keep the span inside its tier, so 10003 gives 10000 to 10004.
        const std::int64_t nearest = (num + tier.Step / 2) / tier.Step * tier.Step;
        return {std::max(tier.First, nearest - tier.Step / 2), std::min(tier.Last, nearest + tier.Step / 2 - 1)};
    }
    // Amounts below 10000, negatives included, also stand alone.
    return {num, num};
}

std::string StringExtensions::ToReadableAgeString(std::chrono::milliseconds span) {
    // Part days are dropped before the division: 7305 days give "20".
    const long long days = std::chrono::duration_cast<std::chrono::days>(span).count();
    return FormatDecimals(static_cast<double>(days) / 365.25, 0);
}

std::string StringExtensions::ToReadableString(std::chrono::milliseconds span) {
    using namespace std::chrono;
    const long long total = span.count();
    // Parts of the span truncated toward zero, each carrying the span's sign.
    const long long parts[] = {total / 86400000, (total / 3600000) % 24, (total / 60000) % 60, (total / 1000) % 60};
    const char* units[] = {"day", "hour", "minute", "second"};
    std::string text;
    // Zero parts are skipped, so 86700000 ms gives "1 day, 5 minutes".
    for (int i = 0; i < 4; ++i) {
        if (parts[i] == 0) continue;
        text += UnitText(parts[i], units[i]);
        if (i < 3) text += ", ";
    }
    // When the seconds are zero, the last part written leaves a separator behind, which is cut
    // here. A span under one second has no parts at all and takes the fallback text.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ", ") == 0) text.resize(text.size() - 2);
    return text.empty() ? "0 seconds" : text;
}

}  // namespace Architecture::Extensions

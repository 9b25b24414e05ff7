/*
 * Turns time spans and numbers into the short texts the screens show. The seconds and minutes
 * variants scale their input and pass it on to Clock, so the format is decided in one place.
 */
#include "game/screens/screen_text/screen_text.h"

#include <cstdlib>

#include <fmt/format.h>

#include "game/common/string_extensions.h"

namespace Screens {

std::string ScreenText::Clock(Platform::Milliseconds span) {
    // Division drops the fraction toward zero before the sign goes, so -1500 ms counts as 1
    // second.
    const long long totalSeconds = std::llabs(static_cast<long long>(span.count() / 1000));
    // A span of 90061 seconds is 25 hours, 1 minute and 1 second, and reads "01:01:01".
    const long long hours = (totalSeconds / 3600) % 24;
    const long long minutes = (totalSeconds / 60) % 60;
    const long long seconds = totalSeconds % 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string ScreenText::ClockOfSeconds(long long seconds) { return Clock(Platform::Milliseconds(seconds * 1000)); }

std::string ScreenText::ClockOfMinutes(long long minutes) { return ClockOfSeconds(minutes * 60); }

std::string ScreenText::UpToTwoDecimals(double value) {
    std::string text = Architecture::Extensions::StringExtensions::FormatDecimals(value, 2);
    if (text == "0") return "";
    if (text.rfind("0.", 0) == 0) return text.substr(1);
    // Keeps the sign and drops only the zero, so "-0.25" becomes "-.25".
    if (text.rfind("-0.", 0) == 0) return "-" + text.substr(2);
    return text;
}

}  // namespace Screens

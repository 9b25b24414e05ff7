#pragma once

#include <string>

#include "platform/core/clock.h"

namespace Screens {

// Number and time texts shared by the game screens.
class ScreenText {
public:
    // "hh:mm:ss": hours within the day, minutes and seconds of the absolute span; no sign, no days.
    static std::string Clock(Platform::Milliseconds span);
    static std::string ClockOfSeconds(long long seconds);
    static std::string ClockOfMinutes(long long minutes);
    // At most two decimals, trailing zeros dropped, no zero before the point: 0.5 gives ".5",
    // 12 gives "12" and 0 gives nothing.
    static std::string UpToTwoDecimals(double value);
};

}  // namespace Screens

#pragma once

#include <string>

#include "platform/core/clock.h"

namespace UI {

// The time texts of the HUD and its countdowns.
class HudTimeFormat {
public:
    // "hh:mm:ss" of a span: hours within the day, minutes and seconds of its absolute value, no sign
    // and no whole days, so a passed target counts up again.
    static std::string Countdown(Platform::Milliseconds span);
    // The target minus the current UTC time, as a countdown.
    static std::string Until(Platform::UtcTime target);
    // "hh:mm AM" on a twelve-hour clock.
    static std::string ClockTime(const Platform::LocalDateTime& time);
};

}  // namespace UI

/*
 * Turns time spans and clock times into fixed-width HUD text, with Until reduced to Countdown.
 */
#include "game/ui/hud/hud_time_format.h"

#include <cstdint>

#include <fmt/format.h>

#include "game/common/time_manager.h"

namespace UI {

std::string HudTimeFormat::Countdown(Platform::Milliseconds span) {
    // Division drops the part below a second: 1999 ms gives 1, and -1500 ms gives -1, then 1.
    std::int64_t seconds = span.count() / 1000;
    if (seconds < 0) seconds = -seconds;
    // 90000 seconds is 25 hours, shown as 01:00:00.
    const std::int64_t hours = (seconds / 3600) % 24;
    const std::int64_t minutes = (seconds / 60) % 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

std::string HudTimeFormat::Until(Platform::UtcTime target) {
    return Countdown(target - Architecture::Core::TimeManager::LocalTime());
}

std::string HudTimeFormat::ClockTime(const Platform::LocalDateTime& time) {
    // Hours 0 and 12 both show as 12, and 13 shows as 01.
    const int hour12 = time.Hour % 12 == 0 ? 12 : time.Hour % 12;
    return fmt::format("{:02}:{:02} {}", hour12, time.Minute, time.Hour < 12 ? "AM" : "PM");
}

}  // namespace UI

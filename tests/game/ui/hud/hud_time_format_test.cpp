/*
 * Pins down the two text forms of the HUD, the countdown and the twelve-hour clock, with tables of
 * inputs and exact strings.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "game/ui/hud/hud_time_format.h"

namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;
using UI::HudTimeFormat;

TEST(HudTimeFormatTest, CountdownsKeepTheDayHoursAndDropSignAndDays) {
    // Fractions of a second are cut, not rounded, so 999 ms reads zero and -1500 ms reads one
    // second. Whole days vanish: 25:01:01 keeps 01:01:01, and -49 hours leaves 49 - 48 = 1 hour.
    const struct {
        milliseconds Span;
        const char* Text;
    } cases[] = {
        {milliseconds(0), "00:00:00"},
        {milliseconds(999), "00:00:00"},
        {seconds(1), "00:00:01"},
        {seconds(59), "00:00:59"},
        {seconds(60), "00:01:00"},
        {minutes(59) + seconds(59), "00:59:59"},
        {hours(1), "01:00:00"},
        {hours(23) + minutes(59) + seconds(59), "23:59:59"},
        {hours(24), "00:00:00"},
        {hours(25) + minutes(1) + seconds(1), "01:01:01"},
        // Past the target it counts up again, without a sign.
        {milliseconds(-1500), "00:00:01"},
        {-(hours(1) + minutes(1) + seconds(1)), "01:01:01"},
        {-hours(49), "01:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(HudTimeFormat::Countdown(c.Span), c.Text) << c.Span.count() << " ms";
}

TEST(HudTimeFormatTest, TheClockReadsTwelveHours) {
    // Hours 0 and 12 both read 12 and differ by AM and PM; 13:05 becomes 01:05 PM, with the
    // leading zero kept.
    const struct {
        int Hour, Minute;
        const char* Text;
    } cases[] = {{0, 0, "12:00 AM"},  {0, 30, "12:30 AM"}, {6, 59, "06:59 AM"}, {11, 59, "11:59 AM"},
                 {12, 0, "12:00 PM"}, {13, 5, "01:05 PM"}, {23, 59, "11:59 PM"}};
    for (const auto& c : cases) {
        Platform::LocalDateTime time;
        time.Hour = c.Hour;
        time.Minute = c.Minute;
        EXPECT_EQ(HudTimeFormat::ClockTime(time), c.Text);
    }
}

}  // namespace

/*
 * Checks the text helpers for rates and countdowns against tables of inputs and expected strings,
 * streaming each input so that a failure names its case.
 */
#include <gtest/gtest.h>

#include "game/screens/screen_text/screen_text.h"

namespace {

using Screens::ScreenText;

// 0.004 rounds to zero and so gives no text at all. 2.005 is stored slightly below its written
// value, so plain rounding of the stored number would give 2.00 and not the expected 2.01.
TEST(ScreenTextTest, RatesShowAtMostTwoDecimalsWithoutALeadingZero) {
    const struct {
        double Value;
        const char* Expected;
    } cases[] = {{0.5, ".5"}, {12.0, "12"},    {1.3888, "1.39"},     {0.0, ""},
                 {0.004, ""}, {2.005, "2.01"}, {60.0 / 43.2, "1.39"}};
    for (const auto& c : cases) EXPECT_EQ(ScreenText::UpToTwoDecimals(c.Value), c.Expected) << c.Value;
}

// Whole days are dropped: 25 * 3600 + 61 seconds is one day and 3661 seconds, shown as 01:01:01.
TEST(ScreenTextTest, CountdownsShowHoursWithinTheDayAndNoSign) {
    const struct {
        long long Seconds;
        const char* Expected;
    } cases[] = {
        {90, "00:01:30"}, {0, "00:00:00"}, {-90, "00:01:30"}, {25 * 3600 + 61, "01:01:01"}, {3599, "00:59:59"}};
    for (const auto& c : cases) EXPECT_EQ(ScreenText::ClockOfSeconds(c.Seconds), c.Expected) << c.Seconds;
    EXPECT_EQ(ScreenText::ClockOfMinutes(30), "00:30:00");
    EXPECT_EQ(ScreenText::Clock(Platform::Milliseconds(1999)), "00:00:01") << "partial seconds are dropped";
}

}  // namespace

/*
 * Steps the runtime by hand and checks that the installed clock moves by exactly those frame
 * times.
 */
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/runtime/game_time_clock.h"
#include "platform/runtime/runtime.h"

using namespace Platform;

TEST(GameTimeClockTest, TheClockFollowsGameTimeFromItsStartAcrossMidnight) {
    Runtime::Reset();
    Clock::SetLocalOffset(std::chrono::minutes(60));
    Runtime::Current().StepFrame(0.5f);  // time already run before the clock is installed does not count
    GameTimeClock::Install(MakeUtc(2026, 3, 1, 22, 59, 0));
    EXPECT_EQ(Clock::UtcNow(), MakeUtc(2026, 3, 1, 22, 59, 0));
    for (int i = 0; i < 120; ++i) Runtime::Current().StepFrame(1.0f);
    EXPECT_EQ(Clock::UtcNow(), MakeUtc(2026, 3, 1, 23, 1, 0));
    // The 120 frames of one second lead to 23:01 UTC, which is 00:01 on 2 March at an offset of 60
    // minutes.
    EXPECT_EQ(Clock::LocalNow().Day, 2);
    Clock::Reset();
    Runtime::Reset();
}

/*
 * Checks three number helpers against tables: clamping an int between 0 and a maximum, rounding a
 * float to an int, and rounding a reward to a coarse figure. Each loop adds its input to the
 * failure message, since all rows share one assertion.
 */
#include "game/common/number_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Architecture::Extensions::NumberExtensions;

TEST(NumberExtensionsTest, ClampTo) {
    struct Case {
        int Val, Max, Expected;
    };
    for (const auto& c : std::vector<Case>{{-1, 10, 0},
                                           {0, 10, 0},
                                           {5, 10, 5},
                                           {10, 10, 10},
                                           {11, 10, 10},
                                           {std::numeric_limits<int>::min(), 3, 0}}) {
        SCOPED_TRACE(c.Val);
        EXPECT_EQ(NumberExtensions::ClampTo(c.Val, c.Max), c.Expected);
    }
}

TEST(NumberExtensionsTest, ToRoundedIntRoundsHalvesToEvenAndSaturates) {
    struct Case {
        float Val;
        int Expected;
    };
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. Values outside the range of
    // int stop at its limits and NaN gives 0; a plain cast would be undefined for these.
    const std::vector<Case> cases = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-2.5f, -2},
        {-0.5f, 0},
        {2.4f, 2},
        {2.6f, 3},
        {-2.6f, -3},
        {0.0f, 0},
        {1e10f, std::numeric_limits<int>::max()},
        {-1e10f, std::numeric_limits<int>::min()},
        {std::nanf(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Val);
        EXPECT_EQ(NumberExtensions::ToRoundedInt(c.Val), c.Expected);
    }
}

TEST(NumberExtensionsTest, RoundNearestGivesRoundRewardFigures) {
    struct Case {
        int I, Expected;
    };
    // The step is 10 for two digits, 100 for three and 1000 for the larger rows, with halves going
    // to the even multiple: 250 / 100 = 2.5 becomes 2, hence 200. Single digits stay as they are,
    // and anything below 1 becomes 1.
    const std::vector<Case> cases = {
        {-5, 1},      {0, 1},       {1, 1},       {9, 9},         {10, 10},       {14, 10},       {15, 20},
        {25, 20},     {35, 40},     {99, 100},    {100, 100},     {150, 200},     {250, 200},     {999, 1000},
        {1000, 1000}, {1500, 2000}, {2500, 2000}, {12345, 12000}, {12500, 12000}, {13500, 14000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.I);
        EXPECT_EQ(NumberExtensions::RoundNearest(c.I), c.Expected);
    }
}

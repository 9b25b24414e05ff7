/*
 * Checks that the shared random generator can be scripted, seeded and reset. Scripted values
 * answer draws first, and the generator takes over once they run out. This state is static, so
 * each test ends with a reset to keep it from reaching the next one.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/static_resets.h"

using Platform::Random;

TEST(RandomTest, ScriptedDrawsAnswerInOrderThenTheGeneratorResumes) {
    Random::Reset();
    Random::Script({3, 0});
    EXPECT_EQ(Random::Range(0, 5), 3);
    EXPECT_EQ(Random::Range(-2, 1), 0);
    EXPECT_EQ(Random::ScriptedRanges(), (std::vector<std::pair<int, int>>{{0, 5}, {-2, 1}}));
    for (int i = 0; i < 50; ++i) {
        const int v = Random::Range(10, 12);
        // The upper bound is exclusive: asking for 10 to 12 may give 10 or 11.
        EXPECT_TRUE(v == 10 || v == 11);
    }
    Random::Reset();
}

TEST(RandomTest, AScriptedDrawOutsideTheAskedRangeFails) {
    struct Case {
        int Draw, Lo, Hi;
    };
    // 5 equals the exclusive upper bound, -1 lies below the lower bound, and 0 to 0 is an empty
    // range that no draw can satisfy.
    for (const auto& c : std::vector<Case>{{5, 0, 5}, {-1, 0, 5}, {0, 0, 0}}) {
        SCOPED_TRACE(c.Draw);
        Random::Script({c.Draw});
        EXPECT_THROW(Random::Range(c.Lo, c.Hi), std::logic_error);
    }
    Random::Reset();
}

TEST(RandomTest, ResettingTheStaticsDropsALeftoverScript) {
    Random::Seed(9);
    const int expected = Random::Range(0, 1000000);
    Random::Script({1, 1, 1});
    Platform::StaticResets::ResetAll();
    Random::Seed(9);
    // A script that outlived the reset would answer 1 here instead of repeating the first draw of
    // seed 9.
    EXPECT_EQ(Random::Range(0, 1000000), expected);
    Random::Script({2});
    EXPECT_EQ(Random::Range(0, 3), 2);
    Random::Reset();
}

TEST(RandomTest, SeedingRepeatsTheSequence) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
    Random::Seed(42);
    std::vector<int> second;
    for (int i = 0; i < 10; ++i) second.push_back(Random::Range(0, 1000));
    EXPECT_EQ(first, second);
    Random::Reset();
}

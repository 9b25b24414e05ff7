/*
 * Checks an experience counter whose level grows with the square root of its total, scaled by a
 * modulus. The tests tie together the curve, its inverse that gives the requirement of a level,
 * additions with their cap and callbacks, progress within a level, and the JSON form. Both
 * directions truncate, so a level is usually reached one point above its stated requirement. Many
 * expected numbers sit on that edge, and several probe float precision and the top of the 32-bit
 * range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/creatures/xp.h"

using Creatures::Xp;

namespace {

// With this modulus level 1 needs (1 / 0.0575)² = 302.46, truncated to 302, while 0.0575 × √303 is
// the first product to pass 1.
constexpr float WORKSHOP_MOD = 0.0575f;

// Records every callback.
struct Calls {
    std::vector<int> Totals;
    std::vector<int> Levels;

    // The callbacks capture this, so the Calls object must stay where it is for as long as the
    // counter can call them.
    void Attach(Xp& xp) {
        xp.XpChanged = [this](int total) { Totals.push_back(total); };
        xp.LevelChanged = [this](int level) { Levels.push_back(level); };
    }
};

}  // namespace

TEST(XpTest, LevelsOfExperienceTotals) {
    struct Case {
        int Total;
        int Level;
    };
    // Both the curve and the requirement truncate: 1209 is level 2's requirement yet still level 1.
    const std::vector<Case> cases = {
        {0, 0},          {1, 0},          {302, 0},        {303, 1},         {1209, 1},          {1210, 2},
        {2722, 2},       {2723, 3},       {30245, 9},      {30246, 10},      {756143, 49},       {756144, 50},
        {16777088, 235}, {16777089, 235}, {16777216, 235}, {100000000, 575}, {2147483647, 2664},
    };
    Xp xp(WORKSHOP_MOD, false);
    for (const auto& c : cases) {
        xp.TotalXp = c.Total;
        // The stored total and the same total passed as an argument must give the same level.
        EXPECT_EQ(xp.CurrentLevel(), c.Level) << c.Total;
        EXPECT_EQ(xp.LevelWithXp(c.Total), c.Level) << c.Total;
    }
}

TEST(XpTest, RequirementsOfLevels) {
    struct Case {
        int Level;
        int Requirement;
    };
    const std::vector<Case> cases = {
        {0, 0},
        {1, 302},
        {2, 1209},
        {3, 2722},
        {10, 30245},
        {50, 756143},
        {2664, 2146509056},
        {2665, 2147483647},
        {100000, 2147483647},
    };
    // Requirements that do not fit an int are held at 2147483647. Level 2665 would need about 2148
    // million, so it and all higher levels share that value.
    const Xp xp(WORKSHOP_MOD, false);
    for (const auto& c : cases) EXPECT_EQ(xp.GetXpRequirementForLevel(c.Level), c.Requirement) << c.Level;
}

TEST(XpTest, NewCountersStartAtLevelOne) {
    const Xp workshop(WORKSHOP_MOD, true);
    // A new levelled counter starts one point above level 1's requirement, 302 + 1, because 302
    // itself is still level 0. With the default modulus of 0.1 the requirement is 100 and the
    // start 101.
    EXPECT_EQ(workshop.TotalXp, 303);
    EXPECT_EQ(workshop.CurrentLevel(), 1);
    // The distance runs to the stated requirement, 1209 - 303 = 906. Adding just that much leaves
    // the counter at level 1; it takes 907 to reach level 2.
    EXPECT_EQ(workshop.GetXpToNextLevel(), 906);

    const Xp plain;
    EXPECT_EQ(plain.TotalXp, 101);
    EXPECT_FLOAT_EQ(plain.GetMod(), 0.1f);
    EXPECT_EQ(plain.MaxLevel, 100);

    const Xp unlevelled(WORKSHOP_MOD, false);
    EXPECT_EQ(unlevelled.TotalXp, 1);
}

TEST(XpTest, AdditionsAndTheirCallbacks) {
    struct Case {
        int Start;
        int MaxLevel;
        int Amount;
        int Total;
        std::vector<int> Levels;
    };
    // MaxLevel is itself out of reach: with a cap of 3, 2722 is accepted as level 2, while 2723
    // would be level 3 and leaves the total at 303.
    const std::vector<Case> cases = {
        // Reaching level 2.
        {303, 200, 907, 1210, {2}},
        // One short of it: the total moves, the level does not.
        {303, 200, 906, 1209, {}},
        // Crossing three levels calls once, with the final level.
        {303, 200, 5419 - 303, 5419, {4}},
        // Reaching MaxLevel drops the whole amount.
        {303, 3, 2723 - 303, 303, {}},
        {303, 3, 2722 - 303, 2722, {2}},
        // Level 199 is the highest held under a MaxLevel of 200.
        {11977618, 200, 200000, 11977618, {}},
        {11977618 - 200000, 200, 200000, 11977618, {199}},
        // Past the exact range of a float the curve still climbs.
        {16777000, 1000, 100, 16777100, {}},
        {16777000, 1000, 3300000, 20077000, {257}},
        // A sum beyond the 32-bit range is refused, never wrapped.
        {2000000000, 100000, 2000000000, 2000000000, {}},
    };
    for (const auto& c : cases) {
        Xp xp(WORKSHOP_MOD, false);
        xp.TotalXp = c.Start;
        xp.MaxLevel = c.MaxLevel;
        Calls calls;
        calls.Attach(xp);
        xp.AddXp(c.Amount);
        EXPECT_EQ(xp.TotalXp, c.Total) << c.Start << " + " << c.Amount;
        // XpChanged fires exactly once per addition, even when the amount is dropped; it then
        // reports the unchanged total.
        EXPECT_EQ(calls.Totals, std::vector<int>{c.Total}) << c.Start << " + " << c.Amount;
        EXPECT_EQ(calls.Levels, c.Levels) << c.Start << " + " << c.Amount;
    }
}

TEST(XpTest, HighestLevelUnderTheWorkshopCap) {
    Xp xp(WORKSHOP_MOD, true);
    xp.MaxLevel = 200;
    // The extra point puts the counter safely past the truncated requirement of level 199.
    xp.TotalXp = xp.GetXpRequirementForLevel(199) + 1;
    EXPECT_EQ(xp.CurrentLevel(), 199);
    const int before = xp.TotalXp;
    // One point more than the distance would reach level 200, so the whole addition is refused.
    xp.AddXp(xp.GetXpToNextLevel() + 1);
    EXPECT_EQ(xp.TotalXp, before);
    EXPECT_EQ(xp.CurrentLevel(), 199);
}

TEST(XpTest, WritingTheTotalCallsNothing) {
    Xp xp(WORKSHOP_MOD, true);
    Calls calls;
    calls.Attach(xp);
    // At this modulus 5000 is level 4, so the level does change from 1, yet only AddXp reports
    // changes.
    xp.TotalXp = 5000;
    xp.SetMod(0.1f);
    EXPECT_TRUE(calls.Totals.empty());
    EXPECT_TRUE(calls.Levels.empty());
}

TEST(XpTest, ProgressWithinTheCurrentLevel) {
    Xp xp(WORKSHOP_MOD, false);
    // 302 is still level 0, whose span ends at 302.
    xp.TotalXp = 302;
    EXPECT_FLOAT_EQ(xp.GetTotalProgressForCurrentLevel(), 1.0f);
    xp.TotalXp = 303;
    // The span of level 1 runs from 302 to 1209, which is 907 points, and 303 lies one point into
    // it.
    EXPECT_FLOAT_EQ(xp.GetTotalProgressForCurrentLevel(), 1.0f / 907.0f);
    xp.TotalXp = 302 + 907 / 2;
    EXPECT_FLOAT_EQ(xp.GetTotalProgressForCurrentLevel(), 453.0f / 907.0f);
    // The next requirement is held at the int maximum, which is also the total, so the fraction
    // comes out as exactly 1.
    xp.TotalXp = 2147483647;
    EXPECT_FLOAT_EQ(xp.GetTotalProgressForCurrentLevel(), 1.0f);
}

TEST(XpTest, SavedFormHoldsTheTotalTwiceAndTheModulus) {
    Xp xp(WORKSHOP_MOD, true);
    xp.AddXp(1000);
    const auto saved = Creatures::XpToJson(xp);
    ASSERT_EQ(saved.size(), 3u);
    auto it = saved.begin();
    // The order of the keys is part of the check. It is not alphabetical, since T sorts before the
    // underscore in ASCII, so the object has to keep insertion order.
    EXPECT_EQ(it.key(), "_totalXp");
    EXPECT_EQ(*it, 1303);
    ++it;
    EXPECT_EQ(it.key(), "_xpModulus");
    EXPECT_FLOAT_EQ(it->get<float>(), WORKSHOP_MOD);
    ++it;
    EXPECT_EQ(it.key(), "TotalXp");
    EXPECT_EQ(*it, 1303);

    Xp loaded;
    Creatures::XpFromJson(Platform::Json::parse(saved.dump()), loaded);
    EXPECT_EQ(loaded.TotalXp, 1303);
    EXPECT_FLOAT_EQ(loaded.GetMod(), WORKSHOP_MOD);

    Xp partial;
    Creatures::XpFromJson(Platform::Json::parse(R"({"TotalXp": 42, "Other": true})"), partial);
    EXPECT_EQ(partial.TotalXp, 42);
    // A missing modulus leaves the counter's own value in place, and unknown keys are ignored.
    EXPECT_FLOAT_EQ(partial.GetMod(), 0.1f);

    Xp damaged(WORKSHOP_MOD, true);
    Creatures::XpFromJson(Platform::Json::parse(R"({"_totalXp": -5, "TotalXp": -5})"), damaged);
    // A negative total is not taken over; the counter stands at the level 1 start of 303.
    EXPECT_EQ(damaged.TotalXp, 303);
    EXPECT_EQ(damaged.CurrentLevel(), 1);
}

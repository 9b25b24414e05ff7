/*
 * Checks the lookup functions over statistics and the per-level statistic model. The functions are
 * tested by number, since texts, times of day and races are tied to particular enum values;
 * renumbering the enum would break these tests. The classification tests walk the whole range and
 * one value past it, so a false match is caught as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/definitions/statistic_extensions.h"
#include "game/definitions/statistic_model.h"

using Definitions::CreatureRace;
using Statistics::Statistic;
using Statistics::StatisticExtensions;

namespace {

// Takes a plain number so that loops can cover the range and cases can use values that name no
// statistic.
Statistic S(int value) { return static_cast<Statistic>(value); }

}  // namespace

TEST(StatisticExtensionsTest, DisplayTextsOfChosenValues) {
    struct Case {
        int Value;
        std::string Text;
    };
    // Value 0 gives an empty text, 64 is the last with a text of its own, and 65 and 1000 show the
    // fallback for anything beyond.
    const std::vector<Case> cases = {
        {0, ""},
        {1, "Production of Any Dust"},
        {7, "Production of Any Ink"},
        {14, "Production of Dry Twig"},
        {22, "Increase to XP production"},
        {25, "Respec gold cost reduction"},
        {41, "Dry Twig Sell Price"},
        {46, "Production of all items"},
        {51, "Production speed for all Uniques"},
        {54, "Sell price increase for all working Ghosts"},
        {57, "All Sell Prices during the Morning"},
        {64, "Production of all items during the Night"},
        {65, "UNDEFINED STATISTIC"},
        {1000, "UNDEFINED STATISTIC"},
    };
    for (const auto& c : cases) EXPECT_EQ(StatisticExtensions::GetString(S(c.Value)), c.Text) << "value " << c.Value;
}

TEST(StatisticExtensionsTest, TimeOfDayClassificationCoversOnlyItsTwoValues) {
    // Each time of day owns two values four apart, such as 57 and 61 for the morning. Every other
    // value, 0 and 65 included, must answer false to all four questions.
    for (int value = 0; value <= 65; ++value) {
        const Statistic s = S(value);
        EXPECT_EQ(StatisticExtensions::IsMorningBased(s), value == 57 || value == 61) << value;
        EXPECT_EQ(StatisticExtensions::IsDayBased(s), value == 58 || value == 62) << value;
        EXPECT_EQ(StatisticExtensions::IsEveningBased(s), value == 59 || value == 63) << value;
        EXPECT_EQ(StatisticExtensions::IsNightBased(s), value == 60 || value == 64) << value;
    }
}

TEST(StatisticExtensionsTest, RaceMatchesItsProductionAndPriceStatisticsOnly) {
    struct Case {
        CreatureRace Race;
        int Production;
        int Price;
    };
    // A race's price value is its production value plus 5, as in 47 and 52 for plants.
    const std::vector<Case> cases = {
        {CreatureRace::Plants, 47, 52}, {CreatureRace::Vegetables, 48, 53}, {CreatureRace::Ghosts, 49, 54},
        {CreatureRace::Fungi, 50, 55},  {CreatureRace::Unique, 51, 56},
    };
    for (const auto& c : cases)
        for (int value = 0; value <= 65; ++value)
            EXPECT_EQ(StatisticExtensions::DoesRaceMatchStatistic(S(value), c.Race),
                      value == c.Production || value == c.Price)
                << "race " << static_cast<int>(c.Race) << " value " << value;
}

TEST(StatisticModelTest, DefaultGivesOneAndZeroAtEveryLevel) {
    // A model built without entries gives 1 and 0 even at level 0, unlike a model that has entries
    // but lacks the one asked for, which the next test covers.
    const Statistics::StatisticModel model;
    for (int value = 0; value <= 64; ++value)
        for (int level : {0, 1, 7, 100}) {
            const auto entry = model.GetStatistic(S(value), level);
            EXPECT_FLOAT_EQ(entry.first, 1.0f);
            EXPECT_FLOAT_EQ(entry.second, 0.0f);
        }
}

TEST(StatisticModelTest, ScalesByLevelPowerAndAssumesOneOneWhenAbsent) {
    const Statistics::StatisticModel model({{Statistic::RespecCost, {2.0f, 2.0f}}});
    // The first number is the stored one times level to the power of the second: 2 x 3^2 = 18. The
    // second is returned unscaled.
    const auto present = model.GetStatistic(Statistic::RespecCost, 3);
    EXPECT_FLOAT_EQ(present.first, 18.0f);
    EXPECT_FLOAT_EQ(present.second, 2.0f);
    // A missing entry counts as 1 and 1, so at level 5 the result is 1 x 5^1 = 5.
    const auto absent = model.GetStatistic(Statistic::SeedGrowSpeed, 5);
    EXPECT_FLOAT_EQ(absent.first, 5.0f);
    EXPECT_FLOAT_EQ(absent.second, 1.0f);
    // Iterating after the lookups shows that asking for a missing statistic adds no entry to the
    // model.
    int entries = 0;
    for (const auto& [statistic, values] : model) {
        EXPECT_EQ(statistic, Statistic::RespecCost);
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

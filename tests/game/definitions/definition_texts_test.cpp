/*
 * Checks the texts and numbers that trait, challenge and workshop definitions work out from their
 * own fields. Each test fills a fresh object straight from a table row, without reading any
 * content files, and compares the result. The workshop's figures exist only after Update, so the
 * level has to be set first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/definitions/challenge_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/definitions/workshop_definition.h"
#include "platform/core/log.h"

using Statistics::Statistic;

// The adjusted value is Amount times Level, so 2.5 at level 3 gives 7.5 and the text "+7.5% ...".
// Statistic::None has an empty name, which leaves the text ending in a space.
TEST(TraitDefinitionTest, AdjustedStatisticAndText) {
    struct Case {
        float Amount;
        int Level;
        Statistic Target;
        float Adjusted;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {2.5f, 3, Statistic::EtherProductionDecrease, 7.5f, "+7.5% Production of Ether"},
        {1.0f, 10, Statistic::AllSellPricesBoost, 10.0f, "+10% All Item Sell Price Increase"},
        {0.1f, 3, Statistic::SeedGrowSpeed, 0.3f, "+0.3% Seed Growth Speed"},
        {4.0f, 0, Statistic::None, 0.0f, "+0% "},
    };
    for (const auto& c : cases) {
        Definitions::TraitDefinition trait;
        trait.Amount = c.Amount;
        trait.TargetStatistics = c.Target;
        EXPECT_FLOAT_EQ(trait.GetAdjustedStatistic(c.Level), c.Adjusted);
        EXPECT_EQ(trait.GetDisplayString(c.Level), c.Text);
    }
}

// A doubled brace stands for one literal brace. A name with an unclosed brace, or with an index
// other than 0, comes back unchanged with a warning instead of an exception.
TEST(ChallengeDefinitionTest, DisplayNameTakesTheTargetAndNeverThrows) {
    struct Case {
        std::string Name;
        std::string Text;
        bool Warns;
    };
    const std::vector<Case> cases = {
        {"Sell {0} Ether", "Sell 25 Ether", false}, {"Brew potions", "Brew potions", false},
        {"{{Bonus}} {0}", "{Bonus} 25", false},     {"Sell {0 Ether", "Sell {0 Ether", true},
        {"Sell {1} Ether", "Sell {1} Ether", true},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps an earlier warning from counting for a later name.
        Platform::LogCapture capture;
        Definitions::ChallengeDefinition challenge;
        challenge.DisplayName = c.Name;
        challenge.Target = 25;
        EXPECT_EQ(challenge.GetDisplayString(), c.Text);
        EXPECT_EQ(capture.Contains(Platform::LogLevel::Warning, "Malformed challenge name"), c.Warns) << c.Name;
    }
}

// The XP column follows (level / 0.0575) squared, cut to a whole number: level 1 gives 302.46, so
// 302. Collections are that XP divided by 10 and rounded up, so 302 needs 31. Gold drops the
// fraction before multiplying: at level 10, 1.12 ^ 10 is about 3.1, which gives 25 x 3 = 75.
TEST(WorkshopDefinitionTest, BalancingPreviewAtTheCurrentLevel) {
    struct Case {
        int Level;
        int RequiredXp;
        int Collections;
        int Small;
        int Large;
    };
    // Gold: 25 x (int)(1.08 ^ level) and 25 x (int)(1.12 ^ level); 2147483647 once it leaves the range.
    const std::vector<Case> cases = {
        {0, 0, 0, 25, 25},
        {1, 302, 31, 25, 25},
        {2, 1209, 121, 25, 25},
        {10, 30245, 3025, 50, 75},
        {50, 756143, 75615, 1150, 7225},
        {300, 27221170, 2722117, 2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        Definitions::WorkshopDefinition workshop;
        workshop.CurrentLevel = c.Level;
        workshop.Update();
        ASSERT_TRUE(workshop._testXP);
        EXPECT_EQ(workshop.RequiredXP, c.RequiredXp) << c.Level;
        EXPECT_EQ(workshop.CollectionsForLevel, c.Collections) << c.Level;
        EXPECT_EQ(workshop.SmallGoldReward, c.Small) << c.Level;
        EXPECT_EQ(workshop.LargeGoldReward, c.Large) << c.Level;
    }
}

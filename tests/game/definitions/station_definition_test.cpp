/*
 * Pins the arithmetic of StationDefinition: sell price, upgrade cost, craft time, experience and
 * the figures derived from them. Each case sets just the fields its formula reads on a fresh
 * definition, so no content or fixture is needed. The expected numbers fix the order of rounding
 * and multiplying as well as the result, and amounts too large for an int must stop at 2147483647
 * instead of wrapping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/definitions/station_definition.h"
#include "game/vocabulary/resource_type.h"

using Definitions::StationDefinition;

TEST(StationDefinitionTest, SellPriceRoundsTheSinglePrecisionProductHalfToEven) {
    struct Case {
        int BaseSellPrice;
        int Level;
        int Expected;
    };
    // 15 and 35 land just above a half in single precision (a double product would round down).
    const std::vector<Case> cases = {
        {10, 0, 0},
        {10, 1, 11},
        {10, 2, 21},
        {10, 4, 43},
        {10, 5, 54},
        {10, 10, 107},
        {10, 15, 161},
        {10, 35, 375},
        {10, 100, 1070},
        {7, 3, 22},
        {2147483647, 2, 2147483647},
        {1000000, 5000, 2147483647},
    };
    for (const auto& c : cases) {
        StationDefinition station;
        station.BaseSellPrice = c.BaseSellPrice;
        EXPECT_EQ(station.GetBaseSellPriceForLevel(c.Level), c.Expected) << c.BaseSellPrice << " level " << c.Level;
    }
}

// The figures follow 1.14^level, rounded to a whole number and then multiplied by the base. At
// level 4 the power is about 1.69, so a base of 10 costs 2 x 10 = 20; multiplying first would give
// 17. This also explains the equal costs at levels 1 to 3. Level 146 is the last that fits for a
// base of 10.
TEST(StationDefinitionTest, UpgradeCostRoundsThePowerBeforeMultiplyingAndSaturates) {
    struct Case {
        int BaseUpgradeCost;
        int Level;
        int Expected;
    };
    const std::vector<Case> cases = {
        {10, 1, 10},           {10, 2, 10},           {10, 3, 10},           {10, 4, 20},        {10, 5, 20},
        {10, 10, 40},          {10, 20, 140},         {10, 50, 7000},        {10, 100, 4903260}, {25, 5, 50},
        {10, 146, 2032860160}, {10, 147, 2147483647}, {10, 200, 2147483647},
    };
    for (const auto& c : cases) {
        StationDefinition station;
        station.BaseUpgradeCost = c.BaseUpgradeCost;
        EXPECT_EQ(station.GetUpgradeCostsForLevel(c.Level), c.Expected) << c.BaseUpgradeCost << " level " << c.Level;
    }
}

TEST(StationDefinitionTest, CraftTimeIgnoresTheLevelAndExperienceScalesWithIt) {
    StationDefinition station;
    station.ItemProductBaseCraftTime = 12.5f;
    station.XpPerInterval = 3;
    for (int level : {1, 2, 50}) EXPECT_FLOAT_EQ(station.GetBaseCraftTimeForLevel(level), 12.5f);
    EXPECT_EQ(station.GetXpForLevel(1), 3);
    EXPECT_EQ(station.GetXpForLevel(7), 21);
    // Twice this is 4 billion, beyond an int, so experience has to saturate like the prices do.
    station.XpPerInterval = 2000000000;
    EXPECT_EQ(station.GetXpForLevel(2), 2147483647);
}

TEST(StationDefinitionTest, UnlockCostsHoldGoldThenSeedsEvenWhenZero) {
    StationDefinition station;
    station.GoldUnlockCost = 0;
    station.SeedUnlockCost = 3;
    const auto costs = station.UnlockCosts();
    ASSERT_EQ(costs.Size(), 2u);
    // The order is part of the check: gold comes first, and its entry is kept although the cost is
    // 0.
    auto it = costs.begin();
    EXPECT_EQ(it->first, Inventory::ResourceType::Currency);
    EXPECT_EQ(it->second, 0);
    ++it;
    EXPECT_EQ(it->first, Inventory::ResourceType::UnlockCurrency);
    EXPECT_EQ(it->second, 3);
}

TEST(StationDefinitionTest, BalancingFiguresAtTheCheckLevel) {
    StationDefinition station;
    station.CheckLevel = 10;
    station.ItemProductBaseCraftTime = 30.0f;
    station.XpBaseCraftTime = 45.0f;
    station.XpPerInterval = 2;
    // The figures are worked out from the fields at this call, so the inputs are set first. A 30
    // second craft gives 60 / 30 = 2 items a minute, and at level 10 the price of 107 makes that
    // 214 gold a minute.
    station.GenerateBalancingFigures();
    EXPECT_FLOAT_EQ(station.CraftTimeInSeconds, 30.0f);
    EXPECT_FLOAT_EQ(station.ProductionPerMinute, 2.0f);
    EXPECT_FLOAT_EQ(station.SellPrice, 107.0f);
    EXPECT_FLOAT_EQ(station.EarningsPerMinute, 214.0f);
    EXPECT_EQ(station.GoldUpgradeCost, 40);
    // 60 / 45 x 20 = 26.67
    EXPECT_EQ(station.XpPerMin, 27);
}

/*
 * Keeps one table of allowed number ranges and looks members up in it by name. SettingsReader asks
 * for the range before it stores a remote number: a number outside leaves the field as it was, and
 * a member without an entry is held to the limits of its type. The table does not know which
 * record a name belongs to, so a name has the same range wherever it occurs.
 */
#include "game/architecture/remote_config/setting_ranges.h"

#include <utility>

namespace Architecture::Core {

namespace {

// The largest bound in the table. It fits an int, whose maximum is 2,147,483,647, so an integer
// that passes its range can be cast to int without overflow.
constexpr double PRICE = 1'000'000'000;  // prices, wallet amounts and weights
constexpr double AMOUNT = 1'000'000;     // reward amounts and per-day counts
constexpr double LEVEL = 10'000;
// Works out at 43,200 minutes.
constexpr double MONTH_IN_MINUTES = 30 * 24 * 60;

// Name views a string literal, which lives for the whole run, so the table copies no text and can
// be constexpr.
struct Entry {
    std::string_view Name;
    SettingRanges::Range Range;
};

// Both bounds are allowed values: ShopRefreshIntervalInHours accepts 1 to 720, so 0 is refused.
// RequiredLevel reaches down to -1 because the last default growth slot uses that value. Payouts
// is looked up for each amount inside a pack, not for the object that holds them. An entry takes
// effect when its spelling matches the name passed by VisitFields.
constexpr Entry RANGES[] = {
    // Game settings.
    {"MaxTrayItems", {1, 100}},
    {"BaseCreatureUpgradeCost", {0, PRICE}},
    {"CreatureUpgradeCostMod", {0, PRICE}},
    {"CreatureSecondTraitChance", {0, 100}},
    {"CreatureThirdTraitChance", {0, 100}},
    {"DailyChallengeCount", {0, 20}},
    {"MinAwayTimeInMinutes", {0, MONTH_IN_MINUTES}},
    {"MaxAwayTimeInMinutes", {0, MONTH_IN_MINUTES}},
    {"OfflineEarningsDivisible", {1, AMOUNT}},
    {"BasePotionCraftingTimeInMinutes", {0, MONTH_IN_MINUTES}},
    {"BaseRespecGoldCost", {0, PRICE}},
    {"BaseRespecUpgradeCost", {0, PRICE}},
    {"ShopRefreshIntervalInHours", {1, 30 * 24}},
    {"MaxSaleShopItems", {0, 50}},
    {"MaxDecorationsForSale", {0, 50}},
    {"MaxCosmeticsForSale", {0, 50}},
    {"MaxTimeBeforeServerCheck", {0, AMOUNT}},
    {"MaxLevelForStarterPack", {0, LEVEL}},
    {"MinLevelBeforeRequestReview", {0, LEVEL}},
    {"MinLevelBeforeSecondaryRequestReview", {0, LEVEL}},
    {"ComebackNotificationTimeInHours", {1, 365 * 24}},
    {"MaxAmountOfAdChestsPerDay", {0, 100}},
    {"ItemsPerPremiumTreasureChestUnlock", {0, 50}},
    {"PremiumTreasureChestUnlockCost", {0, PRICE}},
    {"ItemsPerAdTreasureChestUnlock", {0, 50}},
    // Workshop settings.
    {"WorkshopMaxLevel", {2, 1000}},
    {"WorkshopRefreshCost", {0, PRICE}},
    {"GoldRewardBase", {0, PRICE}},
    {"TinyRewardGoldPOW", {0, 3}},
    {"SmallRewardGoldPOW", {0, 3}},
    {"LargeRewardGoldPOW", {0, 3}},
    {"MaxWorkshopRewardLevels", {1, 1000}},
    {"WorkshopSmallSeedReward", {0, AMOUNT}},
    {"WorkshopLargeSeedReward", {0, AMOUNT}},
    {"WorkshopSmallPremiumReward", {0, AMOUNT}},
    {"WorkshopLargePremiumReward", {0, AMOUNT}},
    {"XpPopupLifetimeInSeconds", {1, 3600}},
    {"StartingGold", {0, PRICE}},
    {"StartingSeeds", {0, PRICE}},
    {"StartingPremium", {0, PRICE}},
    {"AdRewardMultiplier", {1, 100}},
    {"PerHourFinishCostMultiplier", {0, AMOUNT}},
    {"PerHourFinishCostMin", {0, PRICE}},
    {"PerHourFinishCostMax", {0, PRICE}},
    {"GrowCreatureAdReductionTimeInMinutes", {0, MONTH_IN_MINUTES}},
    {"GrowCreatureSeedCost", {0, AMOUNT}},
    {"BaseCreatureGrowTimeInMinutes", {1, MONTH_IN_MINUTES}},
    // Default growth slots.
    {"Index", {0, 100}},
    {"RequiredLevel", {-1, LEVEL}},
    {"PremiumUnlockCost", {0, PRICE}},
    // Pickup settings.
    {"GlobalPickupPremiumChance", {0, PRICE}},
    {"GlobalPickupSeedChance", {0, PRICE}},
    {"GlobalPickupGoldChance", {0, PRICE}},
    {"GlobalPickupAdChance", {0, PRICE}},
    {"GlobalPickupMaxPremiumPerDay", {0, AMOUNT}},
    {"GlobalPickupMaxSeedsPerDay", {0, AMOUNT}},
    {"GlobalPickupTimeBetween", {1, 24 * 60}},
    {"GlobalPickupLifetimeInSeconds", {1, 3600}},
    {"GlobalPickupTableSeed", {0, AMOUNT}},
    {"GlobalPickupTableAdRewardedSeed", {0, AMOUNT}},
    {"GlobalPickupTablePremium", {0, AMOUNT}},
    {"GlobalPickupTableAdRewardedPremium", {0, AMOUNT}},
    {"MinTimeInMinutesBetweenBoostOpportunity", {0, 24 * 60}},
    {"MaxTimeWithoutBoost", {0, 24 * 60}},
    {"PercentageChancePerMinuteForBoostOpportunity", {0, 100}},
    {"MaxBoostOnScreenTime", {1, 24 * 60}},
    // Pack payouts.
    {"Payouts", {0, PRICE}},
};

}  // namespace

// Scans from the top and compares names exactly, case included. An empty result is a normal
// answer, not an error; the reader then falls back to the range of the field's type.
std::optional<SettingRanges::Range> SettingRanges::Of(std::string_view memberName) {
    for (const auto& entry : RANGES)
        if (entry.Name == memberName) return entry.Range;
    return std::nullopt;
}

}  // namespace Architecture::Core

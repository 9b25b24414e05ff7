/*
 * Holds the game-wide defaults and exposes them by name through VisitFields, in the same way as
 * GlobalPickupSettings. A visitor gets a modifiable reference to each member, so values can be
 * replaced one at a time while untouched ones keep their defaults. No ranges or relations between
 * fields are checked here.
 */
#pragma once

namespace Architecture::Core {

// Game-wide tuning; member names are the remote JSON member names.
struct GlobalSettings {
    int MaxTrayItems = 12;
    int BaseCreatureUpgradeCost = 0;
    float CreatureUpgradeCostMod = 6000.0f;
    int CreatureSecondTraitChance = 25;
    int CreatureThirdTraitChance = 10;
    int DailyChallengeCount = 4;
    // The defaults span 20 to 60 minutes. Each bound is visited separately, so one can change
    // without the other.
    int MinAwayTimeInMinutes = 20;
    int MaxAwayTimeInMinutes = 60;
    int OfflineEarningsDivisible = 6;
    int BasePotionCraftingTimeInMinutes = 0;
    int BaseRespecGoldCost = 25252;
    int BaseRespecUpgradeCost = 1;
    int ShopRefreshIntervalInHours = 12;
    int MaxSaleShopItems = 3;
    int MaxDecorationsForSale = 9;
    int MaxCosmeticsForSale = 9;
    int MaxTimeBeforeServerCheck = 2;
    int MaxLevelForStarterPack = 5;
    int MinLevelBeforeRequestReview = 10;
    int MinLevelBeforeSecondaryRequestReview = 30;
    // NotificationManager::Initialise takes its idle delay from its own IDLE_REMINDER_HOURS, also
    // 48, so changing this value does not move that reminder.
    int ComebackNotificationTimeInHours = 48;
    // The only bool, next to one float and otherwise int, so a visitor must accept all three
    // types. A generic visitor should handle bool separately from int, since the two convert
    // silently.
    bool ShowAutoUpgradeButton = false;
    int MaxAmountOfAdChestsPerDay = 5;
    int ItemsPerPremiumTreasureChestUnlock = 3;
    int PremiumTreasureChestUnlockCost = 200;
    int ItemsPerAdTreasureChestUnlock = 1;

    // Compares every member, so two objects are equal only if all settings match.
    bool operator==(const GlobalSettings&) const = default;

    // The name strings must match the remote keys exactly, and the compiler does not check them
    // against the members. When renaming or adding a field, change the declaration and its visit
    // line together.
    template <class V>
    void VisitFields(V&& visit) {
        visit("MaxTrayItems", MaxTrayItems);
        visit("BaseCreatureUpgradeCost", BaseCreatureUpgradeCost);
        visit("CreatureUpgradeCostMod", CreatureUpgradeCostMod);
        visit("CreatureSecondTraitChance", CreatureSecondTraitChance);
        visit("CreatureThirdTraitChance", CreatureThirdTraitChance);
        visit("DailyChallengeCount", DailyChallengeCount);
        visit("MinAwayTimeInMinutes", MinAwayTimeInMinutes);
        visit("MaxAwayTimeInMinutes", MaxAwayTimeInMinutes);
        visit("OfflineEarningsDivisible", OfflineEarningsDivisible);
        visit("BasePotionCraftingTimeInMinutes", BasePotionCraftingTimeInMinutes);
        visit("BaseRespecGoldCost", BaseRespecGoldCost);
        visit("BaseRespecUpgradeCost", BaseRespecUpgradeCost);
        visit("ShopRefreshIntervalInHours", ShopRefreshIntervalInHours);
        visit("MaxSaleShopItems", MaxSaleShopItems);
        visit("MaxDecorationsForSale", MaxDecorationsForSale);
        visit("MaxCosmeticsForSale", MaxCosmeticsForSale);
        visit("MaxTimeBeforeServerCheck", MaxTimeBeforeServerCheck);
        visit("MaxLevelForStarterPack", MaxLevelForStarterPack);
        visit("MinLevelBeforeRequestReview", MinLevelBeforeRequestReview);
        visit("MinLevelBeforeSecondaryRequestReview", MinLevelBeforeSecondaryRequestReview);
        visit("ComebackNotificationTimeInHours", ComebackNotificationTimeInHours);
        visit("ShowAutoUpgradeButton", ShowAutoUpgradeButton);
        visit("MaxAmountOfAdChestsPerDay", MaxAmountOfAdChestsPerDay);
        visit("ItemsPerPremiumTreasureChestUnlock", ItemsPerPremiumTreasureChestUnlock);
        visit("PremiumTreasureChestUnlockCost", PremiumTreasureChestUnlockCost);
        visit("ItemsPerAdTreasureChestUnlock", ItemsPerAdTreasureChestUnlock);
    }
};

}  // namespace Architecture::Core

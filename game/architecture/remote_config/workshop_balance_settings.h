/*
 * Holds the workshop numbers with their compiled-in values and hands them out by name to the
 * settings reader. SettingsReader::Overwrite walks VisitFields and writes through the reference it
 * is given for each name found in the remote object; the other fields keep their values. The same
 * names are looked up in SettingRanges, so the JSON member, the visited name and the table entry
 * have to agree.
 */
#pragma once

#include <vector>

#include "game/architecture/remote_config/growth_slot_settings.h"

namespace Architecture::Core {

// Workshop progression, rewards, the starting wallet and growth prices.
struct WorkshopBalanceSettings {
    int WorkshopMaxLevel = 200;
    int WorkshopRefreshCost = 50;
    int GoldRewardBase = 150;
    // The float fields also accept whole numbers from a remote text, while the int fields refuse
    // fractions.
    float TinyRewardGoldPOW = 1.06f;
    float SmallRewardGoldPOW = 1.09f;
    float LargeRewardGoldPOW = 1.12f;
    int MaxWorkshopRewardLevels = 20;
    int WorkshopSmallSeedReward = 1;
    int WorkshopLargeSeedReward = 4;
    int WorkshopSmallPremiumReward = 10;
    int WorkshopLargePremiumReward = 30;
    int XpPopupLifetimeInSeconds = 15;
    int StartingGold = 200;
    int StartingSeeds = 5;
    int StartingPremium = 5;
    int AdRewardMultiplier = 2;
    int PerHourFinishCostMultiplier = 16;
    int PerHourFinishCostMin = 50;
    int PerHourFinishCostMax = 400;
    int GrowCreatureAdReductionTimeInMinutes = 120;
    int GrowCreatureSeedCost = 1;
    // 1440 minutes is one day.
    int BaseCreatureGrowTimeInMinutes = 1440;
    // A remote list replaces all of them.
    std::vector<GrowthSlotSettings> DefaultGrowthSlots = {
        {0, true, 0, 0},
        {1, false, 10, 0},
        {2, false, 25, 200},
        {3, false, -1, 500},
    };

    // Compares the growth slots as well, element by element and in order.
    bool operator==(const WorkshopBalanceSettings&) const = default;

    // A field left out here still compiles, but it stays at its compiled-in value whatever the
    // remote text says.
    template <class V>
    void VisitFields(V&& visit) {
        visit("WorkshopMaxLevel", WorkshopMaxLevel);
        visit("WorkshopRefreshCost", WorkshopRefreshCost);
        visit("GoldRewardBase", GoldRewardBase);
        visit("TinyRewardGoldPOW", TinyRewardGoldPOW);
        visit("SmallRewardGoldPOW", SmallRewardGoldPOW);
        visit("LargeRewardGoldPOW", LargeRewardGoldPOW);
        visit("MaxWorkshopRewardLevels", MaxWorkshopRewardLevels);
        visit("WorkshopSmallSeedReward", WorkshopSmallSeedReward);
        visit("WorkshopLargeSeedReward", WorkshopLargeSeedReward);
        visit("WorkshopSmallPremiumReward", WorkshopSmallPremiumReward);
        visit("WorkshopLargePremiumReward", WorkshopLargePremiumReward);
        visit("XpPopupLifetimeInSeconds", XpPopupLifetimeInSeconds);
        visit("StartingGold", StartingGold);
        visit("StartingSeeds", StartingSeeds);
        visit("StartingPremium", StartingPremium);
        visit("AdRewardMultiplier", AdRewardMultiplier);
        visit("PerHourFinishCostMultiplier", PerHourFinishCostMultiplier);
        visit("PerHourFinishCostMin", PerHourFinishCostMin);
        visit("PerHourFinishCostMax", PerHourFinishCostMax);
        visit("GrowCreatureAdReductionTimeInMinutes", GrowCreatureAdReductionTimeInMinutes);
        visit("GrowCreatureSeedCost", GrowCreatureSeedCost);
        visit("BaseCreatureGrowTimeInMinutes", BaseCreatureGrowTimeInMinutes);
        // Takes the list reader, not the number reader. Each element starts as a blank
        // GrowthSlotSettings, so a member it leaves out becomes 0 or false, not the value of the
        // default slot with the same index.
        visit("DefaultGrowthSlots", DefaultGrowthSlots);
    }
};

}  // namespace Architecture::Core

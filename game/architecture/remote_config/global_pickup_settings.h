/*
 * Holds the default pickup and boost tuning and lets a visitor go through it by name. VisitFields
 * hands out each name with a reference to its member, so one visitor can read the values and
 * another can overwrite them. A field the visitor leaves alone keeps its default.
 */
#pragma once

namespace Architecture::Core {

// Floor pickups and beetle boosts.
struct GlobalPickupSettings {
    int GlobalPickupPremiumChance = 100;
    int GlobalPickupSeedChance = 40;
    int GlobalPickupGoldChance = 500;
    int GlobalPickupAdChance = 20;
    int GlobalPickupMaxPremiumPerDay = 10;
    int GlobalPickupMaxSeedsPerDay = 3;
    int GlobalPickupTimeBetween = 5;
    int GlobalPickupLifetimeInSeconds = 20;
    int GlobalPickupTableSeed = 1;
    int GlobalPickupTableAdRewardedSeed = 2;
    int GlobalPickupTablePremium = 1;
    int GlobalPickupTableAdRewardedPremium = 5;
    int MinTimeInMinutesBetweenBoostOpportunity = 1;
    int MaxTimeWithoutBoost = 5;
    // The only float here; the other fields are int, so a visitor must accept both int& and
    // float&.
    float PercentageChancePerMinuteForBoostOpportunity = 100.0f;
    int MaxBoostOnScreenTime = 2;

    // Compares all members, the float exactly. A new member joins the comparison by itself but not
    // VisitFields.
    bool operator==(const GlobalPickupSettings&) const = default;

    // Not const, so it needs a modifiable object even for reading. Visits run in declaration
    // order, and a new field needs its own line here, or visitors will not see it.
    template <class V>
    void VisitFields(V&& visit) {
        visit("GlobalPickupPremiumChance", GlobalPickupPremiumChance);
        visit("GlobalPickupSeedChance", GlobalPickupSeedChance);
        visit("GlobalPickupGoldChance", GlobalPickupGoldChance);
        visit("GlobalPickupAdChance", GlobalPickupAdChance);
        visit("GlobalPickupMaxPremiumPerDay", GlobalPickupMaxPremiumPerDay);
        visit("GlobalPickupMaxSeedsPerDay", GlobalPickupMaxSeedsPerDay);
        visit("GlobalPickupTimeBetween", GlobalPickupTimeBetween);
        visit("GlobalPickupLifetimeInSeconds", GlobalPickupLifetimeInSeconds);
        visit("GlobalPickupTableSeed", GlobalPickupTableSeed);
        visit("GlobalPickupTableAdRewardedSeed", GlobalPickupTableAdRewardedSeed);
        visit("GlobalPickupTablePremium", GlobalPickupTablePremium);
        visit("GlobalPickupTableAdRewardedPremium", GlobalPickupTableAdRewardedPremium);
        visit("MinTimeInMinutesBetweenBoostOpportunity", MinTimeInMinutesBetweenBoostOpportunity);
        visit("MaxTimeWithoutBoost", MaxTimeWithoutBoost);
        visit("PercentageChancePerMinuteForBoostOpportunity", PercentageChancePerMinuteForBoostOpportunity);
        visit("MaxBoostOnScreenTime", MaxBoostOnScreenTime);
    }
};

}  // namespace Architecture::Core

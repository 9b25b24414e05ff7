#pragma once

namespace Architecture::Core {

// The saved fields of one growth slot of a new game; the roster copies them into its own slots,
// so the settings record is never shared with the slots it seeds.
struct GrowthSlotSettings {
    int Index = 0;
    bool IsUnlocked = false;
    int RequiredLevel = 0;
    int PremiumUnlockCost = 0;

    bool operator==(const GrowthSlotSettings&) const = default;

    template <class V>
    void VisitFields(V&& visit) {
        visit("Index", Index);
        visit("IsUnlocked", IsUnlocked);
        visit("RequiredLevel", RequiredLevel);
        visit("PremiumUnlockCost", PremiumUnlockCost);
    }
};

}  // namespace Architecture::Core

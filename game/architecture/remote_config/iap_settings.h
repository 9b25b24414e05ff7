#pragma once

#include <vector>

#include "game/inventory/iap_purchase.h"

namespace Architecture::Core {

// The three premium pack lists of the pack display.
struct IAPSettings {
    std::vector<IAPs::IAPPurchase> NewPlayerSpecialPurchases;
    std::vector<IAPs::IAPPurchase> SpecialPurchases;
    std::vector<IAPs::IAPPurchase> RegularPurchases;

    bool operator==(const IAPSettings&) const = default;

    // The compiled-in packs.
    static IAPSettings Defaults();
};

}  // namespace Architecture::Core

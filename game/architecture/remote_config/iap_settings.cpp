/*
 * Builds the pack lists the game has before any remote values arrive. RemoteConfig starts from
 * them, and SettingsReader lays the server's lists over a fresh copy, so a list the server leaves
 * out keeps the packs given here. The order in each list is the order written below.
 */
#include "game/architecture/remote_config/iap_settings.h"

namespace Architecture::Core {

namespace {

using Inventory::ResourceType;

// Sets only what every pack needs; the reward name, the one-time flag and the price text keep the
// initial values of IAPPurchase.
IAPs::IAPPurchase Pack(std::string id, std::string name, std::string sprite, IAPs::IAPPurchase::PayoutList payouts) {
    IAPs::IAPPurchase pack;
    pack.Id = std::move(id);
    pack.PackageName = std::move(name);
    pack.DisplaySprite = std::move(sprite);
    pack.Payouts = std::move(payouts);
    return pack;
}

}  // namespace

IAPSettings IAPSettings::Defaults() {
    IAPSettings settings;

    IAPs::IAPPurchase starter = Pack(
        "starter_pack_cat", "Starter Pack", "StarterPack",
        {{ResourceType::Currency, 3000}, {ResourceType::UnlockCurrency, 30}, {ResourceType::PremiumCurrency, 800}});
    // Pack does not take these two members, and the starter pack is the only one here that sets
    // them.
    starter.RewardDefinitionName = "TopKittenHat";
    starter.IsOneTimePurchase = true;
    settings.NewPlayerSpecialPurchases.push_back(std::move(starter));

    settings.SpecialPurchases = {
        Pack(
            "specialpack_small", "Small Special Pack", "SpecialPack_Small",
            {{ResourceType::Currency, 5000}, {ResourceType::UnlockCurrency, 15}, {ResourceType::PremiumCurrency, 400}}),
        Pack("specialpack_medium", "Medium Special Pack", "SpecialPack_Medium",
             {{ResourceType::Currency, 20000},
              {ResourceType::UnlockCurrency, 40},
              {ResourceType::PremiumCurrency, 1100}}),
        Pack("specialpack_large", "Large Special Pack", "SpecialPack_Large",
             {{ResourceType::Currency, 50000},
              {ResourceType::UnlockCurrency, 100},
              {ResourceType::PremiumCurrency, 2500}}),
    };

    // A remote list replaces this one whole and is not merged by Id: a server list with one seed
    // pack leaves one entry, not seven.
    settings.RegularPurchases = {
        Pack("seedpack_small", "Small Seed Pack", "SeedPack_Small", {{ResourceType::UnlockCurrency, 10}}),
        Pack("seedpack_medium", "Medium Seed Pack", "SeedPack_Medium", {{ResourceType::UnlockCurrency, 50}}),
        Pack("seedpack_large", "Large Seed Pack", "SeedPack_Large", {{ResourceType::UnlockCurrency, 120}}),
        Pack("gempack_small", "Small Gem Pack", "GemPack_Small", {{ResourceType::PremiumCurrency, 500}}),
        Pack("gempack_medium", "Medium Gem Pack", "GemPack_Medium", {{ResourceType::PremiumCurrency, 1200}}),
        Pack("gempack_large", "Large Gem Pack", "GemPack_Large", {{ResourceType::PremiumCurrency, 3000}}),
    };
    return settings;
}

}  // namespace Architecture::Core

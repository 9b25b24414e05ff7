/*
 * Checks which station upgrade the HUD button offers, when the button shows, and what a click
 * costs. Tests add stations from definitions they adjust, then set the gold, because a wallet
 * change is what makes the button look again at its offer and its visibility. The controller sits
 * on the button's parent, so it stays reachable while the button is hidden.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/support/hud_fixture.h"
#include "game/ui/hud/auto_upgrade_button_controller.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"

namespace {

using Inventory::ResourceType;
using UI::AutoUpgradeButtonController;

class AutoUpgradeTest : public TestSupport::HudFixture {
protected:
    static constexpr const char* BUTTON = "HUD/SafeArea/AutoUpgrade/UpgradeButton";

    // Returns an ordinary upgradable station type with a product. Tests change single fields on
    // the returned object to make the exceptions, so every definition in a test needs its own id.
    std::shared_ptr<Definitions::StationDefinition> Definition(std::int64_t id, int baseCost) {
        auto definition = Add<Definitions::StationDefinition>(id, "Station" + std::to_string(id));
        definition->ItemProduct = _item;
        definition->BaseUpgradeCost = baseCost;
        definition->BuildingUnlocksCreature = false;
        return definition;
    }
    // Takes the first free slot, so there must be one left. The level is written straight to the
    // station, which costs no gold.
    std::shared_ptr<World::Station> Build(const std::shared_ptr<Definitions::StationDefinition>& definition,
                                          int level = 1) {
        auto station = World().AddStructure(*World().FirstFreeStructureSlot(), definition);
        station->CurrentLevel = level;
        return station;
    }
    // Reaches the amount by adding or deducting the difference, so the change goes through the
    // wallet. From 1,000,000 down to 0 it deducts 1,000,000.
    void SetGold(int amount) {
        const int current = Wallet().GetResource(ResourceType::Currency);
        if (amount >= current) Wallet().AddResource(ResourceType::Currency, amount - current, "TEST");
        else Wallet().DeductResource(ResourceType::Currency, current - amount, Inventory::SpendLocation::None);
    }
    AutoUpgradeButtonController* Controller() {
        return Object("HUD/SafeArea/AutoUpgrade")->GetComponent<AutoUpgradeButtonController>();
    }
};

// The stations without a product, barred from upgrades or already at their maximum level have a
// base cost of 1. They would head the list if they were not filtered out.
TEST_F(AutoUpgradeTest, OffersTheCheapestAffordableProductionUpgradeLowerLevelFirst) {
    auto cheap = Definition(210, 10);
    auto dear = Definition(211, 1000);
    auto noProduct = Definition(212, 1);
    noProduct->ItemProduct = nullptr;
    auto locked = Definition(213, 1);
    locked->CanBeUpgraded = false;
    auto capped = Definition(214, 1);
    capped->MaxLevel = 3;
    LoadHud();
    auto cheapHigh = Build(cheap, 8);
    auto cheapLow = Build(cheap, 1);
    auto cheapLowToo = Build(cheap, 1);
    auto dearOne = Build(dear, 1);
    Build(noProduct);
    Build(locked);
    Build(capped, 3);

    // With gold for exactly one low-level upgrade both low stations are offered, because each
    // price is held against the whole wallet and not against what the other would leave. Equal
    // offers keep the order in which they were built.
    const struct {
        int Gold;
        std::vector<std::shared_ptr<World::Station>> Offers;
    } cases[] = {
        {0, {}},
        {cheapLow->RawUpgradeCost(), {cheapLow, cheapLowToo}},
        {1'000'000, {cheapLow, cheapLowToo, cheapHigh, dearOne}},
    };
    // The second case depends on this: if level 8 cost no more than level 1, that gold would also
    // pay for the high station.
    ASSERT_LT(cheapLow->RawUpgradeCost(), cheapHigh->RawUpgradeCost());
    for (const auto& c : cases) {
        SetGold(c.Gold);
        EXPECT_EQ(AutoUpgradeButtonController::Candidates(World().OwnedStations(), Wallet()), c.Offers) << c.Gold;
    }
}

// The flag is changed first and the gold after it, each time to a new amount, so that there is a
// wallet change to make the button read the flag.
TEST_F(AutoUpgradeTest, StaysHiddenWhileTheRemoteFlagIsOff) {
    LoadHud();
    Build(_stationDefinition);
    SetGold(1'000'000);
    EXPECT_FALSE(Active(BUTTON));
    Architecture::Core::RemoteConfig::Globals.ShowAutoUpgradeButton = true;
    SetGold(2'000'000);
    EXPECT_TRUE(Active(BUTTON));
    Architecture::Core::RemoteConfig::Globals.ShowAutoUpgradeButton = false;
    SetGold(3'000'000);
    EXPECT_FALSE(Active(BUTTON));
}

TEST_F(AutoUpgradeTest, AClickChargesThePriceShownAndOffersTheNextUpgrade) {
    Architecture::Core::RemoteConfig::Globals.ShowAutoUpgradeButton = true;
    auto other = Definition(220, 12);
    LoadHud();
    auto first = Build(_stationDefinition);
    auto second = Build(other);
    const int firstPrice = first->RawUpgradeCost();
    // Makes sure the first station is the cheaper one, and that its exact price cannot pay for the
    // second.
    ASSERT_LT(firstPrice, second->RawUpgradeCost());
    // Exactly enough for the first upgrade: paying it leaves nothing to offer.
    SetGold(firstPrice);
    ASSERT_TRUE(Active(BUTTON));
    EXPECT_EQ(Controller()->TargetStation(), first);
    EXPECT_EQ(Text(std::string(BUTTON) + "/NextLevel"), "2");
    EXPECT_EQ(Object(std::string(BUTTON) + "/Cost")->GetComponent<Platform::Label>()->Text(),
              "<sprite index=[0]> " + std::to_string(firstPrice) + " ");

    // The button hides itself once nothing more is affordable.
    Platform::UiDriver::Click(Object(BUTTON));
    EXPECT_EQ(first->CurrentLevel, 2);
    EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), 0);
    EXPECT_FALSE(Active(BUTTON));

    SetGold(1'000'000);
    // Which station comes next depends on the prices after the upgrade, so the test asks the
    // controller. Price and level are noted before the click, since the click changes both.
    const auto offer = Controller()->TargetStation();
    ASSERT_NE(offer, nullptr);
    const int price = offer->RawUpgradeCost();
    const int level = offer->CurrentLevel;
    ASSERT_TRUE(Platform::UiDriver::Click(Object(BUTTON)));
    EXPECT_EQ(offer->CurrentLevel, level + 1);
    EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), 1'000'000 - price);
}

// The offer is made while the gold suffices, and the gold is gone by the time of the purchase.
// Upgrade must leave both level and wallet untouched.
TEST_F(AutoUpgradeTest, AnOfferThatIsNoLongerAffordableIsNotBought) {
    Architecture::Core::RemoteConfig::Globals.ShowAutoUpgradeButton = true;
    LoadHud();
    auto station = Build(_stationDefinition);
    SetGold(station->RawUpgradeCost());
    ASSERT_EQ(Controller()->TargetStation(), station);
    // Spent elsewhere without a wallet signal reaching the button.
    Object("HUD/SafeArea/AutoUpgrade")->SetActive(false);
    SetGold(0);
    Object("HUD/SafeArea/AutoUpgrade")->SetActive(true);
    // Called directly and not through a click, so the outcome does not depend on whether the
    // button is showing.
    Controller()->Upgrade();
    EXPECT_EQ(station->CurrentLevel, 1);
    EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), 0);
}

}  // namespace

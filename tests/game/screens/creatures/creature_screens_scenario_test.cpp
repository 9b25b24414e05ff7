// The creature screens played through their buttons: grow, finish early, collect and reveal, rename,
// dress, level up, respec and release, with the roster, the wallet and the save file agreeing.
#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/puppet_manager.h"
#include "game/creatures/world_creature.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/creature_management_views.h"
#include "game/screens/creatures/creature_screens_fixture.h"
#include "game/screens/creatures/grow_station_popup.h"
#include "game/screens/creatures/trait_reroll_view.h"
#include "game/screens/stations/building_information_popup.h"
#include "game/world/world_station.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_driver.h"

namespace {

using Inventory::ResourceType;
using ScreenManager::ViewData;
using ScreenManager::ViewManager;

constexpr const char* GROW = "Canvas/GrowStationPopup/Root/Panel/";
constexpr const char* REVEAL = "Canvas/CreatureUnlockPopup/Root/Panel/";
constexpr const char* MANAGE = "Canvas/CreatureManagementViews/Root/";
constexpr const char* RESPEC = "Canvas/RespecView/Root/Panel/";
constexpr const char* PICKER = "Canvas/CreatureSelectPopup/Root/Panel/";
constexpr const char* REROLL = "Canvas/RerollTraitPopup/Root/Panel/";

class CreatureScreensScenario : public TestSupport::CreatureScreensFixture {
protected:
    // Turns the screen's prefix into a string first, as two character pointers cannot be added.
    std::string P(const char* screen, const std::string& rest) { return std::string(screen) + rest; }
    int Wallet(ResourceType type) { return System<Inventory::InventoryManager>().GetResource(type); }
};

// One long run in which each step builds on the one before: the creature grown first is renamed,
// dressed, put to work and respecced, and the number of stations and creatures decides the release
// at the end. Moving a step changes what later ones find.
TEST_F(CreatureScreensScenario, GrowRevealRenameDressLevelRespecAndRelease) {
    StartScreens();
    auto& wallet = System<Inventory::InventoryManager>();
    auto& roster = System<Creatures::CreatureManager>();
    Build(_growStation, 0);
    auto respecStation = Build(_respecStation, 1);
    // The amounts are meant to last for the whole run, so no step is refused for want of money.
    wallet.AddResource(ResourceType::Currency, 1000000, "TEST");
    wallet.AddResource(ResourceType::UnlockCurrency, 20, "TEST");
    wallet.AddResource(ResourceType::PremiumCurrency, 500, "TEST");
    wallet.AddEquipment(_hat);
    auto older = OwnedCreature({_traits[0]});
    // The first creature is made a ghost, so the roster holds one creature of another race before
    // anything is grown.
    older->Definition = _ghost;

    // Plant: one seed, asked first.
    const int seedsAtStart = Wallet(ResourceType::UnlockCurrency);
    const int gemsAtStart = Wallet(ResourceType::PremiumCurrency);
    ViewManager::OpenPopup<UI::GrowStationPopup>(ViewData());
    // Tests the beginning of the text alone, because the time after it comes from the settings.
    EXPECT_EQ(Text(P(GROW, "GrowthTime")).rfind("Growth Time : ", 0), 0u);
    ASSERT_TRUE(Tap(P(GROW, "Slot0/InActive/GrowButton")));
    ASSERT_TRUE(Visible("Canvas/ConfirmationPopup/Root"));
    ASSERT_TRUE(Confirm());
    const auto slot = roster.GetGrowthSlot(0);
    ASSERT_TRUE(slot->IsActive());
    EXPECT_EQ(Wallet(ResourceType::UnlockCurrency), seedsAtStart - 1);
    // The file already agrees while the popup is still open, so planting saves by itself and does
    // not wait for the screen to close.
    EXPECT_EQ(SavedAmount(ResourceType::UnlockCurrency), seedsAtStart - 1);
    EXPECT_TRUE(Visible(P(GROW, "Slot0/InProgress")));

    // Finish early for gems, at the price of the time left.
    const int finishCost = slot->FinishImmediatelyCost();
    ASSERT_TRUE(Tap(P(GROW, "Slot0/InProgress/FinishImmediatelyButton")));
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Wallet(ResourceType::PremiumCurrency), gemsAtStart - finishCost);
    EXPECT_EQ(SavedAmount(ResourceType::PremiumCurrency), gemsAtStart - finishCost);
    EXPECT_TRUE(Visible(P(GROW, "Slot0/Finished")));
    EXPECT_EQ(Text(P(GROW, "Slot0/Timer")), "Ready to Collect!");

    // Collect: the roster grows and the reveal opens on the new creature.
    ASSERT_TRUE(Tap(P(GROW, "Slot0/Finished/CollectButton")));
    ASSERT_EQ(roster.TotalCreatureCount(), 2);
    // New creatures are added at the end of the roster, which is how the grown one is found.
    const auto grown = roster.AllCreatures().back();
    EXPECT_FALSE(slot->IsActive());
    ASSERT_TRUE(Visible("Canvas/CreatureUnlockPopup/Root"));
    EXPECT_EQ(Text(P(REVEAL, "Name")), grown->Name());
    EXPECT_FALSE(Visible(P(REVEAL, "Buttons/CollectButton")));
    // The reveal holds its buttons back for about three seconds.
    StepSeconds(3.1);
    EXPECT_TRUE(Visible(P(REVEAL, "Buttons/CollectButton")));
    // A grown creature comes without a station, so there is no offer to put it to work.
    EXPECT_FALSE(Visible(P(REVEAL, "Buttons/EquipButton")));
    ASSERT_TRUE(Tap(P(REVEAL, "Buttons/CollectButton")));
    EXPECT_FALSE(Visible("Canvas/CreatureUnlockPopup/Root"));
    // The grow popup stayed open beneath the reveal and is closed here on its own.
    ASSERT_TRUE(Tap(P(GROW, "CloseButton")));

    // Rename: markup and a hundred characters become plain text of at most 24.
    ViewManager::OpenView<UI::CreatureManagementViews>(ViewData(grown));
    ASSERT_TRUE(Visible(P(MANAGE, "Selected")));
    const std::string shown = grown->Name();
    // 11 characters of markup and 89 more make exactly 100.
    const std::string typed = "<b>Bold</b>" + std::string(89, 'x');
    ASSERT_TRUE(Platform::UiDriver::TypeInto(P(MANAGE, "Selected/NameField"), typed, true));
    Step();
    // Typing goes after the name already in the field.
    EXPECT_EQ(grown->CustomName, (shown + typed).substr(0, 24));
    // The row is looked up by the new name, so the list must have followed the change.
    auto* row = RowNamed(P(MANAGE, "ScrollView/Content"), grown->CustomName);
    ASSERT_NE(row, nullptr);
    // With rich text off, a typed tag is drawn as letters and cannot style the name.
    EXPECT_FALSE(Platform::UiDriver::Get<Platform::Label>(P(MANAGE, "Selected/NameField/Text"))->RichText());

    // Dress: the cosmetics tab opens on the eyes; the hat goes on from the top tab.
    ASSERT_TRUE(Tap(P(MANAGE, "Selected/EquipmentButton")));
    ASSERT_TRUE(Tap(P(MANAGE, "Selected/EquipmentPanel/TopTab")));
    auto* hatRow = RowNamed(P(MANAGE, "Selected/EquipmentPanel/ScrollView/Content"), "Pointed Hat");
    // Not owned: a silhouette without its name.
    auto* crownRow = RowNamed(P(MANAGE, "Selected/EquipmentPanel/ScrollView/Content"), "????");
    ASSERT_NE(hatRow, nullptr);
    ASSERT_NE(crownRow, nullptr);
    // The tap reaches the row, and still nothing may be put on because the crown is not owned.
    ASSERT_TRUE(Tap(crownRow));
    EXPECT_EQ(grown->GetEquipment(Definitions::EquipSlotType::Top), nullptr);
    ASSERT_TRUE(Tap(hatRow));
    EXPECT_EQ(grown->GetEquipment(Definitions::EquipSlotType::Top), _hat);
    EXPECT_TRUE(Platform::UiDriver::IsVisible(hatRow->Find("Equipped")));

    // Level up from the details tab.
    ASSERT_TRUE(Tap(P(MANAGE, "Selected/StatisticsButton")));
    // Taken before the tap, because the costs are asked of the creature and its level is about to
    // change.
    const auto price = grown->GetUpgradeCosts();
    const int gold = Wallet(ResourceType::Currency);
    ASSERT_TRUE(Tap(P(MANAGE, "Selected/StatisticsPanel/UpgradeButton")));
    EXPECT_EQ(grown->CurrentLevel, 2);
    EXPECT_EQ(Wallet(ResourceType::Currency), gold - price.at(ResourceType::Currency));
    ASSERT_TRUE(Tap(P(MANAGE, "CloseButton")));
    // Closing the screen saves what was done in it.
    const auto saved = SavedCreature(grown->Guid);
    EXPECT_EQ(saved.value("CustomName", std::string()), grown->CustomName);
    EXPECT_EQ(saved.value("CurrentLevel", 0), 2);
    EXPECT_EQ(saved["Equipment"].size(), 1u);
    EXPECT_EQ(SavedAmount(ResourceType::Currency), Wallet(ResourceType::Currency));

    // Put to work from the picker, asked by the station's information popup.
    auto ether = Build(_stationDefinition, 2);
    // The station's object in the world is made by hand here. Linking it to the station data lets
    // the popup be opened for it and gives the figure a place to appear.
    auto* etherObject = Platform::GameObject::Create("EtherStation");
    auto* etherWorld = etherObject->AddComponent<World::WorldStation>();
    etherWorld->LinkStructure(ether);
    ScreenManager::ViewManager::OpenPopup<UI::BuildingInformationPopup>(ViewData(etherWorld));
    ASSERT_TRUE(Tap("Canvas/BuildingInformationPopup/Root/Panel/CharacterSlot"));
    ASSERT_TRUE(Visible("Canvas/CreatureSelectPopup/Root"));
    auto* workRow = RowNamed(P(PICKER, "ScrollView/Content"), grown->CustomName);
    ASSERT_NE(workRow, nullptr);
    ASSERT_TRUE(Tap(workRow));
    EXPECT_EQ(ether->GetCreature(), grown);
    // The link is kept on both sides, station to creature and creature to station, and the two
    // have to agree.
    EXPECT_EQ(grown->GetCurrentStation(), ether);
    // The station shows the creature's figure.
    ASSERT_NE(etherWorld->ManagedCreature(), nullptr);
    EXPECT_EQ(etherWorld->ManagedCreature()->GetCreature(), grown);
    // Closed so that the respec popup does not share the screen with it.
    ScreenManager::ViewManager::ClosePopup<UI::BuildingInformationPopup>();

    // Respec: the creature comes from the picker; one marked slot is priced and rolled.
    ViewManager::OpenPopup<UI::RespecView>(ViewData());
    EXPECT_EQ(Text(P(RESPEC, "SelectCreatureButton")), "Tap here to select creature");
    ASSERT_TRUE(Tap(P(RESPEC, "SelectCreatureButton")));
    auto* pickRow = RowNamed(P(PICKER, "ScrollView/Content"), grown->CustomName);
    ASSERT_NE(pickRow, nullptr);
    ASSERT_TRUE(Tap(pickRow));
    // Choosing a row closes the picker and hands the creature back to the popup that asked.
    EXPECT_FALSE(Visible("Canvas/CreatureSelectPopup/Root"));
    EXPECT_EQ(Text(P(RESPEC, "SelectCreatureButton")), grown->CustomName);
    // A copy, since the roll changes the creature's own list.
    const auto traitsBefore = grown->OwnedTraits;
    auto* slots = Platform::UiDriver::Find(P(RESPEC, "TraitSlots"));
    // All three slots are shown, however many traits the creature has.
    ASSERT_EQ(slots->ChildCount(), 3);
    ASSERT_TRUE(Tap(slots->GetChild(0)));
    ASSERT_TRUE(Visible(P(RESPEC, "RollButton")));
    const int goldBefore = Wallet(ResourceType::Currency);
    const int seedsBefore = Wallet(ResourceType::UnlockCurrency);
    ASSERT_TRUE(Tap(P(RESPEC, "RollButton")));
    const auto& globals = Architecture::Core::RemoteConfig::Globals;
    // One slot is marked, so the gold price is taken once. It is worked out from the settings and
    // the respec station's own statistic, so the check holds when either changes.
    EXPECT_EQ(
        Wallet(ResourceType::Currency),
        goldBefore - UI::RespecView::GoldPerSlot(globals.BaseRespecGoldCost, respecStation->GetGlobalStatistic()));
    EXPECT_EQ(Wallet(ResourceType::UnlockCurrency), seedsBefore - globals.BaseRespecUpgradeCost);
    // A marked slot that held a trait is replaced and the count stays the same. For a creature
    // without traits the first slot was empty, and the roll fills it, giving one.
    EXPECT_EQ(grown->OwnedTraits.size(), traitsBefore.empty() ? 1u : traitsBefore.size());
    ASSERT_TRUE(Visible("Canvas/RerollTraitPopup/Root"));
    // Gold, seeds and the new trait are settled before this wait, which is just for the reroll
    // popup to offer its button.
    StepSeconds(4);
    ASSERT_TRUE(Visible(P(REROLL, "CompleteButton")));
    ASSERT_TRUE(Tap(P(REROLL, "CompleteButton")));
    EXPECT_TRUE(Visible("Canvas/RespecView/Root"));
    // The respec popup still holds the creature, so another roll could follow without picking
    // again.
    EXPECT_EQ(Text(P(RESPEC, "SelectCreatureButton")), grown->CustomName);
    ASSERT_TRUE(Tap(P(RESPEC, "CloseButton")));

    // Release the older creature for seeds: only while there are more creatures than stations.
    OwnedCreature({});
    ViewManager::OpenView<UI::CreatureManagementViews>(ViewData(older));
    EXPECT_FALSE(Interactable(P(MANAGE, "Selected/DestroyButton")));
    Tap(P(MANAGE, "CloseButton"));
    OwnedCreature({});
    // Opened again because the button's state belongs to the moment the screen was drawn.
    ViewManager::OpenView<UI::CreatureManagementViews>(ViewData(older));
    EXPECT_TRUE(Interactable(P(MANAGE, "Selected/DestroyButton")));
    const int seeds = Wallet(ResourceType::UnlockCurrency);
    // Asked before the release, while the creature is still in the roster.
    const int payout = older->DestroyCost();
    ASSERT_TRUE(Tap(P(MANAGE, "Selected/DestroyButton")));
    ASSERT_TRUE(Confirm());
    // The test's own pointer keeps the released creature alive, so its Guid can still be used to
    // show that the roster has let go of it.
    EXPECT_EQ(roster.GetCreatureFromGuid(older->Guid), nullptr);
    EXPECT_EQ(Wallet(ResourceType::UnlockCurrency), seeds + payout);
    ASSERT_TRUE(Tap(P(MANAGE, "CloseButton")));
    // Four creatures less the released one leaves three in the file.
    EXPECT_EQ(SavedCreatureCount(), 3u);
    EXPECT_TRUE(SavedCreature(older->Guid).is_null());
    EXPECT_EQ(SavedAmount(ResourceType::UnlockCurrency), Wallet(ResourceType::UnlockCurrency));
}

}  // namespace

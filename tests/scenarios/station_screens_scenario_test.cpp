// The station screens in the running workshop: a built station's menu into crafting, a brew that
// is sold, then the build menu and the information popup of a second station.
#include <cmath>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/screen_manager/ui_element.h"
#include "game/ui/screen_opener.h"
#include "game/world/build_controller.h"
#include "game/world/station.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Definitions::StationCategory;
using Inventory::ResourceType;
using Platform::UiDriver;

// Scene paths for the driver. The children of PICKER_ROWS are the choices offered, in display
// order.
constexpr const char* POTION = "Canvas/RecipeView/Root/PotionPanel";
constexpr const char* PICKER_ROWS = "Canvas/DefinitionPopupView/Root/Panel/ScrollView/Content";
constexpr const char* INFO = "Canvas/BuildingInformationPopup/Root/Panel";

class StationScreensScenario : public TestSupport::MainSceneFixture {
protected:
    std::shared_ptr<Definitions::StationDefinition> StationNamed(const std::string& asset) {
        return Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            asset);
    }
    // Builds straight through the world manager, without the build menu. The frame after it lets a
    // new creature's popup appear, which is then collected because it would take the taps that
    // follow. The null check is not fatal, as a fatal one cannot be used in a function that
    // returns a value.
    std::shared_ptr<World::Station> Place(const std::string& asset, World::GridCell cell) {
        auto station = System<World::WorldManager>().AddStructure(cell, StationNamed(asset));
        EXPECT_NE(station, nullptr) << asset;
        Step();
        CollectNewCreatureReveal();
        return station;
    }
    // A tap on the station's cell opens its menu over it.
    void TapStation(const std::shared_ptr<World::Station>& station, World::GridCell cell) {
        // A fatal check in a helper ends only the helper, so the calling test goes on and must
        // check for itself that the menu opened.
        ASSERT_NE(station->GetWorldStation(), nullptr);
        TapCell(cell);
        Step();
    }
    // Searches below the station's own object, since the menu hangs there and another station has
    // one with the same button names. Gives the full path the driver needs, or an empty string
    // after a recorded failure.
    std::string MenuButton(const std::shared_ptr<World::Station>& station, const std::string& button) {
        auto* menu = station->GetWorldStation()->GetGameObject()->Find("StationMenu/Panel/" + button);
        EXPECT_NE(menu, nullptr) << button;
        return menu ? PathOf(menu) : "";
    }
    // Walks up to the root and puts each parent's name in front: PotionsButton becomes
    // Panel/PotionsButton, then StationMenu/Panel/PotionsButton, and so on.
    static std::string PathOf(Platform::GameObject* object) {
        std::string path = object->Name;
        for (auto* p = object->Parent(); p; p = p->Parent()) path = p->Name + "/" + path;
        return path;
    }
    int Gold() { return System<Inventory::InventoryManager>().GetResource(ResourceType::Currency); }
};

// One long playthrough in which each part needs the one before it: the brew needs the well and a
// creature, the second station is bought from the menu, and its popup has to be put away before
// the menu can be used again.
TEST_F(StationScreensScenario, BrewingFromAStationsMenuSellsForTheRecipePriceAndABuiltStationUpgradesFromItsPopup) {
    auto& recipes = System<Inventory::RecipeManager>();
    auto& roster = System<Creatures::CreatureManager>();
    const World::GridCell cauldronCell{0, -1, 0};
    auto cauldron = Place("CauldronStation", cauldronCell);
    // The well is there for its water, the ingredient the picker has to offer first.
    auto well = Place("WaterWellStation", {1, -1, 0});
    ASSERT_FALSE(roster.AllCreatures().empty()) << "building unlocks creatures";
    // The creature is needed for the price too: its sell boost is read from the cauldron further
    // down.
    cauldron->AssignCreature(roster.AllCreatures().front());

    TapStation(cauldron, cauldronCell);
    ASSERT_TRUE(IsShown(MenuButton(cauldron, "PotionsButton")));
    TapButton(MenuButton(cauldron, "PotionsButton"));
    ASSERT_TRUE(IsShown(POTION));
    EXPECT_FALSE(IsShown(MenuButton(cauldron, "PotionsButton"))) << "the menu closes behind the screen";

    ASSERT_TRUE(TapButton(std::string(POTION) + "/BrewParent/Slot0/Pick"));
    ASSERT_TRUE(IsShown("Canvas/DefinitionPopupView/Root"));
    // Clicks the first row by position, so the check on Water below also proves the order of the
    // list.
    UiDriver::Click(Find(PICKER_ROWS)->GetChild(0));
    Step();
    auto recipe = recipes.GetRecipe(StationCategory::Potion);
    auto water =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::ItemDefinition>("Water");
    ASSERT_EQ(recipe->RequiredCount(water.get()), 1) << "the well's water comes first and is picked";

    // The recipe formulas for one water at this cauldron.
    int price = water->SellPriceBonus;
    // The cast gives null for a missing adjuster or one of another kind, and the price then stays
    // at the item's own bonus.
    const auto* modifier = dynamic_cast<const Statistics::StatModifier*>(water->StatAdjuster.get());
    if (modifier && modifier->TargetStatistic == Statistics::Statistic::CraftableSellPriceBoost)
        price += static_cast<int>(modifier->Value);
    // Both parts are in minutes and are turned into seconds before they are added: a base of 1 and
    // a cost of 2 make 60 + 120 = 180.
    int craft = Architecture::Core::RemoteConfig::Globals.BasePotionCraftingTimeInMinutes * 60 +
                water->CraftTimeCostInMinutes * 60;
    // Held between 0 and 100, so the craft time can fall to zero but not below it.
    const float reduction = std::clamp(cauldron->GetGlobalStatistic(), 0.0f, 100.0f);
    // The amount taken off is what gets rounded, and halves go to the even number: 25 percent of
    // 90 is 22.5, rounded to 22, which leaves 68.
    if (reduction > 0) craft -= static_cast<int>(std::nearbyint(reduction / 100.0f * static_cast<float>(craft)));
    const float sellBoost = cauldron->GetCreature()->GetStatistic(Statistics::Statistic::AllSellPricesBoost);
    // Applied after the flat bonus, so the order counts: 10 with a bonus of 5 is 15, and a boost
    // of 50 adds 7.5, rounded to 8, for 23.
    if (sellBoost > 0) price += static_cast<int>(std::nearbyint(sellBoost / 100.0f * static_cast<float>(price)));
    EXPECT_EQ(recipe->SellPrice, price);
    EXPECT_EQ(recipe->CraftTimeInSeconds(), craft);

    TapButton(std::string(POTION) + "/BrewButton");
    ASSERT_EQ(recipe->RecipeState, Inventory::RecipeState::InProgress);
    // Two seconds over the craft time, so the end of the brew does not hang on a single frame.
    StepSeconds(craft + 2);
    ASSERT_EQ(recipe->RecipeState, Inventory::RecipeState::Completed);
    ASSERT_TRUE(IsShown(std::string(POTION) + "/SellButton"));
    const int before = Gold();
    TapButton(std::string(POTION) + "/SellButton");
    EXPECT_EQ(Gold(), before + price);
    // Selling hands the panel back for the next brew: the recipe can be filled again and keeps
    // none of the sold items.
    EXPECT_EQ(recipe->RecipeState, Inventory::RecipeState::Building);
    EXPECT_TRUE(recipe->RequiredItems.empty());
    TapButton("Canvas/RecipeView/Root/CloseButton");
    EXPECT_FALSE(IsShown(POTION));

    // The build menu's button starts build mode; a tapped cell and the confirmation place it.
    System<Inventory::InventoryManager>().AddResource(ResourceType::Currency, 5000, "TEST");
    TapButton("BuildButton");
    ASSERT_TRUE(IsShown("Canvas/StructureView/Root"));
    // The card shows BottomDefinition while the station can still be bought; once it is built,
    // BottomStructure takes its place, as checked after the build.
    EXPECT_TRUE(IsShown("Canvas/StructureView/Root/ScrollView/Content/EtherProductionStation/Card/BottomDefinition"));
    const auto etherDefinition = StationNamed("EtherProductionStation");
    // Read after the 5000 were added, so the difference below is the unlock cost alone.
    const int beforeBuild = Gold();
    TapButton("Canvas/StructureView/Root/ScrollView/Content/EtherProductionStation/Card/BottomDefinition/BuildButton");
    EXPECT_FALSE(IsShown("Canvas/StructureView/Root")) << "build mode closes the views";
    const World::GridCell etherCell{-1, -1, 0};
    TapCell(etherCell);
    // The tap only chooses the cell. The station is placed and paid for on this confirmation.
    ASSERT_TRUE(TapButton("Canvas/BuildControls/ConfirmBuildButton"));
    auto ether = System<World::WorldManager>().GetStructureAtPosition(etherCell);
    ASSERT_NE(ether, nullptr);
    EXPECT_EQ(ether->TargetDefinition, etherDefinition);
    EXPECT_EQ(Gold(), beforeBuild - etherDefinition->GoldUnlockCost);

    // The creature the new station brings is shown first; that popup takes every tap until collected.
    EXPECT_FALSE(TapButton("BuildButton"));
    ASSERT_TRUE(IsShown("Canvas/CreatureUnlockPopup/Root"));
    // Its reveal is the creature screens' own matter; here it is put away.
    if (auto* reveal = UI::ScreenOpener::Find("CreatureUnlockPopup")) reveal->Close();
    Step();
    ASSERT_FALSE(IsShown("Canvas/CreatureUnlockPopup/Root"));

    // Now built in the menu, it upgrades from its own information popup.
    TapButton("BuildButton");
    EXPECT_TRUE(IsShown("Canvas/StructureView/Root/ScrollView/Content/EtherProductionStation/Card/BottomStructure"));
    TapButton("Canvas/StructureView/Root/CloseButton");
    TapStation(ether, etherCell);
    TapButton(MenuButton(ether, "InfoButton"));
    ASSERT_TRUE(IsShown(INFO));
    EXPECT_EQ(LabelText(std::string(INFO) + "/Levels/CurrentLevel"), "Current Level: 1");
    // Cost and gold are both read before the tap, because the upgrade changes the level the cost
    // depends on.
    const int upgrade = ether->GetAdjustedUpgradeCosts().at(ResourceType::Currency);
    const int gold = Gold();
    TapButton(std::string(INFO) + "/UpgradeButton");
    EXPECT_EQ(ether->CurrentLevel, 2);
    EXPECT_EQ(Gold(), gold - upgrade);
    EXPECT_EQ(LabelText(std::string(INFO) + "/Levels/CurrentLevel"), "Current Level: 2");
    EXPECT_FALSE(TapButton("BuildButton")) << "the popup takes every tap while open";
    EXPECT_FALSE(IsShown("Canvas/StructureView/Root"));
}

}  // namespace

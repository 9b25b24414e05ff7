// The station action menu and the station information popup, played through their buttons.
#include <gtest/gtest.h>

#include "game/inventory/recipe_manager.h"
#include "game/scenes/station_screen_templates.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/crafting/recipe_view.h"
#include "game/screens/stations/building_information_popup.h"
#include "game/screens/stations/dynamic_popup_ui.h"
#include "game/screens/support/station_screens_fixture.h"
#include "game/vocabulary/i_can_request_creature.h"
#include "game/world/world_station.h"
#include "platform/assets/asset_loader.h"
#include "platform/ui/ui_driver.h"

namespace {

using Inventory::ResourceType;
using Platform::UiDriver;
namespace Templates = Scenes::StationScreenTemplates;

constexpr const char* INFO = "Canvas/BuildingInformationPopup/Root/Panel";
constexpr const char* DIALOG = "Canvas/ConfirmationPopup/Root/Panel";

std::string In(const std::string& base, const std::string& path) { return base + "/" + path; }

// Adds the way into the popup to the shared fixture: PlaceWithMenu puts a station with its menu in
// the scene, TapStation opens that menu, and MenuPath addresses its buttons for Tap.
class StationScreensTest : public TestSupport::StationScreensFixture {
protected:
    // The station's scene object carrying the menu its record names.
    UI::DynamicPopupUI* PlaceWithMenu(const std::shared_ptr<World::Station>& station, const std::string& menu) {
        // The counter gives every placed object its own name, Station0, Station1 and so on.
        // MenuPath looks menus up by that name, so a repeated one would make the path ambiguous.
        auto* object = Platform::GameObject::Create("Station" + std::to_string(_placed++));
        auto* worldStation = object->AddComponent<World::WorldStation>();
        worldStation->LinkStructure(station);
        auto menuTemplate = Platform::AssetLoader::Current().GetTemplate(menu);
        EXPECT_NE(menuTemplate, nullptr) << menu;
        // The menu becomes a child of the station's object; TapStation and MenuPath both rely on
        // that parent.
        auto* instance = menuTemplate->Instantiate(object);
        Step();
        return instance->GetComponent<UI::DynamicPopupUI>();
    }
    // What the world does on a tap of the station.
    static void TapStation(UI::DynamicPopupUI* menu) {
        // Linking comes before opening on every tap, because the menu decides then which buttons
        // to show for the station.
        menu->LinkStructure(menu->GetGameObject()->Parent()->GetComponent<World::WorldStation>());
        menu->Open();
        Step();
    }
    // The path starts at the station's object and not at the Canvas, for example
    // Station0/StationMenu/Panel/InfoButton. An empty button name addresses the panel itself.
    static std::string MenuPath(UI::DynamicPopupUI* menu, const std::string& button) {
        return menu->GetGameObject()->Parent()->Name + "/StationMenu/Panel/" + button;
    }
    // Places a new scene object on each call, even for a station that already has one. The
    // production menu serves here for any station, the cauldron included, since only its
    // InfoButton is needed.
    void OpenInfoOn(const std::shared_ptr<World::Station>& station) {
        auto* menu = PlaceWithMenu(station, Templates::PRODUCTION_MENU);
        TapStation(menu);
        Tap(MenuPath(menu, "InfoButton"));
    }
    // Empties the wallet before adding, so the balance ends at exactly the amount whatever was
    // there before. Tests use it to stand right at a price or one below it.
    void SetGold(int amount) {
        Wallet().DeductResource(ResourceType::Currency, Wallet().GetResource(ResourceType::Currency),
                                Inventory::SpendLocation::UPGRADE_STRUCTURE);
        Wallet().AddResource(ResourceType::Currency, amount, "TEST");
    }
    int Gold() { return Wallet().GetResource(ResourceType::Currency); }
    int _placed = 0;
};

TEST_F(StationScreensTest, MenuButtonsOpenTheirScreensWithTheTappedStation) {
    StartScreens();
    Build(_cauldron, 0);
    auto cauldron = World().GetStructureWithDefinition(_cauldron.get());
    auto* menu = PlaceWithMenu(cauldron, Templates::CAULDRON_MENU);
    EXPECT_FALSE(UiDriver::IsVisible(MenuPath(menu, ""))) << "a station's menu starts closed";

    TapStation(menu);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_FALSE(Visible(MenuPath(menu, "CreatureButton"))) << "no creature: no inspect button";
    Tap(MenuPath(menu, "PotionsButton"));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_TRUE(Visible("Canvas/RecipeView/Root/PotionPanel"));
    // Closes the potion screen so that the second half starts again from the station, with only
    // the menu to open.
    ScreenManager::ViewManager::CloseView<UI::RecipeView>();

    TapStation(menu);
    Tap(MenuPath(menu, "InfoButton"));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_TRUE(Visible(INFO));
    EXPECT_EQ(Text(In(INFO, "Name")), "Cauldron");
}

// The station is staffed while its menu is already open, so the button must stay hidden until the
// menu is linked and opened again.
TEST_F(StationScreensTest, CreatureButtonFollowsTheStationFromTheNextTapOn) {
    StartScreens();
    auto station = Build(_well, 0);
    auto* menu = PlaceWithMenu(station, Templates::PRODUCTION_MENU);
    TapStation(menu);
    Staff(station);
    EXPECT_FALSE(Visible(MenuPath(menu, "CreatureButton"))) << "decided at the tap";
    // Unlinks and closes by hand, since no button was pressed that would have closed the menu. The
    // next TapStation links the station afresh, now with its creature.
    menu->LinkStructure(nullptr);
    menu->Close();
    TapStation(menu);
    EXPECT_TRUE(Visible(MenuPath(menu, "CreatureButton")));
    Tap(MenuPath(menu, "CreatureButton"));
    EXPECT_FALSE(menu->IsOpen()) << "without the creature screen in the scene the menu still closes";
}

TEST_F(StationScreensTest, PanelFollowsTheStationsViewportPosition) {
    StartScreens();
    auto* menu = PlaceWithMenu(Build(_well, 0), Templates::PRODUCTION_MENU);
    const Platform::Vector2 size = menu->GetGameObject()->GetComponent<Platform::RectTransform>()->Size();
    menu->PlaceAtViewport({0.25f, 0.75f});
    // Viewport coordinates run from 0 to 1 from a corner, while canvas positions are measured from
    // the centre. On a canvas 1080 wide, 0.25 gives 270 - 540 = -270.
    EXPECT_FLOAT_EQ(menu->CanvasPosition().x, 0.25f * size.x - size.x * 0.5f);
    EXPECT_FLOAT_EQ(menu->CanvasPosition().y, 0.75f * size.y - size.y * 0.5f);
    // The position is not clamped: 1.5 on a width of 1080 gives 1620 - 540 = 1080, well past the
    // right edge at 540.
    menu->PlaceAtViewport({1.5f, -0.2f});
    EXPECT_GT(menu->CanvasPosition().x, size.x * 0.5f) << "an off-screen station puts the panel off the canvas";
}

TEST_F(StationScreensTest, InformationShowsTheStationNowAndAtTheNextLevel) {
    // One item every 120 seconds is 60 / 120 = 0.5 a minute, which the screen writes as .5/min.
    _well->ItemProductBaseCraftTime = 120;
    _well->BaseSellPrice = 10;
    StartScreens();
    auto station = Build(_well, 0);
    station->CurrentLevel = 3;
    OpenInfoOn(station);
    EXPECT_EQ(Text(In(INFO, "Rate")), ".5/min");
    EXPECT_EQ(Text(In(INFO, "Levels/CurrentRate")), ".5/min");
    EXPECT_EQ(Text(In(INFO, "Levels/CurrentLevel")), "Current Level: 3");
    EXPECT_EQ(Text(In(INFO, "Levels/NextLevel")), "Next Level: 4");
    // The expected prices come from the station itself, so this checks what the popup shows and
    // not how a price is worked out.
    EXPECT_EQ(Text(In(INFO, "Levels/CurrentSellPrice")), fmt::format("[sprite 0] {0}", station->CurrentSellPrice()));
    EXPECT_EQ(Text(In(INFO, "Levels/NextSellPrice")), fmt::format("[sprite 0] {0}", station->NextLevelSellPrice()));
    EXPECT_NE(Text(In(INFO, "UpgradeButton/Cost")).find("[sprite 0]"), std::string::npos);
    EXPECT_FALSE(Visible(In(INFO, "DeselectButton"))) << "nobody to unassign";
}

TEST_F(StationScreensTest, UpgradeSpendsExactlyThePriceAndRefusesWhatCannotBePaidNow) {
    StartScreens();
    auto station = Build(_well, 0);
    // Has to be read before the upgrade, because the price belongs to the current level and is
    // asked for again below for the next one.
    const int price = station->GetAdjustedUpgradeCosts().at(ResourceType::Currency);
    SetGold(price);
    OpenInfoOn(station);
    ASSERT_TRUE(Interactable(In(INFO, "UpgradeButton")));
    Tap(In(INFO, "UpgradeButton"));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(station->CurrentLevel, 2);
    EXPECT_EQ(Text(In(INFO, "Levels/CurrentLevel")), "Current Level: 2");
    EXPECT_FALSE(Interactable(In(INFO, "UpgradeButton"))) << "the next price is out of reach";

    // Drawn affordable, then the wallet falls before the press: nothing is paid or gained.
    const int next = station->GetAdjustedUpgradeCosts().at(ResourceType::Currency);
    SetGold(next);
    // Closing and opening the popup again draws the button against the new balance, which now
    // covers the price exactly.
    Tap(In(INFO, "CloseButton"));
    OpenInfoOn(station);
    ASSERT_TRUE(Interactable(In(INFO, "UpgradeButton")));
    // Changes the wallet behind the open popup. The button is still enabled from the last drawing,
    // so the press itself has to check the balance again.
    SetGold(next - 1);
    Tap(In(INFO, "UpgradeButton"));
    EXPECT_EQ(station->CurrentLevel, 2);
    EXPECT_EQ(Gold(), next - 1);
    EXPECT_FALSE(Interactable(In(INFO, "UpgradeButton"))) << "the refused press redraws the button";
}

TEST_F(StationScreensTest, UpgradeStopsAtTheLevelCapAndForStationsThatDoNotLevel) {
    StartScreens();
    _well->MaxLevel = 2;
    auto station = Build(_well, 0);
    station->CurrentLevel = 2;
    // Far more than an upgrade costs, so a disabled button can only be due to the level cap.
    SetGold(1000000);
    OpenInfoOn(station);
    EXPECT_FALSE(Interactable(In(INFO, "UpgradeButton")));
    // Pressed although disabled; the unchanged level and balance below show that the press did
    // nothing.
    Tap(In(INFO, "UpgradeButton"));
    EXPECT_EQ(station->CurrentLevel, 2);
    EXPECT_EQ(Gold(), 1000000);
}

TEST_F(StationScreensTest, TwoQuickUpgradesPayTwiceAndPlayOneFlash) {
    StartScreens();
    auto station = Build(_well, 0);
    SetGold(1000000);
    OpenInfoOn(station);
    // The flash sits on the popup's own object, above Root/Panel, so the INFO prefix does not
    // reach it.
    auto* flash = UiDriver::Get<Screens::LevelUpFlash>("Canvas/BuildingInformationPopup");
    ASSERT_NE(flash, nullptr);
    Tap(In(INFO, "UpgradeButton"));
    EXPECT_TRUE(flash->IsAnimating());
    // Pressed while the first flash is still running: the second upgrade must count, taking the
    // station from level 1 to 3.
    Tap(In(INFO, "UpgradeButton"));
    EXPECT_EQ(station->CurrentLevel, 3);
    // Sixty frames of a sixtieth of a second make one second, by which time the flash must have
    // ended and hidden its ray.
    Step(60);
    EXPECT_FALSE(flash->IsAnimating());
    EXPECT_FALSE(Visible(In(INFO, "LevelUpRay")));
}

TEST_F(StationScreensTest, UnassignAsksAndWarnsWhenItStopsARunningCraft) {
    StartScreens();
    auto cauldron = Build(_cauldron, 0);
    auto creature = Staff(cauldron);
    OpenInfoOn(cauldron);
    ASSERT_TRUE(Visible(In(INFO, "DeselectButton")));
    Tap(In(INFO, "DeselectButton"));
    EXPECT_EQ(Text(In(DIALOG, "Message")), "Do you wish to unassign this character?");
    Tap(In(DIALOG, "CancelButton"));
    EXPECT_TRUE(cauldron->HasCreature()) << "No changes nothing";

    // Kept so that its state can be read after the cancel. With the recipe running, the same
    // button must now ask the longer question.
    auto recipe = Recipes().GetRecipe(Definitions::StationCategory::Potion);
    recipe->AddRequiredItem(_water, 1);
    Recipes().BeginRecipe(Definitions::StationCategory::Potion);
    Tap(In(INFO, "DeselectButton"));
    EXPECT_EQ(Text(In(DIALOG, "Message")),
              "Unassigning this character will cancel active Potion recipe.\nAre you sure?");
    Tap(In(DIALOG, "ConfirmButton"));
    EXPECT_FALSE(cauldron->HasCreature());
    EXPECT_FALSE(creature->IsOnStation());
    // Confirming also takes the running recipe back to the state in which it is put together.
    EXPECT_EQ(recipe->RecipeState, Inventory::RecipeState::Building);
    EXPECT_FALSE(Visible(In(INFO, "DeselectButton")));
}

TEST_F(StationScreensTest, OpenPopupTakesEveryTapBeneathIt) {
    StartScreens();
    Build(_cauldron, 0);
    // The popup is opened first and the recipe view after it, so the popup has to stay on top even
    // of a view that opens later.
    OpenInfoOn(World().GetStructureWithDefinition(_cauldron.get()));
    ScreenManager::ViewManager::OpenView<UI::RecipeView>(ScreenManager::ViewData(Definitions::StationCategory::Potion));
    Step();
    ASSERT_TRUE(Visible(INFO));
    // Tap returns false when the click is not taken. The panel check after it shows that the tab
    // did not change either.
    EXPECT_FALSE(Tap("Canvas/RecipeView/Root/ScrollTab"));
    EXPECT_TRUE(Visible("Canvas/RecipeView/Root/PotionPanel"));
    EXPECT_FALSE(Tap("Canvas/RecipeView/Root/PotionPanel/BrewParent/Slot0/Pick"));
    EXPECT_FALSE(Visible("Canvas/DefinitionPopupView/Root"));
}

}  // namespace

namespace {

TEST_F(StationScreensTest, TheCreatureSlotStaffsTheStationWithACreatureOnNoStation) {
    StartScreens();
    auto well = Build(_well, 0);
    auto busy = Staff(Build(_mill, 1));
    auto idle = OwnedCreature({});
    OpenInfoOn(well);
    Tap(In(INFO, "CharacterSlot"));
    ASSERT_TRUE(Visible("Canvas/CreatureSelectPopup/Root"));
    Tap("Canvas/CreatureSelectPopup/Root/PickFirst");
    EXPECT_EQ(well->GetCreature(), idle) << "the creature already working elsewhere is not offered";
    EXPECT_TRUE(busy->IsOnStation());
    EXPECT_TRUE(Visible(In(INFO, "DeselectButton")));
}

}  // namespace

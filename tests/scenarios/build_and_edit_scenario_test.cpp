// Building, moving and removing on the floor of the running workshop, through the build and edit
// controllers' own controls and touches on the floor, with the scene mirror followed at each step.
#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screens/building/decoration_build_view.h"
#include "game/screens/progress/purchase_list_ui.h"
#include "game/world/build_controller.h"
#include "game/world/build_edit_controller.h"
#include "game/world/grid_link.h"
#include "game/world/station_menu.h"
#include "game/world/tap_handler.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/audio/audio_manager.h"
#include "platform/core/json.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "platform/world/sprite_renderer.h"
#include "scenarios/support/floor_scene_fixture.h"

namespace {

using Inventory::ResourceType;
using World::GridCell;
namespace Signals = Architecture::Signals;

// Gives the player enough currency on top of the floor scene for the purchases below, so a refusal
// in a case comes from what that case sets up.
class BuildAndEditScenario : public TestSupport::FloorSceneFixture {
protected:
    void SetUp() override {
        FloorSceneFixture::SetUp();
        Wallet().AddResource(ResourceType::Currency, 5000, "TEST");
        Wallet().AddResource(ResourceType::UnlockCurrency, 20, "TEST");
    }

    // Reads what was written to the save rather than the live managers, so a change that was never
    // saved is noticed.
    Platform::Json SavedFile() { return Platform::Json::parse(Data().Read("Idle_Main_Save.qmv")); }
    // Searches the whole list of played sounds, so it tells that a sound was played at some time,
    // not when or how often.
    static bool Played(const std::string& sound) {
        for (const auto& played : Platform::AudioManager::Played())
            if (played.Name == sound) return true;
        return false;
    }
};

// One long run in which each stage starts from the floor the last one left. The world's own record
// and the scene mirror are both asked after each change, since either could fall behind the other.
TEST_F(BuildAndEditScenario, AStationIsBuiltOnATappedCellThenMovedAndARugBuiltMovedAndRemoved) {
    const auto station = Record<Definitions::StationDefinition>("EtherProductionStation");
    ASSERT_NE(station, nullptr);
    int hidden = 0, shown = 0;
    auto hide = Signals::SignalRegistry::Get<Signals::HideHud>().AddListener([&] { ++hidden; });
    auto show = Signals::SignalRegistry::Get<Signals::ShowHud>().AddListener([&] { ++shown; });
    // Taken before anything is built, so the later balances can be compared with the prices alone.
    const int gold = Wallet().GetResource(ResourceType::Currency);

    Build().EnterBuildMode(station);
    Step();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Mirror().IsGridShown());
    EXPECT_TRUE(IsShown("Canvas/BuildControls"));
    EXPECT_EQ(Build().TargetTile(), (GridCell{-3, -4, 0})) << "the first free cell of the bounds";
    // The ordinary tap handler is off while something is being placed, so a tap on the floor
    // chooses a cell. It is on again once the build is confirmed.
    EXPECT_FALSE(Platform::UiDriver::Get<World::TapHandler>("Input")->IsActive);

    // A tap on a free cell moves the ghost there.
    const GridCell target{0, -1, 0};
    TapCell(target);
    EXPECT_EQ(Build().TargetTile(), target);
    EXPECT_EQ(Find("GhostParent")->GetTransform().Position(), World().GridToWorld(target));

    ASSERT_TRUE(TapButton("Canvas/BuildControls/ConfirmBuildButton"));
    // Kept to the end of the editing stage: after the move, the same station and the same scene
    // object must be found at the new cell, not replacements.
    auto built = World().GetStructureAtPosition(target);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->TargetDefinition, station);
    auto* object = Mirror().StationObjectAt(target);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTransform().Position(), World().GridToWorld(target));
    EXPECT_EQ(object->GetComponent<World::WorldStation>()->GetStation(), built);
    EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), gold - station->GoldUnlockCost);
    EXPECT_TRUE(Played("stomp"));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Mirror().IsGridShown());
    EXPECT_FALSE(IsShown("Canvas/BuildControls"));
    EXPECT_EQ(Find("GhostParent")->ChildCount(), 0) << "the ghost is gone";
    EXPECT_TRUE(Platform::UiDriver::Get<World::TapHandler>("Input")->IsActive);
    // Deals with the reveal that follows a new station before the next controls are tapped.
    CollectNewCreatureReveal();

    // A rug goes in the same way, under nothing.
    const auto rug = Record<Definitions::DecorationDefinition>("RoundRug");
    ASSERT_NE(rug, nullptr);
    Build().EnterBuildMode(rug);
    Step();
    const GridCell rugCell{1, -1, 0};
    TapCell(rugCell);
    ASSERT_TRUE(TapButton("Canvas/BuildControls/ConfirmBuildButton"));
    // Rugs have a lookup of their own, separate from the one for stations, in the world and in the
    // mirror alike.
    ASSERT_TRUE(World().DoesRugExistAtPosition(rugCell));
    ASSERT_NE(Mirror().RugObjectAt(rugCell), nullptr);

    // Building a decoration brings its menu back; edit mode opens from there.
    ASSERT_TRUE(IsShown("Canvas/DecorationBuildView/Root"));
    ASSERT_TRUE(TapButton("Canvas/DecorationBuildView/Root/Panel/EditButton"));
    EXPECT_FALSE(IsShown("Canvas/DecorationBuildView/Root"));
    ASSERT_TRUE(Edit().IsActive);
    // Edit mode opens on the rug layer, so the station layer has to be chosen before a tap can
    // pick the station.
    EXPECT_EQ(Edit().SelectedLayer(), Definitions::DecorationLayer::Rug);

    // Edit mode: the station layer, the station picked, then dropped on a free cell.
    ASSERT_TRUE(TapButton("Canvas/EditControls/StationButton"));
    EXPECT_EQ(Edit().SelectedLayer(), Definitions::DecorationLayer::Station);
    TapCell(target);
    // The first tap on an occupied cell picks what stands there, and the next tap on a free cell
    // drops it and clears the selection.
    ASSERT_TRUE(Edit().SelectedTile());
    // Checked while the station is still picked; the same control does appear for a picked rug
    // further down.
    EXPECT_FALSE(IsShown("Canvas/EditControls/DestroyButton")) << "stations cannot be removed";
    const GridCell moved{-1, -1, 0};
    TapCell(moved);
    EXPECT_FALSE(Edit().SelectedTile());
    EXPECT_EQ(World().GetStructureAtPosition(moved), built);
    // The mirror moves the existing object to the new cell and leaves nothing behind at the old
    // one.
    EXPECT_EQ(Mirror().StationObjectAt(moved), object);
    EXPECT_EQ(Mirror().StationObjectAt(target), nullptr);
    EXPECT_EQ(object->GetTransform().Position(), World().GridToWorld(moved));

    // The rug layer: picked, moved, then picked again and removed with its control.
    ASSERT_TRUE(TapButton("Canvas/EditControls/RugButton"));
    TapCell(rugCell);
    // This cell is free because the station has just been moved off it.
    TapCell(target);
    ASSERT_TRUE(World().DoesRugExistAtPosition(target));
    auto* rugObject = Mirror().RugObjectAt(target);
    ASSERT_NE(rugObject, nullptr);
    EXPECT_EQ(rugObject->GetTransform().Position(), World().GridToWorld(target));
    // Dropping the rug ended its selection, so it is picked again before the remove control can be
    // used.
    TapCell(target);
    ASSERT_TRUE(IsShown("Canvas/EditControls/DestroyButton"));
    ASSERT_TRUE(TapButton("Canvas/EditControls/DestroyButton"));
    EXPECT_FALSE(World().DoesRugExistAtPosition(target));
    EXPECT_EQ(Mirror().RugObjectAt(target), nullptr);
    EXPECT_EQ(Mirror().RugObjectCount(), 0u);

    // Closing saves the grid as it now stands, and the price paid.
    ASSERT_TRUE(TapButton("Canvas/EditControls/CloseEditButton"));
    EXPECT_FALSE(Edit().IsActive);
    EXPECT_TRUE(IsShown("Canvas/DecorationBuildView/Root")) << "closing edit mode reopens the menu";
    const auto saved = SavedFile();
    const std::string stations = saved.at("World.WorldManager_OwnedStructures").dump();
    // The station was built at x 0 and moved to x -1, so this value shows that the move, not just
    // the build, was saved.
    EXPECT_NE(stations.find("\"x\":-1"), std::string::npos) << stations;
    EXPECT_EQ(saved.at("World.WorldManager_OwnedRugDecorations").size(), 0u);
    // The rug's price stays paid although the rug has been removed: taking a decoration off the
    // floor gives no gold back.
    EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), gold - station->GoldUnlockCost - rug->GoldUnlockCost);

    // The next start replays the saved grid into the mirror.
    ASSERT_TRUE(Restart());
    // The mirror is asked again after the restart, because the object found earlier belongs to the
    // previous run.
    EXPECT_NE(Mirror().StationObjectAt(moved), nullptr);
    EXPECT_EQ(Mirror().StationObjectCount(), 1u);
}

// Build mode and edit mode from the player's side: the way in from the HUD, the HUD out of the way
// while placing or arranging, and a build that cannot go ahead said in words.
class FloorModesScenario : public BuildAndEditScenario {
protected:
    static constexpr const char* MENU = "Canvas/DecorationBuildView/Root";
    // The same popup label carries both the reason for a refused build and the offer to place a
    // purchase.
    static constexpr const char* MESSAGE = "Canvas/ConfirmationPopup/Root/Panel/Message";

    // Goes through the HUD's own buttons. The fatal checks need a function that returns void, and
    // a failure ends this function only, not the test that called it.
    void OpenDecorationMenu() {
        ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/BuildButton"));
        ASSERT_TRUE(TapButton("Canvas/StructureView/Root/DecorateButton"));
        ASSERT_TRUE(IsShown(MENU));
    }
    // The round rug every player owns from the start, chosen in the menu's rug tab.
    void PlaceStarterRug() {
        OpenDecorationMenu();
        ASSERT_TRUE(TapButton("Canvas/DecorationBuildView/Root/Panel/RugTab"));
        ASSERT_TRUE(TapButton("Canvas/DecorationBuildView/Root/Panel/ListArea/ScrollView/Content/DecorationSlot"));
        ASSERT_TRUE(Build().IsActive);
    }
    // Checks each control in two ways, because a control can be transparent and still catch a
    // finger. It must have no visible alpha, and a ray at its centre must not land on it.
    void ExpectHudHidden(const std::string& mode) {
        for (const char* control :
             {"Canvas/HUD/SafeArea/ButtonBar/ShopButton", "Canvas/HUD/SafeArea/SideColumn/SettingsButton",
              "Canvas/WorkshopLevel/LevelButton"}) {
            EXPECT_EQ(Platform::CanvasGroup::EffectiveAlpha(Find(control)), 0.0f) << mode << ": " << control;
            // Not tapped: whatever a finger there reaches, it is not this control.
            const auto hit = Platform::EventSystem::Raycast(Platform::UiDriver::CenterOf(Find(control)));
            // The ray may hit a child of the control, such as its label, so the parents are
            // followed up to the root. If nothing is hit, the loop does not run and the check
            // passes.
            for (auto* o = hit.Object; o; o = o->Parent()) EXPECT_NE(o, Find(control)) << mode << ": " << control;
        }
    }
};

TEST_F(FloorModesScenario, EveryHudControlAndTheLevelBadgeHideInBuildAndEditModesAndComeBack) {
    PlaceStarterRug();
    ExpectHudHidden("build mode");
    // Cancelling returns to the decoration menu, which is where the edit button is tapped next.
    // Closing edit mode leads back to the same menu, so that has to be closed as well before the
    // HUD returns.
    ASSERT_TRUE(TapButton("Canvas/BuildControls/CancelBuildButton"));
    ASSERT_TRUE(TapButton("Canvas/DecorationBuildView/Root/Panel/EditButton"));
    ASSERT_TRUE(Edit().IsActive);
    ExpectHudHidden("edit mode");
    ASSERT_TRUE(TapButton("Canvas/EditControls/CloseEditButton"));
    ASSERT_TRUE(TapButton("Canvas/DecorationBuildView/Root/Panel/CloseButton"));
    EXPECT_EQ(Platform::CanvasGroup::EffectiveAlpha(Find("Canvas/WorkshopLevel/LevelButton")), 1.0f);
    EXPECT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/ShopButton"));
}

// Each case enters build mode while the build is still possible, then changes the floor or the
// wallet behind the controller's back. The confirm button therefore has to check again instead of
// relying on what was true at the start.
TEST_F(FloorModesScenario, ARefusedBuildSaysWhyAndStaysInBuildMode) {
    const auto station = Record<Definitions::StationDefinition>("EtherProductionStation");
    struct Case {
        const char* Name;
        // Runs between entering build mode and the confirm, with the cell the ghost stands on.
        std::function<void(const GridCell&)> Meanwhile;
        const char* Message;
    };
    const std::vector<Case> cases = {
        {"cell taken",
         [this](const GridCell& cell) {
             // Placed directly in the world, so the controller that is waiting with its ghost has
             // no part in it.
             World().AddDecorationStructure(cell, Record<Definitions::DecorationDefinition>("PottedFern"));
         },
         World::BuildController::CELL_TAKEN},
        {"gold spent",
         [this](const GridCell&) {
             // Deducts the whole balance, which leaves 0 gold for any price.
             Wallet().DeductResource({{ResourceType::Currency, Wallet().GetResource(ResourceType::Currency)}},
                                     Inventory::SpendLocation::None);
         },
         World::BuildController::CANNOT_AFFORD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Topped up for each case, so neither depends on what the other one spent.
        Wallet().AddResource(ResourceType::Currency, 5000, "TEST");
        Build().EnterBuildMode(station);
        Step();
        // No cell is tapped: the free cell that build mode picks by itself is the one to be taken.
        const GridCell target = Build().TargetTile();
        c.Meanwhile(target);
        // Read after the change, not before it, so the gold that the case itself removes is not
        // mistaken for a charge.
        const int gold = Wallet().GetResource(ResourceType::Currency);
        ASSERT_TRUE(TapButton("Canvas/BuildControls/ConfirmBuildButton"));
        EXPECT_EQ(LabelText(MESSAGE), c.Message);
        // Holds in the first case too, where a fern stands on the cell: decorations are not
        // reported as structures here.
        EXPECT_EQ(World().GetStructureAtPosition(target), nullptr);
        EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), gold) << "nothing is charged";
        // The message is dismissed first; build mode is still active behind it.
        ASSERT_TRUE(TapButton("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton"));
        EXPECT_TRUE(Build().IsActive) << "the player can pick another cell or cancel";
        ASSERT_TRUE(TapButton("Canvas/BuildControls/CancelBuildButton"));
        // Takes the fern away so the next case finds the floor as it was. The gold case put
        // nothing there, hence the condition.
        if (World().DoesDecorationStructureExistAtPosition(target)) World().RemoveDecorationOnSlot(target);
    }
}

TEST_F(FloorModesScenario, BuyingADecorationOffersToPlaceItAndPlaceOpensTheMenuOnItsTab) {
    // Far more than is needed, so the price of whichever row is bought does not matter.
    Wallet().AddResource(ResourceType::PremiumCurrency, 10000, "TEST");
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/ShopButton"));
    constexpr const char* ROWS = "Canvas/FurnitureShopView/Root/Panel/SaleList/ScrollView/Content/PurchaseRow";
    auto* row = Find(ROWS)->GetComponent<UI::PurchaseListUI>();
    // Read from the row before it is tapped. The cast gives null if the row sells something other
    // than a decoration, and the check below stops the test then.
    const auto bought = std::dynamic_pointer_cast<Definitions::DecorationDefinition>(row->Definition);
    ASSERT_NE(bought, nullptr);
    ASSERT_TRUE(TapButton(ROWS));
    // The same button is tapped twice with different meanings: here it confirms the purchase, and
    // after the message has changed to the offer it confirms the placing.
    ASSERT_TRUE(TapButton("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton"));
    EXPECT_EQ(LabelText(MESSAGE), "Place the " + bought->DisplayName + " now?");
    ASSERT_TRUE(TapButton("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton"));
    ASSERT_TRUE(IsShown(MENU));
    // The menu must open on the tab of the thing bought, whatever its category, so the expected
    // value comes from the definition.
    EXPECT_EQ(Platform::UiDriver::Get<UI::DecorationBuildView>("DecorationBuildView")->Category(), bought->Category);
    EXPECT_FALSE(IsShown("Canvas/FurnitureShopView/Root"));
}

TEST_F(FloorModesScenario, AStationAnswersATapOnTheTopOfItsDrawingWhichReachesIntoTheCellBehind) {
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    // The second cell is one step further along both axes, where a tall drawing on the first can
    // reach over it.
    const GridCell front{0, -1, 0}, behind{1, 0, 0};
    World().AddStructure(front, library->GetDefinitionByName<Definitions::StationDefinition>("EtherProductionStation"));
    World().AddStructure(behind, library->GetDefinitionByName<Definitions::StationDefinition>("WaterWellStation"));
    Step();
    // One call for each of the two stations just added.
    CollectNewCreatureReveal();
    CollectNewCreatureReveal();
    auto* drawing =
        Mirror().StationObjectAt(front)->Find(World::WorldStation::SPRITE)->GetComponent<Platform::SpriteRenderer>();
    Platform::Vector2 min, max;
    drawing->WorldBounds(min, max);
    // Midway across the drawing and 0.2 below its upper edge, so the point lies within its bounds
    // and not on the border.
    const Platform::Vector3 top{(min.x + max.x) / 2, max.y - 0.2f, 0};
    // Without this the test would prove nothing: the point has to belong to the other station's
    // cell by grid position alone.
    ASSERT_EQ(World().WorldToGrid(top), behind) << "the drawing's top lies over the cell behind";
    // Taps a screen point instead of a cell, since the question is which station a point between
    // the two belongs to.
    TapScreen(ScreenPointOf(top));
    // A station makes its menu at its first tap; one never tapped has none to open.
    auto menuOpen = [this](const GridCell& cell) {
        const auto* menu = Mirror().StationObjectAt(cell)->GetComponent<World::WorldStation>()->Menu();
        return menu && menu->IsMenuOpen();
    };
    EXPECT_TRUE(menuOpen(front));
    // The station behind was never tapped, so a missing menu counts as closed here.
    EXPECT_FALSE(menuOpen(behind));
}

}  // namespace

// A player decorates the workshop with taps only: buys in the furniture shop, reaches the
// decoration menu from the build menu, places a lamp and a rug cell by cell, swaps the background
// and the table, rearranges in edit mode, and finds it all as left after a restart.
#include <gtest/gtest.h>

#include <string>

#include "game/architecture/definition_library.h"
#include "game/definitions/decoration_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screens/progress/purchase_list_ui.h"
#include "game/ui/generic_list_item_ui.h"
#include "game/world/background_controller.h"
#include "game/world/build_controller.h"
#include "game/world/build_edit_controller.h"
#include "game/world/grid_link.h"
#include "game/world/world_manager.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/floor_scene_fixture.h"

namespace {

using Inventory::ResourceType;
using World::GridCell;

constexpr const char* CONFIRM = "Canvas/ConfirmationPopup/Root/Panel/ConfirmButton";
// The same popup asks two questions in a row during a purchase, whether to buy and whether to
// place; this button turns down the second.
constexpr const char* LATER = "Canvas/ConfirmationPopup/Root/Panel/CancelButton";
constexpr const char* MESSAGE = "Canvas/ConfirmationPopup/Root/Panel/Message";
constexpr const char* SHOP = "Canvas/FurnitureShopView/Root";
constexpr const char* MENU = "Canvas/DecorationBuildView/Root";
constexpr const char* MENU_PANEL = "Canvas/DecorationBuildView/Root/Panel";
constexpr const char* MENU_ROWS = "Canvas/DecorationBuildView/Root/Panel/ListArea/ScrollView/Content";
constexpr const char* BUILD = "Canvas/BuildControls/ConfirmBuildButton";

class DecoratingScenario : public TestSupport::FloorSceneFixture {
protected:
    void SetUp() override {
        FloorSceneFixture::SetUp();
        Wallet().AddResource(ResourceType::Currency, 100000, "TEST");
        Wallet().AddResource(ResourceType::PremiumCurrency, 10000, "TEST");
    }

    static std::shared_ptr<Definitions::DecorationDefinition> Decoration(const char* name) {
        return Record<Definitions::DecorationDefinition>(name);
    }

    // The row of a list that shows the thing, scrolled into view with the finger as a player would.
    template <class Row, class Matches>
    Platform::GameObject* RowIn(const std::string& content, Matches matches) {
        auto* parent = Find(content);
        if (!parent) return nullptr;
        for (auto* child : parent->Children()) {
            auto* row = child->GetComponent<Row>();
            // Inactive children and children without the wanted component are passed over before
            // the matcher runs, so it can rely on a real row.
            if (!child->ActiveSelf() || !row || !matches(*row)) continue;
            ScrollIntoView(child);
            return child;
        }
        // Null means that no active row matches; callers assert on it or try another list.
        return nullptr;
    }
    void ScrollIntoView(Platform::GameObject* row) {
        // The nearest ancestor with a RectMask2D is what clips the list. Without one there is
        // nothing to scroll, and the row stays where it is.
        auto* viewport = row->Parent();
        while (viewport && !viewport->GetComponent<Platform::RectMask2D>()) viewport = viewport->Parent();
        if (!viewport) return;
        const auto view = viewport->GetComponent<Platform::RectTransform>()->WorldRect();
        // A row at the very end of a list may never clear the margin, so the count ends the loop.
        // Nothing is reported here; a row still out of reach shows up when the caller taps it.
        for (int drags = 0; drags < 12; ++drags) {
            const Platform::Vector2 at = Platform::UiDriver::CenterOf(row);
            if (at.y > view.YMin() + 80 && at.y < view.YMax() - 80) return;
            // A row too low is dragged up by 160, one too high down by 160, with the drag centred
            // in the view. For a view from y 100 to 700 and a row at 50, the finger goes from 320
            // to 480.
            const float lift = at.y < view.YMin() + 80 ? 160.0f : -160.0f;
            const Platform::Vector2 from{view.X + view.Width / 2, view.Y + view.Height / 2 - lift / 2};
            DragScreen(from, from + Platform::Vector2{0, lift}, 24);
            // The next pass measures the row again, so the list gets time to come to rest after
            // the drag.
            Step(40);
        }
    }

    // Buys it from whichever list offers it, then answers the offer to place it.
    void BuyInShop(const char* asset, const char* answer) {
        const auto wanted = Decoration(asset);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(wanted, nullptr) << asset;
        auto matches = [&](const UI::PurchaseListUI& row) { return row.Definition == wanted; };
        auto* row = RowIn<UI::PurchaseListUI>(std::string(SHOP) + "/Panel/SaleList/ScrollView/Content", matches);
        // The regular list is searched only when the sale list does not offer the item.
        if (!row) row = RowIn<UI::PurchaseListUI>(std::string(SHOP) + "/Panel/ShopList/ScrollView/Content", matches);
        ASSERT_NE(row, nullptr) << asset << " is on offer";
        ASSERT_TRUE(TapButton(row)) << asset;
        ASSERT_TRUE(TapButton(CONFIRM)) << asset;
        // Ownership is checked while the placement question is still open, so it cannot depend on
        // the answer to that question.
        ASSERT_TRUE(Wallet().HasDecoration(wanted.get())) << asset;
        EXPECT_EQ(LabelText(MESSAGE), "Place the " + wanted->DisplayName + " now?");
        ASSERT_TRUE(TapButton(answer));
        // The tap guard scenario waits the same half second after a spending answer before it
        // expects taps to count again; without it the next tap on a row could be lost.
        StepSeconds(0.5);
    }

    void ChooseInMenu(const char* asset) {
        const auto wanted = Decoration(asset);
        // Only the open tab's rows can be found, so the caller has to switch to the right tab
        // first, as the test does with RugTab before choosing the rug.
        auto* row = RowIn<UI::GenericListItemUI>(MENU_ROWS, [&](const UI::GenericListItemUI& item) {
            return item.Target.get() == static_cast<const UI::ICanDisplayInList*>(wanted.get());
        });
        ASSERT_NE(row, nullptr) << asset << " is listed";
        ASSERT_TRUE(TapButton(row)) << asset;
    }

    // Taps the neighbouring cells one at a time, along x and then y; each tap moves the ghost by one
    // cell and builds nothing.
    void WalkGhostTo(const GridCell& target) {
        const int gold = Wallet().GetResource(ResourceType::Currency);
        // The walk starts from wherever the ghost is now. Only x and y are stepped, so the target
        // must have the same z or the loop would not end.
        GridCell at = Build().TargetTile();
        while (!(at == target)) {
            // One coordinate changes per pass, x until it fits and then y. From (0, 0) to (-1, -2)
            // the taps are (-1, 0), (-1, -1) and (-1, -2).
            if (at.x != target.x) at.x += at.x < target.x ? 1 : -1;
            else at.y += at.y < target.y ? 1 : -1;
            TapCell(at);
            ASSERT_EQ(Build().TargetTile(), at) << "a tap on the neighbouring cell moves the ghost there";
            ASSERT_TRUE(Build().IsActive) << "and neither builds nor cancels";
        }
        // Unchanged gold confirms that no tap on the way paid for a placement.
        EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), gold);
    }
};

TEST_F(DecoratingScenario, ALampAndARugAreBoughtPlacedRearrangedAndKeptAcrossARestart) {
    // These pointers serve the checks before the restart; after it the definitions are looked up
    // again by name.
    const auto lamp = Decoration("CrystalLamp");
    const auto forest = Decoration("ForestBackground");
    const auto marble = Decoration("MarbleTable");

    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/ShopButton"));
    ASSERT_TRUE(IsShown(SHOP));
    for (const char* asset : {"CrystalLamp", "StarRug", "ForestBackground", "MarbleTable"}) BuyInShop(asset, LATER);
    ASSERT_FALSE(IsShown(MENU)) << "\"Later\" leaves the player in the shop";
    ASSERT_TRUE(TapButton(std::string(SHOP) + "/Panel/CloseButton"));
    StepSeconds(1);

    // Two taps from the workshop to the decoration menu.
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/BuildButton"));
    ASSERT_TRUE(TapButton("Canvas/StructureView/Root/DecorateButton"));
    ASSERT_TRUE(IsShown(MENU));
    EXPECT_FALSE(IsShown("Canvas/StructureView/Root"));

    // Three different cells, so a rug left behind or a lamp on the wrong spot cannot pass for a
    // correct result.
    const GridCell lampCell{-1, -2, 0}, rugCell{1, -2, 0}, rugMoved{0, -3, 0};
    ChooseInMenu("CrystalLamp");
    ASSERT_TRUE(Build().IsActive);
    EXPECT_FALSE(IsShown(MENU));
    WalkGhostTo(lampCell);
    ASSERT_TRUE(TapButton(BUILD));
    ASSERT_TRUE(World().DoesDecorationStructureExistAtPosition(lampCell));
    // The line above asks whether some decoration stands on the cell; this one asks whether the
    // lamp itself is placed.
    ASSERT_TRUE(World().HasStructureDecoration(lamp.get()));
    ASSERT_TRUE(IsShown(MENU)) << "the menu comes back after a placement";

    ASSERT_TRUE(TapButton(std::string(MENU_PANEL) + "/RugTab"));
    ChooseInMenu("StarRug");
    WalkGhostTo(rugCell);
    ASSERT_TRUE(TapButton(BUILD));
    ASSERT_TRUE(World().DoesRugExistAtPosition(rugCell));

    // The background and the table swap at once; the menu stays for another try.
    ASSERT_TRUE(TapButton(std::string(MENU_PANEL) + "/BackgroundTab"));
    ChooseInMenu("ForestBackground");
    EXPECT_EQ(World().CurrentBackground, forest);
    auto* background = Platform::UiDriver::Get<World::BackgroundController>("Background");
    EXPECT_NE(background->CurrentParticleEffect(), nullptr);
    // Going to the twilight and back shows that the effect is removed and made again, and leaves
    // the forest as the background the restart must restore.
    ChooseInMenu("TwilightBackground");
    EXPECT_EQ(background->CurrentParticleEffect(), nullptr) << "the fireflies leave with the forest";
    ChooseInMenu("ForestBackground");
    ASSERT_TRUE(TapButton(std::string(MENU_PANEL) + "/TableTab"));
    ChooseInMenu("MarbleTable");
    EXPECT_EQ(World().CurrentTable, marble);
    ASSERT_TRUE(IsShown(MENU));

    // The third tap from the workshop: edit mode.
    ASSERT_TRUE(TapButton(std::string(MENU_PANEL) + "/EditButton"));
    ASSERT_TRUE(Edit().IsActive);
    TapCell(rugCell);
    ASSERT_EQ(Edit().SelectedTile(), rugCell);
    EXPECT_TRUE(IsShown("Canvas/EditControls/DestroyButton"));
    TapCell(rugCell);
    EXPECT_FALSE(Edit().SelectedTile()) << "a tap on the selection ends it";
    EXPECT_TRUE(World().DoesRugExistAtPosition(rugCell)) << "and removes nothing";
    // The taps toggle: the first selected the rug, the second let it go, and this third selects it
    // again. Without it the tap on rugMoved would have no rug to move.
    TapCell(rugCell);
    TapCell(rugMoved);
    EXPECT_TRUE(World().DoesRugExistAtPosition(rugMoved));
    // The old cell must be empty too, or the rug was copied instead of moved.
    EXPECT_FALSE(World().DoesRugExistAtPosition(rugCell));

    // The lamp counts as a structure, not a rug, so edit mode is switched over before its cell is
    // tapped.
    ASSERT_TRUE(TapButton("Canvas/EditControls/StructureButton"));
    TapCell(lampCell);
    ASSERT_EQ(Edit().SelectedTile(), lampCell);
    ASSERT_TRUE(TapButton("Canvas/EditControls/DestroyButton"));
    EXPECT_FALSE(World().DoesDecorationStructureExistAtPosition(lampCell));
    ASSERT_TRUE(TapButton("Canvas/EditControls/CloseEditButton"));
    EXPECT_FALSE(Edit().IsActive);
    ASSERT_TRUE(IsShown(MENU));
    ASSERT_TRUE(TapButton(std::string(MENU_PANEL) + "/CloseButton"));

    // A new start reads the records afresh.
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(World().DoesRugExistAtPosition(rugMoved));
    // The world's record and the scene's objects are checked separately; a count of 1 also rules
    // out a second rug object at the old cell.
    EXPECT_NE(Mirror().RugObjectAt(rugMoved), nullptr);
    EXPECT_EQ(Mirror().RugObjectCount(), 1u);
    EXPECT_FALSE(World().HasStructureDecoration(Decoration("CrystalLamp").get()));
    EXPECT_EQ(World().CurrentBackground, Decoration("ForestBackground"));
    EXPECT_EQ(World().CurrentTable, Decoration("MarbleTable"));
    // The pointer found before the restart belongs to the earlier scene, so it is replaced before
    // use.
    background = Platform::UiDriver::Get<World::BackgroundController>("Background");
    ASSERT_NE(background, nullptr);
    EXPECT_NE(background->CurrentParticleEffect(), nullptr) << "the forest's fireflies are back";
    // The lamp is on this list although it was removed from the floor: destroying a placed
    // decoration does not take it from the player's possessions.
    for (const char* asset : {"CrystalLamp", "StarRug", "ForestBackground", "MarbleTable"})
        EXPECT_TRUE(Wallet().HasDecoration(Decoration(asset).get())) << asset;
}

}  // namespace

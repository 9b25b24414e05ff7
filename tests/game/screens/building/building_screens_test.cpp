// The build menu and the decoration build menu, played through their buttons.
#include <gtest/gtest.h>

#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/inventory/recipe_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/building/decoration_build_view.h"
#include "game/screens/building/structure_view.h"
#include "game/screens/support/station_screens_fixture.h"
#include "game/ui/generic_list_item_ui.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_driver.h"

namespace {

using Definitions::StationCategory;
using Definitions::StructureCategory;
using Inventory::ResourceType;
using Platform::UiDriver;

// Paths name each object from the canvas down, and the In helper appends the rest, so renaming an
// object on the way breaks the lookups built on these constants.
constexpr const char* VIEW = "Canvas/StructureView/Root";
constexpr const char* SLOTS = "Canvas/StructureView/Root/ScrollView/Content";
constexpr const char* DECOR = "Canvas/DecorationBuildView/Root/Panel";
constexpr const char* DIALOG = "Canvas/ConfirmationPopup/Root/Panel";

// Joins with exactly one slash, so base must not end in one and path must not begin with one: VIEW
// and "PotionTab" give "Canvas/StructureView/Root/PotionTab".
std::string In(const std::string& base, const std::string& path) { return base + "/" + path; }

// Drives both menus against the fixture's wallet, world and definitions. Tests change the fields
// of a station definition before StartScreens and open a menu afterwards. The slot and list
// helpers read the live UI, so they need their menu to be open already.
class BuildingScreensTest : public TestSupport::StationScreensFixture {
protected:
    // The Step after opening gives the view a frame before a test reads slots or positions from
    // it.
    void OpenBuildMenu() {
        ScreenManager::ViewManager::OpenView<UI::StructureView>();
        Step();
    }
    UI::StructureView* View() { return UiDriver::Get<UI::StructureView>("Canvas/StructureView"); }
    // The path of the slot showing a definition, scrolled into view as the player would.
    std::string SlotOf(const Definitions::StationDefinition* definition) {
        // Slots are matched by definition pointer, not by caption, and inactive children are
        // searched too. If no slot shows the definition the result is an empty string, so paths
        // built on it find nothing under SLOTS.
        auto* content = UiDriver::Find(SLOTS);
        for (int i = 0; i < content->ChildCount(); ++i)
            if (auto* slot = content->GetChild(i)->GetComponent<UI::StructureSlot>();
                slot && slot->Definition.get() == definition) {
                // Scrolling is part of the lookup because a tap needs the slot on screen. The
                // returned path stays usable after the list scrolls away, but the slot must be
                // scrolled back before the next tap.
                ScrollIntoView(content->GetChild(i));
                return std::string(SLOTS) + "/" + content->GetChild(i)->Name;
            }
        return "";
    }
    // Puts the slot's centre in the middle of the viewport, as far as the ends of the list allow,
    // then steps a frame so the new position is in effect for the next tap.
    static void ScrollIntoView(Platform::GameObject* slot) {
        auto* scroll = UiDriver::Get<Platform::ScrollRect>(std::string(VIEW) + "/ScrollView");
        const float content = scroll->Content->Size().x;
        const float viewport = scroll->GetGameObject()->GetComponent<Platform::RectTransform>()->Size().x;
        const auto* rect = slot->GetComponent<Platform::RectTransform>();
        // The anchored x is used as the slot's centre, measured from the left edge of the content.
        const float centre = rect->AnchoredPosition().x;
        // A normalized position of 0 is the left end and 1 the right. With content 1000 wide, a
        // viewport of 400 and a centre at 500 it becomes (500 - 200) / 600 = 0.5; a centre at 100
        // gives a negative value and is clamped to 0. Content no wider than the viewport is
        // skipped, since the divisor would be zero or negative.
        if (content > viewport)
            scroll->SetHorizontalNormalizedPosition(
                std::clamp((centre - viewport / 2) / (content - viewport), 0.0f, 1.0f));
        Step();
    }
    // Returns captions in sibling order with inactive slots left out, so one list shows both the
    // sorting and the filtering of the current tab.
    std::vector<std::string> ShownSlotNames() {
        std::vector<std::string> names;
        for (auto* slot : UiDriver::Find(SLOTS)->Children())
            if (slot->ActiveSelf()) names.push_back(UiDriver::LabelText(slot->Find("Card/Name")));
        return names;
    }
    // Sets an exact balance by deducting all the gold there is and then adding the amount, so the
    // earlier balance doesn't matter. It neither steps a frame nor calls UpdateSlots, which lets a
    // test change the wallet behind buttons that are already drawn.
    void SetGold(int amount) {
        Wallet().DeductResource(ResourceType::Currency, Wallet().GetResource(ResourceType::Currency),
                                Inventory::SpendLocation::UPGRADE_STRUCTURE);
        Wallet().AddResource(ResourceType::Currency, amount, "TEST");
    }
    int Gold() { return Wallet().GetResource(ResourceType::Currency); }
    // Without a category the view data stays empty and the view picks the tab itself, which is how
    // the tests reach the default tab and the remembered one.
    void OpenDecorations(std::optional<StructureCategory> category = std::nullopt) {
        ScreenManager::ViewData data;
        if (category) data.Add(*category);
        ScreenManager::ViewManager::OpenPopup<UI::DecorationBuildView>(data);
        Step();
    }
    // Collects asset names from the active rows in list order. Rows without a list item, or whose
    // target is not a CoreDefinition, are skipped, and duplicates are kept because owning a piece
    // twice must show as two rows.
    std::vector<std::string> DecorationNames() {
        std::vector<std::string> names;
        for (auto* row : UiDriver::Find(In(DECOR, "ListArea/ScrollView/Content"))->Children())
            if (row->ActiveSelf())
                if (auto* slot = row->GetComponent<UI::GenericListItemUI>())
                    if (auto* d = dynamic_cast<const Definitions::CoreDefinition*>(slot->Target.get()))
                        names.push_back(d->AssetName);
        return names;
    }
};

TEST_F(BuildingScreensTest, SlotsFollowTheStationOrderAndTheirTab) {
    // The well and the mill tie at 2, so their order has to come from something other than
    // UIOrder, while the cauldron at 1 must come before both.
    _well->UIOrder = 2;
    _mill->UIOrder = 2;
    _cauldron->UIOrder = 1;
    // The lowest order of all would put the Scriptorium first if tabs did not filter, so its
    // absence from the potion list shows the filter at work.
    _scriptorium->UIOrder = 0;
    StartScreens();
    OpenBuildMenu();
    EXPECT_FALSE(Interactable(In(VIEW, "PotionTab"))) << "the menu opens on potions";
    const auto potions = ShownSlotNames();
    ASSERT_GE(potions.size(), 3u);
    // Gives the index of a name; a name that is not listed gives potions.size(), one past the last
    // real index.
    const auto at = [&](const std::string& name) {
        return std::find(potions.begin(), potions.end(), name) - potions.begin();
    };
    EXPECT_LT(at("Cauldron"), at("WaterWellStation"));
    EXPECT_LT(at("WaterWellStation"), at("PlainDustStation")) << "equal orders keep the library's order";
    EXPECT_EQ(std::find(potions.begin(), potions.end(), "Scriptorium"), potions.end());
    ASSERT_TRUE(Tap(In(VIEW, "ScrollTab")));
    EXPECT_EQ(ShownSlotNames(), (std::vector<std::string>{"Scriptorium"}));
    // The selected tab is the one whose button is off, so the two tabs must have swapped state
    // after the tap.
    EXPECT_FALSE(Interactable(In(VIEW, "ScrollTab")));
    EXPECT_TRUE(Interactable(In(VIEW, "PotionTab")));
    // The lookup goes by "CauldronStation", not by the caption "Cauldron", and it finds the slot
    // even while the scroll tab is showing. An unknown name gives null.
    EXPECT_NE(View()->GetRectFromDefinition("CauldronStation"), nullptr);
    EXPECT_EQ(View()->GetRectFromDefinition("NoSuchStation"), nullptr);
}

// Each tab's caption sits centred in its tab, as wide as the badge in the corner leaves it.
TEST_F(BuildingScreensTest, TabCaptionsSitCentredInTheirTabs) {
    StartScreens();
    OpenBuildMenu();
    for (const char* tab : {"PotionTab", "ScrollTab", "AmuletTab", "OtherTab"}) {
        SCOPED_TRACE(tab);
        const auto* button = UiDriver::Get<Platform::RectTransform>(In(VIEW, tab));
        const auto* caption = UiDriver::Get<Platform::RectTransform>(In(VIEW, std::string(tab) + "/Label"));
        // Both pointers are dereferenced below, so a missing tab or label has to end the test
        // here.
        ASSERT_TRUE(button && caption);
        // Canvas coordinates put the tab and its caption in the same space, so their centres and
        // edges can be compared directly.
        const Platform::Rect outer = button->RectInCanvas(), inner = caption->RectInCanvas();
        // Half a unit of slack absorbs rounding in the layout; the two checks below also stop a
        // centred caption from spilling over either side.
        EXPECT_NEAR(inner.X + inner.Width / 2, outer.X + outer.Width / 2, 0.5f);
        EXPECT_GE(inner.X, outer.X);
        EXPECT_LE(inner.XMax(), outer.XMax());
    }
}

TEST_F(BuildingScreensTest, BuildButtonNeedsThePriceAndTheLevelAtThePressToo) {
    // Seeds cost nothing for either station, which leaves gold and workshop level as the
    // conditions under test. Both cost 100 and only the well is given a level of 3, so with 100
    // gold the level is what separates them.
    _well->GoldUnlockCost = 100;
    _well->SeedUnlockCost = 0;
    _well->RequiredWorkshopLevel = 3;
    _mill->GoldUnlockCost = 100;
    _mill->SeedUnlockCost = 0;
    StartScreens();
    SetGold(100);
    OpenBuildMenu();
    const std::string well = SlotOf(_well.get());
    const std::string mill = SlotOf(_mill.get());
    EXPECT_TRUE(Visible(In(well, "Card/BottomDefinition/RequiredLevel")));
    EXPECT_EQ(Text(In(well, "Card/BottomDefinition/RequiredLevel")), "Required Level : 3");
    EXPECT_FALSE(Visible(In(mill, "Card/BottomDefinition/RequiredLevel")));
    EXPECT_FALSE(Interactable(In(well, "Card/BottomDefinition/BuildButton"))) << "affordable but the level is too low";
    // Both currencies are printed even when one costs 0, and the text ends in a space.
    EXPECT_EQ(Text(In(mill, "Card/BottomDefinition/BuildButton/Cost")), "[sprite 0] 100 [sprite 1] 0 ");
    ASSERT_TRUE(Interactable(In(mill, "Card/BottomDefinition/BuildButton")));

    // The mill's button was drawn enabled at 100 gold. At 99 the press has to check the wallet
    // again, and the refused press also leaves the button disabled.
    SetGold(99);
    Tap(In(mill, "Card/BottomDefinition/BuildButton"));
    EXPECT_TRUE(BuildModeEntries.empty()) << "the wallet fell after the menu was drawn";
    EXPECT_FALSE(Interactable(In(mill, "Card/BottomDefinition/BuildButton")));
    SetGold(100);
    // Leaving the potion tab and coming back draws the slots again with the restored 100 gold, so
    // the mill can be pressed once more.
    Tap(In(VIEW, "ScrollTab"));
    Tap(In(VIEW, "PotionTab"));
    // SlotOf is called here for its scrolling as much as for its result. The equal path shows that
    // the mill still has the same slot after the tab change.
    EXPECT_EQ(SlotOf(_mill.get()), mill) << "scrolled back into view after the tab jumped to the start";
    Tap(In(mill, "Card/BottomDefinition/BuildButton"));
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(BuildModeEntries.size(), 1u);
    EXPECT_EQ(BuildModeEntries[0].get(), _mill.get());
}

TEST_F(BuildingScreensTest, ABuiltStationShowsItsLevelOutputAndUpgrade) {
    // The cap equals the level given to the cauldron below, so its slot is drawn with no upgrade
    // left, while the well stays at level 1.
    _cauldron->MaxLevel = 3;
    StartScreens();
    auto well = Build(_well, 0);
    auto cauldron = Build(_cauldron, 1);
    // The level is written directly, before the menu opens, so the first drawing already sees it.
    cauldron->CurrentLevel = 3;
    OpenBuildMenu();
    const std::string wellSlot = SlotOf(_well.get());
    const std::string cauldronSlot = SlotOf(_cauldron.get());
    // A card has two lower halves: BottomStructure for a built station and BottomDefinition for
    // one still to be built. Just one of them may show.
    EXPECT_TRUE(Visible(In(wellSlot, "Card/BottomStructure")));
    EXPECT_FALSE(Visible(In(wellSlot, "Card/BottomDefinition")));
    EXPECT_EQ(Text(In(wellSlot, "Card/BottomStructure/LevelLine/Level")), "Level : 1");
    // The expected rate is computed from the station itself, so the check holds whatever the well
    // earns.
    EXPECT_EQ(Text(In(wellSlot, "Card/BottomStructure/Rate")),
              fmt::format("[sprite 0] {0} /min", well->CurrentEarningsPerMinute()));
    // The well shows no service line and the cauldron does.
    EXPECT_FALSE(Visible(In(wellSlot, "Card/BottomStructure/Service")));
    EXPECT_TRUE(Visible(In(cauldronSlot, "Card/BottomStructure/Service")));
    EXPECT_FALSE(Visible(In(cauldronSlot, "Card/BottomStructure/UpgradeButton"))) << "at the level cap";
    // With no creature assigned, the card invites the player to assign one and offers nothing to
    // deselect.
    EXPECT_TRUE(Visible(In(wellSlot, "Card/CharacterSlot/AssignLabel")));
    EXPECT_FALSE(Visible(In(wellSlot, "Card/DeselectButton")));
}

TEST_F(BuildingScreensTest, UpgradeSpendsTheShownPriceAndEverySlotRetestsItsButtons) {
    // At a price of 1 the mill is affordable until the wallet is empty, so its button reveals
    // whether the well's upgrade also refreshed the other slots.
    _mill->GoldUnlockCost = 1;
    _mill->SeedUnlockCost = 0;
    StartScreens();
    auto well = Build(_well, 0);
    // The price is read before the upgrade because it is the cost of the step from level 1 to
    // level 2.
    const int price = well->GetAdjustedUpgradeCosts().at(ResourceType::Currency);
    SetGold(price);
    OpenBuildMenu();
    const std::string wellSlot = SlotOf(_well.get());
    const std::string mill = SlotOf(_mill.get());
    EXPECT_TRUE(Interactable(In(mill, "Card/BottomDefinition/BuildButton")));
    SetGold(price);
    View()->UpdateSlots();
    ASSERT_TRUE(Interactable(In(wellSlot, "Card/BottomStructure/UpgradeButton")));

    // Drawn affordable, then the wallet falls: the press changes nothing.
    SetGold(price - 1);
    Tap(In(wellSlot, "Card/BottomStructure/UpgradeButton"));
    EXPECT_EQ(well->CurrentLevel, 1);
    EXPECT_EQ(Gold(), price - 1);

    // The wallet is full again, but the slots have to be retested before the upgrade button can be
    // relied on to take the press.
    SetGold(price);
    View()->UpdateSlots();
    Tap(In(wellSlot, "Card/BottomStructure/UpgradeButton"));
    // The wallet held exactly the price, so zero shows that the full amount was taken once.
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(well->CurrentLevel, 2);
    EXPECT_EQ(Text(In(wellSlot, "Card/BottomStructure/LevelLine/Level")), "Level : 2");
    // With no gold left neither the next upgrade nor the mill at 1 gold is affordable, so both
    // buttons must be off without another UpdateSlots call.
    EXPECT_FALSE(Interactable(In(wellSlot, "Card/BottomStructure/UpgradeButton")));
    EXPECT_FALSE(Interactable(In(mill, "Card/BottomDefinition/BuildButton"))) << "the upgrade refreshed every slot";
}

TEST_F(BuildingScreensTest, UnassigningACraftingStationsCreatureWarnsAndCancelsItsCraft) {
    StartScreens();
    auto cauldron = Build(_cauldron, 0);
    // The deselect button appears only with a creature in place, so the station is staffed before
    // the menu draws its card.
    Staff(cauldron);
    OpenBuildMenu();
    const std::string slot = SlotOf(_cauldron.get());
    EXPECT_TRUE(Visible(In(slot, "Card/DeselectButton")));
    Tap(In(slot, "Card/DeselectButton"));
    // No craft is running yet, so the question is the plain one and mentions no recipe.
    EXPECT_EQ(Text(In(DIALOG, "Message")), "Do you wish to unassign this character?");
    Tap(In(DIALOG, "CancelButton"));
    EXPECT_TRUE(cauldron->HasCreature());

    auto recipe = Recipes().GetRecipe(StationCategory::Potion);
    // The recipe is composed and begun through the manager, without the crafting screen. Once it
    // runs, the same button must ask with a warning that names the recipe.
    recipe->AddRequiredItem(_water, 1);
    Recipes().BeginRecipe(StationCategory::Potion);
    Tap(In(slot, "Card/DeselectButton"));
    EXPECT_EQ(Text(In(DIALOG, "Message")),
              "Unassigning this character will cancel active Potion recipe.\nAre you sure?");
    Tap(In(DIALOG, "ConfirmButton"));
    // Confirming does two things: it removes the creature and puts the running recipe back to
    // Building.
    EXPECT_FALSE(cauldron->HasCreature());
    EXPECT_EQ(recipe->RecipeState, Inventory::RecipeState::Building);
    EXPECT_TRUE(Visible(In(slot, "Card/CharacterSlot/AssignLabel")));
}

TEST_F(BuildingScreensTest, DecorationTabsListOwnedPiecesOrOfferTheShop) {
    StartScreens();
    Wallet().AddDecoration(_plant);
    Wallet().AddDecoration(_plant);
    OpenDecorations();
    EXPECT_FALSE(Interactable(In(DECOR, "StructureTab"))) << "the shown tab is marked from the first opening";
    const auto names = DecorationNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("PottedPlant")), 2)
        << "a piece owned twice is listed twice";
    // The empty tab below depends on the rug not being owned; with one in the wallet the list
    // would show instead of the shop offer.
    ASSERT_FALSE(Wallet().HasDecoration(_rug.get()));
    Tap(In(DECOR, "RugTab"));
    EXPECT_TRUE(Visible(In(DECOR, "GetMore")));
    EXPECT_FALSE(Visible(In(DECOR, "ListArea")));
    // The menu is closed on the rug tab and reopened without a category, so the tab that comes up
    // must be the one it remembered.
    Tap(In(DECOR, "CloseButton"));
    OpenDecorations();
    EXPECT_FALSE(Interactable(In(DECOR, "RugTab"))) << "reopens on the tab the player left";
    Tap(In(DECOR, "GetMore/GetMoreButton"));
    EXPECT_FALSE(Visible(DECOR)) << "the way to the shop closes this menu";
}

TEST_F(BuildingScreensTest, ChoosingADecorationPlacesItOrSwapsTheTable) {
    StartScreens();
    Wallet().AddDecoration(_plant);
    Wallet().AddDecoration(_table);
    // Stays null unless the signal fires. The listener captures it by reference, so it is declared
    // before the subscription and outlives it.
    std::shared_ptr<Definitions::DecorationDefinition> swapped;
    auto subscription = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnChangedTable>().AddListener(
        [&](const auto& table) { swapped = table; });
    // One table is owned, so child 0 of the list is that table's row.
    OpenDecorations(StructureCategory::Table);
    auto* row = UiDriver::Find(In(DECOR, "ListArea/ScrollView/Content"))->GetChild(0);
    UiDriver::Click(row);
    Step();
    EXPECT_EQ(swapped, _table);
    EXPECT_TRUE(Visible(DECOR)) << "a table is swapped at once and the menu stays open";

    Tap(In(DECOR, "StructureTab"));
    // The tab change fills the list anew, so the row is looked up again instead of reusing the old
    // pointer.
    row = UiDriver::Find(In(DECOR, "ListArea/ScrollView/Content"))->GetChild(0);
    UiDriver::Click(row);
    Step();
    ASSERT_EQ(BuildModeEntries.size(), 1u);
    EXPECT_EQ(BuildModeEntries[0].get(), _plant.get());
    EXPECT_FALSE(Visible(DECOR)) << "build mode takes over";
}

TEST_F(BuildingScreensTest, EachTabListsItsOwnKindSurfacePiecesTooAndOnlyItsTabIsMarked) {
    StartScreens();
    auto candles = Add<Definitions::DecorationDefinition>(403, "Candles");
    // The category decides the tab: these candles have the Structure layer but must be listed
    // under SurfaceTab and not under StructureTab.
    candles->Category = StructureCategory::Surface;
    candles->Layer = Definitions::DecorationLayer::Structure;
    _rug->Category = StructureCategory::Rugs;
    for (const auto& owned : {_plant, _rug, _table, candles}) Wallet().AddDecoration(owned);
    OpenDecorations();
    struct Case {
        const char* Tab;
        const char* Lists;
    };
    // BackgroundTab has no case below, yet it is listed here so that its button is checked to stay
    // on throughout.
    const char* tabs[] = {"StructureTab", "SurfaceTab", "RugTab", "BackgroundTab", "TableTab"};
    // StructureTab comes last because the menu opens on it with its button off, and a tap on it
    // has to succeed.
    for (const Case c : {Case{"SurfaceTab", "Candles"}, Case{"RugTab", "BlueRug"}, Case{"TableTab", "OakTable"},
                         Case{"StructureTab", "PottedPlant"}}) {
        SCOPED_TRACE(c.Tab);
        ASSERT_TRUE(Tap(In(DECOR, c.Tab)));
        EXPECT_EQ(DecorationNames(), std::vector<std::string>{c.Lists});
        // Comparing through std::string matches the text of the names, not the addresses of the
        // literals.
        for (const char* tab : tabs) EXPECT_EQ(Interactable(In(DECOR, tab)), std::string(tab) != c.Tab) << tab;
    }
    ASSERT_TRUE(Tap(In(DECOR, "SurfaceTab")));
    UiDriver::Click(UiDriver::Find(In(DECOR, "ListArea/ScrollView/Content"))->GetChild(0));
    Step();
    ASSERT_EQ(BuildModeEntries.size(), 1u);
    EXPECT_EQ(BuildModeEntries[0], candles) << "a surface piece goes to build mode";
}

TEST_F(BuildingScreensTest, APlacedStructureDecorationCannotBeChosenAgain) {
    StartScreens();
    Wallet().AddDecoration(_plant);
    // The plant is owned and also stands in the world, which is what marks its row. If the
    // placement failed the checks below would mean nothing, so it is asserted.
    ASSERT_TRUE(World().AddDecorationStructure({0, 0, 0}, _plant));
    OpenDecorations(StructureCategory::Structure);
    auto* row = UiDriver::Find(In(DECOR, "ListArea/ScrollView/Content"))->GetChild(0);
    // The row stays in the list with a mark on it, and a click on it must not enter build mode.
    EXPECT_TRUE(UiDriver::IsVisible(row->Find("AlreadyPlaced")));
    UiDriver::Click(row);
    Step();
    EXPECT_TRUE(BuildModeEntries.empty());
}

}  // namespace

namespace {

TEST_F(BuildingScreensTest, ABuiltSlotStaffsItsStationThroughThePicker) {
    StartScreens();
    auto well = Build(_well, 0);
    // An owned creature without a station gives the picker something to offer.
    auto idle = OwnedCreature({});
    OpenBuildMenu();
    const std::string slot = SlotOf(_well.get());
    Tap(In(slot, "Card/CharacterSlot"));
    ASSERT_TRUE(Visible("Canvas/CreatureSelectPopup/Root"));
    Tap("Canvas/CreatureSelectPopup/Root/PickFirst");
    EXPECT_EQ(well->GetCreature(), idle);
    // The card under the picker must follow the new assignment while the menu stays open, with no
    // reopening or UpdateSlots call from the test.
    EXPECT_TRUE(Visible(In(slot, "Card/DeselectButton")));
    EXPECT_FALSE(Visible(In(slot, "Card/CharacterSlot/AssignLabel")));
}

}  // namespace

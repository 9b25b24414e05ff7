// The crafting screen played through its buttons over the real recipe, wallet and workshop.
#include <gtest/gtest.h>

#include "game/inventory/recipe_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/crafting/potion_crafting_part_view.h"
#include "game/screens/crafting/recipe_view.h"
#include "game/screens/screen_text/screen_text.h"
#include "game/screens/support/station_screens_fixture.h"
#include "game/world/workshop.h"
#include "platform/audio/audio_manager.h"
#include "platform/ui/ui_driver.h"

namespace {

using Definitions::StationCategory;
using Inventory::RecipeState;
using Platform::UiDriver;

// The picker and the dialog sit directly under the canvas, outside the recipe view, so their paths
// do not start with VIEW.
constexpr const char* VIEW = "Canvas/RecipeView/Root";
constexpr const char* POTION = "Canvas/RecipeView/Root/PotionPanel";
constexpr const char* PICKER = "Canvas/DefinitionPopupView/Root";
constexpr const char* DIALOG = "Canvas/ConfirmationPopup/Root/Panel";

std::string In(const std::string& base, const std::string& path) { return base + "/" + path; }
// Reaches into the potion panel alone: Slot(1, "Amount") gives
// "Canvas/RecipeView/Root/PotionPanel/BrewParent/Slot1/Amount". Other panels need their paths
// written out.
std::string Slot(int i, const std::string& part) {
    return In(POTION, "BrewParent/Slot" + std::to_string(i) + "/" + part);
}

// Plays the crafting screen over the fixture's recipe manager. The usual order is StartScreens,
// then Build, since an ingredient can be picked only once a built station makes it, then OpenOn,
// and PickFirst last.
class RecipeViewTest : public TestSupport::StationScreensFixture {
protected:
    // With no category the view data stays empty and the view chooses its own tab; the tab test
    // expects potions.
    void OpenOn(std::optional<StationCategory> category) {
        ScreenManager::ViewData data;
        if (category) data.Add(*category);
        ScreenManager::ViewManager::OpenView<UI::RecipeView>(data);
        Step();
    }
    // Selling, using or cancelling a craft empties this recipe and sets it back to Building, so a
    // pointer taken earlier can still be checked afterwards.
    std::shared_ptr<Inventory::Recipe> Potion() { return Recipes().GetRecipe(StationCategory::Potion); }
    // Counts children of the list by position and needs the picker to be open.
    Platform::GameObject* PickerRow(int i) {
        return UiDriver::Find(In(PICKER, "Panel/ScrollView/Content"))->GetChild(i);
    }
    // Picks the first listed ingredient for a slot through the picker.
    void PickFirst(int slot) {
        // A failed ASSERT leaves only this helper, not the test that called it, so later checks in
        // that test still run.
        ASSERT_TRUE(Tap(Slot(slot, "Pick")));
        ASSERT_TRUE(Visible(PICKER));
        // The pick closes the picker, so the row reads as hidden once it took the tap.
        UiDriver::Click(PickerRow(0));
        Step();
    }
    // Set by the tests that staff the cauldron or need its statistic; it is null in the others.
    std::shared_ptr<World::Station> _cauldronStation;
};

TEST_F(RecipeViewTest, TabsShowTheirPanelOnlyOnceTheirStationIsBuilt) {
    StartScreens();
    // The cauldron and the scriptorium are built and the talisman bench is not, so one run covers
    // both unlocked panels and a locked one.
    Build(_cauldron, 0);
    Build(_scriptorium, 1);
    // A null Panel means that no panel may show, and an empty Text means that the locked message
    // must be hidden.
    struct Case {
        std::optional<StationCategory> Given;
        const char* Panel;
        const char* Text;
        const char* DisabledTab;
    };
    // No category and Other both have to fall back to potions. The amulet row expects a message in
    // place of a panel.
    const Case cases[] = {
        {std::nullopt, "PotionPanel", "", "PotionTab"},
        {StationCategory::Other, "PotionPanel", "", "PotionTab"},
        {StationCategory::Scroll, "ScrollPanel", "", "ScrollTab"},
        {StationCategory::Amulet, nullptr, "Build Talisman Bench to unlock Talisman creation!", "TalismanTab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.DisabledTab);
        OpenOn(c.Given);
        // Panel is tested for null before it becomes a std::string, which cannot be built from a
        // null pointer.
        for (const char* panel : {"PotionPanel", "ScrollPanel", "TalismanPanel"})
            EXPECT_EQ(Visible(In(VIEW, panel)), c.Panel && std::string(c.Panel) == panel) << panel;
        EXPECT_EQ(Visible(In(VIEW, "NotUnlockedText")), c.Text[0] != '\0');
        if (c.Text[0]) {
            EXPECT_EQ(Text(In(VIEW, "NotUnlockedText")), c.Text);
        }
        // The tab of the chosen category is off even when its station is missing, so the player
        // can see which tab the message belongs to.
        for (const char* tab : {"PotionTab", "ScrollTab", "TalismanTab"})
            EXPECT_EQ(Interactable(In(VIEW, tab)), std::string(tab) != c.DisabledTab) << tab;
    }
    // The last case left the screen on the locked talisman tab, so this tap also shows that a
    // panel comes back after the message.
    ASSERT_TRUE(Tap(In(VIEW, "PotionTab")));
    EXPECT_TRUE(Visible(In(VIEW, "PotionPanel")));
}

TEST_F(RecipeViewTest, PotionTabWithoutACauldronNamesTheStationToBuild) {
    // Nothing is built, so even the tab that opens by default has to show its message.
    StartScreens();
    OpenOn(StationCategory::Potion);
    EXPECT_FALSE(Visible(POTION));
    EXPECT_EQ(Text(In(VIEW, "NotUnlockedText")), "Build Cauldron to unlock potion creation!");
}

TEST_F(RecipeViewTest, ComposingBrewingAndSellingFollowTheRecipeFormulas) {
    StartScreens();
    _cauldronStation = Build(_cauldron, 0);
    // The well makes the water for slot 0 and the mill the dust for slot 1. Without them the picks
    // below would be refused. The creature is needed later, when brewing starts.
    Build(_well, 1);
    Build(_mill, 2);
    Staff(_cauldronStation);
    OpenOn(StationCategory::Potion);
    ASSERT_TRUE(Visible(POTION));
    EXPECT_FALSE(Interactable(In(POTION, "BrewButton"))) << "nothing to brew yet";
    EXPECT_FALSE(Visible(In(POTION, "Outcome"))) << "no price or duration of a craft not yet composed";
    EXPECT_EQ(Text(In(POTION, "Time")), "") << "nor a craft time";

    PickFirst(0);
    EXPECT_FALSE(Visible(PICKER)) << "a pick closes the picker";
    EXPECT_TRUE(Visible(Slot(0, "Filled")));
    EXPECT_EQ(Text(Slot(0, "Amount")), "1");
    EXPECT_EQ(Text(Slot(0, "Pick/Bonus")), "[sprite 0] 4") << "water has no bonus: its sell bonus shows";
    PickFirst(1);
    // A pick starts at one unit, so a single press makes it two.
    ASSERT_TRUE(Tap(Slot(1, "Filled/Increase")));
    EXPECT_EQ(Text(Slot(1, "Amount")), "2");

    // Water 1 (sell 4, 10 min, 1 craft min) and dust 2 (sell 4 each plus a modifier of 5 each).
    const auto recipe = Potion();
    // The station's statistic is a percentage taken off the craft time. Three units at one minute
    // make 180 seconds; a statistic of 10 would take off 18 and leave 162. The reduction is
    // rounded to a whole second before it is subtracted.
    const float reduction = _cauldronStation->GetGlobalStatistic();
    const int craftSeconds = 180 - static_cast<int>(std::nearbyint(reduction / 100.0f * 180.0f));
    // Water brings 4, two units of dust bring 2 x 4 = 8, and their modifier adds 2 x 5 = 10, for a
    // total of 22.
    EXPECT_EQ(recipe->SellPrice, 4 + 8 + 10);
    // Three units at 10 minutes each give 30, which the panel shows as hours, minutes and seconds.
    EXPECT_EQ(recipe->DurationInMinutes, 30);
    EXPECT_EQ(recipe->CraftTimeInSeconds(), craftSeconds);
    EXPECT_EQ(Text(In(POTION, "Outcome/SellPrice")), "[sprite 0] 22");
    EXPECT_EQ(Text(In(POTION, "Outcome/Duration")), "00:30:00");
    EXPECT_EQ(Text(In(POTION, "CraftableName")), "Clear Dusty Potion");
    // The shown bonus is compared with the recipe's own text, and at(0) throws if the dust gave
    // the recipe no bonus.
    EXPECT_EQ(Text(In(POTION, "Bonus0")), recipe->Bonuses.at(0)->GetDisplayString());
    EXPECT_TRUE(Interactable(In(POTION, "BrewButton")));

    Tap(In(POTION, "BrewButton"));
    EXPECT_EQ(recipe->RecipeState, RecipeState::InProgress);
    // Once brewing starts the slots give way to the progress area, and the button on offer is
    // Cancel.
    EXPECT_FALSE(Visible(In(POTION, "BrewParent")));
    EXPECT_TRUE(Visible(In(POTION, "CancelButton")));
    EXPECT_EQ(Text(In(POTION, "InProgressParent/Status")), "In Progress...");
    EXPECT_EQ(Text(In(POTION, "Time")), Screens::ScreenText::ClockOfSeconds(craftSeconds))
        << "counts down from the craft time";
    std::vector<std::string> rows;
    // Rows already destroyed can still be among the children, so only living ones are counted.
    for (auto* row : UiDriver::Find(In(POTION, "InProgressParent/NeededItems"))->Children())
        if (row->IsAlive()) rows.push_back(UiDriver::LabelText(row->Find("Amount")));
    EXPECT_EQ(rows, (std::vector<std::string>{"0/1", "0/2"})) << "one row per ingredient";
    // Brewing schedules a single notification, timed for the moment the craft completes.
    ASSERT_EQ(_notifications->Pending.size(), 1u);
    EXPECT_EQ(_notifications->Pending[0].Identifier, 10001);
    EXPECT_EQ(_notifications->Pending[0].FireTime, recipe->CompletionTime);

    // The balance is kept so that the sale can be checked as a difference, whatever the wallet
    // held at the start.
    const int gold = Wallet().GetResource(Inventory::ResourceType::Currency);
    // Stops 30 seconds before the end, so the clock must read 00:00:30 for any craft time.
    Wait(std::chrono::seconds(craftSeconds - 30));
    EXPECT_EQ(Text(In(POTION, "Time")), "00:00:30");
    // This lands exactly on the completion time, where the craft still counts as running; one more
    // second completes it.
    Wait(std::chrono::seconds(30));
    EXPECT_EQ(recipe->RecipeState, RecipeState::InProgress) << "completes only once its time has passed";
    Wait(std::chrono::seconds(1));
    EXPECT_EQ(recipe->RecipeState, RecipeState::Completed);
    EXPECT_EQ(Text(In(POTION, "InProgressParent/Status")), "Completed!");
    EXPECT_TRUE(Visible(In(POTION, "SellButton"))) << "the buttons follow a craft that finished while shown";
    EXPECT_FALSE(Visible(In(POTION, "CancelButton")));

    // Forgets the sounds played so far, so the check at the end can only be met by a sound that
    // follows this line.
    Platform::AudioManager::ClearPlayed();
    Tap(In(POTION, "SellButton"));
    // The sale pays the 22 worked out above, and the recipe is then empty and ready to compose
    // again.
    EXPECT_EQ(Wallet().GetResource(Inventory::ResourceType::Currency), gold + 22);
    EXPECT_EQ(recipe->RecipeState, RecipeState::Building);
    EXPECT_TRUE(recipe->RequiredItems.empty());
    EXPECT_TRUE(Visible(In(POTION, "BrewParent")));
    // The slots hold their own display state, so emptying the recipe is not enough: slots 0 and 1
    // must be cleared too, and slot 2 must stay empty.
    for (int slot : {0, 1, 2})
        EXPECT_FALSE(Visible(Slot(slot, "Filled"))) << "the sold craft's ingredients leave the slots";
    EXPECT_EQ(Text(In(POTION, "CraftableName")), "Potion");
    EXPECT_FALSE(Visible(In(POTION, "Outcome"))) << "no duration left over from the sold craft";
    EXPECT_EQ(Text(In(POTION, "Time")), "");
    ASSERT_FALSE(Platform::AudioManager::Played().empty());
    // The last sound is compared, so other sounds from the same tap may come before it.
    EXPECT_EQ(Platform::AudioManager::Played().back().Name, "coins");
}

TEST_F(RecipeViewTest, UsingTheCraftTurnsItsBonusesIntoWorkshopBoosts) {
    StartScreens();
    _cauldronStation = Build(_cauldron, 0);
    // The mill alone is enough here: dust goes into slot 1 and slot 0 stays empty. Dust is used
    // because it carries a bonus, which water does not.
    Build(_mill, 2);
    Staff(_cauldronStation);
    OpenOn(StationCategory::Potion);
    PickFirst(1);
    Tap(In(POTION, "BrewButton"));
    // Finishes the craft through the manager without waiting out its time. The following second
    // lets the open panel notice and show its Use button.
    Recipes().CompleteRecipe(StationCategory::Potion);
    Wait(std::chrono::seconds(1));
    // Counted beforehand so that boosts already active do not matter; one dust has one bonus and
    // must add exactly one.
    const auto before = Workshop().ActiveBoosts().size();
    Tap(In(POTION, "UseButton"));
    EXPECT_EQ(Workshop().ActiveBoosts().size(), before + 1);
    EXPECT_EQ(Potion()->RecipeState, RecipeState::Building);
    EXPECT_FALSE(Visible(Slot(1, "Filled"))) << "the used craft's ingredient leaves its slot";
    // The recipe is back in Building, so the button takes no tap and the number of boosts stays as
    // it was.
    EXPECT_FALSE(Tap(In(POTION, "UseButton"))) << "a used craft cannot be used again";
    EXPECT_EQ(Workshop().ActiveBoosts().size(), before + 1);
}

TEST_F(RecipeViewTest, BrewingWithoutACreatureWarnsAndChangesNothing) {
    StartScreens();
    // The cauldron is built but not staffed. The well supplies the water, so the missing creature
    // is the one thing in the way.
    Build(_cauldron, 0);
    Build(_well, 1);
    OpenOn(StationCategory::Potion);
    PickFirst(0);
    // The brew button can be pressed as soon as there is an ingredient; the missing creature is
    // found on the press and answered with a dialog.
    Tap(In(POTION, "BrewButton"));
    EXPECT_EQ(Text(In(DIALOG, "Message")), "Assign a creature to this station to begin!");
    EXPECT_EQ(Text(In(DIALOG, "Header")), "Warning!");
    // The shared confirmation dialog serves as a plain warning here, with its confirm button
    // alone.
    EXPECT_FALSE(Visible(In(DIALOG, "CancelButton")));
    EXPECT_EQ(Potion()->RecipeState, RecipeState::Building);
    EXPECT_FALSE(Tap(In(POTION, "BrewButton"))) << "the warning takes every tap while open";
    Tap(In(DIALOG, "ConfirmButton"));
    // A refused brew must not leave a completion notification behind.
    EXPECT_TRUE(_notifications->Pending.empty());
}

TEST_F(RecipeViewTest, CancellingAsksFirstAndOnlyYesEmptiesTheRecipe) {
    StartScreens();
    _cauldronStation = Build(_cauldron, 0);
    Build(_well, 1);
    Staff(_cauldronStation);
    OpenOn(StationCategory::Potion);
    PickFirst(0);
    Tap(In(POTION, "BrewButton"));
    // Two buttons share the name CancelButton: the one under POTION asks to stop the craft, and
    // the one under DIALOG answers No.
    ASSERT_TRUE(Tap(In(POTION, "CancelButton")));
    EXPECT_EQ(Text(In(DIALOG, "Message")), "Are you sure you want to cancel? You will lose all materials!");
    Tap(In(DIALOG, "CancelButton"));
    EXPECT_EQ(Potion()->RecipeState, RecipeState::InProgress) << "No keeps the craft";
    ASSERT_TRUE(Tap(In(POTION, "CancelButton")));
    Tap(In(DIALOG, "ConfirmButton"));
    EXPECT_EQ(Potion()->RecipeState, RecipeState::Building);
    // Yes loses the materials as the message says: the recipe is emptied and its slot cleared.
    EXPECT_TRUE(Potion()->RequiredItems.empty());
    EXPECT_FALSE(Visible(Slot(0, "Filled")));
}

TEST_F(RecipeViewTest, SlotAmountsStayWithinOneToFiveAndATapOnAFilledSlotEmptiesIt) {
    StartScreens();
    Build(_cauldron, 0);
    Build(_well, 1);
    OpenOn(StationCategory::Potion);
    PickFirst(0);
    // Six presses from 1 would reach 7, so the text and the recipe must both stop at 5.
    for (int i = 0; i < 6; ++i) Tap(Slot(0, "Filled/Increase"));
    EXPECT_EQ(Text(Slot(0, "Amount")), "5");
    EXPECT_EQ(Potion()->RequiredCount(_water.get()), 5);
    // Four presses bring 5 down to 1, the last amount that keeps the slot filled. The press after
    // that removes the ingredient.
    for (int i = 0; i < 4; ++i) Tap(Slot(0, "Filled/Decrease"));
    EXPECT_EQ(Text(Slot(0, "Amount")), "1");
    Tap(Slot(0, "Filled/Decrease"));
    EXPECT_FALSE(Visible(Slot(0, "Filled"))) << "below one the slot empties";
    EXPECT_TRUE(Potion()->RequiredItems.empty());

    PickFirst(0);
    // The Pick button has two uses: it opens the picker on an empty slot and clears a filled one.
    ASSERT_TRUE(Tap(Slot(0, "Pick")));
    EXPECT_FALSE(Visible(PICKER)) << "a filled slot empties instead of opening the picker";
    EXPECT_TRUE(Potion()->RequiredItems.empty());
}

TEST_F(RecipeViewTest, PickerListsTheSlotKindWithProducibleItemsFirstAndOnlyThoseCanBePicked) {
    // Adds a second dust with a station of its own. Only that station gets built, so the slot has
    // one item that can be made and one that cannot.
    auto secondDust = Add<Definitions::ItemDefinition>(115, "OpalDust");
    secondDust->Type = Definitions::ItemResourceType::Dust;
    secondDust->CanBeUsedInRecipe = true;
    auto opalMill = Add<Definitions::StationDefinition>(216, "OpalDustStation");
    // This link is what makes the dust producible once the station stands.
    opalMill->ItemProduct = secondDust;
    opalMill->BuildingUnlocksCreature = false;
    StartScreens();
    Build(_cauldron, 0);
    Build(opalMill, 1);
    OpenOn(StationCategory::Potion);
    ASSERT_TRUE(Tap(Slot(1, "Pick")));
    auto* content = UiDriver::Find(In(PICKER, "Panel/ScrollView/Content"));
    std::vector<std::string> names;
    for (auto* row : content->Children())
        if (row->ActiveSelf()) names.push_back(UiDriver::LabelText(row->Find("Name")));
    // The opal dust leads because its station is built, and the plain dust is still listed after
    // it. Water is not in the list at all, as slot 1 takes dust.
    EXPECT_EQ(names, (std::vector<std::string>{"OpalDust", "PlainDust"}));
    EXPECT_FALSE(Visible(In(PICKER, "Panel/ScrollView/Content/IngredientRow/RequiresStation")));
    // Row 1 is the plain dust. The click must leave the picker open and the recipe empty.
    UiDriver::Click(PickerRow(1));
    Step();
    EXPECT_TRUE(Visible(PICKER)) << "no built station makes plain dust";
    EXPECT_TRUE(Potion()->RequiredItems.empty());
    EXPECT_FALSE(Tap(In(POTION, "BrewButton"))) << "the picker takes every tap while open";
    // Row 0 can be made, so the same kind of click now adds one unit to the recipe.
    UiDriver::Click(PickerRow(0));
    Step();
    EXPECT_EQ(Potion()->RequiredCount(secondDust.get()), 1);
}

TEST_F(RecipeViewTest, LeavingTheTabDropsAComposedRecipeButKeepsARunningOne) {
    StartScreens();
    _cauldronStation = Build(_cauldron, 0);
    Build(_well, 1);
    OpenOn(StationCategory::Potion);
    PickFirst(0);
    // The scroll tab can be opened although no scriptorium is built. Leaving potions throws away
    // the unbrewed ingredients.
    ASSERT_TRUE(Tap(In(VIEW, "ScrollTab")));
    EXPECT_TRUE(Potion()->RequiredItems.empty());
    ASSERT_TRUE(Tap(In(VIEW, "PotionTab")));
    EXPECT_FALSE(Visible(Slot(0, "Filled"))) << "a panel opens on empty slots";

    // Staffing is left until here because the first half only composes; brewing would be refused
    // without a creature.
    Staff(_cauldronStation);
    PickFirst(0);
    Tap(In(POTION, "BrewButton"));
    ASSERT_TRUE(Tap(In(VIEW, "ScrollTab")));
    ASSERT_TRUE(Tap(In(VIEW, "PotionTab")));
    // Once brewing has begun, the same trip between the tabs must leave both the state and the
    // ingredient count alone.
    EXPECT_EQ(Potion()->RecipeState, RecipeState::InProgress);
    EXPECT_EQ(Potion()->RequiredCount(_water.get()), 1);
}

TEST_F(RecipeViewTest, PotionLiquidAimsAtTheMeanColourAndFillsWithEveryUnit) {
    // With pure red on the dust and a single ingredient, the mean colour can be written down
    // exactly.
    _dust->PotionUIColour = {1, 0, 0, 1};
    StartScreens();
    Build(_cauldron, 0);
    Build(_mill, 1);
    OpenOn(StationCategory::Potion);
    PickFirst(1);
    auto* panel = UiDriver::Get<UI::PotionCraftingPartView>(POTION);
    ASSERT_NE(panel, nullptr);
    // One unit aims at a fifth of the full height.
    EXPECT_FLOAT_EQ(panel->TargetFillAmount(), 0.2f);
    // The target's alpha is 2, although the dust's own colour has an alpha of 1.
    EXPECT_EQ(panel->TargetColour(), (Platform::Color{1, 0, 0, 2}));
    auto* liquid = UiDriver::Get<Platform::Image>(In(POTION, "Picture/Liquid"));
    // Picking the dust has already stepped frames, so the liquid may have started to rise and its
    // level is read here instead of being taken as 0.
    const float before = liquid->GetMaterialFloat("_FillAmount");
    Step();
    // A step is a sixtieth of a second and the liquid closes 2/60 of the remaining gap in it. From
    // 0 towards 0.2 that would be about 0.0067, so it eases in and does not jump.
    EXPECT_NEAR(liquid->GetMaterialFloat("_FillAmount"), before + (0.2f - before) * (2.0f / 60.0f), 1e-5f);
}

}  // namespace

namespace {

TEST_F(RecipeViewTest, TalismanLayersShowPerUnitAndHideWhereTheItemHasNoPicture) {
    auto twine = Add<Definitions::ItemDefinition>(120, "Twine");
    twine->Type = Definitions::ItemResourceType::Twine;
    twine->CanBeUsedInRecipe = true;
    // The list has a single picture, so the item has something to draw for its first unit and
    // nothing for a second.
    twine->TalismanImages = {std::make_shared<Platform::Sprite>()};
    auto twineStation = Add<Definitions::StationDefinition>(220, "TwineStation");
    twineStation->ItemProduct = twine;
    twineStation->BuildingUnlocksCreature = false;
    StartScreens();
    // The bench needs no creature because the test composes without brewing.
    Build(_talismanBench, 0);
    Build(twineStation, 1);
    // The Amulet category opens the panel named TalismanPanel.
    OpenOn(StationCategory::Amulet);
    const std::string panel = "Canvas/RecipeView/Root/TalismanPanel";
    // The Slot and PickFirst helpers work on the potion panel, so the pick is spelled out here.
    ASSERT_TRUE(Tap(panel + "/BrewParent/Slot0/Pick"));
    UiDriver::Click(UiDriver::Find(In(PICKER, "Panel/ScrollView/Content"))->GetChild(0));
    Step();
    EXPECT_TRUE(Visible(panel + "/Picture/Layer0"));
    // One unit shows one layer, so the second is hidden because of the count.
    EXPECT_FALSE(Visible(panel + "/Picture/Layer1"));
    // With a second unit Layer1 would be due, but the twine has no picture at that index, so the
    // layer stays hidden while Layer0 keeps showing.
    Tap(panel + "/BrewParent/Slot0/Filled/Increase");
    EXPECT_TRUE(Visible(panel + "/Picture/Layer0"));
    EXPECT_FALSE(Visible(panel + "/Picture/Layer1")) << "the twine has no picture for the second layer";
    EXPECT_EQ(Text(panel + "/CraftableName"), "Talisman");
}

}  // namespace

// Every button opens what it says, in the running workshop: the station menu into the creature
// screen, the grow station and the shops short of gems, the credits, the furniture shop's previews
// and countdown, the offline gold's close, the console, redeem replies, the build menu's unassign and
// badges, and the HUD's station-gated and information buttons.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/save_system.h"
#include "game/common/time_manager.h"
#include "game/creatures/creature.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/growth_slot.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screens/creatures/creature_management_views.h"
#include "game/screens/progress/purchase_list_ui.h"
#include "game/ui/screen_opener.h"
#include "game/vocabulary/spend_location.h"
#include "game/vocabulary/view_data.h"
#include "game/world/challenge_manager.h"
#include "game/world/station.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/services/dev_console.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Inventory::ResourceType;
using namespace std::chrono_literals;

// Paths run from the scene's root object down by name. The confirmation popup serves both for
// questions and for plain replies: the finish price and the redeem error are both read from
// MESSAGE.
constexpr const char* CONFIRM = "Canvas/ConfirmationPopup/Root/Panel/ConfirmButton";
constexpr const char* MESSAGE = "Canvas/ConfirmationPopup/Root/Panel/Message";
constexpr const char* PACK_SHOP = "Canvas/ShopView/Root";
constexpr const char* CREATURES = "Canvas/CreatureManagementViews/Root";
constexpr const char* BUILD_MENU = "Canvas/StructureView/Root";

// Base for the fixtures further down, which add their own SetUp and paths. Its helpers change the
// running game directly through its systems, so a case can reach its starting state without
// playing up to it, and then use taps for the part under test.
class ScreenPathsScenario : public TestSupport::MainSceneFixture {
protected:
    static Architecture::Core::DefinitionLibrary& Library() {
        return *Architecture::Core::DefinitionLibrary::instance();
    }
    // Puts the station into the world without going through the build menu. The frame stepped
    // afterwards lets the game react, and any new-creature reveal is collected so that it does not
    // cover the buttons a case taps next.
    std::shared_ptr<World::Station> Place(const std::string& asset, World::GridCell cell) {
        auto station = System<World::WorldManager>().AddStructure(
            cell, Library().GetDefinitionByName<Definitions::StationDefinition>(asset));
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. On
        // failure the null station is still returned to the caller.
        EXPECT_NE(station, nullptr) << asset;
        Step();
        CollectNewCreatureReveal();
        return station;
    }
    // Takes the first species of the race in library order, so two calls with the same race give
    // two separate creatures of one species. The creature joins the roster without a station.
    std::shared_ptr<Creatures::Creature> NewCreature(Definitions::CreatureRace race) {
        for (const auto& species : Library().GetAll<Definitions::CreatureDefinition>())
            if (species->Race == race) {
                auto creature = Creatures::CreatureFactory::CreateNew(species, nullptr);
                System<Creatures::CreatureManager>().AddCreature(creature);
                return creature;
            }
        ADD_FAILURE() << "no species of that race";
        return nullptr;
    }
    // The station menu hangs under the station's own world object and not under the Canvas, so the
    // button is searched from there and turned into a full path that TapButton can take. A missing
    // button gives an empty path and a recorded failure.
    std::string MenuButton(const std::shared_ptr<World::Station>& station, const std::string& button) {
        auto* object = station->GetWorldStation()->GetGameObject()->Find("StationMenu/Panel/" + button);
        EXPECT_NE(object, nullptr) << button;
        return object ? PathOf(object) : "";
    }
    // Climbs from the object to the root, putting each parent's name in front: Panel under Root
    // under Canvas becomes "Canvas/Root/Panel". Siblings with the same name get the same path.
    static std::string PathOf(Platform::GameObject* object) {
        std::string path = object->Name;
        for (auto* p = object->Parent(); p; p = p->Parent()) path = p->Name + "/" + path;
        return path;
    }
    int Amount(ResourceType type) { return System<Inventory::InventoryManager>().GetResource(type); }
    // False for a child that does not exist as well as for a hidden one, so rows that are built
    // without the button and rows that hide it pass the same check.
    static bool ChildShown(Platform::GameObject* parent, const char* name) {
        auto* child = parent->Find(name);
        return child && child->ActiveInHierarchy();
    }
    static Platform::UtcTime Now() { return Architecture::Core::TimeManager::LocalTime(); }
    // The component sits on the view object itself, one level above the Root whose visibility
    // IsShown(CREATURES) tests.
    UI::CreatureManagementViews* CreatureScreen() {
        return Find("Canvas/CreatureManagementViews")->GetComponent<UI::CreatureManagementViews>();
    }
    // A failed ASSERT in a helper leaves just the helper: the failure is recorded and the calling
    // case carries on.
    void OpenSettings() { ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/SideColumn/SettingsButton")); }
    // A tap on a popup's shade, beside its panel.
    void TapBeside() { TapScreen({30, SCREEN_HEIGHT / 2.0f}); }
};

// The plant added before the loop makes sure other creatures stand ahead of the one under test. A
// screen that opened on the roster's first entry would therefore fail in both rounds.
TEST_F(ScreenPathsScenario, TheStationMenusCritterButtonOpensTheCreatureScreenOnTheStationsCreature) {
    const World::GridCell cell{0, -1, 0};
    auto station = Place("EtherProductionStation", cell);
    NewCreature(Definitions::CreatureRace::Plants);
    struct Case {
        const char* Name;
        Definitions::CreatureRace Race;
        const char* Tab;
    };
    for (const Case& c : {Case{"a ghost, not the first plant", Definitions::CreatureRace::Ghosts, "GhostTab"},
                          Case{"a plant other than the first", Definitions::CreatureRace::Plants, "PlantTab"}}) {
        SCOPED_TRACE(c.Name);
        auto creature = NewCreature(c.Race);
        // Guards the premise of the round: if the new creature were the first in the roster, the
        // right selection could come about by chance.
        ASSERT_NE(System<Creatures::CreatureManager>().AllCreatures().front(), creature);
        // Both rounds use the same station, so in the second one the menu has to lead to the plant
        // and no longer to the ghost.
        station->AssignCreature(creature);
        TapCell(cell);
        Step();
        ASSERT_TRUE(TapButton(MenuButton(station, "CreatureButton")));
        ASSERT_TRUE(IsShown(CREATURES));
        EXPECT_EQ(CreatureScreen()->SelectedCreature(), creature);
        EXPECT_EQ(CreatureScreen()->NameInputField->Text(), creature->Name());
        auto* tab = Platform::UiDriver::Find(std::string(CREATURES) + "/" + c.Tab);
        ASSERT_NE(tab, nullptr);
        // The tab of the race on show is the one that cannot be pressed, so a non-interactable
        // button identifies the current tab.
        EXPECT_FALSE(tab->GetComponent<Platform::Button>()->Interactable) << "the creature's race tab is shown";
        ASSERT_TRUE(TapButton(std::string(CREATURES) + "/CloseButton"));
    }

    // Given several creatures, the screen opens on the first of them.
    const auto& roster = System<Creatures::CreatureManager>().AllCreatures();
    // Three creatures were added above, so the last entry and entry 1 are different ones. Passing
    // the last one first shows that the order of the arguments decides, not the order of the
    // roster.
    const auto first = roster.back();
    const auto second = roster[1];
    UI::ScreenOpener::Open("CreatureManagementViews", ScreenManager::ViewData(first, second));
    Step();
    EXPECT_EQ(CreatureScreen()->SelectedCreature(), first);
}

// Each case starts with a grow station standing and its popup already open. A slot has one child
// object per state (InActive, InProgress, Locked), and the button paths go through the state the
// slot is expected to be in.
class GrowStationScenario : public ScreenPathsScenario {
protected:
    static constexpr const char* SLOT0 = "Canvas/GrowStationPopup/Root/Panel/Slot0";
    static constexpr const char* SLOT2 = "Canvas/GrowStationPopup/Root/Panel/Slot2";

    // The base SetUp has to come first, since placing a station needs the running scene. The
    // station comes before the tap because the HUD's grow button sits behind a gate. A failed
    // ASSERT here makes GoogleTest skip the case's body.
    void SetUp() override {
        ScreenPathsScenario::SetUp();
        Place("GrowStation", {0, -1, 0});
        ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/SideColumn/GrowGate/GrowButton"));
        ASSERT_TRUE(IsShown("Canvas/GrowStationPopup/Root"));
    }
    // Goes through the real buttons and the confirmation, then checks the slot itself, so a later
    // missing InProgress button cannot be mistaken for a planting that did not happen.
    void Plant() {
        ASSERT_TRUE(TapButton(std::string(SLOT0) + "/InActive/GrowButton"));
        ASSERT_TRUE(TapButton(CONFIRM));
        ASSERT_TRUE(System<Creatures::CreatureManager>().GetGrowthSlot(0)->IsActive());
    }
    // Takes the whole balance away before adding, so the wallet ends at exactly the given number
    // whatever the game started with. For 0 the adding is left out.
    void SetGems(int gems) {
        auto& wallet = System<Inventory::InventoryManager>();
        wallet.DeductResource(ResourceType::PremiumCurrency, wallet.GetResource(ResourceType::PremiumCurrency),
                              Inventory::SpendLocation::None);
        if (gems > 0) wallet.AddResource(ResourceType::PremiumCurrency, gems, "TEST");
    }
    // The exact label for a price, including the inline sprite tag: FinishText(12) is "Finish
    // Immediately [sprite 2]12".
    static std::string FinishText(int cost) { return "Finish Immediately [sprite 2]" + std::to_string(cost); }
};

// Covers both ways of being short of gems with the same empty wallet: finishing a growing slot,
// then unlocking a locked one. In both the shop opens in place of a purchase.
TEST_F(GrowStationScenario, FinishingOrUnlockingShortOfGemsOpensThePackShop) {
    Plant();
    SetGems(0);
    ASSERT_TRUE(TapButton(std::string(SLOT0) + "/InProgress/FinishImmediatelyButton"));
    EXPECT_TRUE(IsShown(PACK_SHOP));
    EXPECT_FALSE(IsShown("Canvas/ConfirmationPopup/Root")) << "nothing is asked";
    ASSERT_TRUE(TapButton(std::string(PACK_SHOP) + "/Panel/CloseButton"));

    // The slot after an open one, with a gem price above the wallet.
    auto slot = System<Creatures::CreatureManager>().GetGrowthSlot(1);
    slot->IsUnlocked = true;
    // A free slot could be unlocked even with an empty wallet, and the shop would then have no
    // reason to open.
    ASSERT_GT(System<Creatures::CreatureManager>().GetGrowthSlot(2)->PremiumUnlockCost, 0);
    // Slot 1 was unlocked directly on the data while the popup was open. Closing and reopening it
    // lets the popup show slot 2 as the next one to unlock.
    ASSERT_TRUE(TapButton("Canvas/GrowStationPopup/Root/Panel/CloseButton"));
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/SideColumn/GrowGate/GrowButton"));
    ASSERT_TRUE(TapButton(std::string(SLOT2) + "/Locked/UnlockButton"));
    EXPECT_TRUE(IsShown(PACK_SHOP));
    EXPECT_FALSE(System<Creatures::CreatureManager>().GetGrowthSlot(2)->IsUnlocked);
}

// Follows one price through three places: the button, the question and the wallet. If the button
// shows 20, the question must say 20 and the wallet must end at 980, even if the cost has dropped
// further by the time of the answer.
TEST_F(GrowStationScenario, TheFinishPriceShownIsThePriceAskedAndCharged) {
    Plant();
    // Set after planting, so 1000 is the exact balance from which the finish is paid.
    SetGems(1000);
    auto slot = System<Creatures::CreatureManager>().GetGrowthSlot(0);
    const std::string button = std::string(SLOT0) + "/InProgress/FinishImmediatelyButton";
    // Four hours on, the price has fallen and the button follows it.
    AdvanceClock(4h);
    Step(2);
    // Read after the clock has moved and before the tap; this is the value that label, question
    // and charge are all held against.
    const int shown = slot->FinishImmediatelyCost();
    EXPECT_EQ(LabelText(button + "/Label"), FinishText(shown));
    ASSERT_TRUE(TapButton(button));
    EXPECT_EQ(LabelText(MESSAGE), "Use [sprite 2]" + std::to_string(shown) + " to finish immediately?");
    // An hour while the question waits: the answer pays the price it named.
    AdvanceClock(1h);
    Step();
    // Without a real drop during the wait, the balance check below could not tell the price asked
    // from the price at the moment of the answer.
    ASSERT_LT(slot->FinishImmediatelyCost(), shown);
    ASSERT_TRUE(TapButton(CONFIRM));
    EXPECT_EQ(Amount(ResourceType::PremiumCurrency), 1000 - shown);
    EXPECT_TRUE(slot->IsFinished());
}

// The credits open on top of the settings. The tap beside the panel must close the upper popup
// alone, which is why the settings are checked to be still open at the end.
TEST_F(ScreenPathsScenario, TheSettingsCreditsOpenTheCreditsAndATapClosesThem) {
    OpenSettings();
    ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/CreditsButton"));
    ASSERT_TRUE(IsShown("Canvas/CreditPopup/Root"));
    EXPECT_NE(LabelText("Canvas/CreditPopup/Root/Panel/Text").find("Noto Color Emoji"), std::string::npos);
    TapBeside();
    EXPECT_FALSE(IsShown("Canvas/CreditPopup/Root"));
    EXPECT_TRUE(IsShown("Canvas/SettingsPopupUI/Root"));
}

class ShopPathsScenario : public ScreenPathsScenario {
protected:
    static constexpr const char* SHOP = "Canvas/FurnitureShopView/Root";
    static constexpr const char* ROWS = "Canvas/FurnitureShopView/Root/Panel/ShopList/ScrollView/Content";

    void OpenShop() {
        ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/ShopButton"));
        ASSERT_TRUE(IsShown(SHOP));
    }
    // Fetched again after the tab changes, because the list then holds the rows of the other tab.
    std::vector<Platform::GameObject*> Rows() { return Find(ROWS)->Children(); }
    std::string RestockText() { return LabelText(std::string(SHOP) + "/Panel/TimeRemaining"); }
};

TEST_F(ShopPathsScenario, ACosmeticRowPreviewsItsCosmeticAndADecorationRowHasNoPreview) {
    NewCreature(Definitions::CreatureRace::Plants);
    OpenShop();
    ASSERT_FALSE(Rows().empty());
    for (auto* row : Rows()) EXPECT_FALSE(ChildShown(row, "PreviewButton")) << "decorations are not worn";

    ASSERT_TRUE(TapButton(std::string(SHOP) + "/Panel/CosmeticTab"));
    ASSERT_FALSE(Rows().empty());
    auto* row = Rows().front();
    // The row holds its definition through a base type. The cast that follows proves the row
    // really is a piece of equipment, so the preview is tested on a cosmetic.
    const auto definition = row->GetComponent<UI::PurchaseListUI>()->Definition;
    ASSERT_NE(std::dynamic_pointer_cast<Definitions::EquipmentDefinition>(definition), nullptr);
    // Noted before the preview is tapped, so a purchase made along the way would show up as
    // missing gold.
    const int gold = Amount(ResourceType::Currency);
    ASSERT_TRUE(TapButton(PathOf(row) + "/PreviewButton"));
    ASSERT_TRUE(IsShown("Canvas/CosmeticsPreviewPopup/Root"));
    EXPECT_FALSE(IsShown("Canvas/ConfirmationPopup/Root")) << "a preview buys nothing";
    EXPECT_EQ(Amount(ResourceType::Currency), gold);
}

// Compares the first six characters, hours and minutes with their colons, and leaves out the
// seconds, which keep running while frames are stepped.
TEST_F(ShopPathsScenario, TheRestockAndChallengeCountdownsShowHoursWithinTheDayAndCountUpOncePassed) {
    struct Case {
        const char* Name;
        std::chrono::seconds FromNow;
        // Time away from the game before the screens open: the target passes during the run.
        std::chrono::seconds Away;
        const char* Shown;
    };
    // After the two stepped seconds the first target is about 25:00:28 away; whole days are
    // dropped, leaving 01:00:28. The second lay 30 seconds ahead before 1:06:00 went by, so it
    // passed about 1:05:32 ago. The 30 spare seconds keep the minute from tipping over during the
    // steps.
    const std::vector<Case> cases = {
        {"more than a day away", 25h + 30s, 0s, "01:00:"},
        {"passed an hour and five minutes ago", 30s, 1h + 6min, "01:05:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        System<World::Workshop>().ShopRestockTime = Now() + c.FromNow;
        AdvanceClock(c.Away);
        StepSeconds(2);
        OpenShop();
        EXPECT_EQ(RestockText().substr(0, 6), c.Shown);
        // The shop has to be closed before the next round, which opens it again from the HUD.
        ASSERT_TRUE(TapButton(std::string(SHOP) + "/Panel/CloseButton"));
    }

    // The challenges' countdown is the same clock face.
    System<World::ChallengeManager>().ResetTime = Now() + 30s;
    // Same sum as in the second case above: 1:06:00 less the 30 seconds ahead, plus the stepped
    // time, is about 01:05:32.
    AdvanceClock(1h + 6min);
    StepSeconds(2);
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/ChallengesButton"));
    EXPECT_EQ(LabelText("Canvas/ChallengePopupUI/Root/Panel/Refresh/TimeRemaining").substr(0, 6), "01:05:");
}

// The popup is opened directly with an offer of 500 gold. Closing it must leave the gold as it
// was, yet still write the save file.
TEST_F(ScreenPathsScenario, ClosingTheOfflineGoldCreditsNothingAndSaves) {
    const int offered = 500;
    UI::ScreenOpener::Open("IdleGoldPopupUI", ScreenManager::ViewData(offered));
    Step();
    ASSERT_TRUE(IsShown("Canvas/IdleGoldPopupUI/Root"));
    const std::string saved = Data().Read("Idle_Main_Save.qmv");
    // A change made while the popup is up reaches the file only by the close's save.
    System<Inventory::InventoryManager>().AddResource(ResourceType::UnlockCurrency, 7, "TEST");
    // Taken after the unlock currency was added, which is a different resource, so any change in
    // this number could come just from the offer.
    const int gold = Amount(ResourceType::Currency);
    ASSERT_TRUE(TapButton("Canvas/IdleGoldPopupUI/Root/Panel/CloseButton"));
    EXPECT_FALSE(IsShown("Canvas/IdleGoldPopupUI/Root"));
    EXPECT_EQ(Amount(ResourceType::Currency), gold);
    EXPECT_NE(Data().Read("Idle_Main_Save.qmv"), saved);
    // Runs on for a while and compares again, so gold that arrived some frames after the close
    // would be noticed too.
    Step(120);
    EXPECT_EQ(Amount(ResourceType::Currency), gold);
}

// Holds back the automatic boot so that the console is already open when the game starts; SetUp
// then boots by hand.
class ConsoleScenario : public ScreenPathsScenario {
protected:
    bool AutoBoot() const override { return false; }
    void SetUp() override {
        ScreenPathsScenario::SetUp();
        Platform::DevConsole::Instance().Open();
        ASSERT_TRUE(Boot());
    }
};

TEST_F(ConsoleScenario, UnlockRandomCreatureRevealsTheNewcomerAndARefusedSaveIsReported) {
    auto& console = Platform::DevConsole::Instance();
    const auto count = System<Creatures::CreatureManager>().TotalCreatureCount();
    EXPECT_EQ(console.Run("UnlockRandomCreature"), "Ran UnlockRandomCreature.");
    Step();
    EXPECT_EQ(System<Creatures::CreatureManager>().TotalCreatureCount(), count + 1);
    EXPECT_TRUE(IsShown("Canvas/CreatureUnlockPopup/Root"));
    // Clears the reveal that the command brought up before the save commands are tried.
    CollectNewCreatureReveal();

    EXPECT_EQ(console.Run("Save"), "Ran Save.");
    // The save just before succeeded, so the block is the one thing that differs between the two
    // replies. It is lifted again at the end and does not outlast the case.
    System<Architecture::Core::SaveSystem>().BlockSaving();
    const std::string reply = console.Run("Save");
    EXPECT_NE(reply, "Ran Save.");
    EXPECT_NE(reply.find("failed"), std::string::npos) << reply;
    System<Architecture::Core::SaveSystem>().UnblockSaving();
}

TEST_F(ScreenPathsScenario, ARedeemReplyThatCannotBeReadIsAServerFault) {
    // The answer is prepared before the code is sent. Its text is present but is not valid JSON,
    // so the request itself gets a reply and it is the parsing that fails.
    Services().CloudCode->For("FetchRedeem").Answer(std::optional<std::string>("{not json"), 5);
    OpenSettings();
    ASSERT_TRUE(TapButton("Canvas/SettingsPopupUI/Root/Panel/RedeemButton"));
    auto* field = Platform::UiDriver::Get<Platform::InputField>("Canvas/RedeemPopup/Root/Panel/CodeInput");
    field->Type("GIFT123");
    ASSERT_TRUE(TapButton("Canvas/RedeemPopup/Root/Panel/RedeemButton"));
    // The reply arrives some frames later. The loading screen going away is the sign that the
    // request is over; the message is read after that.
    ASSERT_TRUE(StepUntil([this] { return !IsShown("Canvas/SmallLoadingScreen/Root"); }, 120));
    EXPECT_EQ(LabelText(MESSAGE), "Error using redeem!");
    // The code must not count as used, since nothing was granted for it. The field is emptied as
    // well, ready for another entry.
    EXPECT_FALSE(System<World::Workshop>().HasUsedRedeem("GIFT123"));
    EXPECT_EQ(field->Text(), "");
}

TEST_F(ScreenPathsScenario, UnassignIsOfferedOnlyWhereACreatureIsAssigned) {
    const std::string slots = std::string(BUILD_MENU) + "/ScrollView/Content/";
    auto ether = Place("EtherProductionStation", {0, -1, 0});
    // Emptied explicitly, so the first half does not depend on whether a newly placed station
    // already has a creature.
    ether->RemoveCreature();
    ASSERT_TRUE(TapButton("BuildButton"));
    EXPECT_FALSE(IsShown(slots + "CauldronStation/Card/DeselectButton")) << "an unbuilt station";
    EXPECT_FALSE(IsShown(slots + "EtherProductionStation/Card/DeselectButton")) << "a built station without a creature";
    ASSERT_TRUE(TapButton(std::string(BUILD_MENU) + "/CloseButton"));

    auto creature = System<Creatures::CreatureManager>().AllCreatures().front();
    // The menu is closed during the assignment and opened anew, so the check is on what it shows
    // at its next opening.
    ether->AssignCreature(creature);
    ASSERT_TRUE(TapButton("BuildButton"));
    EXPECT_TRUE(IsShown(slots + "EtherProductionStation/Card/DeselectButton"));
    ASSERT_TRUE(TapButton(std::string(BUILD_MENU) + "/CloseButton"));

    // The creature screen's details: an idle creature has nothing to unassign.
    auto idle = NewCreature(creature->Definition->Race);
    const std::string unassign = std::string(CREATURES) + "/Selected/StatisticsPanel/UnassignButton";
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/CreaturesButton"));
    ASSERT_EQ(CreatureScreen()->SelectedCreature(), creature);
    EXPECT_TRUE(IsShown(unassign));
    auto rows = Find(std::string(CREATURES) + "/ScrollView/Content")->Children();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(ChildShown(rows[0], "OnStation")) << "the list marks who works at a station";
    EXPECT_FALSE(ChildShown(rows[1], "OnStation"));
    // Selecting the second row switches the details from the working creature to the idle one
    // while the screen stays open, so the button has to follow the selection.
    ASSERT_TRUE(Platform::UiDriver::Click(rows[1]));
    Step();
    ASSERT_EQ(CreatureScreen()->SelectedCreature(), idle);
    EXPECT_FALSE(IsShown(unassign));
}

// Everything the creature screen's details and cosmetics cards show lies inside the card.
TEST_F(ScreenPathsScenario, TheCreatureDetailsFitTheirCards) {
    // The creature the screen opens on works at a station, so the details offer to unassign.
    auto ether = Place("EtherProductionStation", {0, -1, 0});
    // Cleared first, then given a known creature: the roster's first, which is the one the screen
    // selects when opened from the HUD.
    ether->RemoveCreature();
    ether->AssignCreature(System<Creatures::CreatureManager>().AllCreatures().front());
    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/ButtonBar/CreaturesButton"));
    // Compares the card with its direct children in canvas coordinates, so positions are on one
    // scale. Touching the edge is allowed: in a card from X 100 to 400, a child may end at 400 but
    // not at 401.
    const auto fits = [this](const std::string& card) {
        SCOPED_TRACE(card);
        auto* object = Find(std::string(CREATURES) + "/Selected/" + card);
        ASSERT_TRUE(object && object->ActiveInHierarchy());
        const Platform::Rect outer = object->GetComponent<Platform::RectTransform>()->RectInCanvas();
        for (auto* child : object->Children()) {
            // Hidden children take no part, as they are not on screen.
            if (!child->ActiveSelf()) continue;
            SCOPED_TRACE(child->Name);
            const auto* rect = child->GetComponent<Platform::RectTransform>();
            ASSERT_NE(rect, nullptr);
            const Platform::Rect inner = rect->RectInCanvas();
            EXPECT_GE(inner.X, outer.X);
            EXPECT_GE(inner.Y, outer.Y);
            EXPECT_LE(inner.XMax(), outer.XMax());
            EXPECT_LE(inner.YMax(), outer.YMax());
        }
    };
    // A hidden button would be skipped by the check, so it must be on show for its place in the
    // card to be tested.
    ASSERT_TRUE(IsShown(std::string(CREATURES) + "/Selected/StatisticsPanel/UnassignButton"));
    fits("StatisticsPanel");
    // The second card has to be opened first, since the check demands that the card it measures is
    // active.
    ASSERT_TRUE(TapButton(std::string(CREATURES) + "/Selected/EquipmentButton"));
    fits("EquipmentPanel");
}

TEST_F(ScreenPathsScenario, BuildMenuTabsLightWhileAStationOfTheirKindCanBeBuilt) {
    System<World::Workshop>().HasCompletedTutorial = true;
    ASSERT_TRUE(TapButton("BuildButton"));
    const std::string tabs = std::string(BUILD_MENU) + "/";
    EXPECT_TRUE(IsShown(tabs + "PotionTab/Badge")) << "the first station is affordable at level 1";
    EXPECT_FALSE(IsShown(tabs + "ScrollTab/Badge")) << "scroll stations need a higher level";
    ASSERT_TRUE(TapButton(tabs + "CloseButton"));

    // Once every affordable potion station stands, the badge goes out at the next opening.
    auto& wallet = System<Inventory::InventoryManager>();
    // Nothing is built here: taking all the gold away leaves no potion station affordable, and
    // that is what puts the badge out when the menu opens again.
    wallet.DeductResource(ResourceType::Currency, wallet.GetResource(ResourceType::Currency),
                          Inventory::SpendLocation::None);
    ASSERT_TRUE(TapButton("BuildButton"));
    EXPECT_FALSE(IsShown(tabs + "PotionTab/Badge"));
}

TEST_F(ScreenPathsScenario, CraftingWaitsForTheCauldronAndTheCountersExplainTheirCurrency) {
    const std::string craft = "Canvas/HUD/SafeArea/ButtonBar/CraftButton";
    // TapButton reports whether the button could be tapped, so a false result is the expected
    // outcome here and not an error.
    EXPECT_FALSE(TapButton(craft)) << "nothing to craft without a cauldron";
    Place("CauldronStation", {0, -1, 0});
    EXPECT_TRUE(TapButton(craft));
    EXPECT_TRUE(IsShown("Canvas/RecipeView/Root"));
    ASSERT_TRUE(TapButton("Canvas/RecipeView/Root/CloseButton"));
    // After the restart the cauldron comes from the save and not from Place, which checks that the
    // button's gate is worked out on loading as well as on building.
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(TapButton(craft)) << "a cauldron loaded from the save opens crafting too";
    ASSERT_TRUE(TapButton("Canvas/RecipeView/Root/CloseButton"));

    struct Case {
        const char* Counter;
        const char* Currency;
    };
    for (const Case& c : {Case{"GoldCounter", "Gold"}, Case{"SeedCounter", "Seeds"}, Case{"GemCounter", "Gems"}}) {
        SCOPED_TRACE(c.Counter);
        ASSERT_TRUE(TapButton(std::string("Canvas/HUD/SafeArea/") + c.Counter));
        ASSERT_TRUE(IsShown("Canvas/InfoPopup/Root"));
        // rfind with position 0 is a starts-with test: it gives 0 when the label begins with the
        // currency's name and npos otherwise, even if the name occurs later in the text.
        EXPECT_EQ(LabelText("Canvas/InfoPopup/Root/Panel/Label").rfind(c.Currency, 0), 0u)
            << "it tells what the currency is for";
        // The popup has to be gone before the next round taps another counter.
        TapBeside();
        ASSERT_FALSE(IsShown("Canvas/InfoPopup/Root"));
    }
}

}  // namespace

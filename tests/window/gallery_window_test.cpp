// Every screen and popup of the game opened in turn in one run of the real window, on a fixed small
// game (seeded, with a fixed start time). Each frame is written out and checked for the faults a
// player sees at once (see screen_checks.h). With GALLERY_DIR set, the pictures are kept there, one
// PNG per screen, for a look by eye (scripts/gallery.sh). A new screen is one more row of a table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/helper.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/mail.h"
#include "game/inventory/mailbox_manager.h"
#include "game/inventory/resource_reward.h"
#include "game/program/game_loop.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/creature_management_views.h"
#include "game/ui/reward_popup_ui_data.h"
#include "game/ui/screen_opener.h"
#include "game/vocabulary/view_data.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "platform/services/local_ad_overlay.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_driver.h"
#include "window/screen_checks.h"
#include "window/window_fixture.h"

namespace {

using Architecture::Core::GameLoop;
using Platform::GameObject;
using Platform::UiDriver;
using ScreenManager::ViewData;
using ScreenManager::ViewManager;

// Frames from closing one screen to its picture: the opening fades are over by then.
constexpr int CLOSE_FRAME = 0;
// Frame numbers within one screen's turn. Opening waits ten frames after the closing, so the
// screen before has time to go.
constexpr int OPEN_FRAME = 10;
// The second step comes 35 frames after the opening, because it often clicks a button that has to
// be there first.
constexpr int THEN_FRAME = 45;
// The length of a turn, not the picture's own frame: a turn counts from 0 to 179, so the default
// picture is taken on 179, its last frame.
constexpr int SHOT_FRAME = 180;
constexpr const char* START_TIME = "2026-05-04T10:00:00Z";

Architecture::IArchitecture* Game() { return Architecture::Engine::Interface(); }
Architecture::Core::DefinitionLibrary* Library() { return Architecture::Core::DefinitionLibrary::instance(); }

// The search goes by definition, not by cell, so it names one station only as long as SmallGame
// builds each asset once.
std::shared_ptr<World::Station> StationOn(const std::string& asset) {
    return Game()->GetSystem<World::WorldManager>()->GetStructureWithDefinition(
        Library()->GetDefinitionByName<Definitions::StationDefinition>(asset).get());
}

// Null when the cauldron is not built, which Look reports as a root that is not shown instead of
// crashing on it.
GameObject* CauldronMenu() {
    auto station = StationOn("CauldronStation");
    return station ? station->GetWorldStation()->GetGameObject()->Find("StationMenu/Panel") : nullptr;
}

// The fixed small game: a few stations (the star telescope among them), three dressed creatures,
// money, a letter in the mailbox.
void SmallGame() {
    auto* world = Game()->GetSystem<World::WorldManager>();
    auto* wallet = Game()->GetSystem<Inventory::InventoryManager>();
    auto* roster = Game()->GetSystem<Creatures::CreatureManager>();
    // The cauldron has to be among these: the crew assignment below and several rows of the screen
    // table look it up by its asset name.
    const std::vector<std::pair<World::GridCell, const char*>> stations = {
        {{-1, 0, 0}, "CauldronStation"}, {{1, -1, 0}, "WaterWellStation"}, {{0, -2, 0}, "EtherProductionStation"},
        {{2, 1, 0}, "StargazerStation"}, {{-2, 2, 0}, "GrowStation"},      {{2, -3, 0}, "RespecStation"}};
    for (const auto& [cell, asset] : stations)
        world->AddStructure(cell, Library()->GetDefinitionByName<Definitions::StationDefinition>(asset));
    wallet->AddResource(Inventory::ResourceType::Currency, 250000, "TEST");
    wallet->AddResource(Inventory::ResourceType::UnlockCurrency, 40, "TEST");
    wallet->AddResource(Inventory::ResourceType::PremiumCurrency, 300, "TEST");
    const auto cosmetics = Library()->GetAll<Definitions::EquipmentDefinition>();
    // Takes the cosmetics at 0, 2, 4 and so on. The creatures below wear numbers 0, 2 and 4, so
    // they are dressed only in pieces that were also added to the inventory.
    for (std::size_t i = 0; i < cosmetics.size(); i += 2) wallet->AddEquipment(cosmetics[i]);
    const auto traits = Library()->GetAll<Definitions::TraitDefinition>();
    // The remainder lets a short list of traits go round: with two traits the creatures get 0, 1
    // and 0. The list may not be empty, and at least five cosmetics are needed, since the last
    // creature takes index 4. Their levels come out as 2, 3 and 4.
    for (int i = 0; i < 3; ++i) {
        auto creature =
            Creatures::CreatureFactory::CreateNew(nullptr, traits[static_cast<std::size_t>(i) % traits.size()]);
        creature->CurrentLevel = 2 + i;
        creature->SetEquipment(cosmetics[static_cast<std::size_t>(i) * 2]);
        roster->AddCreature(creature);
    }
    // The long name goes to the creature that FirstCreature returns, so the screens opened for it
    // have a wide text to fit.
    roster->AllCreatures().front()->CustomName = "Sir Reginald Longname";
    // Needs both the built station and the filled roster, so it has to follow the two loops above.
    StationOn("CauldronStation")->AssignCreature(roster->AllCreatures().front());
    roster->GetGrowthSlot(0)->BeginGrowth(600);
    auto mail = std::make_shared<Mailbox::Mail>();
    mail->Header = "A gift from the guild";
    mail->Message = "Seeds for the garden beds";
    mail->Reward = std::make_shared<Inventory::ResourceReward>(Inventory::ResourceType::UnlockCurrency, 300);
    Game()->GetSystem<Mailbox::MailboxManager>()->AddMail(mail);
}

// Runs at the start of each screen's turn, so a row can open its screen without knowing what the
// row before left behind. It does not undo the zoom, nor anything a row added to the game, so the
// order of the rows matters for those.
void CloseEverything() {
    ViewManager::CloseAll();
    for (auto* popup : ViewManager::ListedPopups())
        if (popup->IsOpen()) popup->Close();
    if (auto station = StationOn("CauldronStation")) station->GetWorldStation()->CloseCanvas();
    // The privacy screen is no listed popup; its answer puts it away.
    if (UiDriver::IsVisible("Canvas/ConsentScreen/Root"))
        UiDriver::Click("Canvas/ConsentScreen/Root/Panel/AcceptButton");
}

void Open(const char* screen, const ViewData& data = ViewData()) { UI::ScreenOpener::Open(screen, data); }

// The roster must not be empty, which holds once SmallGame has run. The rows call this when they
// open, not when the table is built.
std::shared_ptr<Creatures::Creature> FirstCreature() {
    return Game()->GetSystem<Creatures::CreatureManager>()->AllCreatures().front();
}

// Gives three entries, or fewer when the library holds fewer cosmetics. The length check comes
// before the push, so the list never grows past three.
std::vector<UI::RewardPopupUIData> ChestRewards() {
    std::vector<UI::RewardPopupUIData> shown;
    for (const auto& cosmetic : Library()->GetAll<Definitions::EquipmentDefinition>()) {
        if (shown.size() == 3) break;
        UI::RewardPopupUIData entry;
        entry.Definition = cosmetic;
        shown.push_back(entry);
    }
    return shown;
}

// One row of the gallery and its timetable: Open runs on OPEN_FRAME, Then on THEN_FRAME if it is
// set, and the roots are looked up and checked on ShotFrame. A ShotFrame outside 0 to 179 would
// never come up, and the screen would count as not looked at.
struct Screen {
    // Serves as the key of the results and as the name of the PNG, so it must be unique: a second
    // row of the same name would replace the first one's result and leave the count one short.
    const char* Name;
    // The roots checked, top-most last; each must be shown.
    std::vector<std::string> Roots;
    std::function<void()> Open;
    std::function<void()> Then = {};
    // The frame of the picture, when a screen shows what matters only for a moment.
    int ShotFrame = SHOT_FRAME - 1;
    // Shot while a flash lies over the screen for a moment.
    bool Effects = false;
};

// Called on the frame of the picture, because a root may not exist before its screen is opened.
// "StationMenu" is no path from the top but a marker for the cauldron's own menu. The order of the
// paths is kept, so Look can name a missing root by its index.
std::vector<GameObject*> RootsOf(const Screen& screen) {
    std::vector<GameObject*> roots;
    for (const auto& path : screen.Roots)
        roots.push_back(path == "StationMenu" ? CauldronMenu() : UiDriver::Find(path));
    return roots;
}

// The table is built once, before the game runs, so a row may touch the game only inside its
// functions. Rows run from top to bottom in one game, and what an earlier row changes is still
// there for the later ones. StationLevelUp and SettingsCopied set their own ShotFrame, 65 and 51,
// which is 20 and 6 frames after their click.
const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"Workshop", {"Canvas/HUD"}, [] {}},
        {"StationMenu", {"StationMenu"}, [] { StationOn("CauldronStation")->GetWorldStation()->OpenCanvas(); }},
        {"StationInformation",
         {"Canvas/BuildingInformationPopup/Root"},
         [] { Open("BuildingInformationPopup", ViewData(StationOn("CauldronStation")->GetWorldStation())); }},
        {"StationLevelUp",
         {"Canvas/BuildingInformationPopup/Root"},
         [] { Open("BuildingInformationPopup", ViewData(StationOn("CauldronStation")->GetWorldStation())); },
         [] { UiDriver::Click("Canvas/BuildingInformationPopup/Root/Panel/UpgradeButton"); },
         THEN_FRAME + 20,
         true},
        {"Crafting",
         {"Canvas/RecipeView/Root"},
         [] { Open("RecipeView", ViewData(Definitions::StationCategory::Potion)); }},
        {"IngredientPicker",
         {"Canvas/DefinitionPopupView/Root"},
         [] { Open("RecipeView", ViewData(Definitions::StationCategory::Potion)); },
         [] { UiDriver::Click("Canvas/RecipeView/Root/PotionPanel/BrewParent/Slot0/Pick"); }},
        {"BuildMenu", {"Canvas/StructureView/Root"}, [] { Open("StructureView"); }},
        {"BuildMenuOther",
         {"Canvas/StructureView/Root"},
         [] { Open("StructureView"); },
         [] { UiDriver::Click("Canvas/StructureView/Root/OtherTab"); }},
        {"DecorationMenu", {"Canvas/DecorationBuildView/Root"}, [] { Open("DecorationBuildView"); }},
        {"GrowStation", {"Canvas/GrowStationPopup/Root"}, [] { Open("GrowStationPopup"); }},
        {"CreatureReveal",
         {"Canvas/CreatureUnlockPopup/Root"},
         [] {
             // The popup is not opened by name here; it has to come up as a result of this call,
             // so the row checks that path too.
             Creatures::CreatureFactory::CreateAddAndNotify(
                 nullptr, Library()->GetAll<Definitions::TraitDefinition>().front(), nullptr);
         }},
        {"CreaturePicker", {"Canvas/CreatureSelectPopup/Root"}, [] { Open("CreatureSelectPopup"); }},
        {"CreatureManagement",
         {"Canvas/CreatureManagementViews/Root"},
         [] { Open("CreatureManagementViews", ViewData(FirstCreature())); }},
        {"Dressing",
         {"Canvas/CreatureManagementViews/Root"},
         [] { Open("CreatureManagementViews", ViewData(FirstCreature())); },
         [] { ViewManager::AccessView<UI::CreatureManagementViews>()->OpenEquipmentPanel(); }},
        {"TraitRespec", {"Canvas/RespecView/Root"}, [] { Open("RespecView", ViewData(FirstCreature())); }},
        {"Bestiary", {"Canvas/BestiaryView/Root"}, [] { Open("BestiaryView"); }},
        {"CosmeticInformation",
         {"Canvas/EquipmentInfoPopup/Root"},
         [] {
             // Relies on SmallGame having put cosmetics in the inventory; with none there would be
             // no front element to show.
             Open("EquipmentInfoPopup",
                  ViewData(Game()->GetSystem<Inventory::InventoryManager>()->GetUnlockedEquipment().front()));
         }},
        {"Challenges", {"Canvas/ChallengePopupUI/Root"}, [] { Open("ChallengePopupUI"); }},
        {"RewardTrack", {"Canvas/WorkshopRewardPopup/Root"}, [] { Open("WorkshopRewardPopup"); }},
        {"RewardTrackFurther",
         {"Canvas/WorkshopRewardPopup/Root"},
         [] { Open("WorkshopRewardPopup"); },
         [] {
             // Same popup as the row before, but scrolled to another part of its list. The scroll
             // waits for the second step because the ScrollRect is looked up in the opened popup.
             UiDriver::Get<Platform::ScrollRect>("Canvas/WorkshopRewardPopup/Root/Panel/ScrollView")
                 ->SetVerticalNormalizedPosition(0.2f);
         }},
        {"TreasureChest", {"Canvas/TreasureChestUI/Root"}, [] { Open("TreasureChestUI"); }},
        {"TreasureChestReward",
         {"Canvas/TreasureChestUI/Root", "Canvas/RewardUIPopup/Root"},
         [] { Open("TreasureChestUI"); },
         [] { Open("RewardUIPopup", ViewData(ChestRewards())); }},
        {"Settings", {"Canvas/SettingsPopupUI/Root"}, [] { Open("SettingsPopupUI"); }},
        {"SettingsCopied",
         {"Canvas/SettingsPopupUI/Root"},
         [] { Open("SettingsPopupUI"); },
         [] { UiDriver::Click("Canvas/SettingsPopupUI/Root/Panel/PlayerRow/CopyButton"); },
         THEN_FRAME + 6},
        {"PrivacyChoices",
         {"Canvas/ConsentScreen/Root"},
         [] { Open("SettingsPopupUI"); },
         [] { UiDriver::Click("Canvas/SettingsPopupUI/Root/Panel/PrivacyChoicesButton"); }},
        {"UnlinkQuestion",
         {"Canvas/ConfirmationPopup/Root"},
         [] { Open("SettingsPopupUI"); },
         [] { UiDriver::Click("Canvas/SettingsPopupUI/Root/Panel/UnlinkButton"); }},
        {"Redeem", {"Canvas/RedeemPopup/Root"}, [] { Open("RedeemPopup"); }},
        {"RedeemReward",
         {"Canvas/RewardUIPopup/Root"},
         [] {
             // Two separate entries instead of one with two amounts, so the popup has to lay out
             // more than one reward.
             UI::RewardPopupUIData gold, seeds;
             gold.RewardAmounts = UI::RewardPopupUIData::Amounts{{Inventory::ResourceType::Currency, 500}};
             seeds.RewardAmounts = UI::RewardPopupUIData::Amounts{{Inventory::ResourceType::UnlockCurrency, 10}};
             Open("RewardUIPopup", ViewData(std::vector<UI::RewardPopupUIData>{gold, seeds}));
         }},
        {"FurnitureShop", {"Canvas/FurnitureShopView/Root"}, [] { Open("FurnitureShopView"); }},
        {"FurniturePurchase",
         {"Canvas/FurnitureShopView/Root", "Canvas/ConfirmationPopup/Root"},
         [] { Open("FurnitureShopView"); },
         [] {
             // Clicks the first entry of the list, so the shop must have filled it by THEN_FRAME.
             // The question opens over the shop, which is why the shop's root stands first in this
             // row.
             auto* list = UiDriver::Find("Canvas/FurnitureShopView/Root/Panel/ShopList/ScrollView/Content");
             UiDriver::Click(list->GetChild(0));
         }},
        {"PackShop", {"Canvas/ShopView/Root"}, [] { Open("ShopView"); }},
        {"Mailbox", {"Canvas/MailboxPopup/Root"}, [] { Open("MailboxPopup"); }},
        {"OfflineEarnings", {"Canvas/IdleGoldPopupUI/Root"}, [] { Open("IdleGoldPopupUI", ViewData(12345)); }},
        {"CollectReward",
         {"Canvas/CollectRewardPopup/Root"},
         [] {
             Open("CollectRewardPopup",
                  ViewData(std::make_shared<Inventory::ResourceReward>(Inventory::ResourceType::UnlockCurrency, 300)));
         }},
        {"DamagedSaveNotice",
         {"Canvas/InfoPopup/Root"},
         [] {
             // The joined pieces make one path of more than 80 characters without a space, a hard
             // case for the check that text fits its box.
             Open("InfoPopup",
                  ViewData(std::string("The save file could not be read; the backup was loaded. The damaged "
                                       "file was kept as /home/player/.local/share/idle-workshop/"
                                       "Idle_Main_Save.qmv.damaged-20260504T100000Z")));
         }},
        {"ReviewPrompt",
         {"Canvas/ConfirmationPopup/Root"},
         [] { Architecture::Signals::SignalRegistry::Get<Architecture::Signals::RequestInAppReview>().Dispatch(); }},
        {"XpBubble",
         {"XpBubbleCanvas/XpClickerPopup"},
         [] {
             // No screen is opened by name: the signal has to bring up the bubble, whose root lies
             // under a canvas of its own and not under "Canvas".
             Architecture::Signals::SignalRegistry::Get<Architecture::Signals::SpawnXpBoost>().Dispatch(
                 Platform::Vector3{1, 0, 0}, 10);
         }},
        {"WorkshopZoomedOut", {"Canvas/HUD"}, [] { Platform::Input::AddZoom(-1000); }},
        // Last: the overlay stays until its countdown ends.
        {"RewardedAd",
         {Platform::LocalAdOverlay::OBJECT_NAME},
         [] { Architecture::Core::Helper::RequestRewardedAd("BEETLEBOOST", [](bool) {}); }},
    };
    return screens;
}

// Look checks one screen while the game is running and returns its faults as text; ExpectNoFaults
// turns the collected texts into test failures after the run. One faulty screen therefore does not
// keep the later ones from being looked at.
class GalleryWindowTest : public TestSupport::WindowRunFixture {
protected:
    // The picture of a screen, kept in GALLERY_DIR as well when it is set.
    std::string Shoot(const std::string& name) {
        const std::string file = (_folder / (name + ".png")).string();
        // An EXPECT and not an ASSERT, since an ASSERT cannot be used in a function that returns a
        // value. A failed save is noted under the screen's name and the run goes on.
        EXPECT_TRUE(GameLoop::SaveScreenshot(file)) << name;
        if (const char* keep = std::getenv("GALLERY_DIR")) {
            // The folder may exist already, and pictures from an earlier run are overwritten, so
            // the same folder can be used again and again.
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return file;
    }
    // The faults of the roots on the screen, or why it did not show.
    std::vector<std::string> Look(const std::string& name, const std::vector<GameObject*>& roots,
                                  const std::vector<std::string>& paths, bool effects = false) {
        // Stops at the first root that is missing or inactive, before any picture is taken, so
        // such a screen leaves no PNG. Paths and roots must have the same length and order.
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (!roots[i] || !roots[i]->ActiveInHierarchy()) return {paths[i] + " is not shown"};
        // The picture is taken in the same call that checks the roots, so the pixels and the
        // layout belong to the same frame.
        return TestSupport::ScreenFaults(TestSupport::ReadPicture(Shoot(name)), roots, effects);
    }
    void ExpectNoFaults(const std::map<std::string, std::vector<std::string>>& looked, std::size_t screens) {
        // Catches a run that ended before the last screen: a screen without faults still has an
        // entry with an empty list, while one that was never reached has none.
        EXPECT_EQ(looked.size(), screens) << "every screen was looked at";
        for (const auto& [name, faults] : looked)
            for (const auto& fault : faults) ADD_FAILURE() << name << ": " << fault;
    }
};

}  // namespace

TEST_F(GalleryWindowTest, EveryScreenShowsItsArtAndReadableTextThatFitsAndOverlapsNothing) {
    const auto& screens = Screens();
    std::map<std::string, std::vector<std::string>> looked;
    auto& runtime = Platform::Runtime::Current();
    // The frame on which the small game was set up, or -1 as long as the HUD has not appeared.
    std::int64_t start = -1;
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        // Nothing is counted or built before the HUD stands, so a slow start moves the whole
        // timetable back instead of cutting into the first screen.
        if (!UiDriver::Find("Canvas/HUD/SafeArea")) return;
        if (start < 0) {
            start = runtime.FrameCount();
            SmallGame();
            return;
        }
        // The frame after the setup counts as 0. With a start on frame 30, frame 220 gives 189,
        // which is frame 9 of the screen with index 1.
        const std::int64_t since = runtime.FrameCount() - start - 1;
        const auto index = static_cast<std::size_t>(since / SHOT_FRAME);
        const int frame = static_cast<int>(since % SHOT_FRAME);
        // Has to come before the table is indexed: once the last turn is over, the index equals
        // the number of screens.
        if (index >= screens.size()) {
            GameLoop::RequestStop();
            return;
        }
        const Screen& screen = screens[index];
        if (frame == CLOSE_FRAME) CloseEverything();
        if (frame == OPEN_FRAME) screen.Open();
        if (frame == THEN_FRAME && screen.Then) screen.Then();
        if (frame == screen.ShotFrame)
            looked[screen.Name] = Look(screen.Name, RootsOf(screen), screen.Roots, screen.Effects);
    });
    // The limit is only a backstop, as the hook asks for the stop itself. Ten screens would give
    // 60 + 11 * 180 = 2040 frames; their turns take 1800, which leaves about 240 for the HUD to
    // appear.
    const auto frames = std::to_string(60 + (screens.size() + 1) * SHOT_FRAME);
    // Seed and start time are fixed, so that chance and the clock do not change the pictures from
    // run to run.
    ASSERT_EQ(GameLoop::Run(Options({"--frames", frames, "--seed", "7", "--start-time", START_TIME, "--age", "30",
                                     "--data-dir", ReturningPlayerFolder()})),
              0);
    ExpectNoFaults(looked, screens.size());
}

// The age question only shows before the game has an answer.
TEST_F(GalleryWindowTest, TheFirstStartsAgeQuestionShowsReadableTextThatFits) {
    std::map<std::string, std::vector<std::string>> looked;
    auto& runtime = Platform::Runtime::Current();
    std::int64_t shown = -1;
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        if (!UiDriver::IsVisible("BootCanvas/AgeGate/Root")) return;
        // Remembers only the first frame on which the question is visible, so the wait is counted
        // from there.
        if (shown < 0) shown = runtime.FrameCount();
        // The picture comes 180 frames after the question appears. In a run of 200 frames it must
        // therefore show within about the first 20; otherwise nothing is recorded and the count
        // below fails.
        if (runtime.FrameCount() == shown + SHOT_FRAME)
            looked["AgeQuestion"] =
                Look("AgeQuestion", {UiDriver::Find("BootCanvas/AgeGate/Root")}, {"BootCanvas/AgeGate/Root"});
    });
    // Unlike the other runs, this one passes no age and uses a folder of its own instead of the
    // returning player's, so the question is still open.
    ASSERT_EQ(GameLoop::Run(Options({"--frames", "200", "--seed", "7", "--start-time", START_TIME, "--data-dir",
                                     (_folder / "first").string()})),
              0);
    ExpectNoFaults(looked, 1);
}

// A new player's first session through the real start-up: the tutorial played by tapping what its
// highlights cover, its end starting production and the first save, and the bail-out when a step
// cannot find what it points at.
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/save_system.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/scenes/tutorial_builder.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/building/structure_view.h"
#include "game/screens/creatures/creature_unlock_popup.h"
#include "game/screens/progress/single_workshop_reward_ui.h"
#include "game/screens/progress/workshop_reward_popup.h"
#include "game/screens/tutorial/tutorial_arrow.h"
#include "game/screens/tutorial/tutorial_button.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/sell_tray/sell_track_manager.h"
#include "game/world/build_controller.h"
#include "game/world/workshop.h"
#include "game/world/workshop_reward_manager.h"
#include "game/world/world_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/tutorial_playthrough.h"

namespace {

using Architecture::Core::SaveSystem;
using Inventory::ResourceType;

// Adds nothing to the playthrough but a suite name; each test gets a fixture of its own and so a
// new game.
class TutorialScenario : public TestSupport::TutorialPlaythrough {};

// Checks the tutorial's end in the scene, in the save file, in the analytics and in production,
// then once more after a restart. The restart comes last because it replaces the running game:
// pointers taken before it, such as the tray, must not be used after it.
TEST_F(TutorialScenario, ANewPlayerPlaysTheTutorialThroughItsPointersAndTheWorkshopThenRunsAndKeepsIt) {
    EXPECT_TRUE(SavingBlocked());
    ASSERT_NE(Tutorial(), nullptr);
    PlayWholeTutorial();
    // A fatal assertion in PlayWholeTutorial leaves only that function; without this line the test
    // would run on into checks that expect a finished tutorial.
    if (HasFatalFailure()) return;

    // The end: the closing message, the flag, saving back on and the first save written.
    TestSupport::MainSceneFixture::Step(2);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(Find("Canvas/Tutorial"), nullptr);
    auto* popup = ScreenManager::ViewManager::AccessPopup<UI::ConfirmationPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->MessageLabel->Text(), UI::TutorialManager::END_MESSAGE);
    EXPECT_FALSE(ScreenManager::ViewManager::AccessPopup<UI::WorkshopRewardPopup>()->IsOpen()) << "the track is closed";
    EXPECT_TRUE(System<World::Workshop>().HasCompletedTutorial);
    EXPECT_FALSE(SavingBlocked());
    ASSERT_TRUE(Data().Exists(SAVE));
    // Searches the raw text, so the key and the spelling without a space after the colon are part
    // of the check. A change in how the save is written fails here even when loading still works.
    EXPECT_NE(Data().Read(SAVE).find("\"World.Workshop_HasCompletedTutorial\":true"), std::string::npos);
    EXPECT_TRUE(TestSupport::MainSceneFixture::IsShown("Canvas/HUD")) << "the HUD is back";

    std::vector<std::string> events;
    // Events from both lists are counted, so the totals do not depend on which of the two an event
    // landed in.
    for (const auto& event : Services().Analytics->Events) events.push_back(event.Name());
    for (const auto& event : Services().Analytics->Dropped) events.push_back(event.Name());
    // One event for each of the steps 0 to 10. A step added to the tutorial changes this number as
    // well as the script in PlayWholeTutorial.
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorialStepCompleted"), 11);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorialFinished"), 1);

    // The first station, staffed by the critter it brought, produces for the tray now.
    auto* tray = Platform::Runtime::Current().Scenes().FindObjectOfType<UI::SellTrackManager>();
    // The tray may already hold items, so production is measured against the present count and not
    // against zero.
    const auto before = tray->Widgets().size();
    ASSERT_NE(StationAt({0, -1, 0})->GetCreature(), nullptr);
    // At most 3600 frames, a minute of game time at 60 frames a second; the wait ends with the
    // first new item.
    EXPECT_TRUE(StepUntil([&] { return tray->Widgets().size() > before; }, 60 * 60));

    // A second start: the save holds the tutorial as done, so none runs and saving stays on.
    ASSERT_TRUE(Restart());
    // Asked for again through System, since the restart boots a fresh runtime and a reference from
    // before it would be stale.
    EXPECT_TRUE(System<World::Workshop>().HasCompletedTutorial);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(Find("Canvas/Tutorial"), nullptr);
    EXPECT_FALSE(SavingBlocked());
    // The cauldron's cell shows that the stations came back from the file too, not just the flag.
    EXPECT_NE(StationAt({0, -2, 0}), nullptr);
}

// The button is destroyed during step 0, whose own target is still there. The welcome tap
// therefore works as usual, and the failure comes on entering step 1.
TEST_F(TutorialScenario, AStepWhoseTargetIsGoneBailsOutWithThePurseAndAPlayableGame) {
    // The next step's target disappears before it can be pointed at.
    Platform::Destroy(Find("Canvas/TutorialBuildControls/PlaceButton"));
    // Both amounts are read before the bail-out, so that what it gives is checked as a difference.
    const int gold = Resource(ResourceType::Currency);
    const int seeds = Resource(ResourceType::UnlockCurrency);
    TapHighlightOver(Find("Canvas/Tutorial/WelcomeSpeech/NextButton"), "welcome");
    TestSupport::MainSceneFixture::Step();

    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(Find("Canvas/Tutorial"), nullptr);
    EXPECT_EQ(Resource(ResourceType::Currency), gold + UI::TutorialManager::BAIL_OUT_GOLD);
    EXPECT_EQ(Resource(ResourceType::UnlockCurrency), seeds + UI::TutorialManager::BAIL_OUT_SEEDS);
    EXPECT_TRUE(System<World::Workshop>().HasCompletedTutorial);
    EXPECT_FALSE(SavingBlocked());
    EXPECT_TRUE(Data().Exists(SAVE));
    std::vector<std::string> events;
    for (const auto& event : Services().Analytics->Events) events.push_back(event.Name());
    for (const auto& event : Services().Analytics->Dropped) events.push_back(event.Name());
    // Step 0 was completed by the tap; step 1 never was, so it adds no event.
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorialStepCompleted"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorialFinished"), 0) << "no finish event on the bail-out";

    // Playable: the half-started build form is gone and the build menu builds from the HUD.
    auto& build = *Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildController>();
    EXPECT_FALSE(build.IsPlacing());
    EXPECT_FALSE(IsShown("Canvas/TutorialBuildControls"));
    ASSERT_TRUE(TapButton("BuildButton"));
    auto* menu = ScreenManager::ViewManager::AccessView<UI::StructureView>();
    ASSERT_TRUE(menu->IsOpen());
    // Needs the full path, because the button on a station's card has the same name as the one on
    // the HUD.
    ASSERT_TRUE(TapButton(
        "Canvas/StructureView/Root/ScrollView/Content/EtherProductionStation/Card/BottomDefinition/BuildButton"));
    EXPECT_TRUE(build.IsActive);
    // In the tutorial's own build this button cannot be pressed; an ordinary build has to offer
    // the way out.
    EXPECT_TRUE(build.CancelButton->IsInteractable());
    ASSERT_TRUE(TapButton("Canvas/BuildControls/ConfirmBuildButton"));
    // Looked up by definition and not by cell, so the test does not depend on where the menu
    // places the station.
    EXPECT_NE(System<World::WorldManager>().GetStructureWithDefinition(
                  Architecture::Core::DefinitionLibrary::instance()
                      ->GetDefinitionByName<Definitions::StationDefinition>("EtherProductionStation")
                      .get()),
              nullptr);
}

// In the test above the target is already missing when its step begins. Here the step has begun
// and is waiting for a button that exists but is inactive, so the loss has to be noticed during
// the wait.
TEST_F(TutorialScenario, ATargetDestroyedWhileItsStepWaitsForItBailsOut) {
    TapHighlightOver(Find("Canvas/Tutorial/WelcomeSpeech/NextButton"), "welcome");
    TapHighlightOver(Find("Canvas/TutorialBuildControls/PlaceButton"), "place the first station");
    ASSERT_EQ(Step(), 2);
    // The reveal's button has not appeared yet when it goes: the step could never be finished.
    auto* reveal = ScreenManager::ViewManager::AccessPopup<UI::CreatureUnlockPopup>();
    ASSERT_NE(reveal, nullptr);
    // Shows that the step is still waiting; with the button already active this would be a
    // different case.
    ASSERT_FALSE(reveal->EquipButton->ActiveInHierarchy());
    const int gold = Resource(ResourceType::Currency);
    Platform::Destroy(reveal->EquipButton.Get());
    // Only a few frames are allowed: a step that has lost its target must not sit out a long wait
    // first.
    TestSupport::MainSceneFixture::Step(3);

    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(Resource(ResourceType::Currency), gold + UI::TutorialManager::BAIL_OUT_GOLD);
    EXPECT_TRUE(System<World::Workshop>().HasCompletedTutorial);
    EXPECT_FALSE(SavingBlocked());
    EXPECT_TRUE(Data().Exists(SAVE));
}

// A course whose very first step points at nothing: the tutorial bails out at once.
// While a step points at its control, nothing else takes a tap: not the HUD, not the screens.
TEST_F(TutorialScenario, OnlyTheControlAStepPointsAtTakesTapsAndTheFirstStationIsNeverBuiltTwice) {
    const char* others[] = {
        "Canvas/HUD/SafeArea/ButtonBar/BuildButton",     "Canvas/HUD/SafeArea/ButtonBar/ShopButton",
        "Canvas/HUD/SafeArea/ButtonBar/CreaturesButton", "Canvas/HUD/SafeArea/SideColumn/SettingsButton",
        "Canvas/HUD/SafeArea/SideColumn/GemShopButton",  "Canvas/WorkshopLevel/LevelButton"};
    ASSERT_EQ(Step(), 0);
    TestSupport::MainSceneFixture::Step(2);
    for (const char* other : others) {
        SCOPED_TRACE(other);
        // TapButton goes through hit testing, so false means that the control did not get the
        // click. The top view and the step index then show that the tap had no other effect.
        EXPECT_FALSE(TapButton(other));
        EXPECT_EQ(ScreenManager::ViewManager::GetTopView(), nullptr);
        EXPECT_EQ(Step(), 0);
    }
    // The same kind of tap works on the highlight, so the refusals above are not due to taps
    // failing altogether.
    ASSERT_TRUE(TapButton(HIGHLIGHT));
    ASSERT_EQ(Step(), 1);

    // A still the player got some other way: placing the tutorial's adds no second one.
    const auto still =
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            "EtherProductionStation");
    // Stands away from the tutorial's cell (0, -1, 0), which stays free; that this cell is still
    // empty at the end shows that no second station was built.
    ASSERT_NE(System<World::WorldManager>().AddStructure({1, 1, 0}, still), nullptr);
    TestSupport::MainSceneFixture::Step(2);
    // The result is left unchecked, since what matters here is what gets built and not whether the
    // tap is taken.
    TapButton(HIGHLIGHT);
    int stills = 0;
    // Compares pointers, so it relies on the library handing out one shared object for a name.
    for (const auto& station : System<World::WorldManager>().OwnedStations())
        if (station->TargetDefinition == still) ++stills;
    EXPECT_EQ(stills, 1);
    EXPECT_EQ(StationAt({0, -1, 0}), nullptr);
}

// Derives from the plain fixture, which puts the game's own tutorial aside but leaves the flag as
// it was. The test can then add a tutorial of its own to a game that still counts as new.
class TutorialFirstStepScenario : public TestSupport::MainSceneFixture {};

TEST_F(TutorialFirstStepScenario, AFirstStepWithoutItsTargetBailsOutAtTheStart) {
    auto& workshop = System<World::Workshop>();
    ASSERT_FALSE(workshop.HasCompletedTutorial);
    const int gold = System<Inventory::InventoryManager>().GetResource(ResourceType::Currency);
    auto* canvas = Find("Canvas");
    auto* root = Platform::GameObject::Create("BrokenTutorial", canvas);
    root->AddComponent<Platform::RectTransform>()->Stretch();
    // No frame runs between adding the component and filling its steps, so the first update
    // already sees the whole course.
    auto* tutorial = root->AddComponent<UI::TutorialManager>();
    tutorial->Parent = root;
    // The second step stays unset: the bail-out has to end the course and not move on to it.
    tutorial->Steps.resize(2);
    // Nothing in this test creates an object of that name, which leaves the step without a target.
    tutorial->Steps[0].Helper = "Nowhere";
    // A small but complete highlight, so the missing target is the only thing that keeps the step
    // from running.
    tutorial->Steps[0].TutorialButtonPrefab = [](Platform::GameObject* parent) {
        auto* object = Platform::GameObject::Create("Highlight", parent);
        object->AddComponent<Platform::RectTransform>();
        object->AddComponent<Platform::Button>();
        object->AddComponent<UI::TutorialButton>();
        return object;
    };
    TestSupport::MainSceneFixture::Step(2);

    EXPECT_EQ(Find("Canvas/BrokenTutorial"), nullptr);
    EXPECT_TRUE(workshop.HasCompletedTutorial);
    EXPECT_EQ(System<Inventory::InventoryManager>().GetResource(ResourceType::Currency),
              gold + UI::TutorialManager::BAIL_OUT_GOLD);
    EXPECT_NE(System<SaveSystem>().State(), SaveSystem::SaveState::Blocked);
    // Spelled out because SAVE belongs to TutorialPlaythrough, which this suite does not derive
    // from; the two names have to stay equal.
    EXPECT_TRUE(Data().Exists("Idle_Main_Save.qmv"));
}

}  // namespace

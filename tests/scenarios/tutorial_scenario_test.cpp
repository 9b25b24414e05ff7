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
#include "game/ui/confirmation_popup.h"
#include "game/ui/sell_tray/sell_track_manager.h"
#include "game/ui/tutorial/tutorial_arrow.h"
#include "game/ui/tutorial/tutorial_button.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/world/build_controller.h"
#include "game/world/workshop.h"
#include "game/world/workshop_reward_manager.h"
#include "game/world/world_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Architecture::Core::SaveSystem;
using Inventory::ResourceType;

class TutorialScenario : public TestSupport::MainSceneFixture {
protected:
    static constexpr const char* HIGHLIGHT = "Canvas/Tutorial/TutorialHighlight";
    static constexpr const char* ARROW = "Canvas/Tutorial/TutorialArrow";
    static constexpr const char* SAVE = "Idle_Main_Save.qmv";

    bool PlaysTutorial() const override { return true; }

    UI::TutorialManager* Tutorial() const {
        return Platform::Runtime::Current().Scenes().FindObjectOfType<UI::TutorialManager>();
    }
    int Step() const { return Tutorial() ? Tutorial()->CurrentStepIndex() : -1; }
    int Resource(ResourceType type) { return System<Inventory::InventoryManager>().GetResource(type); }
    bool SavingBlocked() { return System<SaveSystem>().State() == SaveSystem::SaveState::Blocked; }
    std::shared_ptr<World::Station> StationAt(World::GridCell cell) {
        return System<World::WorldManager>().GetStructureAtPosition(cell);
    }
    static Platform::RectTransform* RectOf(Platform::GameObject* object) {
        return object ? object->GetComponent<Platform::RectTransform>() : nullptr;
    }

    // The highlight settles over its target (after the end of a frame), then the player taps it.
    // The arrow, when the step has one, points at `arrowTarget` (the highlight's target unless given).
    void TapHighlightOver(Platform::GameObject* target, const std::string& what,
                          Platform::GameObject* arrowTarget = nullptr) {
        SCOPED_TRACE(what);
        ASSERT_NE(target, nullptr);
        TestSupport::MainSceneFixture::Step(2);
        auto* highlight = RectOf(Find(HIGHLIGHT));
        ASSERT_NE(highlight, nullptr);
        const auto covered = RectOf(target)->WorldRect();
        const auto over = highlight->WorldRect();
        EXPECT_NEAR(over.X, covered.X, 1);
        EXPECT_NEAR(over.Y, covered.Y, 1);
        EXPECT_NEAR(over.Width, covered.Width, 1);
        EXPECT_NEAR(over.Height, covered.Height, 1);
        EXPECT_TRUE(highlight->GetGameObject()->GetComponent<UI::TutorialButton>()->IsShown());
        if (auto* arrow = Find(ARROW)) {
            auto* pointer = arrow->GetComponent<UI::TutorialArrow>();
            ASSERT_TRUE(pointer->IsPlaced());
            EXPECT_TRUE(pointer->IsShown());
            // At the far end of its wiggle the arrow sits on the middle of its target.
            auto& runtime = Platform::Runtime::Current();
            ASSERT_TRUE(StepUntil([&] { return std::sin(runtime.Time() * pointer->WiggleSpeed) > 0.999; }, 200));
            const auto at = RectOf(arrow)->WorldRect();
            const auto aim = RectOf(arrowTarget ? arrowTarget : target)->WorldRect();
            EXPECT_NEAR(at.X + at.Width / 2, aim.X + aim.Width / 2, 2);
            EXPECT_NEAR(at.Y + at.Height / 2, aim.Y + aim.Height / 2, 2);
        }
        ASSERT_TRUE(TapButton(HIGHLIGHT));
    }

    void PlayWholeTutorial() {
        ASSERT_EQ(Step(), 0);
        TapHighlightOver(Find("Canvas/Tutorial/WelcomeSpeech/NextButton"), "welcome");
        ASSERT_EQ(Step(), 1);
        auto& build = *Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildController>();
        EXPECT_TRUE(build.IsPlacing()) << "the first station waits to be placed";
        EXPECT_TRUE(IsShown("Canvas/TutorialBuildControls"));
        TapHighlightOver(Find("Canvas/TutorialBuildControls/PlaceButton"), "place the first station");
        ASSERT_NE(StationAt({0, -1, 0}), nullptr);
        EXPECT_EQ(StationAt({0, -1, 0})->TargetDefinition->AssetName, "EtherProductionStation");

        ASSERT_EQ(Step(), 2);
        auto* equip = Find("Canvas/CreatureUnlockPopup");
        ASSERT_NE(equip, nullptr);
        std::function<Platform::GameObject*(Platform::GameObject*)> byName = [&](Platform::GameObject* at) -> Platform::GameObject* {
            for (auto* child : at->Children()) {
                if (child->Name == "EquipButton") return child;
                if (auto* found = byName(child)) return found;
            }
            return nullptr;
        };
        // The reveal shows its buttons only once the critter is shown: until then the highlight
        // waits unseen, and a tap where it will be reaches nothing.
        auto* putToWork = byName(equip);
        ASSERT_NE(putToWork, nullptr);
        ASSERT_FALSE(putToWork->ActiveInHierarchy());
        TestSupport::MainSceneFixture::Step(2);
        auto* waiting = Find(HIGHLIGHT)->GetComponent<UI::TutorialButton>();
        EXPECT_FALSE(waiting->IsShown());
        EXPECT_FALSE(TapButton(HIGHLIGHT)) << "an early tap is taken";
        EXPECT_EQ(Step(), 2);
        ASSERT_TRUE(StepUntil([&] { return putToWork->ActiveInHierarchy(); }, 600));
        TapHighlightOver(putToWork, "put the new critter to work");
        EXPECT_FALSE(ScreenManager::ViewManager::AccessPopup<UI::CreatureUnlockPopup>()->IsOpen());
        EXPECT_NE(StationAt({0, -1, 0})->GetCreature(), nullptr) << "the still is staffed";

        ASSERT_EQ(Step(), 3);
        auto* tray = Platform::Runtime::Current().Scenes().FindObjectOfType<UI::SellTrackManager>();
        ASSERT_TRUE(StepUntil([&] { return tray->GetFirstItemRect() != nullptr; }, 120));
        StepSeconds(1.5);  // the item slides in
        const int gold = Resource(ResourceType::Currency);
        TapHighlightOver(tray->GetFirstItemRect()->GetGameObject(), "sell from the tray", Find("Canvas/HUD/SafeArea/SellTray"));
        StepSeconds(1.0);
        EXPECT_EQ(Resource(ResourceType::Currency), gold + UI::TutorialManager::TRAY_ITEM_PRICE);

        ASSERT_EQ(Step(), 4);
        TapHighlightOver(Find("BuildButton"), "open the build menu");
        auto* menu = ScreenManager::ViewManager::AccessView<UI::StructureView>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->IsOpen());

        ASSERT_EQ(Step(), 5);
        auto* slot = menu->GetRectFromDefinition("CauldronStation");
        ASSERT_NE(slot, nullptr);
        TapHighlightOver(slot->GetGameObject(), "choose the cauldron");
        EXPECT_TRUE(build.IsActive);
        EXPECT_EQ(build.TargetTile(), (World::GridCell{0, -2, 0}));
        EXPECT_FALSE(build.CancelButton->IsInteractable()) << "no way out of the tutorial's build";

        ASSERT_EQ(Step(), 6);
        TapHighlightOver(Find("Canvas/BuildControls/ConfirmBuildButton"), "build the cauldron");
        ASSERT_NE(StationAt({0, -2, 0}), nullptr);
        EXPECT_EQ(StationAt({0, -2, 0})->TargetDefinition->AssetName, "CauldronStation");

        ASSERT_EQ(Step(), 7);
        EXPECT_TRUE(SavingBlocked());
        EXPECT_FALSE(Data().Exists(SAVE)) << "nothing is saved during the tutorial";
        const int level = System<World::Workshop>().CurrentLevel();
        TapHighlightOver(Find("Canvas/Tutorial/LevelSpeech/NextButton"), "gain a level");
        EXPECT_EQ(System<World::Workshop>().CurrentLevel(), level + 1);

        ASSERT_EQ(Step(), 8);
        TapHighlightOver(Find("Canvas/WorkshopLevel/LevelButton"), "open the reward track");
        auto* trackPopup = ScreenManager::ViewManager::AccessPopup<UI::WorkshopRewardPopup>();
        ASSERT_NE(trackPopup, nullptr);
        ASSERT_TRUE(trackPopup->IsOpen());

        ASSERT_EQ(Step(), 9);
        auto* firstRow = trackPopup->RewardParent->Children().front();
        std::vector<UI::SingleWorkshopRewardUI*> cells = firstRow->GetComponentsInChildren<UI::SingleWorkshopRewardUI>();
        ASSERT_FALSE(cells.empty());
        const auto& track = System<World::WorkshopRewardManager>().LevelRewards;
        ASSERT_FALSE(track.Empty());
        const auto& firstLevel = track.begin()->second;
        for (const auto& reward : firstLevel) EXPECT_FALSE(reward->Collected);
        TapHighlightOver(firstRow, "collect the first rewards");
        for (const auto& reward : firstLevel) EXPECT_TRUE(reward->Collected) << "the first row is collected";
    }
};

TEST_F(TutorialScenario, ANewPlayerPlaysTheTutorialThroughItsPointersAndTheWorkshopThenRunsAndKeepsIt) {
    EXPECT_TRUE(SavingBlocked());
    ASSERT_NE(Tutorial(), nullptr);
    PlayWholeTutorial();
    if (HasFatalFailure()) return;

    // The end: the closing message, the flag, saving back on and the first save written.
    TestSupport::MainSceneFixture::Step(2);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(Find("Canvas/Tutorial"), nullptr);
    auto* popup = ScreenManager::ViewManager::AccessPopup<UI::ConfirmationPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->MessageLabel->Text(), UI::TutorialManager::END_MESSAGE);
    EXPECT_TRUE(System<World::Workshop>().HasCompletedTutorial);
    EXPECT_FALSE(SavingBlocked());
    ASSERT_TRUE(Data().Exists(SAVE));
    EXPECT_NE(Data().Read(SAVE).find("\"World.Workshop_HasCompletedTutorial\":true"), std::string::npos);
    EXPECT_TRUE(TestSupport::MainSceneFixture::IsShown("Canvas/HUD")) << "the HUD is back";

    std::vector<std::string> events;
    for (const auto& event : Services().Analytics->Events) events.push_back(event.Name());
    for (const auto& event : Services().Analytics->Dropped) events.push_back(event.Name());
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorialStepCompleted"), 10);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorialFinished"), 1);

    // The first station, staffed by the critter it brought, produces for the tray now.
    auto* tray = Platform::Runtime::Current().Scenes().FindObjectOfType<UI::SellTrackManager>();
    const auto before = tray->Widgets().size();
    ASSERT_NE(StationAt({0, -1, 0})->GetCreature(), nullptr);
    EXPECT_TRUE(StepUntil([&] { return tray->Widgets().size() > before; }, 60 * 60));

    // A second start: the save holds the tutorial as done, so none runs and saving stays on.
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(System<World::Workshop>().HasCompletedTutorial);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(Find("Canvas/Tutorial"), nullptr);
    EXPECT_FALSE(SavingBlocked());
    EXPECT_NE(StationAt({0, -2, 0}), nullptr);
}

TEST_F(TutorialScenario, AStepWhoseTargetIsGoneBailsOutWithThePurseAndAPlayableGame) {
    // The next step's target disappears before it can be pointed at.
    Platform::Destroy(Find("Canvas/TutorialBuildControls/PlaceButton"));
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
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorialStepCompleted"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorialFinished"), 0) << "no finish event on the bail-out";

    // Playable: the half-started build form is gone and the build menu builds from the HUD.
    auto& build = *Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildController>();
    EXPECT_FALSE(build.IsPlacing());
    EXPECT_FALSE(IsShown("Canvas/TutorialBuildControls"));
    ASSERT_TRUE(TapButton("BuildButton"));
    auto* menu = ScreenManager::ViewManager::AccessView<UI::StructureView>();
    ASSERT_TRUE(menu->IsOpen());
    ASSERT_TRUE(TapButton("Canvas/StructureView/Root/ScrollView/Content/EtherProductionStation/Card/BottomDefinition/BuildButton"));
    EXPECT_TRUE(build.IsActive);
    EXPECT_TRUE(build.CancelButton->IsInteractable());
    ASSERT_TRUE(TapButton("Canvas/BuildControls/ConfirmBuildButton"));
    EXPECT_NE(System<World::WorldManager>().GetStructureWithDefinition(
                  Architecture::Core::DefinitionLibrary::instance()
                      ->GetDefinitionByName<Definitions::StationDefinition>("EtherProductionStation")
                      .get()),
              nullptr);
}

TEST_F(TutorialScenario, ATargetDestroyedWhileItsStepWaitsForItBailsOut) {
    TapHighlightOver(Find("Canvas/Tutorial/WelcomeSpeech/NextButton"), "welcome");
    TapHighlightOver(Find("Canvas/TutorialBuildControls/PlaceButton"), "place the first station");
    ASSERT_EQ(Step(), 2);
    // The reveal's button has not appeared yet when it goes: the step could never be finished.
    auto* reveal = ScreenManager::ViewManager::AccessPopup<UI::CreatureUnlockPopup>();
    ASSERT_NE(reveal, nullptr);
    ASSERT_FALSE(reveal->EquipButton->ActiveInHierarchy());
    const int gold = Resource(ResourceType::Currency);
    Platform::Destroy(reveal->EquipButton.Get());
    TestSupport::MainSceneFixture::Step(3);

    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(Resource(ResourceType::Currency), gold + UI::TutorialManager::BAIL_OUT_GOLD);
    EXPECT_TRUE(System<World::Workshop>().HasCompletedTutorial);
    EXPECT_FALSE(SavingBlocked());
    EXPECT_TRUE(Data().Exists(SAVE));
}

// A course whose very first step points at nothing: the tutorial bails out at once.
class TutorialFirstStepScenario : public TestSupport::MainSceneFixture {};

TEST_F(TutorialFirstStepScenario, AFirstStepWithoutItsTargetBailsOutAtTheStart) {
    auto& workshop = System<World::Workshop>();
    ASSERT_FALSE(workshop.HasCompletedTutorial);
    const int gold = System<Inventory::InventoryManager>().GetResource(ResourceType::Currency);
    auto* canvas = Find("Canvas");
    auto* root = Platform::GameObject::Create("BrokenTutorial", canvas);
    root->AddComponent<Platform::RectTransform>()->Stretch();
    auto* tutorial = root->AddComponent<UI::TutorialManager>();
    tutorial->Parent = root;
    tutorial->Steps.resize(2);
    tutorial->Steps[0].Helper = "Nowhere";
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
    EXPECT_TRUE(Data().Exists("Idle_Main_Save.qmv"));
}

}  // namespace

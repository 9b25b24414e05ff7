/*
 * Plays a new game's tutorial from its first step to its last by tapping the highlight, and checks
 * the game state between taps. PlayWholeTutorial is the script: for each step it checks the step
 * index, finds the object that the step should point at, hands it to TapHighlightOver and then
 * checks what the tap changed. TapHighlightOver compares the places of the highlight and the arrow
 * with that object before it taps. Booting, frame stepping and tapping come from MainSceneFixture,
 * and the script needs a freshly booted workshop with the tutorial at step 0.
 */
#pragma once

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
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace TestSupport {

// A new player's tutorial played through taps on what its highlights cover, checking at each step
// that the highlight covers its target and the arrow points at its own.
class TutorialPlaythrough : public MainSceneFixture {
protected:
    using SaveSystem = Architecture::Core::SaveSystem;
    using ResourceType = Inventory::ResourceType;

    // Looked up by path at each step and not kept, so the checks hold whether the tutorial moves
    // one highlight or makes a new one.
    static constexpr const char* HIGHLIGHT = "Canvas/Tutorial/TutorialHighlight";
    static constexpr const char* ARROW = "Canvas/Tutorial/TutorialArrow";
    static constexpr const char* SAVE = "Idle_Main_Save.qmv";

    // With the fixture's default of false, the tutorial object is removed at boot and there is
    // nothing to play.
    bool PlaysTutorial() const override { return true; }

    // Searches the scene on every call. Null once the tutorial has ended or bailed out, which is
    // how the scenarios tell that it is gone.
    UI::TutorialManager* Tutorial() const {
        return Platform::Runtime::Current().Scenes().FindObjectOfType<UI::TutorialManager>();
    }
    // Hides MainSceneFixture::Step(int), because a name declared in a derived class hides the
    // base's, so stepping frames needs the qualified call. Gives -1 without a tutorial, so a
    // comparison with a step number fails instead of dereferencing null.
    int Step() const { return Tutorial() ? Tutorial()->CurrentStepIndex() : -1; }
    int Resource(ResourceType type) { return System<Inventory::InventoryManager>().GetResource(type); }
    bool SavingBlocked() { return System<SaveSystem>().State() == SaveSystem::SaveState::Blocked; }
    // Null for an empty cell. The scenarios use both answers: a station that must have been built
    // and a cell that must have stayed free.
    std::shared_ptr<World::Station> StationAt(World::GridCell cell) {
        return System<World::WorldManager>().GetStructureAtPosition(cell);
    }
    // Passes null through, so a missing object ends as a null rectangle that the caller can assert
    // on.
    static Platform::RectTransform* RectOf(Platform::GameObject* object) {
        return object ? object->GetComponent<Platform::RectTransform>() : nullptr;
    }

    // The highlight settles over its target (after the end of a frame) with the arrow, when the
    // step has one, pointing at it; then the player taps it.
    void TapHighlightOver(Platform::GameObject* target, const std::string& what) {
        // The same checks run for every step; this names the step in any failure reported before
        // the function returns.
        SCOPED_TRACE(what);
        ASSERT_NE(target, nullptr);
        // The highlight moves after a frame has ended, so the rectangles are read only once two
        // frames have passed.
        MainSceneFixture::Step(2);
        auto* highlight = RectOf(Find(HIGHLIGHT));
        ASSERT_NE(highlight, nullptr);
        const auto covered = RectOf(target)->WorldRect();
        const auto over = highlight->WorldRect();
        EXPECT_NEAR(over.X, covered.X, 1);
        EXPECT_NEAR(over.Y, covered.Y, 1);
        EXPECT_NEAR(over.Width, covered.Width, 1);
        EXPECT_NEAR(over.Height, covered.Height, 1);
        EXPECT_TRUE(highlight->GetGameObject()->GetComponent<UI::TutorialButton>()->IsShown());
        ExpectFramedNotTinted(highlight->GetGameObject(), covered);
        auto* arrow = Find(ARROW);
        // A missing arrow fails the test without stopping it: the block below is skipped and the
        // highlight is still tapped.
        EXPECT_NE(arrow, nullptr) << "every step points at its target";
        if (arrow) {
            auto* pointer = arrow->GetComponent<UI::TutorialArrow>();
            ASSERT_TRUE(pointer->IsPlaced());
            EXPECT_TRUE(pointer->IsShown());
            // At the far end of its wiggle the arrow's point is on its target's own position.
            auto& runtime = Platform::Runtime::Current();
            // The arrow swings with the sine of time, so its place can be compared only near one
            // phase. A sine above 0.999 means within about 0.045 radians of the peak, a window
            // about 0.09 wide. At 60 frames a second, a WiggleSpeed above roughly 5.4 moves
            // further than that in one frame and can step over a peak. The limit of 200 frames is
            // about 3.3 seconds.
            ASSERT_TRUE(StepUntil([&] { return std::sin(runtime.Time() * pointer->WiggleSpeed) > 0.999; }, 200));
            const auto at = RectOf(arrow)->WorldPosition();
            const auto aim = RectOf(target)->WorldPosition();
            EXPECT_NEAR(at.x, aim.x, 2);
            EXPECT_NEAR(at.y, aim.y, 2);
        }
        // The tap goes to the highlight and not to the target; whether the target's action
        // followed is for the caller to check.
        ASSERT_TRUE(TapButton(HIGHLIGHT));
    }

    // The highlight is drawn around its target, so the target and its label keep their colours.
    static void ExpectFramedNotTinted(Platform::GameObject* highlight, const Platform::Rect& target) {
        // Counts the graphics that really show, so a highlight with nothing visible fails at the
        // end instead of passing for want of an overlap.
        int drawn = 0;
        for (auto* graphic : highlight->GetComponentsInChildren<Platform::Graphic>()) {
            // A fully transparent graphic may lie across the target, since it cannot colour it.
            if (graphic->EffectiveAlpha() <= 0) continue;
            ++drawn;
            const auto box = RectOf(graphic->GetGameObject())->WorldRect();
            // Two boxes overlap when each begins before the other ends, on both axes. The 1 lets a
            // frame touch the edge: for a target starting at X 100, a bar at the same height
            // ending at 101 passes and one ending at 102 counts as over it.
            const bool overTarget = box.X < target.XMax() - 1 && box.XMax() > target.X + 1 &&
                                    box.Y < target.YMax() - 1 && box.YMax() > target.Y + 1;
            EXPECT_FALSE(overTarget) << graphic->GetGameObject()->Name << " is drawn over the target";
        }
        EXPECT_GT(drawn, 0) << "the target is framed";
    }

    // Runs steps 0 to 10, one tap on the highlight for each. A fatal failure inside
    // TapHighlightOver returns only from that helper; if the tap was not made, the next check of
    // the step index stops the script.
    void PlayWholeTutorial() {
        ASSERT_EQ(Step(), 0);
        TapHighlightOver(Find("Canvas/Tutorial/WelcomeSpeech/NextButton"), "welcome");
        ASSERT_EQ(Step(), 1);
        auto& build = *Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildController>();
        EXPECT_TRUE(build.IsPlacing()) << "the first station waits to be placed";
        EXPECT_TRUE(IsShown("Canvas/TutorialBuildControls"));
        const auto place = RectOf(Find("Canvas/TutorialBuildControls/PlaceButton"))->WorldRect();
        const auto sellTray = RectOf(Find("Canvas/HUD/SafeArea/SellTray"))->WorldRect();
        // Clear means that one rectangle ends before the other begins vertically, in either order;
        // their horizontal places are not compared.
        EXPECT_TRUE(place.Y >= sellTray.YMax() || place.YMax() <= sellTray.Y)
            << "the place button stands clear of the tray";
        TapHighlightOver(Find("Canvas/TutorialBuildControls/PlaceButton"), "place the first station");
        ASSERT_NE(StationAt({0, -1, 0}), nullptr);
        EXPECT_EQ(StationAt({0, -1, 0})->TargetDefinition->AssetName, "EtherProductionStation");

        ASSERT_EQ(Step(), 2);
        auto* equip = Find("Canvas/CreatureUnlockPopup");
        ASSERT_NE(equip, nullptr);
        // A std::function, because the lambda calls itself by name. The search goes depth first
        // and also meets inactive objects, which it must: the button is still inactive when it is
        // found here.
        std::function<Platform::GameObject*(Platform::GameObject*)> byName =
            [&](Platform::GameObject* at) -> Platform::GameObject* {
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
        const auto colourOf = [](Platform::GameObject* button) {
            return button->GetComponent<Platform::Image>()->Color;
        };
        const auto work = colourOf(putToWork), collect = colourOf(putToWork->Parent()->Find("CollectButton"));
        EXPECT_TRUE(work.r == collect.r && work.g == collect.g && work.b == collect.b)
            << "putting to work looks as pressable as collecting";
        // Precondition for the early tap below: with the button already active, that tap could
        // complete the step.
        ASSERT_FALSE(putToWork->ActiveInHierarchy());
        MainSceneFixture::Step(2);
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
        // The item must have come to rest, as the highlight is compared with its rectangle to
        // within one unit.
        StepSeconds(1.5);  // the item slides in
        // Read before the sale, so the price is checked as a difference whatever the purse holds.
        const int gold = Resource(ResourceType::Currency);
        TapHighlightOver(tray->GetFirstItemRect()->GetGameObject(), "sell from the tray");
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
        // Gives the menu time to scroll before the slot's edges are compared with those of the
        // screen.
        MainSceneFixture::Step(2);
        const auto onScreen = slot->WorldRect();
        EXPECT_GE(onScreen.X, 0) << "the menu scrolls the cauldron's slot into view";
        EXPECT_LE(onScreen.XMax(), SCREEN_WIDTH);
        TapHighlightOver(slot->GetGameObject(), "choose the cauldron");
        EXPECT_TRUE(build.IsActive);
        // The tutorial has set the tile itself, so confirming builds beside the first station
        // without the player choosing a place.
        EXPECT_EQ(build.TargetTile(), (World::GridCell{0, -2, 0}));
        EXPECT_FALSE(build.CancelButton->IsInteractable()) << "no way out of the tutorial's build";

        ASSERT_EQ(Step(), 6);
        TapHighlightOver(Find("Canvas/BuildControls/ConfirmBuildButton"), "build the cauldron");
        ASSERT_NE(StationAt({0, -2, 0}), nullptr);
        EXPECT_EQ(StationAt({0, -2, 0})->TargetDefinition->AssetName, "CauldronStation");

        ASSERT_EQ(Step(), 7);
        // The button found at step 2 is used again, so the popup has to keep the same button
        // object between one reveal and the next.
        ASSERT_TRUE(StepUntil([&] { return putToWork->ActiveInHierarchy(); }, 600));
        TapHighlightOver(putToWork, "put the cauldron's critter to work");
        EXPECT_NE(StationAt({0, -2, 0})->GetCreature(), nullptr) << "the cauldron is staffed";

        ASSERT_EQ(Step(), 8);
        // Checked after two stations and a sale, when there is progress that could have been
        // written.
        EXPECT_TRUE(SavingBlocked());
        EXPECT_FALSE(Data().Exists(SAVE)) << "nothing is saved during the tutorial";
        const int level = System<World::Workshop>().CurrentLevel();
        TapHighlightOver(Find("Canvas/Tutorial/LevelSpeech/NextButton"), "gain a level");
        EXPECT_EQ(System<World::Workshop>().CurrentLevel(), level + 1);

        ASSERT_EQ(Step(), 9);
        TapHighlightOver(Find("Canvas/WorkshopLevel/LevelButton"), "open the reward track");
        auto* trackPopup = ScreenManager::ViewManager::AccessPopup<UI::WorkshopRewardPopup>();
        ASSERT_NE(trackPopup, nullptr);
        ASSERT_TRUE(trackPopup->IsOpen());

        ASSERT_EQ(Step(), 10);
        // The highlight covers the whole row, and one tap on it collects all rewards of that
        // level.
        auto* firstRow = trackPopup->RewardParent->Children().front();
        std::vector<UI::SingleWorkshopRewardUI*> cells =
            firstRow->GetComponentsInChildren<UI::SingleWorkshopRewardUI>();
        // The cells only prove that the row is not empty; whether a reward is collected is read
        // from the manager's track.
        ASSERT_FALSE(cells.empty());
        const auto& track = System<World::WorkshopRewardManager>().LevelRewards;
        ASSERT_FALSE(track.Empty());
        // The track's first entry has to be the level shown in the first row, or the checks below
        // would look at rewards the tap never touched.
        const auto& firstLevel = track.begin()->second;
        for (const auto& reward : firstLevel) EXPECT_FALSE(reward->Collected);
        TapHighlightOver(firstRow, "collect the first rewards");
        for (const auto& reward : firstLevel) EXPECT_TRUE(reward->Collected) << "the first row is collected";
    }
};

}  // namespace TestSupport

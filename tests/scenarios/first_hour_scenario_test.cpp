// A new player's first hour after the tutorial, played only through taps on the screens: selling
// from the tray, building from the build menu, staffing through the creature picker and collecting
// the reward track. The workshop levels up on the way, and its save loads back to the same state.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/creatures/creature.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/building/structure_slot.h"
#include "game/screens/building/structure_view.h"
#include "game/screens/creatures/creature_select_popup.h"
#include "game/screens/progress/single_workshop_reward_ui.h"
#include "game/screens/progress/workshop_reward_popup.h"
#include "game/ui/sell_tray/item_sell_ui.h"
#include "game/ui/sell_tray/sell_track_manager.h"
#include "game/world/station.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/core/json.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/tutorial_playthrough.h"

namespace {

class FirstHourScenario : public TestSupport::TutorialPlaythrough {
protected:
    static constexpr const char* BUILD_MENU = "Canvas/StructureView/Root";
    static constexpr const char* PICKER = "Canvas/CreatureSelectPopup/Root";
    static constexpr const char* TRACK = "Canvas/WorkshopRewardPopup/Root";
    static constexpr const char* CONFIRMATION = "Canvas/ConfirmationPopup/Root";
    // Idle stretches step in tenths of a second: production runs on second timers.
    static constexpr float IDLE_FRAME = 0.1f;

    // A tap on the object through hit testing, then one frame; false when something else took it.
    bool Tap(Platform::GameObject* object) {
        if (!object) return false;
        auto* handler = Platform::EventSystem::FindClickHandlerObject(object);
        const bool taken = handler && Platform::EventSystem::ClickAt(Platform::UiDriver::CenterOf(object)) == handler;
        MainSceneFixture::Step();
        return taken;
    }
    static bool Pressable(const Platform::Ref<Platform::Button>& button) { return button && button->IsInteractable(); }
    World::Workshop& Workshop() { return System<World::Workshop>(); }
    UI::SellTrackManager& Tray() {
        return *Platform::UiDriver::Get<UI::SellTrackManager>("Canvas/HUD/SafeArea/SellTray");
    }

    // Every item waiting on the tray, oldest first.
    int SellTray() {
        int sold = 0;
        for (auto* widget : Tray().Widgets())
            if (!widget->IsSold() && Tap(widget->GetGameObject())) ++sold;
        return sold;
    }

    // A message or a newcomer's reveal that a build or a reward put up.
    void DismissPopups() {
        if (IsShown(CONFIRMATION)) TapButton(std::string(CONFIRMATION) + "/Panel/ConfirmButton");
        CollectNewCreatureReveal();
    }

    UI::StructureView* OpenBuildMenu() {
        if (!TapButton("Canvas/HUD/SafeArea/ButtonBar/BuildButton")) return nullptr;
        return ScreenManager::ViewManager::AccessView<UI::StructureView>();
    }
    void CloseBuildMenu() {
        if (IsShown(BUILD_MENU)) TapButton(std::string(BUILD_MENU) + "/CloseButton");
    }

    // The first station the menu offers and the wallet affords, built where build mode puts it.
    bool BuildAffordableStation() {
        auto* menu = OpenBuildMenu();
        if (!menu) return false;
        for (const auto& slot : menu->Slots()) {
            if (!slot || !Pressable(slot->BuildButton)) continue;
            if (!Tap(slot->BuildButton->GetGameObject())) continue;
            const bool built = TapButton("Canvas/BuildControls/ConfirmBuildButton");
            DismissPopups();
            return built;
        }
        CloseBuildMenu();
        return false;
    }

    static Platform::GameObject* FirstShownRow(Platform::GameObject* list) {
        for (auto* row : list->Children())
            if (row->ActiveInHierarchy()) return row;
        return nullptr;
    }

    // Each built station without a creature, given the first free one through the picker.
    int StaffIdleStations() {
        int staffed = 0;
        auto* menu = OpenBuildMenu();
        if (!menu) return 0;
        for (const auto& slot : menu->Slots()) {
            if (!slot || !Pressable(slot->CharacterSlotButton)) continue;
            auto station = System<World::WorldManager>().GetStructureWithDefinition(slot->Definition.get());
            if (!station || station->GetCreature()) continue;
            if (!Tap(slot->CharacterSlotButton->GetGameObject()) || !IsShown(PICKER)) continue;
            auto* picker = ScreenManager::ViewManager::AccessPopup<UI::CreatureSelectPopup>();
            if (Tap(FirstShownRow(picker->Parent.Get())) && station->GetCreature()) ++staffed;
            if (IsShown(PICKER)) TapButton(std::string(PICKER) + "/Panel/CloseButton");
        }
        CloseBuildMenu();
        return staffed;
    }

    // Every reward of the track that can be collected now, one at a time: what a reward brings (a
    // newcomer's reveal) opens beneath the track, so the track is closed to see to it.
    int CollectTrack() {
        int collected = 0;
        for (bool more = true; more;) {
            more = false;
            if (!TapButton("Canvas/WorkshopLevel/LevelButton")) break;
            auto* popup = ScreenManager::ViewManager::AccessPopup<UI::WorkshopRewardPopup>();
            for (auto* cell : popup->RewardParent->GetComponentsInChildren<UI::SingleWorkshopRewardUI>())
                if (Pressable(cell->CollectButton) && Tap(cell->CollectButton->GetGameObject())) {
                    ++collected;
                    more = true;
                    break;
                }
            TapButton(std::string(TRACK) + "/Panel/CloseButton");
            DismissPopups();
        }
        return collected;
    }
};

TEST_F(FirstHourScenario, AnHourOfTappingAfterTheTutorialLevelsTheWorkshopAndItsSaveLoadsBackTheSame) {
    PlayWholeTutorial();
    if (HasFatalFailure()) return;
    MainSceneFixture::Step(2);
    DismissPopups();
    const int levelAfterTutorial = Workshop().CurrentLevel();

    int sold = 0, built = 0, staffed = 0, collected = 0;
    for (int minute = 0; minute < 60; ++minute) {
        for (int i = 0; i < 6; ++i) {
            Platform::Runtime::Current().StepSeconds(10, IDLE_FRAME);
            sold += SellTray();
        }
        DismissPopups();
        if (minute % 5 == 4) {
            built += BuildAffordableStation() ? 1 : 0;
            staffed += StaffIdleStations();
            collected += CollectTrack();
        }
    }
    EXPECT_GE(Workshop().CurrentLevel(), 2);
    EXPECT_GT(Workshop().CurrentLevel(), levelAfterTutorial) << "the hour's sales bring levels of their own";
    EXPECT_GT(sold, 0);
    EXPECT_GT(built, 0);
    EXPECT_GT(staffed, 0);
    EXPECT_GT(collected, 0);

    const int level = Workshop().CurrentLevel();
    const int totalXp = Workshop().Xp->TotalXp;

    // The save written when the game quits loads back whole: quitting the next run writes it again
    // unchanged.
    ASSERT_TRUE(Restart());
    const auto before = Platform::Json::parse(Data().Read(SAVE));
    EXPECT_EQ(Workshop().CurrentLevel(), level);
    EXPECT_EQ(Workshop().Xp->TotalXp, totalXp);
    ASSERT_TRUE(Restart());
    const auto after = Platform::Json::parse(Data().Read(SAVE));
    // Only the moments of the runs change, and the day's pickup counters, which read back capped
    // at the day's limit.
    const std::set<std::string> moving{"World.Workshop_LastOnlineTime", "World.Workshop_OfflinePaidUntil",
                                       "World.Workshop_TotalPremiumPickupsToday",
                                       "World.Workshop_TotalSeedPickupsToday"};
    EXPECT_GT(before.size(), moving.size());
    for (const auto& [key, value] : before.items()) {
        if (moving.count(key)) continue;
        ASSERT_TRUE(after.contains(key)) << key;
        EXPECT_EQ(after[key], value) << key;
    }
    EXPECT_EQ(after.size(), before.size());
}

}  // namespace

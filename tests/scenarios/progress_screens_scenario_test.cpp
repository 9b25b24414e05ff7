// The progress and reward popups through the real start-up, driven by taps: the gold earned while
// away, the challenges and the mailbox.
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screens/progress/idle_gold_popup_ui.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Inventory::ResourceType;
using namespace std::chrono_literals;

constexpr const char* CONFIRM = "Canvas/ConfirmationPopup/Root/Panel/ConfirmButton";
constexpr const char* CANCEL = "Canvas/ConfirmationPopup/Root/Panel/CancelButton";

class ProgressScreensScenario : public TestSupport::MainSceneFixture {
protected:
    static constexpr const char* IDLE = "Canvas/IdleGoldPopupUI/Root";
    static constexpr const char* IDLE_AD = "Canvas/IdleGoldPopupUI/Root/Panel/AdButton";
    static constexpr const char* IDLE_COLLECT = "Canvas/IdleGoldPopupUI/Root/Panel/CollectButton";

    int Gold() { return System<Inventory::InventoryManager>().GetResource(ResourceType::Currency); }
    UI::IdleGoldPopupUI* IdlePopup() { return Find("Canvas/IdleGoldPopupUI")->GetComponent<UI::IdleGoldPopupUI>(); }

    // A staffed station past the tutorial, so time away earns gold; then two hours away.
    void ComeBackAfterTwoHours() {
        System<World::Workshop>().HasCompletedTutorial = true;
        const auto definition = Architecture::Core::DefinitionLibrary::instance()
                                    ->GetDefinitionByName<Definitions::StationDefinition>("EtherProductionStation");
        ASSERT_NE(definition, nullptr);
        auto station = System<World::WorldManager>().AddStructure({0, -1, 0}, definition);
        ASSERT_NE(station, nullptr);
        auto& roster = System<Creatures::CreatureManager>();
        if (roster.TotalCreatureCount() == 0) roster.AddCreature(std::make_shared<Creatures::Creature>());
        station->AssignCreature(roster.AllCreatures().front());
        Step(2);
        ASSERT_TRUE(Restart(false, 2h));
        Step(2);
    }
};

TEST_F(ProgressScreensScenario, AfterTwoHoursAwayTheDoubledGoldIsCollectedOnce) {
    ComeBackAfterTwoHours();
    ASSERT_TRUE(IsShown(IDLE)) << "the return offers the gold earned away";
    const int offered = IdlePopup()->TargetGold();
    ASSERT_GT(offered, 0);
    const int before = Gold();

    ASSERT_TRUE(TapButton(IDLE_AD));
    // A second press while the ad runs starts nothing that could pay again.
    TapButton(IDLE_AD);
    Step(240);
    EXPECT_EQ(Gold(), before + 2 * offered);
    EXPECT_FALSE(IsShown(IDLE));
    EXPECT_FALSE(TapButton(IDLE_AD));
    Step(240);
    EXPECT_EQ(Gold(), before + 2 * offered);
}

TEST_F(ProgressScreensScenario, CollectingWithoutTheBonusAsksFirstAndNoKeepsThePopupOpen) {
    ComeBackAfterTwoHours();
    ASSERT_TRUE(IsShown(IDLE));
    const int offered = IdlePopup()->TargetGold();
    const int before = Gold();

    ASSERT_TRUE(TapButton(IDLE_COLLECT));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"),
              "Are your sure you wish to collect without multiplying rewards?");
    ASSERT_TRUE(TapButton(CANCEL));
    EXPECT_TRUE(IsShown(IDLE));
    EXPECT_EQ(Gold(), before);

    ASSERT_TRUE(TapButton(IDLE_COLLECT));
    ASSERT_TRUE(TapButton(CONFIRM));
    EXPECT_EQ(Gold(), before + offered);
    EXPECT_FALSE(IsShown(IDLE));
}

TEST_F(ProgressScreensScenario, AnAdThatAnswersAfterThePopupClosedPaysNothing) {
    Services().Ads->StandingShow = Platform::FakeAdsService::ShowReply::Never;
    ComeBackAfterTwoHours();
    ASSERT_TRUE(IsShown(IDLE));
    const int before = Gold();
    ASSERT_TRUE(TapButton(IDLE_AD));
    Step(10);
    IdlePopup()->Close();
    Services().Ads->CompletePendingShows(Platform::AdsShowCompletionState::Completed);
    Step(10);
    EXPECT_EQ(Gold(), before);
}

}  // namespace

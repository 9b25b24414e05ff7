// Beetles, floor pickups and the review prompt in the running workshop reached through the real
// start-up, with the ads service the start-up began.
#include <string>

#include <gtest/gtest.h>

#include "game/architecture/service_settings.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/helper.h"
#include "game/inventory/inventory_manager.h"
#include "game/scenes/xp_bubble_template.h"
#include "game/world/cheats.h"
#include "game/world/global_boost_incentive_controller.h"
#include "game/world/global_pickup_controller.h"
#include "game/world/workshop.h"
#include "game/world/world_global_boost.h"
#include "game/world/world_resource_collector.h"
#include "platform/services/dev_console.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using World::WorkshopBoosts::GlobalBoostIncentiveController;
using World::WorkshopBoosts::GlobalPickupController;
using World::WorkshopBoosts::WorldGlobalBoost;
using World::WorkshopBoosts::WorldResourceCollector;

// Drives the floor's beetle, pickup and review flows in the started main scene, by console
// command, direct call, signal and screen tap, and reads the outcome from the workshop, the
// inventory and the recorded ad and link calls. The two accessors look their controller up by
// scene path at each call and need its object to exist, so the test that destroys the beetle
// controller must not ask for it again afterwards.
class FloorBoostsScenario : public TestSupport::MainSceneFixture {
protected:
    GlobalBoostIncentiveController* Beetles() {
        return Find("World/GlobalBoostIncentiveController")->GetComponent<GlobalBoostIncentiveController>();
    }
    GlobalPickupController* Pickups() {
        return Find("World/GlobalPickupController")->GetComponent<GlobalPickupController>();
    }
};

}  // namespace

TEST_F(FloorBoostsScenario, TheConsoleCommandPlacesABeetleWhoseWatchedAdGrantsItsBoost) {
    ASSERT_TRUE(IsRunning());
    ASSERT_TRUE(Services().Ads->IsInitialized()) << "the start-up began the ads service";
    // Registration comes first, because the console finds the command by its name.
    World::Cheats().RegisterCheats();
    Platform::DevConsole::Instance().Open();
    Platform::DevConsole::Instance().Run("ForceGlobalBoost");
    auto* beetle = Beetles()->CurrentBoost();
    ASSERT_NE(beetle, nullptr);
    EXPECT_EQ(beetle->GetGameObject()->Parent(), Beetles()->GetGameObject());

    // The count is taken before the click, so boosts already running don't matter: one active
    // before must become two.
    const auto boostsBefore = System<World::Workshop>().ActiveBoosts().size();
    beetle->Click();
    EXPECT_TRUE(IsShown("Canvas/ConfirmationPopup/Root"));
    TapButton("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton");
    // The ad and its reward need a few frames. The beetle may be gone by then, so the checks below
    // ask the controller and not the old pointer.
    Step(4);
    EXPECT_EQ(System<World::Workshop>().ActiveBoosts().size(), boostsBefore + 1);
    EXPECT_EQ(Beetles()->CurrentBoost(), nullptr);
    EXPECT_EQ(Services().Ads->Calls.back(), "Show BEETLEBOOST");
}

TEST_F(FloorBoostsScenario, OnceTheTutorialIsDoneAPickupAppearsAndATapCollectsIt) {
    StepSeconds(10);
    EXPECT_EQ(Pickups()->LastPickup(), nullptr) << "not during the tutorial";
    System<World::Workshop>().HasCompletedTutorial = true;
    // The tutorial flag is set directly, and the same controller that stayed empty for ten seconds
    // must now spawn. The assertion also keeps the next line from dereferencing a null pickup.
    ASSERT_TRUE(StepUntil([this] { return Pickups()->LastPickup() != nullptr; }, 6 * 60));
    auto* pickup = Pickups()->LastPickup()->GetComponent<WorldResourceCollector>();
    ASSERT_NE(pickup, nullptr);
    // The controller picks the kind of pickup, so both paths must hold: one pays through the popup
    // and an ad, the other at once on the click.
    if (pickup->IsAdRewarded) {
        pickup->Click();
        TapButton("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton");
        Step(4);
    } else {
        // Type and amount are read before the click uses the pickup up. Holding 40 with a pickup
        // of 5 must give 45 with no frame in between.
        const auto type = pickup->Type;
        const int before = System<Inventory::InventoryManager>().GetResource(type);
        const int amount = pickup->Amount();
        pickup->Click();
        EXPECT_EQ(System<Inventory::InventoryManager>().GetResource(type), before + amount);
    }
    Step();
    EXPECT_EQ(Pickups()->LastPickup(), nullptr);
}

TEST_F(FloorBoostsScenario, AFingerOnTheFloorTapsABeetleAndAPickup) {
    World::Cheats().ForceGlobalBoost();
    auto* beetle = Beetles()->CurrentBoost();
    ASSERT_NE(beetle, nullptr);
    Step();
    // Unlike a direct Click, this goes from the world position through the camera to a screen
    // touch, so the input path is tested too.
    TapScreen(ScreenPointOf(beetle->GetGameObject()->GetTransform().Position()));
    EXPECT_TRUE(beetle->HasBeenClicked()) << "the tap reached the beetle";
    EXPECT_TRUE(IsShown("Canvas/ConfirmationPopup/Root"));
    TapButton("Canvas/ConfirmationPopup/Root/Panel/CancelButton");
    // The pickup goes where the beetle stood, a spot of the floor no interface covers.
    const Platform::Vector3 spot = beetle->GetGameObject()->GetTransform().Position();
    // The spot was copied beforehand, since the object goes away here. The frame after it removes
    // the beetle, which would otherwise lie under the second tap.
    Platform::Destroy(beetle->GetGameObject());
    Step();

    // Spawning from the gold prefab fixes the resource, so the Currency comparison below holds.
    auto* object = Pickups()->SpawnPickup(Pickups()->GoldPrefab);
    ASSERT_NE(object, nullptr);
    object->GetTransform().SetPosition(spot);
    Step(20);  // the little hop it makes on arrival
    // A popup still on screen would take the touch meant for the floor, so the tap waits for it to
    // go and then checks that no interface is under the pointer.
    ASSERT_TRUE(StepUntil([this] { return !IsShown("Canvas/ConfirmationPopup/Root"); }));
    ASSERT_FALSE(Architecture::Core::Helper::IsPointerOverUIObject());
    const int before = System<Inventory::InventoryManager>().GetResource(Inventory::ResourceType::Currency);
    const int amount = object->GetComponent<WorldResourceCollector>()->Amount();
    TapScreen(ScreenPointOf(object->GetTransform().Position()));
    EXPECT_EQ(System<Inventory::InventoryManager>().GetResource(Inventory::ResourceType::Currency), before + amount);
    EXPECT_EQ(Pickups()->LastPickup(), nullptr);
}

TEST_F(FloorBoostsScenario, TheReviewPromptOpensTheStorePageWhenThePlayerAgrees) {
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::RequestInAppReview>().Dispatch();
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Header"), "Hi Brewkin!");
    TapButton("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton");
    Step(4);
    const auto& settings = Architecture::Core::ServiceSettings::Get();
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(Services().Links->Opened.size(), 1u);
    EXPECT_EQ(Services().Links->Opened.front(), settings.StoreAppPageUrl + settings.ApplicationId);
}

TEST_F(FloorBoostsScenario, ABeetleControllerDestroyedThisFrameLeavesNoMoreExperienceBubbles) {
    auto* canvas = Find(Scenes::XP_BUBBLE_CANVAS);
    ASSERT_NE(canvas, nullptr);
    auto& spawn = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::SpawnXpBoost>();
    const int before = canvas->ChildCount();
    // The first bubble proves that the signal has a listener. With 4 children before, this makes
    // 5, and the dispatch after Destroy must leave 5 although no frame has passed.
    spawn.Dispatch({0, 0, 0}, 10);
    ASSERT_EQ(canvas->ChildCount(), before + 1);
    Platform::Destroy(Beetles()->GetGameObject());
    spawn.Dispatch({0, 0, 0}, 10);
    EXPECT_EQ(canvas->ChildCount(), before + 1);
}

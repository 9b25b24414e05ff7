// Creature figures on the workshop floor of the real scene: a staffed station shows its figure, the
// figure rests at the experience station and comes back, and follows its station when it moves.
#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/puppet_manager.h"
#include "game/creatures/world_creature.h"
#include "game/creatures/world_creature_manager.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/grow_station_popup.h"
#include "game/world/grid_link.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Creatures::CharacterState;

class WorldCreaturesScenario : public TestSupport::MainSceneFixture {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. An unknown
    // asset is reported by name and gives null, so callers assert the result before using it.
    std::shared_ptr<World::Station> Place(const char* asset, const World::GridCell& cell) {
        const auto definition =
            Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
                asset);
        EXPECT_NE(definition, nullptr) << asset;
        return definition ? System<World::WorldManager>().AddStructure(cell, definition) : nullptr;
    }
    // Returns null when the grid, the object in the cell or its component is absent, so a caller
    // can assert on a single pointer.
    World::WorldStation* ObjectAt(const World::GridCell& cell) {
        auto* link = Platform::UiDriver::Get<World::GridLink>("Grid");
        auto* object = link ? link->StationObjectAt(cell) : nullptr;
        return object ? object->GetComponent<World::WorldStation>() : nullptr;
    }
};

TEST_F(WorldCreaturesScenario, FigureWorksRestsAtTheTelescopeComesBackAndFollowsAMove) {
    ASSERT_NE(Architecture::Engine::Interface()->GetMono<Creatures::WorldCreatureManager>(), nullptr);
    ASSERT_NE(Architecture::Engine::Interface()->GetMono<Creatures::PuppetManager>(), nullptr);
    const World::GridCell home{0, -1, 0}, rest{2, 1, 0}, moved{-2, -1, 0};
    auto ether = Place("EtherProductionStation", home);
    auto telescope = Place("StargazerStation", rest);
    ASSERT_NE(ether, nullptr);
    ASSERT_NE(telescope, nullptr);
    auto creature = Creatures::CreatureFactory::CreateNew(nullptr, nullptr);
    ASSERT_NE(creature, nullptr);
    // The creature joins the roster before it is assigned to the station.
    System<Creatures::CreatureManager>().AddCreature(creature);
    ether->AssignCreature(creature);

    auto* homeObject = ObjectAt(home);
    auto* restObject = ObjectAt(rest);
    ASSERT_NE(homeObject, nullptr);
    ASSERT_NE(restObject, nullptr);
    auto* figure = homeObject->ManagedCreature();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetCreature(), creature);
    // No frame is stepped since the assignment, so the figure must be put in its place at once and
    // not walk there.
    EXPECT_EQ(figure->GetTransform().Position(), homeObject->CreatureRestingPosition());

    // The scheduler sends the only figure to the only rest spot, where it rests and from where it returns.
    ASSERT_TRUE(StepUntil([&] { return figure->State == CharacterState::Leisure; }, 60 * 10));
    EXPECT_EQ(figure->TargetLeisureStation, telescope);
    EXPECT_EQ(figure->GetTransform().Position(), restObject->CreatureRestingPosition());
    ASSERT_TRUE(StepUntil([&] { return figure->State == CharacterState::Working; }, 60 * 15));
    EXPECT_EQ(figure->GetTransform().Position(), homeObject->CreatureRestingPosition());
    // The target is cleared separately from the return to Working, so the test waits for it too.
    // The move below then starts with no trip pending.
    ASSERT_TRUE(StepUntil([&] { return figure->TargetLeisureStation == nullptr; }, 60 * 6));

    // Moving the station takes its figure along.
    ASSERT_TRUE(System<World::WorldManager>().TryMoveStation(home, moved));
    // The move must keep the same world object and not build a new one, and the checks that follow
    // go on using homeObject.
    ASSERT_EQ(ObjectAt(moved), homeObject);
    // The state alone would not do, since the figure was already Working before the move. The
    // resting position is read afresh on each check, so it is the one at the new cell.
    ASSERT_TRUE(StepUntil(
        [&] {
            return figure->State == CharacterState::Working &&
                   figure->GetTransform().Position() == homeObject->CreatureRestingPosition();
        },
        60 * 10));

    // Taking the creature off its station removes the figure.
    ether->RemoveCreature();
    // The removal is given one frame before the figure is looked for.
    Step();
    EXPECT_EQ(homeObject->ManagedCreature(), nullptr);
    // The manager's own list must be empty as well, not just the station's link to the figure.
    EXPECT_TRUE(
        Architecture::Engine::Interface()->GetMono<Creatures::WorldCreatureManager>()->ManagedCreatures().empty());
}

}  // namespace

namespace {

TEST_F(WorldCreaturesScenario, WateringAGrowingCreatureByAdTakesTwoHoursOff) {
    auto grow = Place("GrowStation", {1, -1, 0});
    ASSERT_NE(grow, nullptr);
    CollectNewCreatureReveal();
    System<Inventory::InventoryManager>().AddResource(Inventory::ResourceType::UnlockCurrency, 5, "TEST");
    ScreenManager::ViewManager::OpenPopup<UI::GrowStationPopup>(ScreenManager::ViewData());
    // The prefix is shared by both states of the slot: the grow button lies under InActive and the
    // water button under InProgress.
    const std::string slot = "Canvas/GrowStationPopup/Root/Panel/Slot0/";
    ASSERT_TRUE(TapButton(slot + "InActive/GrowButton"));
    // The result is not checked, so the test also passes if no confirmation appears. Whether
    // growth began is decided by the assertion on IsActive.
    TapButton("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton");
    auto growth = System<Creatures::CreatureManager>().GetGrowthSlot(0);
    ASSERT_TRUE(growth->IsActive());
    // Copied before watering, since the slot's own value is about to change.
    const auto before = growth->CompletionTime;
    const auto species = growth->TargetDefinition;
    ASSERT_TRUE(TapButton(slot + "InProgress/WaterButton"));
    EXPECT_EQ(LabelText("Canvas/ConfirmationPopup/Root/Panel/Message"), "Watch an ad to reduce grow time by 2h?");
    TapButton("Canvas/ConfirmationPopup/Root/Panel/ConfirmButton");
    // The reward arrives some frames after the confirmation, so the test waits for the finishing
    // time to change instead of for a fixed delay.
    ASSERT_TRUE(StepUntil([&] { return growth->CompletionTime != before; }, 60 * 60));
    EXPECT_EQ(growth->TargetDefinition, species);
    // The old time minus the new one is positive when growth ends sooner. The cast drops part
    // minutes, so a cut of 119 minutes and 59 seconds would give 119 and fail.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(before - growth->CompletionTime).count(), 120);
}

}  // namespace

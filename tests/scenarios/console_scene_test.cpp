// The developer console in the running workshop: "Load" loads the save and the workshop scene
// again, so the floor shows the loaded grid; "SetWorkshopLevel" shows the asked level on the HUD.
#include <gtest/gtest.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/definitions/station_definition.h"
#include "game/world/grid_link.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/services/dev_console.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using World::GridCell;

class ConsoleScene : public TestSupport::MainSceneFixture {
protected:
    // Both tests open the console first and then call Boot() themselves.
    bool AutoBoot() const override { return false; }
    // Looks the grid up anew on each call, so after a reload it gives the new scene's object. A
    // raw pointer kept from before "Load" must not be used afterwards.
    static World::GridLink* Mirror() { return Platform::UiDriver::Get<World::GridLink>("Grid"); }
    std::shared_ptr<Definitions::StationDefinition> Station() {
        return Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            "EtherProductionStation");
    }
};

TEST_F(ConsoleScene, LoadReloadsTheWorkshopSceneAndTheFloorShowsTheLoadedGrid) {
    Platform::DevConsole::Instance().Open();
    ASSERT_TRUE(Boot());
    auto& world = System<World::WorldManager>();
    // The first cell is filled before "Save" and the second after it, so the reload has to bring
    // the station objects from 2 down to 1.
    const GridCell saved{0, -1, 0}, unsaved{1, -1, 0};
    ASSERT_NE(world.AddStructure(saved, Station()), nullptr);
    Platform::DevConsole::Instance().Run("Save");
    ASSERT_NE(world.AddStructure(unsaved, Station()), nullptr);
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    Platform::Ref<World::GridLink> before(Mirror());
    ASSERT_EQ(Mirror()->StationObjectCount(), 2u);

    Platform::DevConsole::Instance().Run("Load");
    Step(2);
    EXPECT_FALSE(before) << "the old scene is gone";
    ASSERT_NE(Mirror(), nullptr);
    EXPECT_EQ(Mirror()->StationObjectCount(), 1u);
    auto station = world.GetStructureAtPosition(saved);
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(world.GetStructureAtPosition(unsaved), nullptr);
    auto* object = Mirror()->StationObjectAt(saved);
    ASSERT_NE(object, nullptr);
    // The link is checked from both ends: the new object holds the station the world returns, and
    // that station points back to this object, not to one of the old scene.
    EXPECT_EQ(object->GetComponent<World::WorldStation>()->GetStation(), station);
    EXPECT_EQ(station->GetWorldStation(), object->GetComponent<World::WorldStation>());
}

TEST_F(ConsoleScene, SetWorkshopLevelShowsTheAskedLevelOnTheHud) {
    Platform::DevConsole::Instance().Open();
    ASSERT_TRUE(Boot());
    const int highest = Architecture::Core::RemoteConfig::WorkshopSettings.WorkshopMaxLevel - 1;
    // The levels fall as well as rise (10 to 2, 37 to 1), so a label that only counted up would
    // fail. With a WorkshopMaxLevel of 50 the last one asked is 49.
    for (const int level : {10, 2, 37, 1, highest}) {
        Platform::DevConsole::Instance().Run("SetWorkshopLevel " + std::to_string(level));
        Step(2);
        EXPECT_EQ(System<World::Workshop>().CurrentLevel(), level);
        EXPECT_EQ(LabelText("Canvas/WorkshopLevel/LevelButton/Number"), std::to_string(level));
    }
}

}  // namespace

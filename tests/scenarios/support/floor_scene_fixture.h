#pragma once

#include <memory>

#include "game/architecture/definition_library.h"
#include "game/inventory/inventory_manager.h"
#include "game/world/build_controller.h"
#include "game/world/build_edit_controller.h"
#include "game/world/grid_link.h"
#include "game/world/world_manager.h"
#include "platform/ui/ui_driver.h"
#include "scenarios/support/main_scene_fixture.h"

namespace TestSupport {

// The running workshop with handles on what building and arranging the floor goes through: the
// grid's system, the wallet, the build and edit controllers and the grid's scene mirror.
class FloorSceneFixture : public MainSceneFixture {
protected:
    World::WorldManager& World() { return System<World::WorldManager>(); }
    Inventory::InventoryManager& Wallet() { return System<Inventory::InventoryManager>(); }
    static World::BuildController& Build() {
        return *Platform::UiDriver::Get<World::BuildController>("BuildController");
    }
    static World::BuildEditController& Edit() {
        return *Platform::UiDriver::Get<World::BuildEditController>("BuildEditController");
    }
    static World::GridLink& Mirror() { return *Platform::UiDriver::Get<World::GridLink>("Grid"); }
    template <class T>
    static std::shared_ptr<T> Record(const char* name) {
        return Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<T>(name);
    }
};

}  // namespace TestSupport

#include "game/ui/hud/station_build_test.h"

#include "game/inventory/inventory_manager.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"

namespace UI {

bool StationBuildTest::CanBuild(const Definitions::StationDefinition& definition, const World::Workshop& workshop,
                                const Inventory::InventoryManager& wallet, const World::WorldManager& world) {
    if (workshop.CurrentLevel() < definition.RequiredWorkshopLevel) return false;
    // Every wallet change asks this of every kind of station: the cheap tests go first.
    if (world.HasStructureWithDefinition(&definition)) return false;
    return definition.EveryUnlockCost(
        [&wallet](Inventory::ResourceType type, int amount) { return wallet.CanAfford(type, amount); });
}

}  // namespace UI

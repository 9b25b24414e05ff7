/*
 * Answers whether a station can be built by testing level, price and presence in turn, changing
 * nothing.
 */
#include "game/ui/hud/station_build_test.h"

#include "game/inventory/inventory_manager.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"

namespace UI {

bool StationBuildTest::CanBuild(const Definitions::StationDefinition& definition, const World::Workshop& workshop,
                                const Inventory::InventoryManager& wallet, const World::WorldManager& world) {
    // Reaching the level exactly is enough: level 3 passes a requirement of 3.
    if (workshop.CurrentLevel() < definition.RequiredWorkshopLevel) return false;
    Inventory::ResourceMap costs;
    // Gathers the costs into the map that CanAfford takes.
    for (const auto& [type, amount] : definition.UnlockCosts()) costs[type] = amount;
    if (!wallet.CanAfford(costs)) return false;
    return !world.HasStructureWithDefinition(&definition);
}

}  // namespace UI

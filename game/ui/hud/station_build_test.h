#pragma once

#include "game/definitions/station_definition.h"

namespace Inventory {
class InventoryManager;
}
namespace World {
class Workshop;
class WorldManager;
}  // namespace World

namespace UI {

// Whether the player could build a station now: the level is reached, the unlock price is
// affordable and no station of it stands yet. The build badges light on it.
class StationBuildTest {
public:
    static bool CanBuild(const Definitions::StationDefinition& definition, const World::Workshop& workshop,
                         const Inventory::InventoryManager& wallet, const World::WorldManager& world);
};

}  // namespace UI

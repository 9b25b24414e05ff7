#pragma once

#include <memory>

#include "game/architecture/signals/payload_types.h"
#include "game/architecture/signals/signal.h"
#include "game/vocabulary/grid_cell.h"

namespace Architecture::Signals {

// A station was placed on a cell (also for every station when the grid is replayed).
class OnGridSlotStationChanged : public Signal<World::GridCell, std::shared_ptr<World::Station>> {};

// A rug or structure decoration was placed on a cell.
class OnGridSlotDecorationChanged : public Signal<World::GridCell, std::shared_ptr<Definitions::StructureDefinition>> {
};

// Moves: from, to.
class OnGridSlotStationMoved : public Signal<World::GridCell, World::GridCell> {};
class OnGridSlotRugMoved : public Signal<World::GridCell, World::GridCell> {};
class OnGridSlotDecorationMoved : public Signal<World::GridCell, World::GridCell> {};

// Removals of the cell's decoration or rug.
class OnGridSlotDecorationRemoved : public Signal<World::GridCell> {};
class OnGridSlotRugRemoved : public Signal<World::GridCell> {};

}  // namespace Architecture::Signals

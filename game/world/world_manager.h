#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/station_definition.h"
#include "game/vocabulary/grid_cell.h"
#include "game/vocabulary/i_persistent.h"
#include "game/world/grid_layer.h"
#include "game/world/saved_station.h"
#include "game/world/station.h"
#include "platform/core/math.h"
#include "platform/persistence/saved_record_list.h"
#include "platform/world/tile_grid.h"

namespace Inventory {
class InventoryManager;
}

namespace World {

// The workshop floor: which station, structure decoration and rug stands on which cell, and which
// table and background the workshop shows. The scene only mirrors it, through the grid-slot signals.
class WorldManager : public ::Architecture::ASystem, public ::Architecture::IPersistent {
public:
    IDLE_TYPE_NAME("World.WorldManager")

    using Decoration = std::shared_ptr<Definitions::DecorationDefinition>;

    ~WorldManager() override;

    Decoration CurrentTable;
    Decoration CurrentBackground;

    void Initialise() override;
    void Save(const Platform::SaveFileSettings& settings) override;
    void Load(const Platform::SaveFileSettings& settings) override;

    // Grid geometry, known once the scene's tile grid has started.
    void InitialiseBuildableArea(const Platform::TileGrid& tileGrid);
    GridCell WorldToGrid(Platform::Vector3 world) const;
    Platform::Vector3 GridToWorld(const GridCell& cell) const;
    bool IsTileValid(const GridCell& cell) const;

    bool DoesRugExistAtPosition(const GridCell& cell) const { return _ownedRugDecorations.Contains(cell); }
    bool DoesDecorationStructureExistAtPosition(const GridCell& cell) const {
        return _ownedStructureDecorations.Contains(cell);
    }
    bool DoesStructureExistAtPosition(const GridCell& cell) const { return _ownedStructures.Contains(cell); }
    std::shared_ptr<Station> GetStructureAtPosition(const GridCell& cell) const;

    std::vector<std::shared_ptr<Station>> OwnedStations() const;
    // The stations whose definition gives experience, in the order of OwnedStations.
    const std::vector<std::shared_ptr<Station>>& StationsGivingExperience() const;
    int StructureCount() const { return static_cast<int>(_ownedStructures.Count()); }
    bool HasStructureWithDefinition(const Definitions::StructureDefinition* definition) const;
    std::shared_ptr<Station> GetStructureWithDefinition(const Definitions::StructureDefinition* definition) const;
    bool DoesOwnStructureThatCreatesItem(const Definitions::ItemDefinition* item) const;
    bool HasStructureDecoration(const Definitions::DecorationDefinition* decoration) const;

    std::optional<GridCell> FirstFreeStructureSlot() const;
    std::optional<GridCell> FirstFreeStructureDecorationSlot() const;
    std::optional<GridCell> FirstFreeRugSlot() const;
    std::optional<GridCell> GetRandomFreeSlot() const;
    std::optional<Platform::Vector3> GetRandomFreeSlotPosition() const;

    // Changes announce themselves by their signal only when they were stored; none of them saves.
    // A cell that holds a station already is refused (none is returned).
    std::shared_ptr<Station> AddStructure(const GridCell& cell,
                                          const std::shared_ptr<Definitions::StationDefinition>& definition);
    // A station the player builds: refused as well when the workshop has that station already.
    std::shared_ptr<Station> BuildStation(const GridCell& cell,
                                          const std::shared_ptr<Definitions::StationDefinition>& definition);
    bool AddRug(const GridCell& cell, const Decoration& decoration);
    bool AddDecorationStructure(const GridCell& cell, const Decoration& decoration);
    bool TryMoveStation(const GridCell& from, const GridCell& to);
    bool TryMoveStructureDecoration(const GridCell& from, const GridCell& to);
    bool TryMoveRug(const GridCell& from, const GridCell& to);
    bool RemoveRugOnSlot(const GridCell& cell);
    bool RemoveDecorationOnSlot(const GridCell& cell);

    // Whether the object may be built on the cell now: inside the grid when the grid is known,
    // its own layer free there, and no station and structure decoration sharing the cell.
    bool CanBuildAt(const GridCell& cell, const Definitions::StructureDefinition* definition) const;
    // The confirmed build: re-checks the cell and the price at this moment, places the object and
    // takes the price only when it was placed.
    bool TryBuild(const GridCell& cell, const std::shared_ptr<Definitions::StructureDefinition>& definition,
                  Inventory::InventoryManager& inventory);

    void OnTableChanged(const Decoration& table);
    void OnBackgroundChanged(const Decoration& background);

    // Replays every stored object to the scene: stations, then rugs, then structure decorations.
    void SetupMap();

private:
    template <class V>
    std::optional<GridCell> FirstFree(const GridLayer<V>& layer) const;
    std::vector<GridCell> CellsInScanOrder() const;
    std::string Key(const char* name) const;
    bool AddDecoration(GridLayer<Decoration>& layer, const GridCell& cell, const Decoration& decoration);
    bool AddStation(const GridCell& cell, std::shared_ptr<Station> station);
    void ClearStations();
    void MarkStationsChanged() {
        _experienceStationsStale = true;
        _freeStationCellsStale = true;
    }

    GridLayer<std::shared_ptr<Station>> _ownedStructures;
    // The stations as the last save wrote them, so a save serialises only the stations that changed.
    Platform::SavedRecordList<SavedStation> _savedStations;
    // The saved identifiers and asset names of the built stations' definitions: the HUD asks
    // whether one is built at every station change, a walk of the floor each time otherwise.
    std::unordered_set<std::int64_t> _builtIdentifiers;
    std::unordered_set<std::string> _builtAssetNames;
    // Creatures look for a rest spot every second: a walk of a large floor each time otherwise.
    // Taken again from the floor at the first question after the stations changed.
    mutable std::vector<std::shared_ptr<Station>> _experienceStations;
    mutable bool _experienceStationsStale = true;
    // The cells without a station in scan order, for the pickups dropped every few seconds.
    mutable std::vector<GridCell> _freeStationCells;
    mutable bool _freeStationCellsStale = true;
    GridLayer<Decoration> _ownedRugDecorations;
    GridLayer<Decoration> _ownedStructureDecorations;
    std::optional<Platform::TileGrid> _targetMap;
    Platform::Vector3 _halfCellOffset;
    bool _listening = false;
};

}  // namespace World

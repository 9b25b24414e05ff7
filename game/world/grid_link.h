/*
 * Holds the scene side of the grid as three maps from cell to object, one each for rugs, structure
 * decorations and stations, so objects of different layers can share a cell. Handlers shaped after
 * the grid-slot signals take the changed cell, or a from and to cell, and work on the map of their
 * own layer. Spawn, Move, Remove and Lookup are the shared helpers beneath them, with the map
 * passed in where one is needed.
 */
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/architecture/signals/signal.h"
#include "game/definitions/structure_definition.h"
#include "game/vocabulary/grid_cell.h"
#include "game/world/station.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/world/tile_grid.h"

namespace World {

class WorldManager;

// Mirrors the world grid in the scene: one object per occupied cell and layer, made from the
// object's template, moved, swapped and removed as the grid-slot signals say. It also shows the
// grid lines while building or editing.
class GridLink : public Platform::Component, public ::Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "World.GridLink";

    Platform::Ref<Platform::GameObject> DecorationParent;
    Platform::Ref<Platform::GameObject> StructureParent;
    // The scene's tile grid (editor data).
    std::optional<Platform::TileGrid> Grid;
    // Draws the grid lines; on only in build and edit mode.
    Platform::Ref<Platform::GameObject> GridRenderer;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    void ShowGrid();
    void HideGrid();
    bool IsGridShown() const;

    // The lookups and counts read one layer each, so a rug lying under a station shows up in
    // neither the station lookup nor the station count.
    Platform::GameObject* StationObjectAt(const GridCell& cell) const { return Lookup(_managedObjects, cell); }
    Platform::GameObject* RugObjectAt(const GridCell& cell) const { return Lookup(_managedRugs, cell); }
    std::size_t StationObjectCount() const { return _managedObjects.size(); }
    std::size_t RugObjectCount() const { return _managedRugs.size(); }

    // "(x, y, z)_DisplayName"
    static std::string ObjectName(const GridCell& cell, const Definitions::StructureDefinition& definition);

    std::string TypeName() const override { return "GridLink"; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    using ObjectMap = std::unordered_map<GridCell, Platform::Ref<Platform::GameObject>>;

    void OnStationChanged(const GridCell& cell, const std::shared_ptr<Station>& station);
    void OnDecorationChanged(const GridCell& cell, const std::shared_ptr<Definitions::StructureDefinition>& decoration);
    void OnStationMoved(const GridCell& from, const GridCell& to);
    // Rugs and decorations pass false because their maps are not the station map.
    void OnRugMoved(const GridCell& from, const GridCell& to) { Move(_managedRugs, from, to, false); }
    void OnDecorationMoved(const GridCell& from, const GridCell& to) {
        Move(_managedStructureDecorations, from, to, false);
    }
    void OnRugRemoved(const GridCell& cell) { Remove(_managedRugs, cell); }
    void OnDecorationRemoved(const GridCell& cell) { Remove(_managedStructureDecorations, cell); }

    Platform::GameObject* Spawn(const std::string& templateKey, Platform::GameObject* parent, const GridCell& cell,
                                const Definitions::StructureDefinition& definition);
    void Move(ObjectMap& map, const GridCell& from, const GridCell& to, bool stations);
    // Being static, it can reach only the map it is given, so removing a rug leaves a station on
    // the same cell alone.
    static void Remove(ObjectMap& map, const GridCell& cell);
    // The map is const here, so asking about an empty cell cannot add an entry for it.
    static Platform::GameObject* Lookup(const ObjectMap& map, const GridCell& cell);
    WorldManager& Manager();

    // The cell is the key, so each layer holds at most one object per cell, and a move has to
    // change the key as well as the object's position.
    ObjectMap _managedRugs;
    ObjectMap _managedStructureDecorations;
    ObjectMap _managedObjects;
    WorldManager* _worldManager = nullptr;
    // Kept as a member so that the subscriptions live no longer than the component whose handlers
    // they serve.
    std::vector<::Architecture::Signals::Subscription> _subscriptions;
};

}  // namespace World

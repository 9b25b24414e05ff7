/*
 * Keeps what stands on the workshop grid in three layers: stations, rugs and structure
 * decorations. TryBuild takes an order through the placement check, the price check, the placing
 * and the payment, while moves and removals work on a layer directly and announce each success by
 * signal. Load fills the layers without signals; InitialiseBuildableArea later replays them for
 * the listeners, so it should follow loading. The cached station lists and the sets of built
 * identifiers and names are derived from the station layer and have to follow its changes.
 */
#include "game/world/world_manager.h"

#include <map>
#include <optional>

#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/grid_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/collection_extension.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/creatures/creature_factory.h"
#include "game/definitions/saved_reference.h"
#include "game/inventory/inventory_manager.h"
#include "platform/persistence/record_fields.h"

namespace World {

namespace {

using ::Architecture::Extensions::DebugLog;
using ::Architecture::Signals::SignalRegistry;
namespace Signals = ::Architecture::Signals;

Platform::Vector3Int ToTile(const GridCell& cell) { return {cell.x, cell.y, cell.z}; }

// A definition matches when it has the same saved identifier, is the same record, or has the same asset name.
bool SameDefinition(const Definitions::CoreDefinition* a, const Definitions::CoreDefinition* b) {
    // Null never matches, not even another null.
    if (!a || !b) return false;
    if (a == b) return true;
    if (a->InternalIdentifier == b->InternalIdentifier) return true;
    // Without the test for an empty name, two different records that both lack an asset name would
    // count as the same.
    return !a->AssetName.empty() && a->AssetName == b->AssetName;
}

}  // namespace

// The listeners were registered with this object's address, so they must be gone before it is. If
// Initialise never ran, there is nothing to remove.
WorldManager::~WorldManager() {
    if (!_listening) return;
    SignalRegistry::Get<Signals::OnChangedTable>().RemoveListener(this, &WorldManager::OnTableChanged);
    SignalRegistry::Get<Signals::OnChangedBackground>().RemoveListener(this, &WorldManager::OnBackgroundChanged);
}

void WorldManager::Initialise() {
    ClearStations();
    _savedStations.Clear();
    _ownedRugDecorations.Clear();
    _ownedStructureDecorations.Clear();
    SignalRegistry::Get<Signals::OnChangedTable>().AddListener(this, &WorldManager::OnTableChanged);
    SignalRegistry::Get<Signals::OnChangedBackground>().AddListener(this, &WorldManager::OnBackgroundChanged);
    _listening = true;
}

std::string WorldManager::Key(const char* name) const { return ::Architecture::Core::Helper::GetSaveKey(*this, name); }

// Takes over the tile grid and announces everything already placed. The free cell list depends on
// the grid's bounds, so it is marked stale. The offset must be set before SetupMap, because a
// listener may ask GridToWorld for a position during the replay.
void WorldManager::InitialiseBuildableArea(const Platform::TileGrid& tileGrid) {
    _targetMap = tileGrid;
    _freeStationCellsStale = true;
    // Lifts positions by half a cell's height: a cell 0.5 high adds 0.25 to y.
    _halfCellOffset = Platform::Vector3(0, tileGrid.CellSize().y * 0.5f, 0);
    SetupMap();
}

// Can be called before a grid is set: it then gives a default cell, GridToWorld gives the bare
// offset, and IsTileValid says no to every cell.
GridCell WorldManager::WorldToGrid(Platform::Vector3 world) const {
    if (!_targetMap) return {};
    const auto cell = _targetMap->WorldToCell(world);
    return {cell.x, cell.y, cell.z};
}

Platform::Vector3 WorldManager::GridToWorld(const GridCell& cell) const {
    if (!_targetMap) return _halfCellOffset;
    return _targetMap->CellToWorld(ToTile(cell)) + _halfCellOffset;
}

bool WorldManager::IsTileValid(const GridCell& cell) const {
    return _targetMap && _targetMap->Bounds().Contains(ToTile(cell));
}

// An empty cell gives null, so callers need not check Contains first.
std::shared_ptr<Station> WorldManager::GetStructureAtPosition(const GridCell& cell) const {
    const auto* station = _ownedStructures.Find(cell);
    return station ? *station : nullptr;
}

std::vector<std::shared_ptr<Station>> WorldManager::OwnedStations() const {
    std::vector<std::shared_ptr<Station>> stations;
    for (const auto& [cell, station] : _ownedStructures.Entries())
        if (station) stations.push_back(station);
    return stations;
}

// Rebuilds the list when it is marked stale and otherwise returns the kept one. The reference
// points at the member, so its contents can change on a later call; copy it to keep a snapshot.
// GeneratesXp is read during the rebuild, so a changed flag shows up after the next one.
const std::vector<std::shared_ptr<Station>>& WorldManager::StationsGivingExperience() const {
    if (_experienceStationsStale) {
        _experienceStations.clear();
        for (const auto& [cell, station] : _ownedStructures.Entries())
            if (station && station->TargetDefinition && station->TargetDefinition->GeneratesXp)
                _experienceStations.push_back(station);
        _experienceStationsStale = false;
    }
    return _experienceStations;
}

// Walks the stations and returns the first match under SameDefinition. Use
// HasStructureWithDefinition when a yes or no is enough, as it needs no walk.
std::shared_ptr<Station> WorldManager::GetStructureWithDefinition(
    const Definitions::StructureDefinition* definition) const {
    for (const auto& [cell, station] : _ownedStructures.Entries())
        if (station && station->TargetDefinition && SameDefinition(station->TargetDefinition.get(), definition))
            return station;
    return nullptr;
}

bool WorldManager::HasStructureWithDefinition(const Definitions::StructureDefinition* definition) const {
    // The same test as SameDefinition, against every built station at once.
    if (!definition) return false;
    // Both sets are filled in AddStation and emptied in ClearStations, and nothing here removes a
    // single station. A new way to remove one would have to update them, or the station would
    // still count as built.
    return _builtIdentifiers.contains(definition->InternalIdentifier) ||
           (!definition->AssetName.empty() && _builtAssetNames.contains(definition->AssetName));
}

// Every station enters the layer here, whether built or loaded, which keeps the sets in step with
// it. A taken cell returns false before the sets are touched.
bool WorldManager::AddStation(const GridCell& cell, std::shared_ptr<Station> station) {
    // Fetched before the move below, which leaves the station parameter empty. The pointer stays
    // valid because the stored station holds its definition.
    const auto* definition = station ? station->TargetDefinition.get() : nullptr;
    if (!_ownedStructures.TryAdd(cell, std::move(station))) return false;
    MarkStationsChanged();
    if (definition) {
        _builtIdentifiers.insert(definition->InternalIdentifier);
        if (!definition->AssetName.empty()) _builtAssetNames.insert(definition->AssetName);
    }
    return true;
}

// Changing _ownedStructures calls for MarkStationsChanged, as here, in AddStation and in
// TryMoveStation; the two sets must be emptied together with the layer.
void WorldManager::ClearStations() {
    _ownedStructures.Clear();
    MarkStationsChanged();
    _builtIdentifiers.clear();
    _builtAssetNames.clear();
}

// Compares item records by address, so a different record with the same asset name does not count,
// unlike in SameDefinition.
bool WorldManager::DoesOwnStructureThatCreatesItem(const Definitions::ItemDefinition* item) const {
    if (!item) return false;
    for (const auto& [cell, station] : _ownedStructures.Entries())
        if (station && station->TargetDefinition && station->TargetDefinition->ItemProduct.get() == item) return true;
    return false;
}

bool WorldManager::HasStructureDecoration(const Definitions::DecorationDefinition* decoration) const {
    for (const auto& [cell, value] : _ownedStructureDecorations.Entries())
        if (value.get() == decoration) return true;
    return false;
}

// Lists the cells with x running fastest, then y, then z; the upper bounds are not included.
// Bounds from (0,0,0) to (2,2,1) give (0,0,0), (1,0,0), (0,1,0), (1,1,0). Without a grid the list
// is empty, so the searches for a free slot find none.
std::vector<GridCell> WorldManager::CellsInScanOrder() const {
    std::vector<GridCell> cells;
    if (!_targetMap) return cells;
    const auto& b = _targetMap->Bounds();
    for (int z = b.Min.z; z < b.Max.z; ++z)
        for (int y = b.Min.y; y < b.Max.y; ++y)
            for (int x = b.Min.x; x < b.Max.x; ++x) cells.push_back({x, y, z});
    return cells;
}

// Looks at the one layer it is given. Whether something in another layer blocks the cell is for
// CanBuildAt to say.
template <class V>
std::optional<GridCell> WorldManager::FirstFree(const GridLayer<V>& layer) const {
    for (const auto& cell : CellsInScanOrder())
        if (!layer.Contains(cell)) return cell;
    return std::nullopt;
}

std::optional<GridCell> WorldManager::FirstFreeStructureSlot() const { return FirstFree(_ownedStructures); }
std::optional<GridCell> WorldManager::FirstFreeStructureDecorationSlot() const {
    return FirstFree(_ownedStructureDecorations);
}
std::optional<GridCell> WorldManager::FirstFreeRugSlot() const { return FirstFree(_ownedRugDecorations); }

// Free here means without a station; decorations are not considered. The list is kept between
// calls and rebuilt when stale, so repeated draws do not scan the grid again.
std::optional<GridCell> WorldManager::GetRandomFreeSlot() const {
    if (_freeStationCellsStale) {
        _freeStationCells.clear();
        for (const auto& cell : CellsInScanOrder())
            if (!_ownedStructures.Contains(cell)) _freeStationCells.push_back(cell);
        _freeStationCellsStale = false;
    }
    // A full grid, or none at all, ends here, so RandomItem is never asked to pick from an empty
    // list.
    if (_freeStationCells.empty()) return std::nullopt;
    return ::Architecture::Extensions::CollectionExtension::RandomItem(_freeStationCells);
}

std::optional<Platform::Vector3> WorldManager::GetRandomFreeSlotPosition() const {
    auto cell = GetRandomFreeSlot();
    if (!cell) return std::nullopt;
    return GridToWorld(*cell);
}

// Places a new station, announces it and then creates its creature if the definition unlocks one.
// It checks the cell but not whether such a station exists elsewhere; BuildStation does that
// first.
std::shared_ptr<Station> WorldManager::AddStructure(const GridCell& cell,
                                                    const std::shared_ptr<Definitions::StationDefinition>& definition) {
    if (!definition) return nullptr;
    if (_ownedStructures.Contains(cell)) {
        // Replacing would orphan the old station, its creature and its routines.
        DebugLog::LogError<WorldManager>("A station already stands on " + cell.ToString());
        return nullptr;
    }

    auto station = std::make_shared<Station>(definition);
    // Stored before the signal goes out, so a listener that looks up the cell finds the station
    // there.
    AddStation(cell, station);
    SignalRegistry::Get<Signals::OnGridSlotStationChanged>().Dispatch(cell, station);
    if (definition->BuildingUnlocksCreature)
        Creatures::CreatureFactory::CreateAddAndNotify(definition->UnlockSpecificCreature, definition->TraitDefinition,
                                                       station);
    return station;
}

// Shared by rugs and structure decorations, which are announced with the same signal. A null
// decoration or a taken cell changes nothing and sends nothing.
bool WorldManager::AddDecoration(GridLayer<Decoration>& layer, const GridCell& cell, const Decoration& decoration) {
    if (!decoration || !layer.TryAdd(cell, decoration)) return false;
    SignalRegistry::Get<Signals::OnGridSlotDecorationChanged>().Dispatch(cell, decoration);
    return true;
}

bool WorldManager::AddRug(const GridCell& cell, const Decoration& decoration) {
    return AddDecoration(_ownedRugDecorations, cell, decoration);
}

bool WorldManager::AddDecorationStructure(const GridCell& cell, const Decoration& decoration) {
    return AddDecoration(_ownedStructureDecorations, cell, decoration);
}

// The sets of built identifiers and names need no update, since a move changes where stations
// stand and not which exist. A refused swap returns before the signal.
bool WorldManager::TryMoveStation(const GridCell& from, const GridCell& to) {
    if (!_ownedStructures.Swap(from, to)) return false;
    MarkStationsChanged();
    SignalRegistry::Get<Signals::OnGridSlotStationMoved>().Dispatch(from, to);
    return true;
}

bool WorldManager::TryMoveStructureDecoration(const GridCell& from, const GridCell& to) {
    if (!_ownedStructureDecorations.Swap(from, to)) return false;
    SignalRegistry::Get<Signals::OnGridSlotDecorationMoved>().Dispatch(from, to);
    return true;
}

bool WorldManager::TryMoveRug(const GridCell& from, const GridCell& to) {
    if (!_ownedRugDecorations.Swap(from, to)) return false;
    SignalRegistry::Get<Signals::OnGridSlotRugMoved>().Dispatch(from, to);
    return true;
}

// Returns false without a signal when the erase finds nothing, so listeners hear of real removals
// alone. RemoveDecorationOnSlot follows the same rule.
bool WorldManager::RemoveRugOnSlot(const GridCell& cell) {
    if (!_ownedRugDecorations.Erase(cell)) return false;
    SignalRegistry::Get<Signals::OnGridSlotRugRemoved>().Dispatch(cell);
    return true;
}

bool WorldManager::RemoveDecorationOnSlot(const GridCell& cell) {
    if (!_ownedStructureDecorations.Erase(cell)) return false;
    SignalRegistry::Get<Signals::OnGridSlotDecorationRemoved>().Dispatch(cell);
    return true;
}

// Stations and structure decorations block each other, while rugs form a floor of their own. On a
// cell that holds just a rug, a station or a structure decoration may be built but a second rug
// may not. If no grid is set, the bounds are not checked.
bool WorldManager::CanBuildAt(const GridCell& cell, const Definitions::StructureDefinition* definition) const {
    if (!definition) return false;
    if (_targetMap && !IsTileValid(cell)) return false;
    if (dynamic_cast<const Definitions::StationDefinition*>(definition))
        return !_ownedStructures.Contains(cell) && !_ownedStructureDecorations.Contains(cell);
    const auto* decoration = dynamic_cast<const Definitions::DecorationDefinition*>(definition);
    if (!decoration) return false;
    switch (decoration->Layer) {
        case Definitions::DecorationLayer::Rug: return !_ownedRugDecorations.Contains(cell);
        case Definitions::DecorationLayer::Structure:
            return !_ownedStructureDecorations.Contains(cell) && !_ownedStructures.Contains(cell);
        // Decorations of other layers do not stand on cells, so they cannot be built here.
        default: return false;
    }
}

// Refuses a second station that SameDefinition sees as equal, wherever the first one stands. A
// null definition skips the check and comes back as null from AddStructure.
std::shared_ptr<Station> WorldManager::BuildStation(const GridCell& cell,
                                                    const std::shared_ptr<Definitions::StationDefinition>& definition) {
    // Every station is one of a kind, whichever way the player builds it.
    if (definition && GetStructureWithDefinition(definition.get())) {
        DebugLog::LogWarning<WorldManager>("The workshop already has a " + definition->DisplayName);
        return nullptr;
    }
    return AddStructure(cell, definition);
}

// Checks run from the cell to the price, and both happen before anything is placed, so a refusal
// up to that point leaves the grid and the wallet unchanged.
bool WorldManager::TryBuild(const GridCell& cell, const std::shared_ptr<Definitions::StructureDefinition>& definition,
                            Inventory::InventoryManager& inventory) {
    if (!CanBuildAt(cell, definition.get())) return false;
    std::map<Inventory::ResourceType, int> price;
    for (const auto& [type, amount] : definition->UnlockCosts()) price[type] = amount;
    if (!inventory.CanAfford(price)) return false;
    bool placed = false;
    if (auto station = std::dynamic_pointer_cast<Definitions::StationDefinition>(definition)) {
        placed = BuildStation(cell, station) != nullptr;
    } else if (auto decoration = std::dynamic_pointer_cast<Definitions::DecorationDefinition>(definition)) {
        placed = decoration->Layer == Definitions::DecorationLayer::Rug ? AddRug(cell, decoration)
                                                                        : AddDecorationStructure(cell, decoration);
    }
    // Payment follows success. A station that already exists elsewhere passes CanBuildAt on a free
    // cell but is refused by BuildStation, and then costs nothing.
    if (placed) inventory.DeductResource(price, Inventory::SpendLocation::BUILD_STRUCTURE);
    return placed;
}

void WorldManager::OnTableChanged(const Decoration& table) { CurrentTable = table; }
void WorldManager::OnBackgroundChanged(const Decoration& background) { CurrentBackground = background; }

// Sends the signals that Load leaves out, so listeners can show stations, rugs and structure
// decorations that were there before the grid. Stations use their own signal; both decoration
// layers share one.
void WorldManager::SetupMap() {
    // Walk copies: a listener may change the grid while it is replayed.
    const auto stations = _ownedStructures.Entries();
    for (const auto& [cell, station] : stations)
        if (station) SignalRegistry::Get<Signals::OnGridSlotStationChanged>().Dispatch(cell, station);
    const auto rugs = _ownedRugDecorations.Entries();
    for (const auto& [cell, rug] : rugs)
        SignalRegistry::Get<Signals::OnGridSlotDecorationChanged>().Dispatch(cell, rug);
    const auto decorations = _ownedStructureDecorations.Entries();
    for (const auto& [cell, decoration] : decorations)
        SignalRegistry::Get<Signals::OnGridSlotDecorationChanged>().Dispatch(cell, decoration);
}

namespace {

// A grid layer of decorations as the save keeps it: each cell with what stands there.
Platform::Json DecorationLayerToJson(const GridLayer<WorldManager::Decoration>& layer) {
    // An array of records instead of an object, because JSON object keys must be strings and a
    // cell is written in its own form.
    Platform::Json entries = Platform::Json::array();
    for (const auto& [cell, decoration] : layer.Entries())
        entries.push_back({{"Key", cell}, {"Value", Definitions::SavedReference::Write(decoration.get())}});
    return entries;
}

// A record without a readable cell has nowhere to go: dropped, with a line.
std::optional<GridCell> ReadCell(const Platform::Json& entry, const char* where) {
    // Both a missing key and a value of the wrong shape throw, and both end in the same catch. One
    // bad record is lost and the caller goes on with the next.
    try {
        return entry.at("Key").get<GridCell>();
    } catch (const std::exception& e) {
        Architecture::Extensions::DebugLog::LogWarning<WorldManager>(
            fmt::format("Dropped a saved {0} entry without a readable cell: {1}", where, e.what()));
        Platform::LoadReport::Note();
        return std::nullopt;
    }
}

// Starts by clearing the layer, so a save without this key leaves it empty. A wrong entry is
// skipped on its own and the others still load.
void ReadDecorationLayer(const std::optional<Platform::Json>& stored, GridLayer<WorldManager::Decoration>& layer,
                         const char* where) {
    layer.Clear();
    if (!stored) return;
    if (!stored->is_array()) return Platform::LoadReport::NotAList(where);
    for (const auto& entry : *stored) {
        if (!entry.is_object()) {
            Platform::LoadReport::Dropped(where, "an entry that is not a record");
            continue;
        }
        auto cell = ReadCell(entry, where);
        auto decoration = Definitions::SavedReference::Read<Definitions::DecorationDefinition>(
            entry.value("Value", Platform::Json()), where);
        // When two records name the same cell, the first one keeps it.
        if (cell && decoration) layer.TryAdd(*cell, decoration);
    }
}

WorldManager::Decoration ReadReference(const std::optional<Platform::Json>& stored,
                                       const WorldManager::Decoration& current, const char* where) {
    // A missing key keeps the present choice, unlike the layers, which are emptied in that case.
    if (!stored) return current;
    return Definitions::SavedReference::Read<Definitions::DecorationDefinition>(*stored, where);
}

}  // namespace

void WorldManager::Save(const Platform::SaveFileSettings& settings) {
    {
        // The inner block ends the writer's life before SaveRecords reads _savedStations.
        Platform::SavedRecordList<SavedStation>::Writer records(_savedStations);
        for (const auto& entry : _ownedStructures.Entries()) {
            // Named apart: lambdas may not capture structured bindings in every compiler we build with.
            const auto& cell = entry.first;
            const auto& station = entry.second;
            // Cells with a null station are left out of the save.
            if (station) records.Add([&](SavedStation& saved) { saved.Take(cell, *station); });
        }
    }
    Platform::SaveSerializer::SaveRecords(Key("OwnedStructures"), _savedStations, settings);
    Platform::SaveSerializer::SaveJson(Key("OwnedRugDecorations"), DecorationLayerToJson(_ownedRugDecorations),
                                       settings);
    Platform::SaveSerializer::SaveJson(Key("OwnedStructureDecorations"),
                                       DecorationLayerToJson(_ownedStructureDecorations), settings);
    Platform::SaveSerializer::SaveJson(Key("CurrentBackground"),
                                       Definitions::SavedReference::Write(CurrentBackground.get()), settings);
    Platform::SaveSerializer::SaveJson(Key("CurrentTable"), Definitions::SavedReference::Write(CurrentTable.get()),
                                       settings);
}

// Replaces the stations and both decoration layers with what the save holds. No signals are sent
// and no creatures are created, since it goes through AddStation and not AddStructure; a creature
// unlocked by building is therefore not handed out again on each load.
void WorldManager::Load(const Platform::SaveFileSettings& settings) {
    ClearStations();
    // Read in place: the largest key of the file is not copied.
    const Platform::Json* stored = Platform::SaveSerializer::FindJson(Key("OwnedStructures"), settings);
    // Declared outside the condition because stored may point into it for the whole loop below.
    std::optional<Platform::Json> copy;
    // Falls back to a loaded copy when the key cannot be found in place; if that fails too, stored
    // stays null and the station layer stays empty.
    if (!stored && (copy = Platform::SaveSerializer::LoadJson(Key("OwnedStructures"), settings))) stored = &*copy;
    if (stored && !stored->is_array()) Platform::LoadReport::NotAList(Key("OwnedStructures"));
    if (stored && stored->is_array()) {
        for (const auto& entry : *stored) {
            if (!entry.is_object()) {
                Platform::LoadReport::Dropped(Key("OwnedStructures"), "an entry that is not a record");
                continue;
            }
            auto cell = ReadCell(entry, "WorldManager.OwnedStructures");
            if (!cell) continue;
            const auto found = entry.find("Value");
            if (found == entry.end() || !found->is_object()) {
                Platform::LoadReport::Dropped(Key("OwnedStructures"), "a station that is not a record");
                continue;
            }
            const Platform::Json& value = *found;
            auto definition = Definitions::SavedReference::Read<Definitions::StationDefinition>(
                value.value("TargetDefinition", Platform::Json()), "WorldManager.OwnedStructures");
            // A station whose record is gone cannot be shown or run.
            if (!definition) continue;
            auto station = std::make_shared<Station>(definition);
            Platform::RecordFields::Read(value, "CurrentCreatureGuid", station->CurrentCreatureGuid, "Station");
            // Levels start at 1: a missing level or a saved 0 or -3 becomes 1, and a saved 7 stays
            // 7.
            station->CurrentLevel = std::max(1, Platform::RecordFields::Value(value, "CurrentLevel", 1, "Station"));
            // A second record for a cell already filled is refused by AddStation, so the first
            // station stays.
            AddStation(*cell, std::move(station));
        }
    }
    ReadDecorationLayer(Platform::SaveSerializer::LoadJson(Key("OwnedRugDecorations"), settings), _ownedRugDecorations,
                        "WorldManager.OwnedRugDecorations");
    ReadDecorationLayer(Platform::SaveSerializer::LoadJson(Key("OwnedStructureDecorations"), settings),
                        _ownedStructureDecorations, "WorldManager.OwnedStructureDecorations");
    CurrentBackground = ReadReference(Platform::SaveSerializer::LoadJson(Key("CurrentBackground"), settings),
                                      CurrentBackground, "WorldManager.CurrentBackground");
    CurrentTable = ReadReference(Platform::SaveSerializer::LoadJson(Key("CurrentTable"), settings), CurrentTable,
                                 "WorldManager.CurrentTable");
}

}  // namespace World

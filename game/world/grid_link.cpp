/*
 * Keeps the scene objects on the floor in step with the stored world grid. OnEnable subscribes to
 * the grid signals, and Start then has the world manager replay its stored objects through them,
 * so the subscriptions must exist before Start runs. The change handlers spawn an object from its
 * template, attach the component that ties it to the stored data and file it in a map by cell.
 * Later moves and removals find the object again through those maps, which are separate for
 * stations, rugs and other decorations.
 */
#include "game/world/grid_link.h"

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/architecture/signals/grid_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/definitions/decoration_definition.h"
#include "game/world/world_decoration.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/assets/asset_loader.h"

namespace World {

namespace {
using ::Architecture::Signals::SignalRegistry;
namespace Signals = ::Architecture::Signals;
}  // namespace

::Architecture::IArchitecture* GridLink::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

// Looked up on first use and then cached. The result is dereferenced without a test, so the
// WorldManager system has to be registered before anything here calls this.
WorldManager& GridLink::Manager() {
    if (!_worldManager) _worldManager = GetArchitecture()->GetSystem<WorldManager>();
    return *_worldManager;
}

// Joins the cell's text and the display name with an underscore, so a definition called Oven gives
// a name ending in _Oven.
std::string GridLink::ObjectName(const GridCell& cell, const Definitions::StructureDefinition& definition) {
    return fmt::format("{0}_{1}", cell.ToString(), definition.DisplayName);
}

void GridLink::OnEnable() {
    // Enabling again while the subscriptions are held must not add a second set, or each signal
    // would be handled twice and each new station would spawn two objects.
    if (!_subscriptions.empty()) return;
    // The handlers capture this reference instead of a raw pointer, so a signal that arrives when
    // the component is gone does nothing.
    Platform::Ref<GridLink> self(this);
    // Turns a member function into a listener that resolves the reference at each call and passes
    // the signal's arguments on unchanged.
    auto guard = [self](auto handler) {
        return [self, handler](const auto&... args) {
            if (auto* link = self.Get()) (link->*handler)(args...);
        };
    };
    _subscriptions.push_back(
        SignalRegistry::Get<Signals::OnGridSlotStationChanged>().AddListener(guard(&GridLink::OnStationChanged)));
    _subscriptions.push_back(
        SignalRegistry::Get<Signals::OnGridSlotDecorationChanged>().AddListener(guard(&GridLink::OnDecorationChanged)));
    _subscriptions.push_back(
        SignalRegistry::Get<Signals::OnGridSlotRugMoved>().AddListener(guard(&GridLink::OnRugMoved)));
    _subscriptions.push_back(
        SignalRegistry::Get<Signals::OnGridSlotStationMoved>().AddListener(guard(&GridLink::OnStationMoved)));
    _subscriptions.push_back(
        SignalRegistry::Get<Signals::OnGridSlotDecorationMoved>().AddListener(guard(&GridLink::OnDecorationMoved)));
    _subscriptions.push_back(
        SignalRegistry::Get<Signals::OnGridSlotRugRemoved>().AddListener(guard(&GridLink::OnRugRemoved)));
    _subscriptions.push_back(
        SignalRegistry::Get<Signals::OnGridSlotDecorationRemoved>().AddListener(guard(&GridLink::OnDecorationRemoved)));
}

void GridLink::Start() {
    // Comes before the tile grid test, so the overlay is hidden even when Start gives up below.
    HideGrid();
    if (!Grid) {
        ::Architecture::Extensions::DebugLog::LogError<GridLink>("The grid object has no tile grid.");
        // The replay needs the tile grid; without it none of the stored objects is announced from
        // here.
        return;
    }
    // Replays every stored object through the signals above.
    Manager().InitialiseBuildableArea(*Grid);
}

void GridLink::ShowGrid() {
    if (GridRenderer) GridRenderer->SetActive(true);
}

void GridLink::HideGrid() {
    if (GridRenderer) GridRenderer->SetActive(false);
}

// Reads the state from the renderer object itself, so there is no separate flag to keep in step.
// Without a renderer it is false.
bool GridLink::IsGridShown() const { return GridRenderer && GridRenderer->ActiveSelf(); }

// Creates the object for a cell, names it and puts it at the cell's world position. It falls back
// to an empty object when the template gives none, which is why the callers use the result without
// a null test.
Platform::GameObject* GridLink::Spawn(const std::string& templateKey, Platform::GameObject* parent,
                                      const GridCell& cell, const Definitions::StructureDefinition& definition) {
    Platform::GameObject* object = nullptr;
    auto loaded = Platform::AssetLoader::Current().LoadTemplate(templateKey);
    // The load is not awaited: a template that is not ready at this moment counts as missing and
    // leads to the empty object below.
    if (loaded.IsCompleted() && loaded.Result().IsValid()) {
        auto handle = loaded.Result();
        object = handle->Instantiate(parent);
        // The handle is needed only to make the copy, so it is given back straight afterwards.
        handle.Release();
    }
    if (!object) {
        // Still placed, so the object keeps working and can be moved; it only lacks its look.
        ::Architecture::Extensions::DebugLog::LogError<GridLink>(
            fmt::format("No object template '{0}' for {1}", templateKey, definition.DisplayName));
        object = Platform::GameObject::Create("", parent);
    }
    object->Name = ObjectName(cell, definition);
    object->GetTransform().SetPosition(Manager().GridToWorld(cell));
    return object;
}

void GridLink::OnStationChanged(const GridCell& cell, const std::shared_ptr<Station>& station) {
    // A signal without a station or a definition carries nothing to show, so no object is made.
    if (!station || !station->TargetDefinition) return;
    const auto& definition = *station->TargetDefinition;
    auto* object = Spawn(definition.WorldObject, StructureParent.Get(), cell, definition);
    auto* worldStation = object->GetComponent<WorldStation>();
    // A template may come without the component, and the empty fallback object has none, so it is
    // added here.
    if (!worldStation) worldStation = object->AddComponent<WorldStation>();
    // The link goes both ways: the scene object learns which station it shows, and the station
    // learns which object shows it.
    worldStation->LinkStructure(station);
    station->LinkStation(worldStation);
    _managedObjects.try_emplace(cell, object);
}

void GridLink::OnDecorationChanged(const GridCell& cell,
                                   const std::shared_ptr<Definitions::StructureDefinition>& decoration) {
    if (!decoration) return;
    auto* object = Spawn(decoration->WorldObject, DecorationParent.Get(), cell, *decoration);
    auto* worldDecoration = object->GetComponent<WorldDecoration>();
    if (!worldDecoration) worldDecoration = object->AddComponent<WorldDecoration>();
    // The cast gives null for a definition that is not a decoration. The object is then still
    // placed, with a null Definition, and filed with the structure decorations.
    auto asDecoration = std::dynamic_pointer_cast<Definitions::DecorationDefinition>(decoration);
    worldDecoration->Definition = asDecoration;
    // Rugs have a map of their own, so a rug and another decoration can occupy the same cell
    // without one entry shutting out the other.
    const bool rug = asDecoration && asDecoration->Layer == Definitions::DecorationLayer::Rug;
    (rug ? _managedRugs : _managedStructureDecorations).try_emplace(cell, object);
}

void GridLink::OnStationMoved(const GridCell& from, const GridCell& to) { Move(_managedObjects, from, to, true); }

// Exchanges the objects of two cells, or simply moves one if the target is empty. With A at the
// first cell and B at the second, B ends at the first and A at the second; without B, the first
// cell has no entry afterwards. Only the station map asks for the Moved call, which comes after
// the new position is set.
void GridLink::Move(ObjectMap& map, const GridCell& from, const GridCell& to, bool stations) {
    // Both objects are looked up before the map changes, as the erasures below would lose them.
    Platform::GameObject* moving = Lookup(map, from);
    Platform::GameObject* other = Lookup(map, to);
    auto place = [&](Platform::GameObject* object, const GridCell& cell) {
        if (!object) return;
        object->GetTransform().SetPosition(Manager().GridToWorld(cell));
        if (!stations) return;
        if (auto* worldStation = object->GetComponent<WorldStation>()) worldStation->Moved();
    };
    place(moving, to);
    place(other, from);
    // Both entries must go first, because emplace leaves an existing key as it is and would keep
    // the old object. If both cells are the same, the second emplace does nothing and the object
    // stays filed once.
    map.erase(from);
    map.erase(to);
    if (moving) map.emplace(to, moving);
    if (other) map.emplace(from, other);
}

// The entry is erased even if its object no longer exists, so no dead reference keeps the cell
// occupied in the map.
void GridLink::Remove(ObjectMap& map, const GridCell& cell) {
    auto it = map.find(cell);
    if (it == map.end()) return;
    if (auto* object = it->second.Get()) Platform::Destroy(object);
    map.erase(it);
}

// Null means either that the cell has no entry or that its object is gone; callers treat both as
// empty.
Platform::GameObject* GridLink::Lookup(const ObjectMap& map, const GridCell& cell) {
    auto it = map.find(cell);
    return it == map.end() ? nullptr : it->second.Get();
}

}  // namespace World

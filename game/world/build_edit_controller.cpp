/*
 * Turns taps on the floor into edits of the placed objects: the first tap picks an object of the
 * chosen layer, the next asks WorldManager to move it to the tapped cell. Update feeds taps to
 * HandleClick while IsActive is set, and Open and Close switch that flag opposite to the tap
 * handler's, so the two do not both answer a tap. Whether _selectedTile holds a cell decides which
 * of the two steps a tap performs, and the marker, grid and destroy button follow it. Close drops
 * the selection before it saves.
 */
#include "game/world/build_edit_controller.h"

#include "game/architecture/engine.h"
#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/world/build_controller.h"
#include "game/world/grid_link.h"
#include "game/world/tap_handler.h"
#include "game/world/world_manager.h"
#include "platform/audio/audio_manager.h"

namespace World {

namespace {
using ::Architecture::Signals::SignalRegistry;
namespace Signals = ::Architecture::Signals;
using Layer = Definitions::DecorationLayer;
}  // namespace

::Architecture::IArchitecture* BuildEditController::GetArchitecture() const {
    return ::Architecture::Engine::Interface();
}

// Looked up on first use and cached. The pointer is dereferenced unchecked, so WorldManager must
// be registered before Start, which makes the first call.
WorldManager& BuildEditController::Manager() {
    if (!_worldManager) _worldManager = GetArchitecture()->GetSystem<WorldManager>();
    return *_worldManager;
}

void BuildEditController::Start() {
    Manager();
    _cam = Platform::Camera::Main();
    if (UIRoot) UIRoot->SetActive(false);
    if (ButtonUI) ButtonUI->SetActive(false);
    if (SelectionMarker) SelectionMarker->SetActive(false);
}

void BuildEditController::Update() {
    if (!IsActive || !_cam) return;
    auto tap = _recogniser.Update(MaxTapTime, MaxTapMovement);
    if (!tap) return;
    Platform::Vector3 world = _cam->ScreenToWorldPoint(*tap);
    // Puts the point on the plane z = 0 before it is mapped to a cell.
    world.z = 0;
    HandleClick(Manager().WorldToGrid(world));
}

void BuildEditController::Open() {
    if (UIRoot) UIRoot->SetActive(true);
    IsActive = true;
    if (TapHandler) {
        // A menu left open would act on a station that is about to move.
        TapHandler->ClearSelectable();
        TapHandler->IsActive = false;
    }
    // Goes through SelectLayer, so every opening starts on rugs with no selection left from the
    // last session.
    SelectRugs();
    SignalRegistry::Get<Signals::HideHud>().Dispatch();
}

void BuildEditController::Close() {
    if (UIRoot) UIRoot->SetActive(false);
    IsActive = false;
    if (TapHandler) TapHandler->IsActive = true;
    ClearSelection();
    ::Architecture::Core::Helper::SaveGame();
    BuildController::OpenDecorationBuildMenu();
    // Sent after the menu is opened. _selectedLayer itself keeps its value until the next Open
    // sets it to Rug.
    SignalRegistry::Get<Signals::SelectEditCategory>().Dispatch(Layer::None);
    SignalRegistry::Get<Signals::ShowHud>().Dispatch();
}

void BuildEditController::SelectLayer(Layer layer) {
    if (StationButton) StationButton->SetInteractable(layer != Layer::Station);
    if (StructureButton) StructureButton->SetInteractable(layer != Layer::Structure);
    if (RugButton) RugButton->SetInteractable(layer != Layer::Rug);
    _selectedLayer = layer;
    // TryMoveSelected and DestroyStructureOnSlot read the layer afresh, so a cell picked under the
    // old layer would be treated as holding an object of the new one.
    ClearSelection();
    SignalRegistry::Get<Signals::SelectEditCategory>().Dispatch(layer);
}

void BuildEditController::ClearSelection() {
    _selectedTile.reset();
    if (VisibleGrid) VisibleGrid->HideGrid();
    if (ButtonUI) ButtonUI->SetActive(false);
    if (SelectionMarker) SelectionMarker->SetActive(false);
}

// Stations pass false for showDestroy, as DestroyStructureOnSlot removes nothing on their layer.
void BuildEditController::Select(const GridCell& cell, bool showDestroy) {
    MarkSelection(cell);
    if (ButtonUI) ButtonUI->SetActive(showDestroy);
}

// Leaves the destroy button and the grid alone, so HandleClick can shift the mark without changing
// either.
void BuildEditController::MarkSelection(const GridCell& cell) {
    _selectedTile = cell;
    _worldPosition = Manager().GridToWorld(cell);
    if (auto* marker = SelectionMarker.Get()) {
        marker->GetTransform().SetPosition(_worldPosition);
        marker->SetActive(true);
    }
}

// Needs a selected cell, since the optional is dereferenced unchecked; HandleClick tests it first.
// Layers other than the three listed move nothing and return false.
bool BuildEditController::TryMoveSelected(const GridCell& to) {
    auto& manager = Manager();
    const GridCell from = *_selectedTile;
    switch (_selectedLayer) {
        case Layer::Station: return manager.TryMoveStation(from, to);
        case Layer::Structure: return manager.TryMoveStructureDecoration(from, to);
        case Layer::Rug: return manager.TryMoveRug(from, to);
        default: return false;
    }
}

void BuildEditController::HandleClick(const GridCell& cell) {
    auto& manager = Manager();
    if (!manager.IsTileValid(cell)) return;
    if (!_selectedTile) {
        ClearSelection();
        if (_selectedLayer == Layer::Station && manager.DoesStructureExistAtPosition(cell)) Select(cell, false);
        if (_selectedLayer == Layer::Structure && manager.DoesDecorationStructureExistAtPosition(cell))
            Select(cell, true);
        if (_selectedLayer == Layer::Rug && manager.DoesRugExistAtPosition(cell)) Select(cell, true);
        // Reached with a selection only if the tapped cell held an object of the current layer; a
        // tap on any other cell leaves the grid hidden.
        if (_selectedTile && VisibleGrid) VisibleGrid->ShowGrid();
        return;
    }
    // Stations and structure decorations do not trade places with each other: such a tap is
    // ignored and the selection stays. Rugs have no such test and go straight to the move.
    if (_selectedLayer == Layer::Station && manager.DoesDecorationStructureExistAtPosition(cell)) return;
    if (_selectedLayer == Layer::Structure && manager.DoesStructureExistAtPosition(cell)) return;
    if (TryMoveSelected(cell)) {
        if (BuildParticles) {
            BuildParticles->GetTransform().SetPosition(manager.GridToWorld(cell));
            BuildParticles->Play();
        }
        Platform::AudioManager::Play("stomp");
        ClearSelection();
        return;
    }
    // After a refused move the tapped cell becomes the selection, with the grid and destroy button
    // as they were.
    MarkSelection(cell);
}

void BuildEditController::DestroyStructureOnSlot() {
    if (!_selectedTile) {
        ::Architecture::Extensions::DebugLog::LogWarning("Cannot destroy unselected object!");
        return;
    }
    if (_selectedLayer == Layer::Structure) Manager().RemoveDecorationOnSlot(*_selectedTile);
    if (_selectedLayer == Layer::Rug) Manager().RemoveRugOnSlot(*_selectedTile);
    ClearSelection();
}

}  // namespace World

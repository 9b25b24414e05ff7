/*
 * Guides the placing of a structure, from the first proposed cell to the build or the cancel.
 * EnterBuildMode sets the definition, the ghost and the target cell; Update passes taps to
 * TapTile, which moves the target; ConfirmBuild builds on it, and both it and CancelBuild end in
 * LeaveBuildMode. The tutorial has its own way in and out, but shares the ghost, the target and
 * LeaveBuildMode.
 */
#include "game/world/build_controller.h"

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/vocabulary/player_port.h"
#include "game/vocabulary/screen_names.h"
#include "game/world/drag_handler.h"
#include "game/world/grid_link.h"
#include "game/world/tap_handler.h"
#include "game/world/world_manager.h"
#include "platform/assets/asset_loader.h"
#include "platform/audio/audio_manager.h"

namespace World {

namespace {

using ::Architecture::Signals::SignalRegistry;
namespace Signals = ::Architecture::Signals;

// Gives null for a null definition as well as for another kind, which lets CancelBuild call it
// without a check of its own.
const Definitions::DecorationDefinition* AsDecoration(const Definitions::StructureDefinition* definition) {
    return dynamic_cast<const Definitions::DecorationDefinition*>(definition);
}

bool IsStation(const Definitions::StructureDefinition* definition) {
    return dynamic_cast<const Definitions::StationDefinition*>(definition) != nullptr;
}

}  // namespace

::Architecture::IArchitecture* BuildController::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

// Looked up on first use and then kept, so the other methods do not depend on Start having run.
WorldManager& BuildController::Manager() {
    if (!_worldManager) _worldManager = GetArchitecture()->GetSystem<WorldManager>();
    return *_worldManager;
}

::Inventory::InventoryManager& BuildController::Wallet() {
    if (!_inventory) _inventory = GetArchitecture()->GetSystem<::Inventory::InventoryManager>();
    return *_inventory;
}

// Decides by occupancy alone. Stations and decorations of the Structure layer block each other,
// while a rug is blocked only by another rug. On a cell that holds just a station, a rug is
// accepted but a second station is refused. Other layers and unknown kinds are never refused here.
bool BuildController::IsRefused(const Definitions::StructureDefinition* definition, bool cellHasStation,
                                bool cellHasStructureDecoration, bool cellHasRug) {
    if (IsStation(definition)) return cellHasStation || cellHasStructureDecoration;
    const auto* decoration = AsDecoration(definition);
    if (!decoration) return false;
    switch (decoration->Layer) {
        case Definitions::DecorationLayer::Structure: return cellHasStructureDecoration || cellHasStation;
        case Definitions::DecorationLayer::Rug: return cellHasRug;
        default: return false;
    }
}

void BuildController::Start() {
    Manager();
    _cam = Platform::Camera::Main();
    if (Root) Root->SetActive(false);
    if (TutorialCanvas) TutorialCanvas->SetActive(false);
}

void BuildController::Update() {
    if (!IsActive) return;
    if (auto tap = _recogniser.Update(MaxTapTime, MaxTapMovement)) TapTile(*tap);
}

// Searches for a free slot of the kind the definition needs. With no free slot, or for a layer
// without a search, it falls back to cell (0, 0, 0), which may be occupied; ConfirmBuild tests the
// cell again.
GridCell BuildController::ProposedCell(const Definitions::StructureDefinition& definition) {
    std::optional<GridCell> found;
    if (IsStation(&definition)) {
        found = Manager().FirstFreeStructureSlot();
    } else if (const auto* decoration = AsDecoration(&definition)) {
        if (decoration->Layer == Definitions::DecorationLayer::Structure)
            found = Manager().FirstFreeStructureDecorationSlot();
        else if (decoration->Layer == Definitions::DecorationLayer::Rug) found = Manager().FirstFreeRugSlot();
    }
    return found.value_or(GridCell{0, 0, 0});
}

// Destroys any earlier ghost first, so entering a build mode twice does not leave two on the grid.
void BuildController::MakeGhost(const std::string& templateKey) {
    if (_ghostPrefab) Platform::Destroy(_ghostPrefab.Get());
    Platform::GameObject* ghost = nullptr;
    auto loaded = Platform::AssetLoader::Current().LoadTemplate(templateKey);
    if (loaded.IsCompleted() && loaded.Result().IsValid()) {
        auto handle = loaded.Result();
        ghost = handle->Instantiate(GhostParent.Get());
        handle.Release();
    }
    // Without its template the build still works; there is just nothing to see.
    if (!ghost) ghost = Platform::GameObject::Create("Ghost", GhostParent.Get());
    _ghostPrefab = ghost;
}

void BuildController::EnterBuildMode(const std::shared_ptr<Definitions::StructureDefinition>& definition,
                                     std::optional<GridCell> cell) {
    if (!definition) return;
    // Cancelling is possible only when no TutorialManager is set.
    if (CancelButton) CancelButton->SetInteractable(!TutorialManager);
    IsActive = true;
    // The world's own tap and drag handling is switched off while this class reads the taps;
    // LeaveBuildMode switches both on again.
    if (TapHandler) TapHandler->IsActive = false;
    if (DragHandler) DragHandler->IsActive = false;
    if (VisibleGrid) VisibleGrid->ShowGrid();
    ::Architecture::PlayerPort::Get().CloseAllScreens();
    SignalRegistry::Get<Signals::HideHud>().Dispatch();
    _definition = definition;
    // A cell passed in wins over the proposal and is not tested here. ProposedCell still runs in
    // that case, because value_or evaluates its argument first.
    const GridCell target = cell.value_or(ProposedCell(*definition));
    MakeGhost(definition->WorldObject);
    if (Root) Root->SetActive(true);
    SelectTargetTile(target);
}

// Moves the ghost through its parent, so the same call works for whichever ghost is current. It
// does not test the cell; TapTile does that before calling it.
void BuildController::SelectTargetTile(const GridCell& cell) {
    _targetTile = cell;
    const Platform::Vector3 position = Manager().GridToWorld(cell);
    if (GhostParent) GhostParent->GetTransform().SetPosition(position);
    if (BuildParticles) {
        BuildParticles->GetTransform().SetPosition(position);
        BuildParticles->Play();
    }
    Platform::AudioManager::Play("click");
}

void BuildController::TapTile(Platform::Vector2 screenPosition) {
    if (!_cam || !_definition) return;
    Platform::Vector3 world = _cam->ScreenToWorldPoint(screenPosition);
    // Puts the point on the z = 0 plane, as the converted point may carry a depth from the camera.
    world.z = 0;
    auto& manager = Manager();
    const GridCell cell = manager.WorldToGrid(world);
    // A tap outside the valid tiles, or on a refused cell, leaves the earlier target in place.
    if (!manager.IsTileValid(cell)) return;
    if (IsRefused(_definition.get(), manager.DoesStructureExistAtPosition(cell),
                  manager.DoesDecorationStructureExistAtPosition(cell), manager.DoesRugExistAtPosition(cell)))
        return;
    SelectTargetTile(cell);
}

void BuildController::ConfirmBuild() {
    // The definition is kept after build mode ends, so IsActive is what stops a second confirm
    // from building again.
    if (!_definition || !IsActive) return;
    // The cell and the price are checked again now; nothing is taken unless the object was placed.
    // The player is told why, and stays in build mode to pick another cell or cancel.
    const bool cellFree = Manager().CanBuildAt(_targetTile, _definition.get());
    // cellFree was taken before the attempt and picks the message: if the cell was free, the
    // failure is put down to the price, otherwise to the cell.
    if (!Manager().TryBuild(_targetTile, _definition, Wallet())) {
        ::Architecture::Extensions::DebugLog::LogWarning<BuildController>("Cannot build " + _definition->DisplayName +
                                                                          " on " + _targetTile.ToString());
        ::Architecture::PlayerPort::Get().Tell(cellFree ? CANNOT_AFFORD : CELL_TAKEN);
        return;
    }
    Platform::AudioManager::Play("stomp");
    SignalRegistry::Get<Signals::ShowHud>().Dispatch();
    // Decorations return the player to their menu; stations do not.
    if (AsDecoration(_definition.get())) OpenDecorationBuildMenu();
    if (BuildParticles) BuildParticles->Play();
    LeaveBuildMode();
}

void BuildController::CancelBuild() {
    // A ghost alone is enough to go on, since tutorial mode shows one while IsActive is false.
    if (!IsActive && !_ghostPrefab) return;
    if (Root) Root->SetActive(false);
    if (AsDecoration(_definition.get())) OpenDecorationBuildMenu();
    LeaveBuildMode();
    ::Architecture::Core::Helper::SaveGame();
    SignalRegistry::Get<Signals::ShowHud>().Dispatch();
}

// Common end of confirm, cancel and tutorial. The HUD is left to the callers, because
// EnterTutorialBuildMode does not hide it and so has nothing to bring back.
void BuildController::LeaveBuildMode() {
    if (Root) Root->SetActive(false);
    if (_ghostPrefab) Platform::Destroy(_ghostPrefab.Get());
    _ghostPrefab = nullptr;
    IsActive = false;
    if (VisibleGrid) VisibleGrid->HideGrid();
    if (DragHandler) DragHandler->IsActive = true;
    if (TapHandler) TapHandler->IsActive = true;
}

void BuildController::EnterTutorialBuildMode() {
    if (CancelButton) CancelButton->SetInteractable(false);
    // With this off, Update ignores taps and ConfirmBuild returns at once, so the target stays on
    // TUTORIAL_CELL.
    IsActive = false;
    if (TapHandler) TapHandler->IsActive = false;
    if (DragHandler) DragHandler->IsActive = false;
    auto station =
        ::Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            TUTORIAL_STATION);
    _definition = station;
    MakeGhost(station ? station->WorldObject : std::string());
    SelectTargetTile(TUTORIAL_CELL);
    if (TutorialCanvas) TutorialCanvas->SetActive(true);
}

void BuildController::ExitTutorialBuildMode() {
    auto station =
        ::Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
            TUTORIAL_STATION);
    // BuildStation is called directly instead of TryBuild, so the price is deducted here, and only
    // after the station was placed. If the station is not found or not placed, nothing is charged,
    // but the mode still ends.
    if (station && Manager().BuildStation(_targetTile, station)) {
        Platform::AudioManager::Play("stomp");
        Wallet().DeductResource(::Inventory::ResourceType::Currency, station->GoldUnlockCost,
                                ::Inventory::SpendLocation::BUILD_STRUCTURE);
    }
    if (TutorialCanvas) TutorialCanvas->SetActive(false);
    LeaveBuildMode();
}

void BuildController::OpenDecorationBuildMenu() {
    ::Architecture::PlayerPort::Get().OpenScreen(ScreenManager::ScreenNames::DECORATION_BUILD,
                                                 ScreenManager::ViewData());
}

}  // namespace World

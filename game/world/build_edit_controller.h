#pragma once

#include <optional>

#include "game/architecture/i_system.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/grid_cell.h"
#include "game/world/tap_recogniser.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/world/camera.h"
#include "platform/world/particle_system.h"

namespace World {

// Forward declarations are enough, as this header names these types only in references and
// pointers.
class DragHandler;
class GridLink;
class TapHandler;
class WorldManager;

// Edit mode: choose a layer, tap one of its objects, tap another cell to move it there (swapping
// with what stood there); rugs and structure decorations can also be destroyed. Saves on close.
class BuildEditController : public Platform::Component, public ::Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "World.BuildEditController";

    Platform::Ref<Platform::GameObject> UIRoot;
    // The destroy control, shown while a rug or structure decoration is selected; it stands
    // clear of the floor, so a tap on the selection always reaches the cell.
    Platform::Ref<Platform::GameObject> ButtonUI;
    // Marks the selected cell on the floor.
    Platform::Ref<Platform::GameObject> SelectionMarker;
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it inside the class.
    Platform::Ref<World::DragHandler> DragHandler;
    Platform::Ref<Platform::Button> StationButton;
    Platform::Ref<Platform::Button> StructureButton;
    Platform::Ref<Platform::Button> RugButton;
    Platform::Ref<GridLink> VisibleGrid;
    Platform::Ref<World::TapHandler> TapHandler;
    Platform::Ref<Platform::ParticleSystem> BuildParticles;
    // Gates the polling in Update only; HandleClick does not test it, so a direct call acts even
    // when the mode is closed.
    bool IsActive = false;
    // Both tap limits are passed to the recogniser on each poll, so a changed value takes effect
    // at once.
    float MaxTapTime = 0.2f;
    float MaxTapMovement = 50;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    void Open();
    void Close();
    void SelectRugs() { SelectLayer(Definitions::DecorationLayer::Rug); }
    void SelectStructures() { SelectLayer(Definitions::DecorationLayer::Structure); }
    void SelectStations() { SelectLayer(Definitions::DecorationLayer::Station); }
    void DestroyStructureOnSlot();
    void HandleClick(const GridCell& cell);

    std::optional<GridCell> SelectedTile() const { return _selectedTile; }
    Definitions::DecorationLayer SelectedLayer() const { return _selectedLayer; }

    std::string TypeName() const override { return "BuildEditController"; }

protected:
    void Start() override;
    void Update() override;

private:
    WorldManager& Manager();
    void SelectLayer(Definitions::DecorationLayer layer);
    void Select(const GridCell& cell, bool showDestroy);
    void ClearSelection();
    void MarkSelection(const GridCell& cell);
    bool TryMoveSelected(const GridCell& to);

    TapRecogniser _recogniser;
    // Empty means nothing is selected; the next tap then selects instead of moving.
    std::optional<GridCell> _selectedTile;
    // Meaningful only while _selectedTile is set.
    Platform::Vector3 _worldPosition;
    // Not owned; filled by the first call of Manager.
    WorldManager* _worldManager = nullptr;
    Platform::Ref<Platform::Camera> _cam;
    Definitions::DecorationLayer _selectedLayer = Definitions::DecorationLayer::Rug;
};

}  // namespace World

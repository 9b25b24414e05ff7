#pragma once

#include <memory>
#include <optional>

#include "game/architecture/i_system.h"
#include "game/definitions/structure_definition.h"
#include "game/vocabulary/grid_cell.h"
#include "game/world/tap_recogniser.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/world/camera.h"
#include "platform/world/particle_system.h"

namespace Inventory {
class InventoryManager;
}

namespace World {

class DragHandler;
class GridLink;
class TapHandler;
class WorldManager;

// Build mode: a ghost of the object to build on a proposed cell, moved by taps on free cells,
// built and paid for on confirmation. A fixed form places the tutorial's first station.
class BuildController : public Platform::Component, public ::Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "World.BuildController";
    static constexpr const char* TUTORIAL_STATION = "EtherProductionStation";
    static constexpr GridCell TUTORIAL_CELL{0, -1, 0};
    static constexpr const char* CELL_TAKEN = "Something already stands there. Pick another spot.";
    static constexpr const char* CANNOT_AFFORD = "Cannot Afford!";

    float MaxTapTime = 0.3f;
    float MaxTapMovement = 50;
    // The confirm and cancel controls; they stand clear of the floor, never over the ghost.
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::GameObject> TutorialCanvas;
    Platform::Ref<Platform::GameObject> GhostParent;
    Platform::Ref<GridLink> VisibleGrid;
    Platform::Ref<Platform::Button> CancelButton;
    // The scene's tutorial object; gone once the tutorial is complete.
    Platform::Ref<Platform::GameObject> TutorialManager;
    Platform::Ref<Platform::ParticleSystem> BuildParticles;
    Platform::Ref<World::DragHandler> DragHandler;
    Platform::Ref<World::TapHandler> TapHandler;
    bool IsActive = false;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    void EnterBuildMode(const std::shared_ptr<Definitions::StructureDefinition>& definition,
                        std::optional<GridCell> cell = std::nullopt);
    void ConfirmBuild();
    void CancelBuild();
    void EnterTutorialBuildMode();
    void ExitTutorialBuildMode();
    void TapTile(Platform::Vector2 screenPosition);
    void SelectTargetTile(const GridCell& cell);

    // The decoration build menu, found by its type name in whatever namespace the screens use.
    static void OpenDecorationBuildMenu();

    // Whether a tap that would move the ghost of this object onto a cell with these contents is refused.
    static bool IsRefused(const Definitions::StructureDefinition* definition, bool cellHasStation,
                          bool cellHasStructureDecoration, bool cellHasRug);

    bool IsPlacing() const { return static_cast<bool>(_ghostPrefab); }
    GridCell TargetTile() const { return _targetTile; }
    Platform::GameObject* Ghost() const { return _ghostPrefab.Get(); }
    const std::shared_ptr<Definitions::StructureDefinition>& Definition() const { return _definition; }

    std::string TypeName() const override { return "BuildController"; }

protected:
    void Start() override;
    void Update() override;

private:
    WorldManager& Manager();
    ::Inventory::InventoryManager& Wallet();
    GridCell ProposedCell(const Definitions::StructureDefinition& definition);
    void MakeGhost(const std::string& templateKey);
    void LeaveBuildMode();

    TapRecogniser _recogniser;
    Platform::Ref<Platform::GameObject> _ghostPrefab;
    WorldManager* _worldManager = nullptr;
    GridCell _targetTile;
    std::shared_ptr<Definitions::StructureDefinition> _definition;
    Platform::Ref<Platform::Camera> _cam;
    ::Inventory::InventoryManager* _inventory = nullptr;
};

}  // namespace World

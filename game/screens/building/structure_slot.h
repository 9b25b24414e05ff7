/*
 * Declares the build menu slot as a component that can also request a creature, answer a
 * confirmation popup and reach the game's systems. The public references are widgets of the slot,
 * each tested for null before use. Definition and _targetStation together hold the slot's form: a
 * definition alone means the price view, and both mean the station view. Set one of the two forms
 * before using the other methods, which do little or nothing without a definition.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/architecture/i_system.h"
#include "game/definitions/station_definition.h"
#include "game/screens/stations/level_up_flash.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/i_can_request_creature.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_event.h"

namespace World {
// Forward declarations are enough here, as the header uses these types only through pointers and
// shared_ptr.
class Station;
class Workshop;
class WorldManager;
}  // namespace World
namespace Inventory {
class InventoryManager;
class RecipeManager;
}  // namespace Inventory

namespace UI {

// Starts build mode for a station definition; the scene binds it to its build-mode controller.
using EnterBuildMode = std::function<void(const std::shared_ptr<Definitions::StructureDefinition>&)>;

// One station of the build menu: its price and build button until it is built, then its level,
// output, service bonus, upgrade and creature slot.
class StructureSlot : public Platform::Component,
                      public ICanRequestCreature,
                      public IRequireConfirmation,
                      public Architecture::ICanGetSystem {
public:
    static constexpr const char* REQUIRED_LEVEL_TEXT = "Required Level : {0}";
    static constexpr const char* LEVEL_TEXT = "Level : {0}";
    static constexpr const char* XP_RATE_TEXT = "{0} /min";
    // Only {0} is a fmt placeholder. The square brackets pass through unchanged, so a rate of
    // "2.5" gives "<sprite index=[0]> 2.5 /min".
    static constexpr const char* GOLD_RATE_TEXT = "<sprite index=[0]> {0} /min";
    static constexpr const char* SERVICE_TEXT = "+{0}% {1}";
    static constexpr const char* XP_SPRITE = "Currency_XP";
    static constexpr const char* WARNING_HEADER = "Warning!";
    static constexpr const char* UNASSIGN_MESSAGE = "Do you wish to unassign this character?";
    // The placeholder takes the name of the station's category, not the name of the station.
    static constexpr const char* UNASSIGN_RECIPE_MESSAGE =
        "Unassigning this character will cancel active {0} recipe.\nAre you sure?";
    static constexpr const char* NOT_FOUND_ERROR = "Failed trying to find owned structure that matches definition";

    Platform::Ref<Platform::Label> NameLabel;
    Platform::Ref<Platform::Image> DisplayImage;
    Platform::Ref<Platform::Button> CharacterSlotButton;
    Platform::Ref<Platform::Image> CharacterSlotSprite;
    Platform::Ref<Platform::Button> DeselectButton;
    // Counterpart of BottomDefinition: each of the two setup methods shows one pane and hides the
    // other.
    Platform::Ref<Platform::GameObject> BottomStructure;
    Platform::Ref<Platform::Button> UpgradeButton;
    Platform::Ref<Platform::Label> LevelLabel;
    Platform::Ref<Platform::Label> AssignLabel;
    Platform::Ref<Platform::GameObject> BottomDefinition;
    Platform::Ref<Platform::Button> BuildButton;
    Platform::Ref<Platform::Label> SpecialStatInformation;
    Platform::Ref<Platform::Label> RequiredLevelLabel;
    Platform::Ref<Platform::Label> ProducePerSecond;
    Platform::Ref<Platform::Image> ItemCreationImage;
    Platform::Ref<ResourceCostDisplayLabel> UpgradeCostDisplayLabel;
    Platform::Ref<ResourceCostDisplayLabel> BuildCostDisplayLabel;
    Platform::Ref<Screens::LevelUpFlash> LevelUp;
    // Raised after a paid upgrade and its redraw, just before the level-up flash. A refused
    // upgrade does not raise it.
    Platform::UIEvent<> OnUpgraded;
    // Key for the lookup of the built station and source of price, texts and limits. Both setup
    // methods replace it.
    std::shared_ptr<Definitions::StationDefinition> Definition;

    Architecture::IArchitecture* GetArchitecture() const override;
    void OnCreatureFetched(const std::shared_ptr<Creatures::Creature>& creature) override;
    void OnConfirmation() override;
    // Empty because opening the popup changes nothing, so there is nothing to undo on "No".
    void OnCancellation() override {}

    // The controller is kept for later presses of the build button. It may be empty; a valid press
    // then just logs a warning.
    void SetFromDefinition(const std::shared_ptr<Definitions::StationDefinition>& definition,
                           EnterBuildMode buildController);
    void SetFromStructure(const std::shared_ptr<World::Station>& station);
    void SetCreatureUI(const std::shared_ptr<Creatures::Creature>& creature);
    void Refresh();
    // Bound to the creature slot, the unassign button and the upgrade button.
    void SelectCharacter();
    void RequestRemoveCreature();
    void DeAssignCharacter();
    void Upgrade();
    void ShowLevelupSprites();

    // Null while the slot shows a definition that is not built.
    const std::shared_ptr<World::Station>& TargetStation() const { return _targetStation; }

    std::string TypeName() const override { return "UI.StructureSlot"; }

private:
    World::WorldManager* Worlds();
    Inventory::InventoryManager* Inventory();
    World::Workshop* Workshops();
    Inventory::RecipeManager* Recipes();
    std::shared_ptr<World::Station> FindBuiltStation();
    // The quiet form suits checks and redraws; FindBuiltStation logs a miss and suits actions on a
    // station that should exist.
    std::shared_ptr<World::Station> FindBuiltStationQuietly();
    bool CanBuildNow();
    bool CanUpgradeNow();
    bool HasActiveRecipe();
    void RedrawBuildPrice();
    void Build();

    // Shared with the world, so the station object stays alive while the slot shows it, even if
    // the world has let go of it. CanUpgradeNow therefore compares it with the world's own answer.
    std::shared_ptr<World::Station> _targetStation;
    EnterBuildMode _buildController;
    // These four pointers are caches and stay null until their getters have run, so read them
    // through the getters.
    World::WorldManager* _worldManager = nullptr;
    Inventory::InventoryManager* _inventory = nullptr;
    World::Workshop* _workshop = nullptr;
    Inventory::RecipeManager* _recipeManager = nullptr;
    // Handle of the current build listener, kept so that the next setup can remove it before
    // adding another.
    int _buildListener = 0;
};

}  // namespace UI

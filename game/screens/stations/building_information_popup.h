/*
 * Declares a popup that draws a station and takes part in two question-and-answer exchanges, one
 * for picking a creature and one for confirming its removal. The answers arrive through the
 * interfaces it implements, after the asking method has returned, so the station they concern is
 * held as a member. Widget references are tested at each use while drawing, so a layout may leave
 * out a label or picture.
 */
#pragma once

#include <memory>
#include <string>

#include "game/architecture/i_system.h"
#include "game/screen_manager/popup.h"
#include "game/screens/stations/level_up_flash.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/i_can_request_creature.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Inventory {
class InventoryManager;
}
namespace World {
class Station;
class WorldManager;
}  // namespace World

namespace UI {

// One built station in detail: what it makes now and at the next level, the upgrade and the
// creature working there.
class BuildingInformationPopup : public ScreenManager::Popup,
                                 public Architecture::ICanGetSystem,
                                 public ICanRequestCreature,
                                 public IRequireConfirmation {
public:
    IDLE_TYPE_NAME("UI.BuildingInformationPopup")

    static constexpr const char* RATE_TEXT = "{0}/min";
    // The placeholder takes the station's present level, and the one below takes that level plus
    // one.
    static constexpr const char* CURRENT_LEVEL_TEXT = "Current Level: {0}";
    static constexpr const char* NEXT_LEVEL_TEXT = "Next Level: {0}";
    static constexpr const char* WARNING_HEADER = "Warning!";
    static constexpr const char* UNASSIGN_MESSAGE = "Do you wish to unassign this character?";
    // The placeholder takes the name of the station's category. This text is used only while a
    // recipe of that category is active.
    static constexpr const char* UNASSIGN_RECIPE_MESSAGE =
        "Unassigning this character will cancel active {0} recipe.\nAre you sure?";
    static constexpr const char* NOT_FOUND_ERROR = "Failed trying to find owned structure that matches definition";

    Platform::Ref<Platform::Label> DisplayNameLabel;
    // Shows the same text as CurrentProductionRate; both are set from one string in SetUI.
    Platform::Ref<Platform::Label> ProductionRateLabel;
    Platform::Ref<Platform::Button> CharacterSlotButton;
    Platform::Ref<Platform::Image> CharacterSlotSprite;
    // The hint of an empty slot, hidden under a portrait.
    Platform::Ref<Platform::Label> AssignLabel;
    // Active only while a creature is in the slot.
    Platform::Ref<Platform::Button> DeselectButton;
    Platform::Ref<Platform::Image> ProductionItemSprite;
    Platform::Ref<Platform::Label> CurrentLevelLabel;
    Platform::Ref<Platform::Label> CurrentProductionRate;
    Platform::Ref<ResourceCostDisplayLabel> CurrentSellPriceLabel;
    Platform::Ref<Platform::Label> NextLevelLabel;
    Platform::Ref<Platform::Label> NextLevelProductionRate;
    Platform::Ref<ResourceCostDisplayLabel> NextSellPriceLabel;
    Platform::Ref<Platform::Button> UpgradeButton;
    Platform::Ref<ResourceCostDisplayLabel> UpgradeCostLabel;
    Platform::Ref<Screens::LevelUpFlash> LevelUp;

    void Open(const ScreenManager::ViewData& data) override;
    Architecture::IArchitecture* GetArchitecture() const override;
    void OnCreatureFetched(const std::shared_ptr<Creatures::Creature>& creature) override;
    void OnConfirmation() override;
    // Declining needs no undoing, since asking has changed nothing on the station.
    void OnCancellation() override {}

    // Draws the given station but does not store it. The upgrade button's state comes from
    // _currentStation, so pass that same station.
    void SetUI(const std::shared_ptr<World::Station>& station);
    void SetCreatureUI(const std::shared_ptr<Creatures::Creature>& creature);
    // Bound to the creature slot, the unassign button and the upgrade button.
    void SelectCharacter();
    void RequestRemoveCreature();
    void Upgrade();
    void DeAssignCharacter();
    void ShowLevelupSprites();

    // Null until Open has been given a world station that has one.
    const std::shared_ptr<World::Station>& CurrentStation() const { return _currentStation; }

private:
    Inventory::InventoryManager* Inventory();
    World::WorldManager* Worlds();
    // The station of the shown one's definition that stands in the world now; none logs.
    std::shared_ptr<World::Station> FindOwnedStation();
    bool CanUpgradeNow();
    bool HasActiveRecipe();

    // Shared ownership keeps the station alive here even after the world has let it go, so Upgrade
    // and FindOwnedStation ask the world again before changing anything.
    std::shared_ptr<World::Station> _currentStation;
    // Found on first use and not owned, like the world manager below.
    Inventory::InventoryManager* _inventory = nullptr;
    World::WorldManager* _worldManager = nullptr;
};

}  // namespace UI

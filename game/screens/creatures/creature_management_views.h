/*
 * Declares the screen that shows creatures by race and handles the answer to its own destroy
 * question. The public filter methods each pair a tab button with a race and hand both to the
 * private FilterList. The current selection and the creature awaiting an answer are held
 * separately, since one may change while the other waits.
 */
#pragma once

#include <memory>

#include "game/architecture/i_system.h"
#include "game/creatures/creature.h"
#include "game/screen_manager/screen_view.h"
#include "game/ui/generic_display_list_ui.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace Creatures {
class CreatureManager;
}
namespace Inventory {
class InventoryManager;
}

namespace UI {

class CreatureEquipmentPartPanel;
class CreatureStatisticsPartPanel;

// The player's creatures by race: the selected one on the preview stage, renamed, levelled,
// dressed or released for seeds.
class CreatureManagementViews : public ScreenManager::ScreenView,
                                public Architecture::ICanGetSystem,
                                public IRequireConfirmation {
public:
    IDLE_TYPE_NAME("UI.CreatureManagementViews")

    Platform::Ref<Platform::GameObject> UIRoot;
    // Shown in place of UIRoot when the list has no rows.
    Platform::Ref<Platform::Label> NoCreaturesLabel;
    Platform::Ref<Platform::InputField> NameInputField;
    Platform::Ref<Platform::Button> DestroyButton;
    Platform::Ref<Platform::Label> DestroyCostLabel;
    // FilterList compares the addresses of these members to find the active tab, so a new tab must
    // be added to its loop as well.
    Platform::Ref<Platform::Button> PlantTabButton, VegetableTabButton, GhostTabButton, FungiTabButton, UniqueTabButton;
    // Plain game objects, because they are shown and hidden, whereas the tabs are enabled and
    // disabled.
    Platform::Ref<Platform::GameObject> StatisticsButton, EquipmentButton;
    Platform::Ref<CreatureEquipmentPartPanel> EquipmentPartPanel;
    Platform::Ref<CreatureStatisticsPartPanel> StatisticsPartPanel;
    Platform::Ref<GenericDisplayListUI> CharacterListUI;

    Architecture::IArchitecture* GetArchitecture() const override;
    Inventory::InventoryManager* InventoryManager();
    Creatures::CreatureManager* CreatureManager();

    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;
    // Null, or a creature without a definition, falls back to the plants list.
    void OpenToSpecificCreature(const std::shared_ptr<Creatures::Creature>& creature);
    void FilterListPlants() { FilterList(PlantTabButton, Definitions::CreatureRace::Plants); }
    void FilterListVegetables() { FilterList(VegetableTabButton, Definitions::CreatureRace::Vegetables); }
    void FilterListGhosts() { FilterList(GhostTabButton, Definitions::CreatureRace::Ghosts); }
    void FilterListFungi() { FilterList(FungiTabButton, Definitions::CreatureRace::Fungi); }
    void FilterListUnique() { FilterList(UniqueTabButton, Definitions::CreatureRace::Unique); }
    void GetValidCreatures(Definitions::CreatureRace race);
    void SetCreatureUI(const std::shared_ptr<Creatures::Creature>& creature);
    // Redraws from the current selection and the list's row count, so both must be up to date
    // before the call.
    void SetUI();
    void OpenEquipmentPanel();
    void OpenStatisticsPanel();
    void OnNameChanged(const std::string& text);
    void DestroyCreature();
    void OnConfirmation() override;
    // Forgets the creature, so a later confirmation finds nothing to destroy.
    void OnCancellation() override { _releaseAsked.reset(); }

    // Null until a creature is selected and again after the selected one is destroyed. The
    // reference follows the field, so copy the pointer to hold on to one creature.
    const std::shared_ptr<Creatures::Creature>& SelectedCreature() const { return _currentSelectedCreature; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FilterList(const Platform::Ref<Platform::Button>& tab, Definitions::CreatureRace race);
    void FilterListOf(Definitions::CreatureRace race);

    // Shared ownership keeps the shown creature valid even if the roster drops it.
    std::shared_ptr<Creatures::Creature> _currentSelectedCreature;
    // The creature the release question was asked about.
    std::shared_ptr<Creatures::Creature> _releaseAsked;
    // Non-owning caches filled by the getters of the same name; read them through those getters,
    // as they stay null until first use.
    Inventory::InventoryManager* _inventoryManager = nullptr;
    Creatures::CreatureManager* _creatureManager = nullptr;
    // Id of the submit listener, or -1 while none is registered.
    int _nameSubmitListener = -1;
};

}  // namespace UI

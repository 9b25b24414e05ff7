/*
 * Runs the screen where the player browses creatures one race at a time, renames them and destroys
 * them for a reward. Choosing a race goes through FilterList, which rebuilds the list widget
 * before SetUI reads its row count. Picking a row goes through SetCreatureUI, which stores the
 * selection and then passes it to the name field, the two part panels and the preview stage.
 * Destroying takes two steps: DestroyCreature remembers the creature and asks, and OnConfirmation
 * checks again before it acts.
 */
#include "game/screens/creatures/creature_management_views.h"

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/common/helper.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/player_name.h"
#include "game/creatures/puppet_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/creature_equipment_part_panel.h"
#include "game/screens/creatures/creature_statistics_part_panel.h"
#include "game/ui/confirmation_popup.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/vocabulary/tracked_game_stat.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "platform/runtime/game_object.h"

namespace UI {

using Definitions::CreatureRace;

Architecture::IArchitecture* CreatureManagementViews::GetArchitecture() const {
    return Architecture::Engine::Interface();
}

Inventory::InventoryManager* CreatureManagementViews::InventoryManager() {
    // Looked up on first use and then kept; while the lookup yields null, the next call tries
    // again.
    if (!_inventoryManager) _inventoryManager = GetArchitecture()->GetSystem<Inventory::InventoryManager>();
    return _inventoryManager;
}

Creatures::CreatureManager* CreatureManagementViews::CreatureManager() {
    if (!_creatureManager) _creatureManager = GetArchitecture()->GetSystem<Creatures::CreatureManager>();
    return _creatureManager;
}

void CreatureManagementViews::OnEnable() {
    if (auto* field = NameInputField.Get()) {
        // The listener holds a Ref instead of a bare this, so a submit that arrives after the view
        // is gone finds null and does nothing.
        Platform::Ref<CreatureManagementViews> self(this);
        _nameSubmitListener = field->onSubmit.AddListener([self](const std::string& text) {
            if (auto* view = self.Get()) view->OnNameChanged(text);
        });
    }
}

void CreatureManagementViews::OnDisable() {
    // An id of -1 means nothing was registered. Resetting it afterwards keeps a second disable
    // from removing the same id twice.
    if (auto* field = NameInputField.Get(); field && _nameSubmitListener >= 0)
        field->onSubmit.RemoveListener(_nameSubmitListener);
    _nameSubmitListener = -1;
}

void CreatureManagementViews::Open(const ScreenManager::ViewData& data) {
    ScreenView::Open(ScreenManager::ViewData());
    // The first creature in the data decides what is shown; without one the screen starts on the
    // plants.
    if (auto creature = data.FirstShared<Creatures::Creature>()) OpenToSpecificCreature(creature);
    else FilterListPlants();
}

void CreatureManagementViews::Close() {
    ScreenView::Close();
    // Saves on leaving, so renames and other changes made on this screen are stored together, not
    // one by one.
    Architecture::Core::Helper::SaveGame();
}

void CreatureManagementViews::FilterListOf(CreatureRace race) {
    switch (race) {
        case CreatureRace::Plants: FilterListPlants(); break;
        case CreatureRace::Vegetables: FilterListVegetables(); break;
        case CreatureRace::Ghosts: FilterListGhosts(); break;
        case CreatureRace::Fungi: FilterListFungi(); break;
        case CreatureRace::Unique: FilterListUnique(); break;
    }
}

void CreatureManagementViews::OpenToSpecificCreature(const std::shared_ptr<Creatures::Creature>& creature) {
    if (!creature || !creature->Definition) {
        FilterListPlants();
        return;
    }
    // The race's list has to be built first, because the row to select and centre exists only in
    // that list. The explicit SetCreatureUI then shows the creature even when there is no list
    // widget.
    FilterListOf(creature->Definition->Race);
    if (auto* list = CharacterListUI.Get()) list->SelectAndCenterObject(creature.get());
    SetCreatureUI(creature);
}

void CreatureManagementViews::FilterList(const Platform::Ref<Platform::Button>& tab, CreatureRace race) {
    for (const auto* button :
         {&PlantTabButton, &VegetableTabButton, &GhostTabButton, &FungiTabButton, &UniqueTabButton})
        if (auto* b = button->Get()) b->SetInteractable(button != &tab);
    GetValidCreatures(race);
    SetUI();
}

void CreatureManagementViews::GetValidCreatures(CreatureRace race) {
    std::vector<std::shared_ptr<Creatures::Creature>> list;
    // Creatures without a definition have no race and are left out. Without a roster the list
    // stays empty but still goes to the widget.
    if (auto* roster = CreatureManager())
        for (const auto& creature : roster->AllCreatures())
            if (creature && creature->Definition && creature->Definition->Race == race) list.push_back(creature);
    auto* widget = CharacterListUI.Get();
    if (!widget) return;
    Platform::Ref<CreatureManagementViews> self(this);
    widget->SetList<Creatures::Creature>(list, true, [self](const std::shared_ptr<Creatures::Creature>& creature) {
        if (auto* view = self.Get()) view->SetCreatureUI(creature);
    });
}

void CreatureManagementViews::SetCreatureUI(const std::shared_ptr<Creatures::Creature>& creature) {
    // Stored before SetUI, which takes the creature to show from this field and not from a
    // parameter. Each new selection also goes back to the statistics panel.
    _currentSelectedCreature = creature;
    SetUI();
    OpenStatisticsPanel();
}

void CreatureManagementViews::SetUI() {
    auto* widget = CharacterListUI.Get();
    // A missing list widget counts as an empty list: the label shows, the main area hides and the
    // creature's fields are left untouched.
    const bool listsNobody = !widget || widget->PrefabListCount() == 0;
    if (auto* label = NoCreaturesLabel.Get()) label->GetGameObject()->SetActive(listsNobody);
    if (auto* root = UIRoot.Get()) root->SetActive(!listsNobody);
    if (listsNobody || !_currentSelectedCreature) return;
    const auto& creature = _currentSelectedCreature;
    // Uses the non-notifying setter, since this is the screen filling in the field and not the
    // player typing.
    if (auto* field = NameInputField.Get()) field->SetTextWithoutNotify(creature->Name());
    if (auto* button = DestroyButton.Get()) {
        auto* world = GetArchitecture()->GetSystem<World::WorldManager>();
        // A creature may go only while creatures outnumber structures. With 3 structures and 4
        // creatures the button is enabled; with 3 and 3 it is not. OnConfirmation applies the same
        // rule again.
        button->SetInteractable(world && CreatureManager() &&
                                world->StructureCount() < CreatureManager()->TotalCreatureCount());
    }
    if (auto* label = DestroyCostLabel.Get())
        label->SetText(fmt::format("<sprite index=[1]> {0}", creature->DestroyCost()));
    if (auto* panel = StatisticsPartPanel.Get()) panel->SetFromCreature(creature);
    if (auto* panel = EquipmentPartPanel.Get()) panel->SetCreature(creature);
    if (auto* stage = GetArchitecture()->GetMono<Creatures::PuppetManager>()) stage->RequestCharacter(creature, true);
}

void CreatureManagementViews::OpenStatisticsPanel() {
    if (auto* panel = StatisticsPartPanel.Get()) panel->GetGameObject()->SetActive(true);
    if (auto* panel = EquipmentPartPanel.Get()) panel->GetGameObject()->SetActive(false);
    // The button of the open panel is hidden and the other one shown, so just the switch to the
    // other panel is on offer.
    if (auto* button = StatisticsButton.Get()) button->SetActive(false);
    if (auto* button = EquipmentButton.Get()) button->SetActive(true);
}

void CreatureManagementViews::OpenEquipmentPanel() {
    if (auto* panel = StatisticsPartPanel.Get()) panel->GetGameObject()->SetActive(false);
    if (auto* panel = EquipmentPartPanel.Get()) {
        // The eyes filter is applied while the panel is still hidden, so it appears with that
        // filter already chosen.
        panel->FilterEyes();
        panel->GetGameObject()->SetActive(true);
    }
    if (auto* button = StatisticsButton.Get()) button->SetActive(true);
    if (auto* button = EquipmentButton.Get()) button->SetActive(false);
}

void CreatureManagementViews::OnNameChanged(const std::string& text) {
    if (!_currentSelectedCreature) return;
    // The cleaned text is what gets stored, and the field is then rewritten from Name(), so the
    // player sees the resulting name and not the raw input.
    _currentSelectedCreature->CustomName = Creatures::PlayerName::Clean(text);
    if (auto* field = NameInputField.Get()) field->SetTextWithoutNotify(_currentSelectedCreature->Name());
    // The creature's row shows the new name too.
    if (auto* widget = CharacterListUI.Get())
        for (auto* row : widget->Tracked())
            if (row->MatchTargetOf<Creatures::Creature>(_currentSelectedCreature.get())) {
                // Read before the row is redrawn and restored afterwards, so that a rename does
                // not cost the row its selection.
                const bool selected = row->IsSelected();
                row->SetUI(row->Target);
                if (selected) row->Select();
            }
}

void CreatureManagementViews::DestroyCreature() {
    if (!_currentSelectedCreature) return;
    // Held apart from the current selection: if the player selects another creature before
    // answering, the answer still applies to the one named in the question.
    _releaseAsked = _currentSelectedCreature;
    ConfirmationPopup::AskYesNo(
        "Warning!",
        fmt::format("Do you wish to destroy this creature? \nYou will receive <sprite index=[1]> {0}?",
                    _releaseAsked->DestroyCost()),
        ConfirmationNotifier(this));
}

void CreatureManagementViews::OnConfirmation() {
    // Emptying the field at once makes a confirmation count a single time; a second one finds null
    // and returns below. The local pointer also keeps the creature alive after the roster drops
    // it, as its definition is still read further down.
    auto creature = std::exchange(_releaseAsked, nullptr);
    auto* roster = CreatureManager();
    auto* wallet = InventoryManager();
    auto* world = GetArchitecture()->GetSystem<World::WorldManager>();
    // The answer re-checks what the question relied on: still owned, and more creatures than stations.
    if (!creature || !roster || !wallet || !world || !roster->GetCreatureFromGuid(creature->Guid)) return;
    if (world->StructureCount() >= roster->TotalCreatureCount()) return;
    wallet->AddResource(Inventory::ResourceType::UnlockCurrency, creature->DestroyCost(), "DESTROY_CREATURE");
    // The station is vacated before the creature leaves the roster, so it does not go on holding a
    // creature the player no longer has.
    if (auto station = creature->GetCurrentStation()) station->RemoveCreature();
    roster->RemoveCreature(creature);
    // Cleared before the list is rebuilt, because FilterListOf ends in SetUI, which would
    // otherwise show the destroyed creature again.
    if (_currentSelectedCreature == creature) _currentSelectedCreature.reset();
    if (creature->Definition) FilterListOf(creature->Definition->Race);
    Architecture::Core::Helper::SendChallengeStat(World::TrackedGameStat::CreatureDestroyed);
}

}  // namespace UI

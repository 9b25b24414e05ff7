/*
 * Lists the species of one race at a time and shows the selected one, keeping its name,
 * description and colours hidden while the player owns none. Open reloads all species, and
 * FilterList narrows them by race and then draws the details. The list's callback stores the
 * selection in _currentDefinition, which SetUI and the creature popup both read.
 */
#include "game/screens/creatures/bestiary_view.h"

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/puppet_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/creature_select_popup.h"
#include "platform/runtime/game_object.h"

namespace UI {

Architecture::IArchitecture* BestiaryView::GetArchitecture() const { return Architecture::Engine::Interface(); }

void BestiaryView::Open(const ScreenManager::ViewData& data) {
    ScreenView::Open(data);
    _allCreatures.clear();
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        _allCreatures = library->GetAll<Definitions::CreatureDefinition>();
    FilterListPlants();
}

void BestiaryView::FilterList(const Platform::Ref<Platform::Button>& tab, Definitions::CreatureRace race) {
    // The chosen tab is found by address, so the argument has to be one of these members and not a
    // copy. Its button is disabled while the others can be pressed.
    for (const auto* button :
         {&PlantTabButton, &VegetableTabButton, &GhostTabButton, &FungiTabButton, &UniqueTabButton})
        if (auto* b = button->Get()) b->SetInteractable(button != &tab);
    _currentIndex = 0;
    GetValidCreatures(race);
    SetUI();
}

void BestiaryView::GetValidCreatures(Definitions::CreatureRace race) {
    _currentList.clear();
    for (const auto& species : _allCreatures)
        if (species->Race == race) _currentList.push_back(species);
    // A race without species shows a short note rather than closing the whole view.
    const bool empty = _currentList.empty();
    if (auto* label = EmptyRaceLabel.Get()) label->GetGameObject()->SetActive(empty);
    if (auto* details = DetailsRoot.Get()) details->SetActive(!empty);
    if (empty) {
        // Dropping the selection makes the SetUI call that follows in FilterList return early, so
        // a species of the previous race is not drawn again.
        _currentDefinition.reset();
        if (auto* list = DisplayList.Get()) list->ClearList();
        return;
    }
    // The callback resolves this reference on each call, so one that arrives after the view is
    // gone does nothing.
    Platform::Ref<BestiaryView> self(this);
    if (auto* list = DisplayList.Get())
        list->SetList<Definitions::CreatureDefinition>(
            _currentList, true, [self](const std::shared_ptr<Definitions::CreatureDefinition>& species) {
                auto* view = self.Get();
                if (!view) return;
                view->_currentDefinition = species;
                view->SetUI();
            });
}

void BestiaryView::SetUI() {
    if (!_currentDefinition) return;
    // The character is requested even when none is owned; ownership changes only the texts and the
    // portrait's colour.
    if (auto* stage = GetArchitecture()->GetMono<Creatures::PuppetManager>())
        stage->RequestCharacter(_currentDefinition);
    auto* roster = GetArchitecture()->GetSystem<Creatures::CreatureManager>();
    // A missing roster counts as owning none, so the species is then shown as unknown.
    const int owned = roster ? roster->CreatureCount(_currentDefinition.get()) : 0;
    if (auto* label = CountLabel.Get()) label->SetText(std::to_string(owned));
    // A black tint turns the picture into a silhouette, and white leaves its own colours.
    if (auto* image = PortraitDisplay.Get())
        image->Color = owned > 0 ? Platform::Color::White() : Platform::Color::Black();
    if (auto* label = NameLabel.Get()) label->SetText(owned > 0 ? _currentDefinition->DisplayName : UNKNOWN_NAME);
    if (auto* check = GrowthCheck.Get()) check->SetActive(_currentDefinition->CanBeGrown);
    if (auto* check = ChallengeCheck.Get()) check->SetActive(_currentDefinition->CanAppearInChallenges);
    if (auto* check = WildCheck.Get()) check->SetActive(_currentDefinition->CanDropRandomly);
    if (auto* check = WorkshopCheck.Get()) check->SetActive(_currentDefinition->CanAppearInWorkshopRewards);
    if (auto* label = DescriptionLabel.Get())
        label->SetText(owned >= 1 ? _currentDefinition->FlavourText : UNKNOWN_DESCRIPTION);
}

void BestiaryView::OpenCreaturePopup() {
    // The filter holds its own shared copy of the selection, so choosing another species later
    // does not change what it accepts. With nothing selected it rejects every creature.
    auto species = _currentDefinition;
    CreatureFilter filter = [species](const Creatures::Creature& creature) {
        return species && creature.Definition == species;
    };
    ScreenManager::ViewManager::OpenPopup<CreatureSelectPopup>(ScreenManager::ViewData(filter));
}

}  // namespace UI

/*
 * Declares a screen that shows species one race at a time. The public filter functions pair a tab
 * with a race and lead to one private FilterList, which rebuilds the list and refreshes the
 * details. The widgets are public references that may be unset, and the code tests them before
 * use; the selection is private and read through CurrentDefinition.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/definitions/creature_definition.h"
#include "game/screen_manager/screen_view.h"
#include "game/ui/generic_display_list_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// Every species by race: owned ones with their name and story, unknown ones as silhouettes, and
// where each can be found.
class BestiaryView : public ScreenManager::ScreenView, public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.BestiaryView")

    static constexpr const char* UNKNOWN_NAME = "Unknown";
    // Stands in for FlavourText while the owned count is 0, as UNKNOWN_NAME does for the display
    // name.
    static constexpr const char* UNKNOWN_DESCRIPTION =
        "A mysterious creature, yet to be discovered. I must find it to understand its nature.";
    static constexpr const char* NO_SPECIES_TEXT = "No creatures of this kind yet.";

    Platform::Ref<Platform::Button> PlantTabButton, VegetableTabButton, GhostTabButton, FungiTabButton, UniqueTabButton;
    Platform::Ref<Platform::Image> PortraitDisplay;
    Platform::Ref<Platform::Label> CountLabel, NameLabel, DescriptionLabel;
    Platform::Ref<Platform::GameObject> WildCheck, WorkshopCheck, ChallengeCheck, GrowthCheck;
    Platform::Ref<GenericDisplayListUI> DisplayList;
    // Shown instead of the species details when a race has no species.
    Platform::Ref<Platform::Label> EmptyRaceLabel;
    // Switched opposite to EmptyRaceLabel on each filter, so the note and the details do not show
    // together.
    Platform::Ref<Platform::GameObject> DetailsRoot;

    Architecture::IArchitecture* GetArchitecture() const override;
    void Open(const ScreenManager::ViewData& data) override;
    // The button passed on has to be the member itself, since FilterList compares addresses.
    void FilterListPlants() { FilterList(PlantTabButton, Definitions::CreatureRace::Plants); }
    void FilterListVegetables() { FilterList(VegetableTabButton, Definitions::CreatureRace::Vegetables); }
    void FilterListGhosts() { FilterList(GhostTabButton, Definitions::CreatureRace::Ghosts); }
    void FilterListFungi() { FilterList(FungiTabButton, Definitions::CreatureRace::Fungi); }
    void FilterListUnique() { FilterList(UniqueTabButton, Definitions::CreatureRace::Unique); }
    // Works on the species stored by Open; before that it finds none and shows the empty note.
    void GetValidCreatures(Definitions::CreatureRace race);
    void SetUI();
    void OpenCreaturePopup();

    // Null until a species is picked and again after filtering to a race without species.
    const std::shared_ptr<Definitions::CreatureDefinition>& CurrentDefinition() const { return _currentDefinition; }

private:
    void FilterList(const Platform::Ref<Platform::Button>& tab, Definitions::CreatureRace race);

    // Refilled on each Open; the tabs filter this copy without asking the library again.
    std::vector<std::shared_ptr<Definitions::CreatureDefinition>> _allCreatures;
    // The species of the race filtered last, in the order of _allCreatures.
    std::vector<std::shared_ptr<Definitions::CreatureDefinition>> _currentList;
    int _currentIndex = 0;
    std::shared_ptr<Definitions::CreatureDefinition> _currentDefinition;
};

}  // namespace UI

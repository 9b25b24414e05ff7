/*
 * Fills a list row from a creature, adding a station marker and the name of its race to what the
 * base row draws.
 */
#include "game/ui/rows/character_slot_list_ui.h"

#include "game/definitions/enum_names.h"

namespace UI {

void CharacterSlotListUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    // The base fill runs first, so the name and portrait set below replace what it may have
    // written to the same widgets.
    GenericListItemUI::SetUI(target);
    auto creature = std::dynamic_pointer_cast<Creatures::Creature>(target);
    if (!creature) return;
    if (auto* marker = IsOnStationImage.Get()) marker->SetActive(creature->IsOnStation());
    if (auto* name = DisplayNameLabel.Get()) name->SetPlainText(creature->Name());
    if (auto* image = DisplayImage.Get()) image->SetSprite(creature->GetPortraitSprite());
    _creature = creature;
    if (auto* race = RaceLabel.Get(); race && creature->Definition)
        race->SetText(
            std::string(Definitions::CreatureRaceNames().NameOf(static_cast<int>(creature->Definition->Race))));
}

}  // namespace UI

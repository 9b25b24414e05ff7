/*
 * Adds a creature's portrait and name to the base row; a target that is not a creature gets only
 * the base handling.
 */
#include "game/ui/rows/character_list_ui.h"

namespace UI {

void CharacterListUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    auto creature = std::dynamic_pointer_cast<Creatures::Creature>(target);
    if (!creature) return;
    if (auto* image = DisplayImage.Get()) image->SetSprite(creature->GetPortraitSprite());
    if (auto* name = NameLabel.Get()) name->SetPlainText(creature->Name());
}

}  // namespace UI

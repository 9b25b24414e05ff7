/*
 * Fills one trait row from a trait and its level, with a placeholder text for an empty slot.
 */
#include "game/screens/creatures/trait_row_stand_in.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

void TraitRowStandIn::SetUI(const std::shared_ptr<Definitions::TraitDefinition>& trait, int level) {
    _trait = trait;
    GenericListItemUI::SetUI(trait);
    if (auto* label = DisplayNameLabel.Get()) label->SetText(trait ? trait->GetDisplayString(level) : EMPTY_SLOT_TEXT);
    // A null trait or one without a sprite hides the image's object.
    if (auto* image = DisplayImage.Get()) image->GetGameObject()->SetActive(trait && trait->DisplaySprite);
}

}  // namespace UI

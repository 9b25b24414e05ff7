/*
 * Fills a creature row from the two-value overload without running the base fill; a target that is
 * no creature leaves the portrait unchanged.
 */
#include "game/ui/rows/creature_slot_ui.h"

#include "game/creatures/creature.h"

namespace UI {

void CreatureSlotUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target, const ScreenManager::ViewData&) {
    Target = target;
    Deselect();
    auto creature = std::dynamic_pointer_cast<Creatures::Creature>(target);
    if (!creature) return;
    if (auto* image = DisplayImage.Get()) image->SetSprite(creature->GetPortraitSprite());
}

}  // namespace UI

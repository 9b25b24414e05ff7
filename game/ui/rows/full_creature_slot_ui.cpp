/*
 * Fills a picker row from a list target that must be a creature, and hands that same creature to
 * the OnInspected listeners when the row is inspected.
 */
#include "game/ui/rows/full_creature_slot_ui.h"

#include "game/ui/level_pips.h"
namespace UI {

void FullCreatureSlotUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    Target = target;
    Deselect();
    auto creature = std::dynamic_pointer_cast<Creatures::Creature>(target);
    if (!creature) return;
    if (auto* image = DisplayImage.Get()) image->SetSprite(creature->GetPortraitSprite());
    if (auto* name = DisplayNameLabel.Get()) name->SetPlainText(creature->Name());
    LevelPips::Show(LevelIcons, creature->CurrentLevel);
}

// Target can hold something other than a creature, so it is cast again before dispatching.
void FullCreatureSlotUI::Inspect() {
    auto creature = std::dynamic_pointer_cast<Creatures::Creature>(Target);
    if (creature && OnInspected.ListenerCount() > 0) OnInspected.Dispatch(creature);
}

}  // namespace UI

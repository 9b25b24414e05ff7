/*
 * Fills one list row with a creature's portrait, name and level, and dispatches that creature to
 * OnInspected when the row is inspected.
 */
#include "game/screens/creatures/creature_row_stand_in.h"

#include <fmt/format.h>

#include "platform/ui/image.h"

namespace UI {

void CreatureRowStandIn::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    Target = target;
    Deselect();
    auto creature = GetCreature();
    if (auto* image = DisplayImage.Get()) {
        // A target that is null or not a creature leaves the row blank, so a reused row shows
        // nothing of its last creature.
        if (auto sprite = creature ? creature->GetPortraitSprite() : nullptr) image->SetSprite(sprite);
        else image->ClearSprite();
    }
    // Player names are shown as typed, never as markup.
    if (auto* label = DisplayNameLabel.Get()) label->SetPlainText(creature ? creature->Name() : std::string());
    if (auto* label = LevelLabel.Get()) label->SetText(creature ? fmt::format("Lv {0}", creature->CurrentLevel) : std::string());
}

void CreatureRowStandIn::Refresh() {
    // SetUI deselects the row, so the selection is read first and restored afterwards.
    const bool selected = IsSelected();
    SetUI(Target);
    if (selected) Select();
}

void CreatureRowStandIn::Inspect() {
    if (auto creature = GetCreature()) OnInspected.Dispatch(creature);
}

}  // namespace UI

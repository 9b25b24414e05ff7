/*
 * Fills a trait row in two steps: the base fill, then the trait's own text for a level over the
 * name label.
 */
#include "game/ui/rows/trait_display_ui.h"

#include "game/definitions/trait_definition.h"

namespace UI {

int TraitDisplayUI::LevelFrom(const ScreenManager::ViewData& par) {
    // Fill values without an integer give a null pointer and so level 1.
    const int* level = par.Last<int>();
    return level ? *level : 1;
}

void TraitDisplayUI::ShowTrait(const std::shared_ptr<ICanDisplayInList>& target, int level) {
    const auto* trait = dynamic_cast<const Definitions::TraitDefinition*>(target.get());
    if (!trait) return;
    if (auto* label = DisplayNameLabel.Get()) label->SetText(trait->GetDisplayString(level));
}

void TraitDisplayUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    ShowTrait(target, 1);
}

void TraitDisplayUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target, const ScreenManager::ViewData& par) {
    // Uses the base's one-value fill by name; an unqualified call would reach this class's
    // override and write the level 1 text first.
    GenericListItemUI::SetUI(target);
    ShowTrait(target, LevelFrom(par));
}

}  // namespace UI

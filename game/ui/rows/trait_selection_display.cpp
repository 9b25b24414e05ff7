/*
 * Fills a trait slot's label: a call without fill values shows the trait at level 1, one with them
 * takes the level from those values.
 */
#include "game/ui/rows/trait_selection_display.h"

#include "game/definitions/trait_definition.h"
#include "game/ui/rows/trait_display_ui.h"

namespace UI {

void TraitSelectionDisplay::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    if (const auto* trait = dynamic_cast<const Definitions::TraitDefinition*>(target.get()))
        if (auto* label = DisplayNameLabel.Get()) label->SetText(trait->GetDisplayString(1));
}

void TraitSelectionDisplay::SetUI(const std::shared_ptr<ICanDisplayInList>& target,
                                  const ScreenManager::ViewData& obj) {
    GenericListItemUI::SetUI(target);
    auto* label = DisplayNameLabel.Get();
    if (!label) return;
    // Only this overload writes the empty-slot text; the other leaves the label as the base fill
    // set it when the target is null.
    if (!target) {
        label->SetText(EMPTY_SLOT_TEXT);
        return;
    }
    if (const auto* trait = dynamic_cast<const Definitions::TraitDefinition*>(target.get()))
        label->SetText(trait->GetDisplayString(TraitDisplayUI::LevelFrom(obj)));
}

}  // namespace UI

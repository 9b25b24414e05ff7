/*
 * Gives a list row its model, picture and selection marker. SetUI stores the model and resets what
 * an earlier use left behind, and selection is held only in the marker object's active state.
 * Lists find a row again by comparing models through MatchTarget.
 */
#include "game/ui/generic_list_item_ui.h"

#include "game/common/unique_extensions.h"
#include "game/definitions/core_definition.h"

namespace UI {

// The view data is ignored here. A row type that overrides the shorter SetUI is reached through
// this one too.
void GenericListItemUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target, const ScreenManager::ViewData&) {
    SetUI(target);
}

void GenericListItemUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    Target = target;
    // A pooled row may come back with its marker still on from the previous model.
    Deselect();
    auto* image = DisplayImage.Get();
    if (!image) return;
    if (const auto* definition = dynamic_cast<const Definitions::CoreDefinition*>(target.get())) {
        image->SetSprite(Architecture::Extensions::UniqueExtensions::GetDisplaySprite(*definition));
    } else {
        // A reused row must not keep the previous model's picture.
        image->ClearSprite();
    }
}

bool GenericListItemUI::MatchTarget(const ICanDisplayInList* target) const {
    // A missing model matches nothing, not even another missing one.
    if (!Target || !target) return false;
    if (Target.get() == target) return true;
    const auto* mine = dynamic_cast<const Definitions::CoreDefinition*>(Target.get());
    const auto* theirs = dynamic_cast<const Definitions::CoreDefinition*>(target);
    // Two separate definition objects match if Equals says so. Two distinct models of another kind
    // never match.
    return mine && theirs && mine->Equals(theirs);
}

void GenericListItemUI::Select() {
    if (auto* selected = Selected.Get()) selected->SetActive(true);
}

void GenericListItemUI::Deselect() {
    if (auto* selected = Selected.Get()) selected->SetActive(false);
}

bool GenericListItemUI::IsSelected() const {
    const auto* selected = Selected.Get();
    // This looks at the whole parent chain, so a selected row under a hidden parent reports false
    // although its marker is still switched on.
    return selected && selected->ActiveInHierarchy();
}

void GenericListItemUI::ToggleSelect() {
    auto* selected = Selected.Get();
    if (!selected) return;
    if (selected->ActiveInHierarchy()) Deselect();
    else Select();
}

}  // namespace UI

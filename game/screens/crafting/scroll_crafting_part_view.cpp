/*
 * Adds the coloured writing to the base panel; a redraw and a recipe change both end in
 * BlendWriting.
 */
#include "game/screens/crafting/scroll_crafting_part_view.h"

#include "game/common/helper.h"

namespace UI {

void ScrollCraftingPartView::SetUI() {
    CraftingPartView::SetUI();
    BlendWriting();
}

void ScrollCraftingPartView::OnRecipeUpdated() {
    CraftingPartView::OnRecipeUpdated();
    // Hidden first because BlendWriting only switches it on, so a recipe without items leaves it
    // hidden.
    if (auto* writing = WritingImage.Get()) writing->GetGameObject()->SetActive(false);
    BlendWriting();
}

void ScrollCraftingPartView::SetCraftableDisplayLabel() {
    CraftingPartView::SetCraftableDisplayLabel();
    if (auto* label = CraftableDisplayNameLabel.Get()) label->SetText(label->Text() + "Scroll");
}

void ScrollCraftingPartView::BlendWriting() {
    auto* writing = WritingImage.Get();
    if (!writing || !CurrentRecipe) return;
    for (const auto& [item, count] : CurrentRecipe->RequiredItems) {
        if (!item) continue;
        writing->GetGameObject()->SetActive(true);
        // Each item blends onto the result of the one before; the count plays no part.
        writing->Color = Architecture::Core::Helper::LinearBlend(writing->Color, item->PotionUIColour);
    }
}

}  // namespace UI

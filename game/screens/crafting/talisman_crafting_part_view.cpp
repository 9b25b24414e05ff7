/*
 * Shows the current recipe as up to three stacked pictures, one for each of its first item
 * instances. Setup and recipe changes both run the base class step first and then rebuild the
 * whole stack from CurrentRecipe.
 */
#include "game/screens/crafting/talisman_crafting_part_view.h"

#include <array>

namespace UI {

void TalismanCraftingPartView::SetUI() {
    CraftingPartView::SetUI();
    StackLayers();
}

void TalismanCraftingPartView::OnRecipeUpdated() {
    CraftingPartView::OnRecipeUpdated();
    StackLayers();
}

void TalismanCraftingPartView::SetCraftableDisplayLabel() {
    CraftingPartView::SetCraftableDisplayLabel();
    // The suffix goes onto whatever text the label holds after the base call.
    if (auto* label = CraftableDisplayNameLabel.Get()) label->SetText(label->Text() + "Talisman");
}

void TalismanCraftingPartView::StackLayers() {
    const std::array<Platform::Image*, 3> layers{TalismanBaseImage.Get(), TalismanSecondImage.Get(),
                                                 TalismanThirdImage.Get()};
    // Hiding all layers first keeps pictures of the previous recipe from staying when the new one
    // has fewer items or is null.
    for (auto* layer : layers)
        if (layer) layer->GetGameObject()->SetActive(false);
    if (!CurrentRecipe) return;
    const auto instances = CurrentRecipe->GetAllItemInstances();
    // The position picks both the item and its picture: the second item shows its
    // TalismanImages[1].
    for (std::size_t i = 0; i < layers.size() && i < instances.size(); ++i) {
        auto* layer = layers[i];
        const auto& images = instances[i]->TalismanImages;
        // An item without a picture for this position leaves the layer hidden.
        if (!layer || i >= images.size() || !images[i]) continue;
        layer->SetSprite(images[i]);
        layer->GetGameObject()->SetActive(true);
    }
}

}  // namespace UI

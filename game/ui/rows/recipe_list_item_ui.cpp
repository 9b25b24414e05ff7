/*
 * Fills an item row with its bonus text and sell-price bonus, then lets the world decide whether
 * it can be picked. The button, the station marker and IsActive follow that one answer.
 */
#include "game/ui/rows/recipe_list_item_ui.h"

#include <fmt/format.h>

#include "game/definitions/item_definition.h"
#include "game/world/world_manager.h"

namespace UI {

void RecipeListItemUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    // Looked up here, not when first enabled: a row filled while its list is hidden has not been.
    if (!_button) _button = GetGameObject()->GetComponent<Platform::Button>();
    const auto* item = dynamic_cast<const Definitions::ItemDefinition*>(target.get());
    if (!item) return;
    if (auto* bonus = ItemBonusLabel.Get()) {
        // An adjuster that targets no statistic counts as no bonus.
        const bool hasBonus = item->StatAdjuster && item->StatAdjuster->TargetStatistic != Statistics::Statistic::None;
        bonus->GetGameObject()->SetActive(hasBonus);
        bonus->SetText(hasBonus ? item->StatAdjuster->GetDisplayString() : std::string());
    }
    if (auto* name = DisplayNameLabel.Get()) name->SetText(item->DisplayName);
    // The format is checked at run time, so a wrong placeholder would throw here instead of
    // failing the build. A bonus of 12 gives "<sprite index=[0]>12".
    if (auto* price = PriceLabel.Get()) price->SetText(fmt::format(fmt::runtime(PRICE_FORMAT), item->SellPriceBonus));
    auto* world = CachedSystem(_worldManager);
    // Without a world, the item counts as unavailable.
    _active = world && world->DoesOwnStructureThatCreatesItem(item);
    if (auto* button = _button.Get()) button->SetInteractable(_active);
    if (auto* marker = RequiresStationParent.Get()) marker->SetActive(!_active);
}

}  // namespace UI

/*
 * Draws one row of the ingredient picker. The base class draws first, then an item's bonus, name
 * and sell bonus are filled in. The button and the station marker are set to opposite states, by
 * whether a built station makes the item.
 */
#include "game/screens/crafting/ingredient_row_stand_in.h"

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/definitions/item_definition.h"
#include "game/world/world_manager.h"
#include "platform/ui/button.h"

namespace UI {

void IngredientRowStandIn::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    const auto* item = dynamic_cast<const Definitions::ItemDefinition*>(target.get());
    // A null target or an entry of another type keeps what the base drew.
    if (!item) return;
    const bool onStatistic = item->StatAdjuster && item->StatAdjuster->TargetStatistic != Statistics::Statistic::None;
    if (auto* bonus = ItemBonusLabel.Get()) {
        bonus->GetGameObject()->SetActive(onStatistic);
        // StatAdjuster may be null here, so it is only read when onStatistic holds.
        bonus->SetText(onStatistic ? item->StatAdjuster->GetDisplayString() : "");
    }
    if (auto* name = DisplayNameLabel.Get()) name->SetText(item->DisplayName);
    if (auto* price = PriceLabel.Get()) price->SetText(fmt::format("<sprite index=[0]>{0}", item->SellPriceBonus));
    auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
    // Without a world manager the row counts as not producible and cannot be pressed.
    const bool active = world && world->DoesOwnStructureThatCreatesItem(item);
    if (auto* button = GetGameObject()->GetComponent<Platform::Button>()) button->SetInteractable(active);
    if (auto* marker = RequiresStationParent.Get()) marker->SetActive(!active);
}

}  // namespace UI

/*
 * Fills the row from the values passed in and keeps none of them: counts 2 and 5 read "2/5", and a
 * null item passes on a null sprite.
 */
#include "game/screens/crafting/required_item_ui.h"

#include <fmt/format.h>

namespace UI {

void RequiredItemUI::SetUI(const std::shared_ptr<Definitions::ItemDefinition>& item, int currentCount,
                           int neededCount) {
    if (auto* image = DisplaySprite.Get()) image->SetSprite(item ? item->DisplaySprite : nullptr);
    if (auto* label = AmountLabel.Get()) label->SetText(fmt::format(AMOUNT_TEXT, currentCount, neededCount));
}

}  // namespace UI

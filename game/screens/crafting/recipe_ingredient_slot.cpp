/*
 * Keeps one chosen item and its amount, and raises RecipeChanged before redrawing when either
 * changes. A tap on an empty slot opens the picker with this slot as requester, and the pick
 * returns through OnDefinitionFetched; a tap on a filled slot empties it instead. Clear is a fetch
 * of null, so listeners hear of it like any pick, while ClearSilent skips the event.
 */
#include "game/screens/crafting/recipe_ingredient_slot.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/crafting/definition_popup_view.h"

namespace UI {

Architecture::IArchitecture* RecipeIngredientSlot::GetArchitecture() const { return Architecture::Engine::Interface(); }

void RecipeIngredientSlot::TryGetItem() {
    if (HasItem()) return Clear();
    // Copied to a local so the filter carries the value itself and does not reach back into the
    // slot.
    const auto wanted = TargetItemType;
    Util::ItemFilter filter = [wanted](const Definitions::ItemDefinition& item) { return item.Type == wanted; };
    ScreenManager::ViewManager::OpenPopup<Util::DefinitionPopupView>(ScreenManager::ViewData(this, filter));
}

void RecipeIngredientSlot::Increase() {
    CurrentAmount = std::clamp(CurrentAmount + 1, 1, MaxAmount);
    RecipeChanged.Invoke();
    Redraw();
}

void RecipeIngredientSlot::Decrease() {
    // The last unit cannot be taken off without losing the item: 2 becomes 1, and the next call
    // empties the slot.
    if (CurrentAmount <= 1) return Clear();
    CurrentAmount = std::clamp(CurrentAmount - 1, 1, MaxAmount);
    RecipeChanged.Invoke();
    Redraw();
}

void RecipeIngredientSlot::SetTutorialDefinition() {
    OnDefinitionFetched(
        Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::ItemDefinition>(
            TUTORIAL_ITEM));
}

void RecipeIngredientSlot::OnDefinitionFetched(const std::shared_ptr<Definitions::ItemDefinition>& item) {
    _itemDefinition = item;
    // A new item starts at one unit whatever the old amount was. This is set before the event so
    // that listeners reading Item() get the matching pair.
    CurrentAmount = 1;
    RecipeChanged.Invoke();
    Redraw();
}

void RecipeIngredientSlot::Clear() { OnDefinitionFetched(nullptr); }

void RecipeIngredientSlot::ClearSilent() {
    _itemDefinition = nullptr;
    Redraw();
}

int RecipeIngredientSlot::GetCraftTime() const {
    // The cost is per unit: 3 minutes at amount 4 gives 12. An empty slot needs its own case,
    // since clearing does not bring CurrentAmount to zero.
    return _itemDefinition ? _itemDefinition->CraftTimeCostInMinutes * CurrentAmount : 0;
}

void RecipeIngredientSlot::Redraw() {
    const bool holding = HasItem();
    if (auto* icon = ClearIcon.Get()) icon->SetActive(holding);
    if (auto* placeholder = PlaceholderText.Get()) placeholder->SetActive(!holding);
    if (auto* image = DisplayImage.Get()) {
        image->GetGameObject()->SetActive(holding);
        if (holding) image->SetSprite(_itemDefinition->DisplaySprite);
        else image->ClearSprite();
    }
    if (auto* amount = AmountLabel.Get()) amount->SetText(holding ? std::to_string(CurrentAmount) : "");
    if (auto* bonus = BonusLabel.Get()) {
        bonus->GetGameObject()->SetActive(holding);
        if (holding)
            bonus->SetUI(_itemDefinition->StatAdjuster, fmt::format(SELL_BONUS_TEXT, _itemDefinition->SellPriceBonus));
    }
}

}  // namespace UI

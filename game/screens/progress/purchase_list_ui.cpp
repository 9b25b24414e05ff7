/*
 * Draws one shop row for a decoration or a piece of equipment and marks it once the player owns
 * it. SetUI writes defaults, reads both costs and the currency from the definition, then calls
 * Refresh, which asks the inventory manager about ownership. SetSaleCost has to follow SetUI,
 * because it works from the values stored there and SetUI hides the sale label again.
 */
#include "game/screens/progress/purchase_list_ui.h"

#include "game/architecture/engine.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/equipment_info_popup.h"

namespace UI {

namespace {

Inventory::InventoryManager* Wallet() {
    return Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
}

}  // namespace

// A null definition casts to null both times and so comes out as not purchasable.
bool PurchaseListUI::IsPurchasable(const Definitions::CoreDefinition* definition) {
    return dynamic_cast<const Definitions::DecorationDefinition*>(definition) ||
           dynamic_cast<const Definitions::EquipmentDefinition*>(definition);
}

bool PurchaseListUI::IsOwned(const Definitions::CoreDefinition* definition) {
    auto* wallet = Wallet();
    // Without an inventory manager the answer is "not owned", so the row simply stays unmarked.
    if (!wallet || !definition) return false;
    if (const auto* decoration = dynamic_cast<const Definitions::DecorationDefinition*>(definition))
        return wallet->HasDecoration(decoration);
    if (const auto* cosmetic = dynamic_cast<const Definitions::EquipmentDefinition*>(definition))
        return wallet->HasUnlockedEquipment(cosmetic);
    return false;
}

// Gives None for a definition of any other kind, null included, which sets it apart from the two
// real currencies.
Inventory::ResourceType PurchaseListUI::CurrencyOf(const Definitions::CoreDefinition* definition) {
    bool premium = false;
    if (const auto* decoration = dynamic_cast<const Definitions::DecorationDefinition*>(definition))
        premium = decoration->IsPremium;
    else if (const auto* cosmetic = dynamic_cast<const Definitions::EquipmentDefinition*>(definition))
        premium = cosmetic->IsPremium;
    else return Inventory::ResourceType::None;
    return premium ? Inventory::ResourceType::PremiumCurrency : Inventory::ResourceType::Currency;
}

void PurchaseListUI::SetUI(const std::shared_ptr<ICanDisplayInList>& model) {
    GenericListItemUI::SetUI(model);
    const auto target = std::dynamic_pointer_cast<Definitions::CoreDefinition>(model);
    Definition = target;
    if (auto* sale = SaleCostLabel.Get()) sale->GetGameObject()->SetActive(false);
    if (auto* name = DisplayNameLabel.Get()) name->SetText(target ? target->DisplayName : std::string());
    if (auto* preview = PreviewButton.Get()) preview->SetActive(false);
    // These values stay for a model that is neither kind, whose price then reads 10000 in premium
    // currency. Writing them on each call keeps a second model from inheriting the first one's
    // numbers.
    SaleCost = 8000;
    Type = Inventory::ResourceType::PremiumCurrency;
    Cost = 10000;
    if (const auto* cosmetic = dynamic_cast<const Definitions::EquipmentDefinition*>(target.get())) {
        Cost = cosmetic->Cost;
        SaleCost = cosmetic->SaleCost;
        Type = CurrencyOf(cosmetic);
        if (auto* preview = PreviewButton.Get()) preview->SetActive(true);
    } else if (const auto* decoration = dynamic_cast<const Definitions::DecorationDefinition*>(target.get())) {
        Cost = decoration->Cost;
        SaleCost = decoration->SaleCost;
        Type = CurrencyOf(decoration);
    }
    // Hidden before Refresh, which can only turn the marker on; in the other order an owned item
    // would lose it at once.
    if (auto* done = OrderedImage.Get()) done->SetActive(false);
    Refresh();
    if (auto* price = PurchaseCostLabel.Get()) price->Set(Type, Cost);
    if (auto* sale = SaleCostLabel.Get()) sale->Set(Type, SaleCost);
    // Clearing matters when the row is given a new model without a sprite: the previous picture
    // would otherwise remain.
    if (auto* image = DisplayImage.Get()) {
        if (target && target->DisplaySprite) image->SetSprite(target->DisplaySprite);
        else image->ClearSprite();
    }
}

// The two labels trade amounts: with Cost 500 and SaleCost 400, the sale label shows 500 and the
// purchase label shows 400, the price to pay.
void PurchaseListUI::SetSaleCost() {
    if (auto* sale = SaleCostLabel.Get()) {
        sale->GetGameObject()->SetActive(true);
        sale->Set(Type, Cost);
    }
    if (auto* price = PurchaseCostLabel.Get()) price->Set(Type, SaleCost);
}

void PurchaseListUI::Refresh() {
    if (IsOwned(Definition.get())) SetPurchased();
}

void PurchaseListUI::RequestPreview() {
    ScreenManager::ViewManager::OpenView<CosmeticsPreviewPopup>(ScreenManager::ViewData(Definition));
}

// Does not ask the inventory, so a caller can mark the row directly; repeating the call changes
// nothing.
void PurchaseListUI::SetPurchased() {
    if (auto* done = OrderedImage.Get()) done->SetActive(true);
    if (auto* button = Button.Get()) button->SetInteractable(false);
}

}  // namespace UI

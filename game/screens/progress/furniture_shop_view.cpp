/*
 * Sells decorations and cosmetics and restocks the shop after an ad. Open rebuilds the sale rows
 * and the first tab; a tap on a row goes to TryPurchase, which only asks. The same view receives
 * the answer to three different questions, so _currentRequestState must name the open one when
 * OnConfirmation runs. A confirmed purchase moves on to Buy, which checks again, charges, hands
 * over the item and, for a decoration, asks about placing it.
 */
#include "game/screens/progress/furniture_shop_view.h"

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/building/decoration_build_view.h"
#include "game/screens/progress/challenge_popup_ui.h"
#include "game/screens/progress/purchase_list_ui.h"
#include "game/screens/progress/shop_view.h"
#include "game/ui/confirmation_popup.h"
#include "game/world/workshop.h"

namespace UI {

namespace {

World::Workshop* TheWorkshop() { return Architecture::Engine::Interface()->GetSystem<World::Workshop>(); }
Inventory::InventoryManager* Wallet() {
    return Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
}

void ClearChildren(Platform::GameObject* parent) {
    if (!parent) return;
    for (auto* child : parent->Children()) {
        // Out of sight at once; the object itself goes at the end of the frame.
        child->SetActive(false);
        Platform::Destroy(child);
    }
}

// The last argument is null, so no view is named to handle the answer.
void Tell(const std::string& message) {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{"", message, nullptr, "Ok", "", nullptr}));
}

}  // namespace

Architecture::IArchitecture* FurnitureShopView::GetArchitecture() const { return Architecture::Engine::Interface(); }

// Returns null when the parent, the template or the row itself is missing, and callers leave such
// rows untracked. The sale flag is stored in the listener, so a later tap picks SaleCost or Cost
// to match.
PurchaseListUI* FurnitureShopView::AddRow(Platform::GameObject* parent,
                                          const std::shared_ptr<Definitions::CoreDefinition>& definition, bool sale) {
    if (!parent || !PurchaseRow) return nullptr;
    auto* row = PurchaseRow(parent);
    if (!row) return nullptr;
    row->SetUI(definition);
    if (sale) row->SetSaleCost();
    Platform::Ref<FurnitureShopView> self(this);
    Platform::Ref<PurchaseListUI> target(row);
    if (auto* button = row->Button.Get())
        button->onClick.AddPersistentListener([self, target, sale] {
            if (self && target) self->TryPurchase(*target.Get(), sale);
        });
    return row;
}

void FurnitureShopView::Open(const ScreenManager::ViewData& data) {
    ScreenManager::UIElement::Open(data);
    auto* workshop = TheWorkshop();
    // Old rows go before the workshop test, so a failed lookup leaves no stale offers.
    ClearChildren(SpecialPackParent.Get());
    _trackedSaleItems.clear();
    if (!workshop) return;
    for (const auto& definition : workshop->SaleItems())
        if (auto* row = AddRow(SpecialPackParent.Get(), definition, true)) _trackedSaleItems.emplace_back(row);
    if (auto* refresh = RefreshButton.Get()) refresh->SetInteractable(!workshop->HasRefreshedShopToday);
    FilterDecorations();
}

// Only the regular rows are rebuilt here; the sale rows stay across tab changes. _trackedUI is
// emptied along with its objects, so RefreshRows meets only the current tab's rows in it.
template <class List>
void FurnitureShopView::ShowTab(const List& items) {
    ClearChildren(RegularPurchaseListParent.Get());
    _trackedUI.clear();
    for (const auto& definition : items)
        if (auto* row = AddRow(RegularPurchaseListParent.Get(), definition, false)) _trackedUI.emplace_back(row);
}

void FurnitureShopView::FilterDecorations() {
    if (auto* tab = DecorationButton.Get()) tab->SetInteractable(false);
    if (auto* tab = CosmeticButton.Get()) tab->SetInteractable(true);
    if (auto* workshop = TheWorkshop()) ShowTab(workshop->DecorationShopItems());
}

void FurnitureShopView::FilterCosmetics() {
    if (auto* tab = CosmeticButton.Get()) tab->SetInteractable(false);
    if (auto* tab = DecorationButton.Get()) tab->SetInteractable(true);
    if (auto* workshop = TheWorkshop()) ShowTab(workshop->CosmeticShopItems());
}

void FurnitureShopView::Update() {
    if (!IsOpen()) return;
    auto* workshop = TheWorkshop();
    if (auto* label = TimeRemainingLabel.Get(); label && workshop)
        label->SetText(ChallengePopupUI::FormatRemaining(workshop->ShopRestockTime -
                                                         Architecture::Core::TimeManager::LocalTime()));
}

void FurnitureShopView::RefreshShop() {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{"", RESTOCK_MESSAGE, nullptr, "Yes", "No", this}));
    // Tells OnConfirmation that the next yes means a restock and not a purchase.
    _currentRequestState = RequestState::RequestRestock;
}

// Clears _tryingToBuy before any test, so an early return leaves nothing that a later confirmation
// could buy.
void FurnitureShopView::TryPurchase(PurchaseListUI& row, bool sale) {
    _currentRequestState = RequestState::RequestPurchase;
    _tryingToBuy = nullptr;
    _cost = sale ? row.SaleCost : row.Cost;
    _currencyType = PurchaseListUI::CurrencyOf(row.Definition.get());
    auto* wallet = Wallet();
    // Only decorations and cosmetics not yet owned are sold.
    if (!wallet || !PurchaseListUI::IsPurchasable(row.Definition.get()) ||
        PurchaseListUI::IsOwned(row.Definition.get()))
        return;
    // With _cost 50 and enough in the wallet, _tryingToBuy is set and the question opens; no
    // resource is taken yet. Too little Currency gives a message, while a shortage of another
    // currency opens ShopView.
    if (wallet->CanAfford(_currencyType, _cost)) {
        _tryingToBuy = row.Definition;
        const char* icon =
            _currencyType == Inventory::ResourceType::Currency ? "<sprite index=[0]>" : "<sprite index=[2]>";
        ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(ScreenManager::ViewData(
            ConfirmationWindowData{"", fmt::format("Purchase {0} for {1}{2}?", _tryingToBuy->DisplayName, icon, _cost),
                                   _tryingToBuy->DisplaySprite, "Yes", "No", this}));
    } else if (_currencyType != Inventory::ResourceType::Currency) {
        ScreenManager::ViewManager::OpenView<ShopView>();
    } else {
        Tell("Cannot Afford!");
    }
}

void FurnitureShopView::OnConfirmation() {
    if (_currentRequestState == RequestState::RequestRestock) {
        Platform::Ref<FurnitureShopView> self(this);
        // The restock itself doesn't depend on this view, so it goes ahead even if the view is
        // gone. The daily flag is tested here because the ad takes time and another restock may
        // have come first.
        Architecture::Core::Helper::RequestRewardedAd(AD_PLACEMENT, [self](bool completed) {
            auto* workshop = TheWorkshop();
            if (!completed || !workshop || workshop->HasRefreshedShopToday) return;
            workshop->SafeRefreshShop();
            // A view closed meanwhile draws nothing; it rebuilds on its next opening.
            auto* view = self.Get();
            if (!view || !view->IsOpen()) return;
            if (auto* refresh = view->RefreshButton.Get()) refresh->SetInteractable(false);
            // Reopening with empty data rebuilds the sale rows and the decorations tab from the
            // new stock.
            view->Open(ScreenManager::ViewData());
        });
        return;
    }
    if (_currentRequestState == RequestState::RequestPlacement) return PlaceBought();
    if (_tryingToBuy) Buy();
}

// Takes the pending purchase into locals and resets the fields first, so a second confirmation
// finds no item and can't charge twice.
void FurnitureShopView::Buy() {
    const auto definition = _tryingToBuy;
    const int cost = _cost;
    const auto currency = _currencyType;
    _tryingToBuy = nullptr;
    _cost = INT_MAX;
    auto* wallet = Wallet();
    // Checked again: the price must still be affordable and the thing not owned meanwhile.
    if (!wallet || !PurchaseListUI::IsPurchasable(definition.get()) || PurchaseListUI::IsOwned(definition.get()))
        return;
    if (!wallet->CanAfford(currency, cost)) return Tell("Cannot Afford!");
    wallet->DeductResource({{currency, cost}}, Inventory::SpendLocation::BUY_COSMETIC);
    auto decoration = std::dynamic_pointer_cast<Definitions::DecorationDefinition>(definition);
    if (decoration) wallet->AddDecoration(decoration);
    else if (auto cosmetic = std::dynamic_pointer_cast<Definitions::EquipmentDefinition>(definition))
        wallet->AddEquipment(cosmetic);
    // Refreshed once the item is in the inventory, so the rows of both lists can show the new
    // state.
    RefreshRows();
    if (decoration) OfferToPlace(decoration);
}

void FurnitureShopView::OfferToPlace(const std::shared_ptr<Definitions::DecorationDefinition>& decoration) {
    _toPlace = decoration;
    // Set before the popup opens; the answer would otherwise be handled as a purchase.
    _currentRequestState = RequestState::RequestPlacement;
    // fmt::runtime puts off the format check, so a bad placeholder in PLACE_MESSAGE shows up only
    // when this runs. A DisplayName of Chair gives "Place the Chair now?".
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(ScreenManager::ViewData(
        ConfirmationWindowData{"", fmt::format(fmt::runtime(PLACE_MESSAGE), decoration->DisplayName),
                               decoration->DisplaySprite, "Place", "Later", this}));
}

void FurnitureShopView::PlaceBought() {
    // Emptied before any view is closed or opened, so one purchase leads to at most one placement.
    const auto decoration = std::move(_toPlace);
    _toPlace = nullptr;
    _currentRequestState = RequestState::RequestPurchase;
    if (!decoration) return;
    // The decoration menu opens over the workshop, on the tab of what was bought.
    ScreenManager::ViewManager::CloseAll();
    ScreenManager::ViewManager::OpenView<DecorationBuildView>(ScreenManager::ViewData(decoration->Category));
}

// Refs of rows already destroyed give null and are skipped.
void FurnitureShopView::RefreshRows() {
    for (auto* list : {&_trackedUI, &_trackedSaleItems})
        for (const auto& row : *list)
            if (auto* r = row.Get()) r->Refresh();
}

// Serves all three questions. Turning down a placement loses nothing, as Buy has already added the
// decoration to the inventory.
void FurnitureShopView::OnCancellation() {
    _toPlace = nullptr;
    _currentRequestState = RequestState::RequestPurchase;
    _tryingToBuy = nullptr;
    _cost = INT_MAX;
}

}  // namespace UI

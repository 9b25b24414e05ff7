/*
 * Lists the owned decorations of one category and acts on the one picked. Open and the tab buttons
 * go through Filter, which remembers the category, marks its tab and fills the list; a pick in
 * that list comes back to Choose. Depending on the category, Choose hands the piece to
 * BuildController and closes the popup, or dispatches a signal and leaves it open.
 */
#include "game/screens/building/decoration_build_view.h"

#include <vector>

#include "game/architecture/engine.h"
#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/progress/furniture_shop_view.h"
#include "game/ui/confirmation_popup.h"

namespace UI {

namespace {
using Definitions::StructureCategory;
namespace Signals = Architecture::Signals;
}  // namespace

Inventory::InventoryManager* DecorationBuildView::Inventory() {
    // Looked up on first use and then kept. A lookup that gave null is tried again on the next
    // call, so callers test the result.
    if (!_inventoryManager)
        _inventoryManager = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    return _inventoryManager;
}

void DecorationBuildView::Open(const ScreenManager::ViewData& data) {
    Popup::Open(data);
    const auto* given = data.First<StructureCategory>();
    // Without a category in the data the popup returns to the tab shown last, which is Structure
    // before any other was chosen.
    Filter(given ? *given : _category);
}

void DecorationBuildView::MarkTab(StructureCategory category) {
    const std::pair<Platform::Button*, StructureCategory> tabs[] = {
        {StructureButton.Get(), StructureCategory::Structure},   {RugButton.Get(), StructureCategory::Rugs},
        {BackgroundButton.Get(), StructureCategory::Background}, {TableButton.Get(), StructureCategory::Table},
        {SurfaceButton.Get(), StructureCategory::Surface},
    };
    // The current tab's button is disabled and the others enabled, so the shown tab cannot be
    // pressed again. Buttons that are not bound are skipped.
    for (const auto& [button, shows] : tabs)
        if (button) button->SetInteractable(shows != category);
}

void DecorationBuildView::Filter(StructureCategory category) {
    _category = category;
    // The shown tab is always the marked one, also on the first opening.
    MarkTab(category);
    std::vector<std::shared_ptr<Definitions::DecorationDefinition>> list;
    if (Inventory())
        for (const auto& owned : Inventory()->OwnedDecorations())
            if (owned && owned->Category == category) list.push_back(owned);
    auto* display = DisplayList.Get();
    // A missing inventory ends here too, as if nothing were owned: GetMoreButton then takes the
    // place of the list.
    if (list.empty()) {
        if (auto* more = GetMoreButton.Get()) more->SetActive(true);
        if (display) display->GetGameObject()->SetActive(false);
        return;
    }
    if (auto* more = GetMoreButton.Get()) more->SetActive(false);
    if (!display) return;
    display->GetGameObject()->SetActive(true);
    // The list keeps the callback, which may outlast this popup, so it holds a Ref instead of a
    // plain pointer.
    Platform::Ref<DecorationBuildView> self(this);
    display->SetList(
        list, false,
        std::function<void(const std::shared_ptr<Definitions::DecorationDefinition>&)>([self](const auto& d) {
            if (auto* view = self.Get()) view->Choose(d);
        }));
}

void DecorationBuildView::Choose(const std::shared_ptr<Definitions::DecorationDefinition>& decoration) {
    if (!decoration) return;
    switch (decoration->Category) {
        case StructureCategory::Structure:
        case StructureCategory::Rugs:
        case StructureCategory::Surface: {
            Inventory::ResourceMap price;
            for (const auto& [type, amount] : decoration->UnlockCosts()) price[type] = amount;
            // This only tests the price; nothing is deducted in this method. A missing inventory
            // counts as unable to pay, and the popup stays open after the message.
            if (!Inventory() || !Inventory()->CanAfford(price)) {
                ConfirmationPopup::Tell(CANNOT_AFFORD);
                return;
            }
            if (BuildController) BuildController(decoration);
            Close();
            return;
        }
        case StructureCategory::Background:
            // Neither this case nor Table checks a price or closes the popup, so several pieces
            // can be tried in a row.
            Signals::SignalRegistry::Get<Signals::OnChangedBackground>().Dispatch(decoration);
            return;
        case StructureCategory::Table:
            Signals::SignalRegistry::Get<Signals::OnChangedTable>().Dispatch(decoration);
            return;
    }
}

void DecorationBuildView::OpenDecorationShop() {
    // The shop opens before this popup goes, so the switch does not pass through a moment with
    // neither shown.
    ScreenManager::ViewManager::OpenView<FurnitureShopView>(ScreenManager::ViewData());
    Close();
}

}  // namespace UI

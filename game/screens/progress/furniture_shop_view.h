/*
 * Declares the shop screen with its widget references, its confirmation handlers and the state of
 * one pending question. Rows come from a template function and are tracked by Ref, in one list for
 * the sale area and one for the current tab. The private fields carry a tapped offer from
 * TryPurchase to Buy, and a bought decoration on to PlaceBought.
 */
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/definitions/core_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/screen_manager/screen_view.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "game/vocabulary/resource_type.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace UI {

class PurchaseListUI;

// The shop of decorations and cosmetics: sale rows, two tabs, a timed restock and a daily
// restock for watching an ad.
class FurnitureShopView : public ScreenManager::ScreenView,
                          public IRequireConfirmation,
                          public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.FurnitureShopView")

    Architecture::IArchitecture* GetArchitecture() const override;

    // RequestPlacement: a decoration was just bought and the player is asked to place it now.
    enum class RequestState : int { RequestPurchase = 0, RequestRestock = 1, RequestPlacement = 2 };

    static constexpr const char* AD_PLACEMENT = "SHOPREFRESH";
    static constexpr const char* RESTOCK_MESSAGE = "Watch an ad to restock the shop immediately?";
    // {0} takes the decoration's DisplayName.
    static constexpr const char* PLACE_MESSAGE = "Place the {0} now?";

    using RowTemplate = std::function<PurchaseListUI*(Platform::GameObject* parent)>;

    // Open clears all children of this object, so only sale rows belong under it.
    Platform::Ref<Platform::GameObject> SpecialPackParent;
    // Cleared each time a tab is shown.
    Platform::Ref<Platform::GameObject> RegularPurchaseListParent;
    // Must be set before Open; with an empty function no rows are made.
    RowTemplate PurchaseRow;
    Platform::Ref<Platform::Label> TimeRemainingLabel;
    Platform::Ref<Platform::Button> RefreshButton;
    Platform::Ref<Platform::Button> DecorationButton;
    Platform::Ref<Platform::Button> CosmeticButton;

    void Open(const ScreenManager::ViewData& data) override;
    void FilterDecorations();
    void FilterCosmetics();
    void RefreshShop();
    // The row is read only during the call; what the purchase needs is copied into the fields
    // below.
    void TryPurchase(PurchaseListUI& row, bool sale);
    void OnConfirmation() override;
    void OnCancellation() override;

protected:
    void Update() override;

private:
    PurchaseListUI* AddRow(Platform::GameObject* parent, const std::shared_ptr<Definitions::CoreDefinition>& definition,
                           bool sale);
    // Defined in the source file, so it can be instantiated only there.
    template <class List>
    void ShowTab(const List& items);
    void Buy();
    void OfferToPlace(const std::shared_ptr<Definitions::DecorationDefinition>& decoration);
    void PlaceBought();
    void RefreshRows();

    std::vector<Platform::Ref<PurchaseListUI>> _trackedUI;
    std::vector<Platform::Ref<PurchaseListUI>> _trackedSaleItems;
    // Set only for an offer the wallet could afford when tapped; OnConfirmation buys nothing while
    // it is null.
    std::shared_ptr<Definitions::CoreDefinition> _tryingToBuy;
    Inventory::ResourceType _currencyType = Inventory::ResourceType::None;
    // Back to INT_MAX after a purchase or a cancellation, so no old price is left behind.
    int _cost = INT_MAX;
    RequestState _currentRequestState = RequestState::RequestPurchase;
    // The decoration the placement question is about.
    std::shared_ptr<Definitions::DecorationDefinition> _toPlace;
};

}  // namespace UI

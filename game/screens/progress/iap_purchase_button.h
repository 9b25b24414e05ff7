#pragma once

#include <memory>

#include "game/inventory/iap_purchase.h"
#include "game/ui/generic_list_item_ui.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// One premium pack: what it gives, its name, art and price. There is no store in this game, so
// the buy button says so.
class IAPPurchaseButton : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.IAPPurchaseButton")

    static constexpr const char* NO_STORE = "Purchases are not available in this version of the game.";

    Platform::Ref<Platform::Label> PurchaseAmount;
    Platform::Ref<Platform::Label> CostLabel;
    Platform::Ref<Platform::Label> NameLabel;
    // A cosmetic's picture over the pack's art; no pack shows it.
    Platform::Ref<Platform::Image> CosmeticImage;
    Platform::Ref<Platform::GameObject> PreviewButton;
    Platform::Ref<Platform::GameObject> HasPurchased;
    Platform::Ref<Platform::Button> BuyButton;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
    void Refresh() override;
    // Bound to the preview and the buy buttons.
    void PreviewCosmetic();
    void Buy();

    // The pack's payout lines: icon and amount with group separators, each ending in a blank.
    static std::string PayoutText(const IAPs::IAPPurchase& pack);

private:
    std::shared_ptr<IAPs::IAPPurchase> _linkedPurchase;
};

}  // namespace UI

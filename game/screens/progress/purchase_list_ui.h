#pragma once

#include <climits>
#include <memory>

#include "game/definitions/core_definition.h"
#include "game/ui/generic_list_item_ui.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/resource_type.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// One thing on offer in the furniture shop, with its price and, once owned, a marker.
class PurchaseListUI : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.PurchaseListUI")

    Platform::Ref<ResourceCostDisplayLabel> PurchaseCostLabel;
    Platform::Ref<ResourceCostDisplayLabel> SaleCostLabel;
    Platform::Ref<Platform::GameObject> OrderedImage;
    Platform::Ref<Platform::Button> Button;
    // Shown on cosmetic rows, so a cosmetic is seen worn before it is bought.
    Platform::Ref<Platform::GameObject> PreviewButton;

    Inventory::ResourceType Type = Inventory::ResourceType::PremiumCurrency;
    int Cost = 10000;
    int SaleCost = 8000;
    std::shared_ptr<Definitions::CoreDefinition> Definition;

    using GenericListItemUI::SetUI;
    // A definition on offer; any other model shows an empty row.
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
    // Sale rows: the regular price shown beside the price to pay.
    void SetSaleCost();
    // Marks the row owned once its thing is owned; never clears the marker.
    void Refresh() override;
    void SetPurchased();
    void RequestPreview();

    // A decoration or a cosmetic; nothing else is sold here.
    static bool IsPurchasable(const Definitions::CoreDefinition* definition);
    static bool IsOwned(const Definitions::CoreDefinition* definition);
    static Inventory::ResourceType CurrencyOf(const Definitions::CoreDefinition* definition);
};

}  // namespace UI

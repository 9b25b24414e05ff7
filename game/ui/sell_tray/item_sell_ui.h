#pragma once

#include <memory>
#include <string>

#include "game/architecture/signals/signal.h"
#include "game/definitions/item_definition.h"
#include "game/ui/engine_system_user.h"
#include "game/ui/resource_cost_display_label.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Inventory {
class InventoryManager;
}
namespace World {
class Workshop;
}

namespace UI {

// One produced item waiting on the sell tray; a tap sells it for its full price.
class ItemSellUI : public Platform::Component, public EngineSystemUser {
public:
    static constexpr const char* COLLECT_SOUND = "coins";
    static constexpr const char* SELL_SOURCE = "SELL_TRAY";
    static constexpr const char* HALF_PRICE_SOURCE = "HALF_PRICE_SELL_TRAY";
    static constexpr int COLLECT_XP_PARTICLES = 5;
    static constexpr float SLIDE_SECONDS = 1.0f;
    static constexpr float SLIDE_START_Y = 100.0f;
    static constexpr float SALE_PUNCH_SECONDS = 0.75f;
    static constexpr float SALE_WAIT_SECONDS = 1.0f;

    Platform::Ref<Platform::Image> DisplayImage;
    Platform::Ref<ResourceCostDisplayLabel> SellLabel;
    Platform::Ref<Platform::GameObject> SaleText;
    // Raised once, when the widget has been sold (fully or at half price).
    Architecture::Signals::Signal<ItemSellUI*> Collected;
    std::shared_ptr<Definitions::ItemDefinition> TargetItemDefinition;

    void SetFromItem(const std::shared_ptr<Definitions::ItemDefinition>& item, int sellCost);
    // The tap: full price, workshop experience, challenge counts, sound and particles.
    void Collect();
    // The automatic sale of an overflowing tray: half the price and nothing else.
    Platform::Routine SellHalfPrice();

    int SellCost() const { return _sellCost; }
    // Sold, or its half-price sale has begun: it takes no more taps.
    bool IsSold() const { return _sold; }

    std::string TypeName() const override { return "UI.ItemSellUI"; }

private:
    Inventory::InventoryManager* InventoryManager();
    World::Workshop* Workshop();
    Platform::RectTransform* SlidingPart();
    // Marks the widget sold and stops its button; false when it already was.
    bool TakeSale();
    void RaiseCollected();

    int _sellCost = 100;
    bool _sold = false;
    bool _collectedRaised = false;
    Platform::Ref<Platform::RectTransform> _transform;
    Inventory::InventoryManager* _inventoryManager = nullptr;
    World::Workshop* _workshop = nullptr;
};

}  // namespace UI

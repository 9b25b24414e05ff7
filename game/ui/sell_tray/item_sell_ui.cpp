/*
 * Runs one tray widget from sliding in to being sold. SetFromItem stores the item and price, then
 * either Collect or SellHalfPrice pays for it. Both must win TakeSale first, so the widget is paid
 * for once, and both end in RaiseCollected, whose listener may destroy the widget.
 */
#include "game/ui/sell_tray/item_sell_ui.h"

#include "game/architecture/engine.h"
#include "game/common/helper.h"
#include "game/inventory/inventory_manager.h"
#include "game/world/workshop.h"
#include "platform/audio/audio_manager.h"
#include "platform/tween/tweens.h"

namespace UI {

using Architecture::Core::Helper;

Inventory::InventoryManager* ItemSellUI::InventoryManager() { return CachedSystem(_inventoryManager); }

World::Workshop* ItemSellUI::Workshop() { return CachedSystem(_workshop); }

Platform::RectTransform* ItemSellUI::SlidingPart() {
    if (!_transform) {
        auto* child = GetGameObject()->GetChild(0);
        if (child) _transform = child->GetComponent<Platform::RectTransform>();
    }
    return _transform.Get();
}

void ItemSellUI::SetFromItem(const std::shared_ptr<Definitions::ItemDefinition>& item, int sellCost) {
    if (auto* image = DisplayImage.Get()) {
        if (item && item->DisplaySprite) image->SetSprite(item->DisplaySprite);
        else image->ClearSprite();
    }
    TargetItemDefinition = item;
    _sellCost = sellCost;
    // The price stays hidden until the slide ends; a widget with no sliding part shows it at once.
    if (auto* label = SellLabel.Get()) label->Hide();
    auto* slide = SlidingPart();
    if (!slide) {
        if (auto* label = SellLabel.Get()) label->Set(Inventory::ResourceType::Currency, sellCost);
        return;
    }
    slide->SetAnchoredPosition({0, SLIDE_START_Y});
    // The slide may outlast the widget, so the callback holds a Ref and checks it instead of using
    // this.
    Platform::Ref<ItemSellUI> self(this);
    Platform::Tweens::AnchorPos(slide, {0, 0}, SLIDE_SECONDS)->SetEase(Platform::Ease::OutBounce).OnComplete([self] {
        auto* widget = self.Get();
        if (!widget) return;
        if (auto* label = widget->SellLabel.Get()) label->Set(Inventory::ResourceType::Currency, widget->_sellCost);
    });
}

bool ItemSellUI::TakeSale() {
    if (_sold) return false;
    _sold = true;
    if (auto* button = GetGameObject()->GetComponent<Platform::Button>()) button->SetInteractable(false);
    return true;
}

// Has its own flag because a half-price sale sets _sold at once but raises the signal only after
// its animation.
void ItemSellUI::RaiseCollected() {
    if (_collectedRaised) return;
    _collectedRaised = true;
    Collected.Dispatch(this);
}

void ItemSellUI::Collect() {
    if (!TakeSale()) return;
    // Price and item are copied because RaiseCollected can destroy the widget; the steps after it
    // use only these locals and statics.
    const int cost = _sellCost;
    const auto item = TargetItemDefinition;
    if (auto* wallet = InventoryManager()) wallet->AddResource(Inventory::ResourceType::Currency, cost, SELL_SOURCE);
    if (auto* workshop = Workshop()) workshop->CollectItem();
    RaiseCollected();
    if (item) Helper::SendChallengeStat(item->GameStatsTriggeredWhenSold);
    Platform::AudioManager::Play(COLLECT_SOUND);
    Helper::SpawnGold(cost);
    Helper::SpawnXp(COLLECT_XP_PARTICLES);
}

Platform::Routine ItemSellUI::SellHalfPrice() {
    // The widget may be gone once the wait below ends; nothing after it touches the widget.
    if (TakeSale()) {
        // Integer division rounds down: a price of 25 pays 12.
        if (auto* wallet = InventoryManager())
            wallet->AddResource(Inventory::ResourceType::Currency, _sellCost / 2, HALF_PRICE_SOURCE);
        Platform::Ref<ItemSellUI> self(this);
        auto* sale = SaleText.Get();
        if (sale) {
            sale->SetActive(true);
            // The punch takes 0.75 s and the wait below 1 s, so the widget normally leaves the
            // tray before the caller resumes.
            Platform::Tweens::PunchScale(sale, {1, 1, 1}, SALE_PUNCH_SECONDS, 1, 1)->OnComplete([self] {
                if (auto* widget = self.Get()) widget->RaiseCollected();
            });
        } else {
            RaiseCollected();
        }
    }
    // Also waited when the widget was already sold, giving that earlier sale time to finish.
    co_await Platform::WaitForSeconds(SALE_WAIT_SECONDS);
}

}  // namespace UI

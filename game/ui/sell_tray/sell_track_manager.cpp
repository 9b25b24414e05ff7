/*
 * Moves produced items from a signal to a bounded queue and from there to widgets on the tray.
 * AddItemToTray fills the queue or pays half price at once, and TrackRoutine takes out one item
 * per round, making room on a full tray before adding its widget. A sold widget reports through
 * Collected to OnItemCollected, which drops and destroys it. Queue and widgets share one limit,
 * _maxTrayItems, which follows the tray's width and the remote setting.
 */
#include "game/ui/sell_tray/sell_track_manager.h"

#include <algorithm>
#include <cmath>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/inventory/inventory_manager.h"

namespace UI {

namespace Signals = Architecture::Signals;

void SellTrackManager::OnEnable() {
    Signals::SignalRegistry::Get<Signals::AddItemToTray>().AddListener(this, &SellTrackManager::AddItemToTray);
    Signals::SignalRegistry::Get<Signals::TutorialCollectFirstItemInTray>().AddListener(
        this, &SellTrackManager::CollectFirstItem);
    // The size listener stays through OnDisable and is removed in OnDestroy, so the zero check
    // keeps a second enable from adding another.
    if (auto* rect = OwnRect(); rect && _sizeListener == 0) {
        Platform::Ref<SellTrackManager> self(this);
        _sizeListener = rect->AddSizeChangedListener([self](Platform::Vector2) {
            if (auto* tray = self.Get()) tray->UpdateCapacity();
        });
    }
    // Size changes are only reported from now on, so the present width is measured here.
    UpdateCapacity();
    // The tray's own routine: it stops with the tray and starts again when the tray comes back.
    _trackRoutine = StartCoroutine(TrackRoutine());
}

void SellTrackManager::OnDisable() {
    Signals::SignalRegistry::Get<Signals::AddItemToTray>().RemoveListener(this, &SellTrackManager::AddItemToTray);
    Signals::SignalRegistry::Get<Signals::TutorialCollectFirstItemInTray>().RemoveListener(
        this, &SellTrackManager::CollectFirstItem);
    StopCoroutine(_trackRoutine);
}

void SellTrackManager::OnDestroy() {
    // Uses the cached rect, the one the listener was added to, rather than looking it up during
    // destruction.
    if (auto* rect = _transform.Get(); rect && _sizeListener != 0) rect->RemoveSizeChangedListener(_sizeListener);
    _sizeListener = 0;
}

Platform::RectTransform* SellTrackManager::OwnRect() {
    if (!_transform) _transform = GetGameObject()->GetComponent<Platform::RectTransform>();
    return _transform.Get();
}

int SellTrackManager::CapacityForWidth(float width, int maxTrayItems) {
    // Whole slots only: a width of 700 gives 5, cut to 4 by a remote limit of 4. A width of 300
    // gives 2 and is raised to 3. On a wide tray a limit of 0 or less still leaves 1.
    const int slots = static_cast<int>(std::floor(std::max(0.0f, width) / SLOT_WIDTH));
    if (slots < MIN_CAPACITY) return MIN_CAPACITY;
    return std::max(1, std::min(slots, maxTrayItems));
}

void SellTrackManager::UpdateCapacity() {
    auto* rect = OwnRect();
    if (!rect) return;
    _maxTrayItems = CapacityForWidth(rect->Size().x, Architecture::Core::RemoteConfig::Globals.MaxTrayItems);
}

Inventory::InventoryManager* SellTrackManager::InventoryManager() { return CachedSystem(_inventoryManager); }

void SellTrackManager::AddItemToTray(const std::shared_ptr<Definitions::ItemDefinition>& item, int sellCost) {
    // Only waiting items are counted, not widgets: with a capacity of 3, three may wait while
    // three more are on the tray.
    if (static_cast<int>(_itemsellQueue.size()) < _maxTrayItems) {
        _itemsellQueue.push_back(SellItem{item, sellCost});
        return;
    }
    // The price a full tray would give it on its way through, without the wait.
    if (auto* wallet = InventoryManager())
        wallet->AddResource(Inventory::ResourceType::Currency, sellCost / 2, ItemSellUI::HALF_PRICE_SOURCE);
}

void SellTrackManager::PruneDeadWidgets() {
    std::erase_if(_sellItemUIs, [](const Platform::Ref<ItemSellUI>& widget) { return !widget.Get(); });
}

// Returns a separate list, so selling one of its widgets can change _sellItemUIs without
// disturbing the caller.
std::vector<ItemSellUI*> SellTrackManager::Widgets() const {
    std::vector<ItemSellUI*> widgets;
    for (const auto& ref : _sellItemUIs)
        if (auto* widget = ref.Get()) widgets.push_back(widget);
    return widgets;
}

void SellTrackManager::CollectFirstItem() {
    const auto widgets = Widgets();
    if (!widgets.empty()) widgets.front()->Collect();
}

// Called from inside the widget's own sale. The reference goes first, so the tray no longer counts
// the widget, and dead references are cleared on the way.
void SellTrackManager::OnItemCollected(ItemSellUI* widget) {
    std::erase_if(_sellItemUIs,
                  [widget](const Platform::Ref<ItemSellUI>& ref) { return !ref.Get() || ref.Get() == widget; });
    if (widget) Platform::Destroy(widget->GetGameObject());
}

Platform::RectTransform* SellTrackManager::GetFirstItemRect() const {
    const auto widgets = Widgets();
    if (widgets.empty()) return nullptr;
    return widgets.front()->GetGameObject()->GetComponent<Platform::RectTransform>();
}

Platform::Routine SellTrackManager::WaitForFirstItem() {
    Platform::WaitUntil trayHasItem([this] { return !Widgets().empty(); });
    co_await trayHasItem;
}

Platform::Routine SellTrackManager::SellFirstItemHalfPrice() {
    const auto widgets = Widgets();
    if (widgets.empty()) co_return;
    // If the first widget is already being sold, this pays nothing more and just waits.
    co_await widgets.front()->SellHalfPrice();
}

void SellTrackManager::AddWidget(const SellItem& item) {
    auto* parent = ItemUIParent.Get();
    if (!ItemUIPrefab || !parent) return;
    auto* object = ItemUIPrefab(parent);
    auto* widget = object ? object->GetComponent<ItemSellUI>() : nullptr;
    if (!widget) return;
    widget->SetFromItem(item.Definition, item.SellCost);
    // Without this listener a sold widget would keep its place on the tray.
    widget->Collected.AddListener(this, &SellTrackManager::OnItemCollected);
    // Appending keeps the oldest widget in front, which the tutorial and the half-price sale rely
    // on.
    _sellItemUIs.emplace_back(widget);
}

Platform::Routine SellTrackManager::TrackRoutine() {
    while (true) {
        if (!_itemsellQueue.empty()) {
            // Copied and popped before any wait, because new items can join the queue while the
            // routine is suspended.
            const SellItem item = _itemsellQueue.front();
            _itemsellQueue.pop_front();
            // Widgets destroyed elsewhere leave empty references that would count as taken places
            // in the check below.
            PruneDeadWidgets();
            if (static_cast<int>(_sellItemUIs.size()) >= _maxTrayItems) co_await SellFirstItemHalfPrice();
            AddWidget(item);
        }
        // An empty queue also waits, so the loop yields on each pass. A round that sells a widget
        // takes about a second longer.
        co_await Platform::WaitForSeconds(ROUND_SECONDS);
        co_await Platform::NextFrame();
    }
}

}  // namespace UI

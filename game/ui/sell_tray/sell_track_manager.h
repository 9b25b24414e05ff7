#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/architecture/signals/signal.h"
#include "game/definitions/item_definition.h"
#include "game/ui/engine_system_user.h"
#include "game/ui/sell_tray/item_sell_ui.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/ui/rect_transform.h"

namespace Inventory {
class InventoryManager;
}

namespace UI {

// The row of produced items at the edge of the main screen. Items queue as they arrive and get a
// widget one per round; a full tray sells its oldest widget at half price to make room. The queue
// holds no more than the tray does: an item arriving at a full queue is sold at half price at once,
// so a workshop producing faster than the tray shows earns as it produces and memory stays flat.
class SellTrackManager : public Platform::Component, public EngineSystemUser {
public:
    struct SellItem {
        std::shared_ptr<Definitions::ItemDefinition> Definition;
        int SellCost = 0;
    };

    // Builds one tray widget (carrying an ItemSellUI) under the given parent.
    using WidgetTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;

    static constexpr float SLOT_WIDTH = 128.0f;
    static constexpr int MIN_CAPACITY = 3;
    static constexpr float ROUND_SECONDS = 0.25f;

    WidgetTemplate ItemUIPrefab;
    Platform::Ref<Platform::GameObject> ItemUIParent;

    void AddItemToTray(const std::shared_ptr<Definitions::ItemDefinition>& item, int sellCost);
    // Sells the oldest widget as if it were tapped (the tutorial); nothing on an empty tray.
    void CollectFirstItem();
    void OnItemCollected(ItemSellUI* widget);
    // The oldest widget's rectangle; none on an empty tray.
    Platform::RectTransform* GetFirstItemRect() const;
    Platform::Routine WaitForFirstItem();
    Platform::Routine SellFirstItemHalfPrice();

    // The widgets on the tray, oldest first.
    std::vector<ItemSellUI*> Widgets() const;
    std::size_t QueuedCount() const { return _itemsellQueue.size(); }
    int Capacity() const { return _maxTrayItems; }
    // The capacity of a tray this wide with this remote limit.
    static int CapacityForWidth(float width, int maxTrayItems);

    std::string TypeName() const override { return "UI.SellTrackManager"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Routine TrackRoutine();
    void AddWidget(const SellItem& item);
    void UpdateCapacity();
    void PruneDeadWidgets();
    Platform::RectTransform* OwnRect();
    Inventory::InventoryManager* InventoryManager();

    std::deque<SellItem> _itemsellQueue;
    std::vector<Platform::Ref<ItemSellUI>> _sellItemUIs;
    int _maxTrayItems = MIN_CAPACITY;
    Platform::Ref<Platform::RectTransform> _transform;
    int _sizeListener = 0;
    Platform::RoutineHandle _trackRoutine;
    Inventory::InventoryManager* _inventoryManager = nullptr;
};

}  // namespace UI

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/engine_system_user.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/resource_type.h"
#include "game/world/station.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Inventory {
class InventoryManager;
}
namespace World {
class WorldManager;
}

namespace UI {

// Offers the cheapest affordable upgrade of a production station as one button (behind a remote flag).
class AutoUpgradeButtonController : public Platform::Component, public EngineSystemUser {
public:
    Platform::Ref<Platform::Image> DisplaySprite;
    Platform::Ref<ResourceCostDisplayLabel> UpgradeCost;
    Platform::Ref<Platform::Label> NextLevel;
    Platform::Ref<Platform::GameObject> Root;

    void OnResourceChanged(Inventory::ResourceType type, std::int32_t amount);
    void CheckForUpgrade();
    // The click: pays the offered price and raises the station one level.
    void Upgrade();

    // The upgradeable production stations the wallet covers, the offer first.
    static std::vector<std::shared_ptr<World::Station>> Candidates(
        const std::vector<std::shared_ptr<World::Station>>& owned, const Inventory::InventoryManager& wallet);
    std::shared_ptr<World::Station> TargetStation() const { return _targetStation.lock(); }

    std::string TypeName() const override { return "UI.AutoUpgradeButtonController"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<World::Station> _targetStation;
    mutable World::WorldManager* _worldManager = nullptr;
    mutable Inventory::InventoryManager* _inventoryManager = nullptr;
};

}  // namespace UI

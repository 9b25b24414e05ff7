#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/station_definition.h"
#include "game/ui/engine_system_user.h"
#include "game/vocabulary/definition_enums.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"

namespace Inventory {
class InventoryManager;
}
namespace World {
class Workshop;
class WorldManager;
}  // namespace World

namespace UI {

// A build-menu tab's badge: lit, each time the tab is shown, while a station of its category can be built.
class TabHudNotifier : public Platform::Component, public EngineSystemUser {
public:
    Platform::Ref<Platform::GameObject> Obj;
    Definitions::StationCategory Category = Definitions::StationCategory::Potion;

    std::string TypeName() const override { return "UI.TabHudNotifier"; }

protected:
    void OnEnable() override;

private:
    std::vector<std::shared_ptr<Definitions::StationDefinition>> _defs;
    bool _hasDefs = false;
    mutable World::Workshop* _workshop = nullptr;
    mutable Inventory::InventoryManager* _inventoryManager = nullptr;
    mutable World::WorldManager* _worldManager = nullptr;
};

}  // namespace UI

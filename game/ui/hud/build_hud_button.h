/*
 * Declares a badge component that keeps station definitions beside the workshop, wallet and world,
 * the three systems StationBuildTest::CanBuild asks.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/definitions/station_definition.h"
#include "game/ui/engine_system_user.h"
#include "game/vocabulary/resource_type.h"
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

// The build button's badge: lit while some station can be built now. It follows wallet changes.
class BuildHudButton : public Platform::Component, public EngineSystemUser {
public:
    Platform::Ref<Platform::GameObject> Obj;

    void OnResourceChanged(Inventory::ResourceType type, std::int32_t amount);

    std::string TypeName() const override { return "UI.BuildHudButton"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void TakeDefinitions();

    std::vector<std::shared_ptr<Definitions::StationDefinition>> _defs;
    // A separate flag can tell a list not yet taken from one taken and found empty, which _defs
    // alone cannot.
    bool _hasDefs = false;
    // These three pointers start null and own nothing; mutable lets const methods fill them in.
    mutable World::Workshop* _workshop = nullptr;
    mutable Inventory::InventoryManager* _inventoryManager = nullptr;
    mutable World::WorldManager* _worldManager = nullptr;
};

}  // namespace UI

#pragma once

#include <memory>
#include <string>

#include "game/definitions/station_definition.h"
#include "game/ui/engine_system_user.h"
#include "game/vocabulary/grid_cell.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"

namespace World {
class Station;
class WorldManager;
}  // namespace World

namespace UI {

// Shows an object only while a station of its definition stands on the grid.
class HudStationButton : public Platform::Component, public EngineSystemUser {
public:
    // While this is null, Check leaves the object as it is.
    std::shared_ptr<Definitions::StationDefinition> TargetDefinition;
    // Activated when the station exists and deactivated when it doesn't.
    Platform::Ref<Platform::GameObject> ObjectToHide;

    void Check(const World::GridCell& cell, const std::shared_ptr<World::Station>& station);

    std::string TypeName() const override { return "UI.HudStationButton"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    mutable World::WorldManager* _worldManager = nullptr;
};

}  // namespace UI

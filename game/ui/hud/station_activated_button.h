#pragma once

#include <memory>
#include <string>

#include "game/definitions/station_definition.h"
#include "game/vocabulary/grid_cell.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"

namespace World {
class Station;
}

namespace UI {

// A button that becomes usable once a station of its definition is placed; it never turns off again.
class StationActivatedButton : public Platform::Component {
public:
    std::shared_ptr<Definitions::StationDefinition> RequiredStation;

    void OnGridSlotStructureChanged(const World::GridCell& cell, const std::shared_ptr<World::Station>& station);

    std::string TypeName() const override { return "UI.StationActivatedButton"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Button> _button;
};

}  // namespace UI

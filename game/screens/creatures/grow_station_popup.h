#pragma once

#include <memory>

#include "game/architecture/i_system.h"
#include "game/definitions/station_definition.h"
#include "game/screen_manager/popup.h"
#include "platform/ui/label.h"

namespace World {
class Station;
}

namespace UI {

// The grow station: its growth time and one button per growth slot.
class GrowStationPopup : public ScreenManager::Popup, public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.GrowStationPopup")

    // A grow time never shorter than this, however strong the station.
    static constexpr int MIN_GROW_SECONDS = 60;

    Platform::Ref<Platform::Label> GrowthTimeLabel;
    std::shared_ptr<Definitions::StationDefinition> TargetDefinition;

    Architecture::IArchitecture* GetArchitecture() const override;
    void Open(const ScreenManager::ViewData& data) override;

    // The station-reduced grow time in seconds.
    int GrowSeconds() const;

private:
    std::shared_ptr<World::Station> _linkedStation;
};

}  // namespace UI

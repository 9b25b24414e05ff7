/*
 * Works out the grow time at the linked station, shows it, and passes it on to the slot buttons
 * beneath the popup. Open has to find the station before it calls GrowSeconds, which applies no
 * reduction without one.
 */
#include "game/screens/creatures/grow_station_popup.h"

#include <algorithm>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/number_extensions.h"
#include "game/screens/creatures/grow_station_button.h"
#include "game/ui/hud/hud_time_format.h"
#include "game/world/station.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/runtime/game_object.h"

namespace UI {

Architecture::IArchitecture* GrowStationPopup::GetArchitecture() const { return Architecture::Engine::Interface(); }

int GrowStationPopup::GrowSeconds() const {
    const float seconds =
        static_cast<float>(Architecture::Core::RemoteConfig::WorkshopSettings.BaseCreatureGrowTimeInMinutes) * 60.0f;
    float reduced = seconds;
    // The statistic acts as a percentage taken off: a base of 240 minutes is 14400 s, and a
    // strength of 25 leaves 10800 s. At 100 the result would be 0, which the minimum below lifts
    // to 60.
    const float strength = _linkedStation ? _linkedStation->GetGlobalStatistic() : 0.0f;
    if (strength > 0)
        reduced = static_cast<float>(
            Architecture::Extensions::NumberExtensions::ToRoundedInt(seconds + (strength / -100.0f) * seconds));
    // A very strong station must not make growing instant or negative.
    return std::max(MIN_GROW_SECONDS, static_cast<int>(reduced));
}

void GrowStationPopup::Open(const ScreenManager::ViewData& data) {
    Popup::Open(data);
    auto* world = GetArchitecture()->GetSystem<World::WorldManager>();
    // Looked up only until it is found; later openings reuse the station.
    if (!_linkedStation && world && TargetDefinition)
        _linkedStation = world->GetStructureWithDefinition(TargetDefinition.get());
    if (auto* label = GrowthTimeLabel.Get()) label->SetText("");
    if (!_linkedStation) return;
    const int seconds = GrowSeconds();
    if (auto* label = GrowthTimeLabel.Get())
        label->SetText("Growth Time : " + HudTimeFormat::Countdown(std::chrono::seconds(seconds)));
    auto* workshop = GetArchitecture()->GetSystem<World::Workshop>();
    const int level = workshop ? workshop->CurrentLevel() : 1;
    // The buttons take whole minutes, so 10850 s become 180. The 60 s minimum guarantees at least
    // 1, which matters because Refresh ignores a time of 0.
    for (auto* button : GetGameObject()->GetComponentsInChildren<GrowStationButton>())
        button->Refresh(level, seconds / 60);
}

}  // namespace UI

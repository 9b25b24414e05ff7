/*
 * Sets an object's active state by whether the world has a structure of the target definition.
 * Awake subscribes and checks once, then each grid signal repeats the check until OnDestroy.
 */
#include "game/ui/hud/hud_station_button.h"

#include "game/architecture/signals/grid_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/world/world_manager.h"

namespace UI {

namespace Signals = Architecture::Signals;

void HudStationButton::Awake() {
    Signals::SignalRegistry::Get<Signals::OnGridSlotStationChanged>().AddListener(this, &HudStationButton::Check);
    // Covers stations that already stand on the grid. The empty arguments do no harm because Check
    // uses neither.
    Check({}, nullptr);
}

void HudStationButton::OnDestroy() {
    Signals::SignalRegistry::Get<Signals::OnGridSlotStationChanged>().RemoveListener(this, &HudStationButton::Check);
}

void HudStationButton::Check(const World::GridCell&, const std::shared_ptr<World::Station>&) {
    if (!TargetDefinition) return;
    auto* object = ObjectToHide.Get();
    auto* world = CachedSystem(_worldManager);
    if (object && world) object->SetActive(world->HasStructureWithDefinition(TargetDefinition.get()));
}

}  // namespace UI

/*
 * Enables a button when a grid signal brings a station whose definition equals the required one.
 * Awake finds the button on the same object, and the subscription lasts from OnEnable to
 * OnDisable, so a station placed while the component is disabled isn't noticed by this handler.
 */
#include "game/ui/hud/station_activated_button.h"

#include "game/architecture/signals/grid_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/world/station.h"
#include "platform/runtime/game_object.h"

namespace UI {

namespace Signals = Architecture::Signals;

void StationActivatedButton::Awake() { _button = GetGameObject()->GetComponent<Platform::Button>(); }

void StationActivatedButton::OnEnable() {
    Signals::SignalRegistry::Get<Signals::OnGridSlotStationChanged>().AddListener(
        this, &StationActivatedButton::OnGridSlotStructureChanged);
}

void StationActivatedButton::OnDisable() {
    Signals::SignalRegistry::Get<Signals::OnGridSlotStationChanged>().RemoveListener(
        this, &StationActivatedButton::OnGridSlotStructureChanged);
}

void StationActivatedButton::OnGridSlotStructureChanged(const World::GridCell&,
                                                        const std::shared_ptr<World::Station>& station) {
    // A signal without a station changes nothing, so clearing a slot doesn't lock the button
    // again.
    if (!station || !station->TargetDefinition || !RequiredStation) return;
    if (!station->TargetDefinition->Equals(RequiredStation.get())) return;
    // Only true is ever passed, so the locked starting state has to come from the button itself.
    if (auto* button = _button.Get()) button->SetInteractable(true);
}

}  // namespace UI

#include "game/world/world_station.h"

#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "platform/runtime/game_object.h"

namespace World {

void WorldStation::LinkStructure(const std::shared_ptr<Station>& station) { _station = station; }

Platform::Vector3 WorldStation::CreatureRestingPosition() const {
    if (const auto* root = GetGameObject()->Find("CREATUREPOSITION")) return root->GetTransform().Position();
    return GetTransform().Position();
}

void WorldStation::SpawnUIParticle(int xp) {
    ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::SpawnXpBoost>().Dispatch(
        GetTransform().Position(), xp);
}

}  // namespace World

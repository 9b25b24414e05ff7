/*
 * Spreads sprays over several emitters by choosing again on each call, based on their live
 * particle counts.
 */
#include "game/ui/ui_particle_manager.h"

namespace UI {

UIParticleSystem* UIParticleManager::PickEmitter() const {
    UIParticleSystem* best = nullptr;
    int fewest = 0;
    for (const auto& ref : AvailableParticles) {
        auto* emitter = ref.Get();
        if (!emitter) continue;
        const int live = emitter->ParticleCount();
        // The strict comparison keeps the earlier emitter on a tie: counts of 5, 2 and 2 pick the
        // second.
        if (!best || live < fewest) {
            best = emitter;
            fewest = live;
        }
    }
    return best;
}

void UIParticleManager::SpawnParticle(Platform::Vector2 position, int count) {
    // An empty emitter list shows nothing.
    UIParticleSystem* emitter = PickEmitter();
    if (!emitter) return;
    const auto systems = emitter->ParticleSystems;
    for (const auto& ref : systems) {
        auto* system = ref.Get();
        if (!system) continue;
        system->SetPosition({position.x, position.y, 0});
        // Each system gets the full count, so three systems and a count of 10 request 30
        // particles.
        system->Emit(count);
    }
}

}  // namespace UI

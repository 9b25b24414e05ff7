/*
 * Spawns particles at the object's position, then ages and drifts them each frame until their time
 * runs out.
 */
#include "platform/world/particle_system.h"

#include <algorithm>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace Platform {

void ParticleSystem::Play() {
    ++_timesPlayed;
    Emit(BurstCount);
}

void ParticleSystem::Emit(int count) {
    const Vector3 at = GetTransform().Position();
    // Appends to the live particles, so bursts overlap; a count of 0 or less adds nothing.
    for (int i = 0; i < count; ++i) _particles.push_back({at, Lifetime});
}

void ParticleSystem::Update() {
    const float dt = Runtime::Current().DeltaTime();
    for (auto& particle : _particles) {
        particle.Remaining -= dt;
        particle.Position += Velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Remaining <= 0; });
}

}  // namespace Platform

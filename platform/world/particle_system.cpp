/*
 * Keeps a list of particles that Play and Emit add to, and that Update ages, moves and removes.
 * With an emission rate, Update also emits by itself, through the same capped Emit.
 */
#include "platform/world/particle_system.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/live_set.h"
#include "platform/runtime/runtime.h"

namespace Platform {

namespace {

// A draw in [-spread, spread]; no draw at all for none, so plain bursts leave the shared
// generator untouched.
float Jitter(float spread) { return spread > 0 ? Random::Range(-spread, spread) : 0.0f; }

}  // namespace

void ParticleSystem::OnEnable() { LiveSet<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { LiveSet<ParticleSystem>::Remove(this); }

void ParticleSystem::Play() {
    ++_timesPlayed;
    Emit(BurstCount);
}

ParticleSystem::Particle ParticleSystem::Spawn() const {
    Particle particle;
    // Halved because Jitter goes both ways: a width of 4 gives offsets from -2 to 2.
    particle.Position = GetTransform().Position() + Vector3(Jitter(SpawnArea.x / 2), Jitter(SpawnArea.y / 2), 0);
    particle.Remaining = Lifetime;
    particle.Velocity =
        Velocity + Vector3(Jitter(VelocitySpread.x), Jitter(VelocitySpread.y), Jitter(VelocitySpread.z));
    return particle;
}

void ParticleSystem::Emit(int count) {
    // Particles over the cap are dropped, not queued.
    for (int i = 0; i < count && LiveCount() < MaxParticles; ++i) _particles.push_back(Spawn());
}

void ParticleSystem::Update() {
    const float dt = Runtime::Current().DeltaTime();
    for (auto& particle : _particles) {
        particle.Remaining -= dt;
        particle.Position += particle.Velocity * dt;
    }
    // Removing the dead before emitting frees their places under the cap.
    std::erase_if(_particles, [](const Particle& p) { return p.Remaining <= 0; });
    if (EmissionRate <= 0) return;
    // Carries the fraction between frames: a rate of 10 and a dt of 0.25 emits 2 and keeps 0.5,
    // then emits 3.
    _emissionDebt += EmissionRate * dt;
    const int due = static_cast<int>(_emissionDebt);
    _emissionDebt -= static_cast<float>(due);
    Emit(due);
}

}  // namespace Platform

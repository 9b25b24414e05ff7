/*
 * Keeps a list of live particles that start at the object's position, drift at a constant velocity
 * and are dropped once their time is used up. Update runs Simulate with the frame's delta time,
 * and CollectParticles hands the survivors over for drawing.
 */
#include "game/ui/interface_particle_system.h"

#include <algorithm>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"

namespace UI {

Platform::Vector3 InterfaceParticleSystem::Position() const {
    if (auto* rect = GetGameObject()->GetComponent<Platform::RectTransform>()) return rect->WorldPosition();
    return GetGameObject()->GetTransform().Position();
}

void InterfaceParticleSystem::SetPosition(Platform::Vector3 position) {
    if (auto* rect = GetGameObject()->GetComponent<Platform::RectTransform>()) return rect->SetWorldPosition(position);
    GetGameObject()->GetTransform().SetPosition(position);
}

void InterfaceParticleSystem::Emit(int count) {
    const Platform::Vector3 at = Position();
    // Fills only the room left under MaxParticles and drops the rest of the request: with 990
    // alive and a cap of 1000, Emit(25) adds 10. The max gives zero room when the cap has been
    // lowered below the live count.
    const int room = std::max(0, MaxParticles - ParticleCount());
    for (int i = 0; i < std::min(count, room); ++i) _particles.push_back({at, Lifetime});
}

void InterfaceParticleSystem::Simulate(float dt) {
    for (auto& particle : _particles) {
        particle.Remaining -= dt;
        particle.Position += Velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Remaining <= 0; });
}

void InterfaceParticleSystem::CollectParticles(std::vector<DrawnParticle>& out) const {
    // The second value is the share of life left: 1.5 of 2 seconds gives 0.75. A Lifetime of zero
    // gives 0 instead of a division by zero.
    for (const auto& particle : _particles)
        out.push_back({particle.Position, Lifetime > 0 ? particle.Remaining / Lifetime : 0});
}

void InterfaceParticleSystem::Update() { Simulate(Platform::Runtime::Current().DeltaTime()); }

}  // namespace UI

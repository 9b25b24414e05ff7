#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/particle_graphic.h"

namespace UI {

// One particle system drawn inside the interface: emits particles at its position that live for
// Lifetime seconds of game time, drifting by Velocity. Look and motion beyond that are scene data.
class InterfaceParticleSystem : public Platform::ParticleGraphic {
public:
    struct Particle {
        Platform::Vector3 Position;
        float Remaining = 0;
    };

    float Lifetime = 1.0f;
    Platform::Vector3 Velocity;
    int MaxParticles = 1000;

    // Emits `count` particles now, at the system's position.
    void Emit(int count);
    // Particles still alive.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    void Clear() { _particles.clear(); }

    // World position; under a screen-overlay canvas world units are screen pixels.
    Platform::Vector3 Position() const;
    void SetPosition(Platform::Vector3 position);

    // Ages every particle by dt seconds and drops the expired ones.
    void Simulate(float dt);

    void CollectParticles(std::vector<DrawnParticle>& out) const override;

    std::string TypeName() const override { return "UI.InterfaceParticleSystem"; }

protected:
    void Update() override;

private:
    std::vector<Particle> _particles;
};

}  // namespace UI

#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

// A world particle effect stand-in: Play emits a burst at the object's position; particles live
// for Lifetime seconds of game time, drifting by Velocity. An effect with an EmissionRate also
// emits on its own while it is active, over SpawnArea around its position. The window draws the
// particles of an effect with a Size, as squares of its sprite in its sorting order.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 Position;
        float Remaining = 0;
        Vector3 Velocity;
    };

    int BurstCount = 12;
    float Lifetime = 0.6f;
    Vector3 Velocity{0, 1, 0};
    Color Tint = Color::White();

    // Particles a second while active; 0 emits only on Play and Emit.
    float EmissionRate = 0;
    // Width and height of the box around the position that new particles start in.
    Vector2 SpawnArea;
    // Each particle's velocity differs from Velocity by up to this much on each axis.
    Vector3 VelocitySpread;
    int MaxParticles = 500;
    // Side of a drawn particle in world units; 0 draws nothing.
    float Size = 0;
    std::string SpriteName;
    int SortingOrder = 0;

    void Play();
    void Emit(int count);
    void Clear() { _particles.clear(); }
    int LiveCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // How much of a particle's life is left, 1 when born and 0 when it dies.
    float LifeLeft(const Particle& particle) const { return Lifetime > 0 ? particle.Remaining / Lifetime : 0; }

    std::string TypeName() const override { return "ParticleSystem"; }

protected:
    void Update() override;
    // The window finds the enabled ones without searching the scene.
    void OnEnable() override;
    void OnDisable() override;

private:
    Particle Spawn() const;

    std::vector<Particle> _particles;
    int _timesPlayed = 0;
    float _emissionDebt = 0;
};

}  // namespace Platform

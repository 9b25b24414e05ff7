#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

// A world particle effect stand-in: Play emits a burst at the object's position; particles live
// for Lifetime seconds of game time, drifting by Velocity. Looks beyond that are scene data.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 Position;
        float Remaining = 0;
    };

    int BurstCount = 12;
    float Lifetime = 0.6f;
    Vector3 Velocity{0, 1, 0};
    Color Tint = Color::White();

    void Play();
    void Emit(int count);
    void Clear() { _particles.clear(); }
    int LiveCount() const { return static_cast<int>(_particles.size()); }
    int TimesPlayed() const { return _timesPlayed; }
    const std::vector<Particle>& Particles() const { return _particles; }

    std::string TypeName() const override { return "ParticleSystem"; }

protected:
    void Update() override;

private:
    std::vector<Particle> _particles;
    int _timesPlayed = 0;
};

}  // namespace Platform

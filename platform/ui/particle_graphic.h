#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

// Particles drawn inside the interface. Subclasses own the simulation and hand over where each
// particle is; the look (sprite, tint, size in canvas units) is scene data.
class ParticleGraphic : public Component {
public:
    struct DrawnParticle {
        // World position; under a screen-overlay canvas world units are screen pixels.
        Vector3 Position;
        // 1 when born, falling to 0 when it dies.
        float Life = 1;
    };

    std::string SpriteName;
    Platform::Color Tint = Color::White();
    float Size = 40;
    // Particles fade out over the last part of their life.
    bool FadeOut = true;

    virtual void CollectParticles(std::vector<DrawnParticle>& out) const = 0;
};

}  // namespace Platform

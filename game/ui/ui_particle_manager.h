#pragma once

#include <string>
#include <vector>

#include "game/ui/ui_particle_system.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace UI {

// Owns interchangeable emitters and plays each spray on the least busy one.
class UIParticleManager : public Platform::Component {
public:
    std::vector<Platform::Ref<UIParticleSystem>> AvailableParticles;

    // Emits `count` particles from every system of the emitter with the fewest live particles (the
    // first among equals), moved to the screen position.
    void SpawnParticle(Platform::Vector2 position, int count);
    // The emitter the next spray would use; none when the list holds no live emitter.
    UIParticleSystem* PickEmitter() const;

    std::string TypeName() const override { return "UI.UIParticleManager"; }
};

}  // namespace UI

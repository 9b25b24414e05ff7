#pragma once

#include <string>
#include <vector>

#include "game/ui/interface_particle_system.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"

namespace UI {

// An interface particle emitter: a group of particle systems drawn together.
class UIParticleSystem : public Platform::Component {
public:
    std::vector<Platform::Ref<InterfaceParticleSystem>> ParticleSystems;

    // Live particles of all its systems.
    int ParticleCount() const {
        int count = 0;
        for (const auto& system : ParticleSystems)
            if (system) count += system->ParticleCount();
        return count;
    }

    std::string TypeName() const override { return "UI.UIParticleSystem"; }
};

}  // namespace UI

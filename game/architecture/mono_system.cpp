/*
 * Connects a component to its container before Initialise runs, so Initialise can already call
 * GetSystem and GetMono.
 */
#include "game/architecture/mono_system.h"

namespace Architecture {

void MonoSystem::Register(IArchitecture* architecture) {
    _architecture = architecture;
    architecture->AddMono(this);
}

void MonoSystem::Awake() {
    if (IArchitecture* target = TargetArchitecture()) {
        Register(target);
        Initialise();
    }
}

}  // namespace Architecture

#pragma once

#include "game/architecture/engine.h"
#include "game/architecture/i_system.h"
#include "game/architecture/system_extensions.h"

namespace UI {

// Interface pieces that reach game systems: each system is looked up in the game's container on
// first use and kept.
class EngineSystemUser : public Architecture::ICanGetSystem {
public:
    Architecture::IArchitecture* GetArchitecture() const override { return Architecture::Engine::Interface(); }

protected:
    template <class T>
    T* CachedSystem(T*& slot) const {
        if (!slot) slot = Architecture::SystemExtensions::GetSystem<T>(*this);
        return slot;
    }
};

}  // namespace UI

#pragma once

#include "game/architecture/i_architecture.h"
#include "game/architecture/i_system.h"

namespace Architecture {

// Look-ups for anything that names its container; they answer nothing when the system is absent.
class SystemExtensions {
public:
    template <class T>
    static T* GetSystem(const ICanGetSystem& owner) {
        IArchitecture* architecture = owner.GetArchitecture();
        return architecture ? architecture->GetSystem<T>() : nullptr;
    }
    template <class T>
    static T* GetMono(const ICanGetSystem& owner) {
        IArchitecture* architecture = owner.GetArchitecture();
        return architecture ? architecture->GetMono<T>() : nullptr;
    }
};

}  // namespace Architecture

#pragma once

#include <stdexcept>

#include <fmt/format.h>

#include "game/architecture/i_architecture.h"
#include "game/architecture/i_system.h"

namespace Architecture {

// Base of the plain game systems that the container constructs and registers.
class ASystem : public ISystem, public ICanSetArchitecture {
public:
    IArchitecture* GetArchitecture() const override { return _architecture; }
    void Init() override { Initialise(); }
    void SetArchitecture(IArchitecture* architecture) override { _architecture = architecture; }
    virtual void Initialise() = 0;

    // A missing system here is a programming error.
    template <class T>
    T* GetSystem() const {
        T* found = _architecture ? _architecture->GetSystem<T>() : nullptr;
        if (!found) throw std::invalid_argument(fmt::format("No system registered of type {0}", FullNameOf<T>()));
        return found;
    }
    template <class T>
    T* GetMono() const {
        T* found = _architecture ? _architecture->GetMono<T>() : nullptr;
        if (!found) throw std::invalid_argument(fmt::format("No system registered of type {0}", FullNameOf<T>()));
        return found;
    }

private:
    IArchitecture* _architecture = nullptr;
};

}  // namespace Architecture

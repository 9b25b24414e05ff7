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
        return RequireRegistered<T, false>(_architecture);
    }
    template <class T>
    T* GetMono() const {
        return RequireRegistered<T, true>(_architecture);
    }

private:
    IArchitecture* _architecture = nullptr;
};

}  // namespace Architecture

#pragma once

#include <stdexcept>

#include <fmt/format.h>

#include "game/architecture/i_architecture.h"
#include "game/architecture/i_system.h"
#include "platform/runtime/component.h"

namespace Architecture {

// A scene component that acts as a system: it registers in the container it names when created.
class MonoSystem : public Platform::Component, public ICanGetSystem, public virtual ITypeNamed {
public:
    IArchitecture* GetArchitecture() const override { return TargetArchitecture(); }
    // The container to register in; nothing keeps the component outside every container.
    virtual IArchitecture* TargetArchitecture() const { return nullptr; }
    virtual void Initialise() = 0;

    void Register(IArchitecture* architecture);
    void Init() { Initialise(); }

    template <class T>
    T* GetSystem() const {
        return RequireRegistered<T, false>(_architecture);
    }
    template <class T>
    T* GetMono() const {
        return RequireRegistered<T, true>(_architecture);
    }

    std::string TypeName() const override { return std::string(GetTypeFullName()); }

protected:
    // The creation callback: register, then initialise. Subclasses that add their own call this first.
    void Awake() override;

private:
    IArchitecture* _architecture = nullptr;
};

}  // namespace Architecture

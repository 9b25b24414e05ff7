#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "game/architecture/i_system.h"
#include "game/architecture/ioc_container.h"
#include "platform/runtime/object.h"

namespace Architecture {

class MonoSystem;

// The container interface: AddMono, RemoveMono, AddSystem, GetMono, GetSystem, GetSystemsOfType.
class IArchitecture {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Interfaces.IArchitecture";

    IArchitecture() : _life(std::make_shared<Platform::LifeToken>()) {}
    virtual ~IArchitecture() { _life->Alive = false; }
    IArchitecture(const IArchitecture&) = delete;
    IArchitecture& operator=(const IArchitecture&) = delete;

    template <class T>
    void AddMono(T* component) {
        AddMonoEntry(component);
    }
    template <class T>
    void RemoveMono(T* component) {
        RemoveMonoEntry(std::type_index(typeid(*component)), component->GetTypeFullName(), component->Life());
    }
    // Registers a plain system (the container owns it) and runs its Initialise before returning.
    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        AddSystemEntry(std::move(system), FullNameOf<T>());
        return raw;
    }
    // The object registered under exactly T, or nothing (also for a destroyed component).
    template <class T>
    T* GetMono() const {
        T* found = Lookup().template Get<T>();
        if constexpr (std::is_base_of_v<Platform::Object, T>)
            if (found && !found->IsAlive()) return nullptr;
        return found;
    }
    template <class T>
    T* GetSystem() const {
        return Lookup().template Get<T>();
    }
    template <class T>
    std::vector<T*> GetSystemsOfType() const {
        return Lookup().template GetAll<T>();
    }

    // Removes the entry of a run-time type while it still holds the component with this life; used
    // when a registered component's object goes. A newer component of that type keeps its entry.
    virtual void RemoveMonoEntry(std::type_index type, std::string_view runtimeFullName,
                                 const std::shared_ptr<Platform::LifeToken>& componentLife) = 0;
    const std::shared_ptr<Platform::LifeToken>& Life() const { return _life; }

protected:
    virtual void AddMonoEntry(MonoSystem* component) = 0;
    virtual void AddSystemEntry(std::unique_ptr<ISystem> system, std::string_view typeFullName) = 0;
    virtual const IOCContainer& Lookup() const = 0;

private:
    std::shared_ptr<Platform::LifeToken> _life;
};

// The look-up of ASystem and MonoSystem: a missing system there is a programming error.
template <class T, bool Mono>
T* RequireRegistered(const IArchitecture* architecture) {
    T* found = nullptr;
    if (architecture) found = Mono ? architecture->GetMono<T>() : architecture->GetSystem<T>();
    if (!found) throw std::invalid_argument(fmt::format("No system registered of type {0}", NameForMessages<T>()));
    return found;
}

}  // namespace Architecture

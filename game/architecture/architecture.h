/*
 * Holds one lazily built container per concrete type T and gives access to it as T or as
 * IArchitecture. The first access creates the instance, gives it an empty IOCContainer and calls
 * T's Init, so registration can use the container at once. Systems are owned here, while scene
 * components are only registered, together with their life token, and are taken out again through
 * RemoveMonoEntry.
 */
#pragma once

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "game/architecture/i_architecture.h"
#include "game/architecture/ioc_container.h"
#include "game/architecture/mono_system.h"
#include "game/architecture/unregister_on_destroy.h"
#include "game/common/debug_log.h"
#include "game/common/transform_extensions.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"

namespace Architecture {

// The generic container base; each concrete container T has its own single instance.
template <class T>
class Architecture : public IArchitecture {
public:
    // The single instance, built on first use.
    static IArchitecture* Interface() {
        ValidateArchitecture();
        return _architecture.get();
    }
    static T* Instance() {
        ValidateArchitecture();
        return _architecture.get();
    }
    // Unlike Interface and Instance, this does not build the container, so it suits code that must
    // not bring it to life.
    static bool Exists() { return static_cast<bool>(_architecture); }

    static void ValidateArchitecture() {
        if (_architecture) return;
        // One static for each T, so building the instance again after a reset does not register a
        // second reset.
        static const bool resetRegistered = (Platform::StaticResets::Register([] { ResetForTests(); }), true);
        (void)resetRegistered;
        Log("Validating Architecture");
        // Stored before Init, so a system asking for Interface during its Initialise gets this one.
        _architecture.reset(new T());
        // Needed before Init, since AddSystemEntry and AddMonoEntry both write to the container.
        _architecture->_iocContainer = std::make_unique<IOCContainer>();
        _architecture->Init();
        _isInitialised = true;
    }

    static void ResetForTests() {
        // unique_ptr empties itself before deleting the old object, so Exists() is already false
        // while the systems are being destroyed. A system asking for Interface() in its destructor
        // would start building a new instance.
        _architecture.reset();
        _isInitialised = false;
    }

    void RemoveMonoEntry(std::type_index type, std::string_view runtimeFullName,
                         const std::shared_ptr<Platform::LifeToken>& componentLife) override {
        Log(fmt::format("Attempting to remove Mono {0}", runtimeFullName));
        _iocContainer->UnRegisterEntry(type, componentLife);
        Log(fmt::format("Successfully Removed Mono {0}", runtimeFullName));
    }

protected:
    virtual void Init() = 0;

    void AddMonoEntry(MonoSystem* component) override {
        const std::string_view name = component->GetTypeFullName();
        Log(fmt::format("Attempting to register Mono {0}", name));
        _iocContainer->Register(component, component->Life());
        Log(fmt::format("Initialising {0}", name));
        // A game object carries one UnRegisterOnDestroy, and several systems on the same object
        // are added to it as separate targets.
        auto* unregister =
            Extensions::TransformExtensions::GetOrAddComponent<UnRegisterOnDestroy>(component->GetGameObject());
        unregister->AddTarget(_architecture.get(), component);
        Log(fmt::format("Successfully Added Mono {0}", name));
    }

    void AddSystemEntry(std::unique_ptr<ISystem> system, std::string_view typeFullName) override {
        Log(fmt::format("Attempting to register System {0}", typeFullName));
        ISystem* raw = system.get();
        // Set before Init, so a system that takes the architecture can use it while initialising.
        if (auto* settable = dynamic_cast<ICanSetArchitecture*>(raw)) settable->SetArchitecture(this);
        // The container gets only the raw pointer; ownership moves to _systems on the next line.
        _iocContainer->Register(raw);
        _systems.push_back(std::move(system));
        Log(fmt::format("Initialising System {0}", typeFullName));
        // Runs after registration, so a system can look up those added before it, but not those T
        // adds later.
        raw->Init();
        Log(fmt::format("Successfully registered System {0}", typeFullName));
    }

    const IOCContainer& Lookup() const override { return *_iocContainer; }

private:
    static void Log(const std::string& line) { Extensions::DebugLog::Log<IArchitecture>(line); }

    static inline std::unique_ptr<T> _architecture;
    static inline bool _isInitialised = false;
    std::unique_ptr<IOCContainer> _iocContainer;
    // Declared after the container and so destroyed before it: the container still exists while
    // the systems' destructors run.
    std::vector<std::unique_ptr<ISystem>> _systems;
};

}  // namespace Architecture

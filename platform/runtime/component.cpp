/*
 * Passes a component's requests on to the runtime: enabling and frame callbacks go to Lifecycle,
 * coroutines to the current Runtime's routines. Coroutines start with the component as owner,
 * which is how StopAllCoroutines finds them.
 */
#include "platform/runtime/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/log.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/lifecycle.h"
#include "platform/runtime/runtime.h"

namespace Platform {

Component::~Component() {
    // A component freed before its start ran leaves no dangling entry; during the runtime's own
    // teardown there is no current runtime, and its list goes with it.
    if (_startSlot >= 0 && Runtime::HasCurrent()) Runtime::Current().ForgetStart(this);
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored before the checks below, so the choice is kept even when the component is dead, its
    // object inactive or its scene not loaded, and no callback runs now. An object without a scene
    // passes.
    _enabled = enabled;
    if (!IsAlive() || !_gameObject->ActiveInHierarchy()) return;
    Scene* scene = _gameObject->GetScene();
    if (scene && !scene->IsLoaded()) return;
    if (enabled) {
        // Awake is requested first because a component may be enabled here for the first time.
        Lifecycle::Awake(this);
        Lifecycle::Enable(this);
    } else {
        Lifecycle::Disable(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && _enabled && _gameObject && _gameObject->ActiveInHierarchy() && _enabledCalled;
}

void Component::PauseFrameCallback(FrameCallback callback) { Lifecycle::PauseFrameCallback(this, callback); }

void Component::ResumeFrameCallback(FrameCallback callback) { Lifecycle::ResumeFrameCallback(this, callback); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Runtime::Current().Routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(const RoutineHandle& handle) { Runtime::Current().Routines().Stop(handle); }

void Component::StopAllCoroutines() { Runtime::Current().Routines().StopAllOwnedBy(this); }

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is freed here once copied; on failure
    // it is null, which free accepts.
    std::free(demangled);
    return name;
}

}  // namespace Platform

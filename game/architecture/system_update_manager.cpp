/*
 * Takes the container's updatable systems once in Start, then calls them in that order from the
 * three frame callbacks.
 */
#include "game/architecture/system_update_manager.h"

#include "game/architecture/engine.h"

namespace Architecture {

IArchitecture* SystemUpdateManager::GetArchitecture() const { return Engine::Interface(); }

// The list holds plain pointers and is not refreshed: a system registered later gets no callbacks,
// and a listed one must outlive the updates.
void SystemUpdateManager::Start() { _updatables = GetArchitecture()->GetSystemsOfType<ICanBeUpdated>(); }

void SystemUpdateManager::Update() {
    for (ICanBeUpdated* updatable : _updatables) updatable->OnUpdate();
}

void SystemUpdateManager::FixedUpdate() {
    for (ICanBeUpdated* updatable : _updatables) updatable->OnFixedUpdate();
}

void SystemUpdateManager::LateUpdate() {
    for (ICanBeUpdated* updatable : _updatables) updatable->OnLateUpdate();
}

}  // namespace Architecture

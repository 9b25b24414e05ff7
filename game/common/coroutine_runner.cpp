/*
 * Lends a persistent host object to code that needs routines but has no component of its own.
 * Starting a routine creates the host on demand, while stopping one never does and logs an error
 * instead. Delayed calls go through the same host and share a single function slot.
 */
#include "game/common/coroutine_runner.h"

#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

namespace Architecture::Core {

void CoroutineRunner::EnsureHost() {
    static const bool registered = (Platform::StaticResets::Register([] { ResetForTests(); }), true);
    (void)registered;
    // Losing either the object or its component leads to a new host.
    if (_handlerParent && _coroutineHandler) return;
    Platform::GameObject* host = Platform::GameObject::Create(ROUNTINE_RUNNER_NAME);
    // Persistent before the component goes on, so the host is live even while a scene is being built.
    Platform::Runtime::Current().Scenes().MarkPersistent(host);
    _handlerParent = host;
    _coroutineHandler = host->AddComponent<CR>();
}

Platform::RoutineHandle CoroutineRunner::RunCoroutine(Platform::Routine routine) {
    EnsureHost();
    return _coroutineHandler->StartCoroutine(std::move(routine));
}

void CoroutineRunner::StopCoroutine(const Platform::RoutineHandle& routine) {
    if (!_coroutineHandler) {
        Platform::Log::Write(Platform::LogLevel::Error, NO_HOST_ERROR);
        return;
    }
    _coroutineHandler->StopCoroutine(routine);
}

void CoroutineRunner::DelayedInvokation(DelayedFunction delayedFunction, float delay) {
    // Replaces the function an earlier delay would have run, but that delay keeps counting.
    _delayedFunction = std::move(delayedFunction);
    RunCoroutine(Delay(delay));
}

Platform::Routine CoroutineRunner::Delay(float delay) {
    co_await Platform::WaitForSeconds(delay);
    // Runs a copy, so the function may schedule another delayed call without destroying itself
    // midway.
    if (auto pending = _delayedFunction) pending();
}

void CoroutineRunner::ResetForTests() {
    _handlerParent.Reset();
    _coroutineHandler.Reset();
    _delayedFunction = nullptr;
}

}  // namespace Architecture::Core

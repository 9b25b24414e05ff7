#pragma once

#include <functional>

#include "game/common/cr.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/routine.h"

namespace Architecture::Core {

// Runs frame-stepped routines for code that is not itself a scene component, on a persistent host.
class CoroutineRunner {
public:
    using DelayedFunction = std::function<void()>;

    static constexpr const char* ROUNTINE_RUNNER_NAME = "CoroutineRunner";
    static constexpr const char* NO_HOST_ERROR = "Coroutine Runner : There is no active coroutine object.";

    // Starts the routine on the host (made first when missing or destroyed); its first step runs here.
    static Platform::RoutineHandle RunCoroutine(Platform::Routine routine);
    static void StopCoroutine(const Platform::RoutineHandle& routine);
    // Keeps one pending call: after `delay` seconds the call pending at that moment runs.
    static void DelayedInvokation(DelayedFunction delayedFunction, float delay);

    static Platform::GameObject* Host() { return _handlerParent.Get(); }
    static void ResetForTests();

private:
    static void EnsureHost();
    static Platform::Routine Delay(float delay);

    static inline Platform::Ref<Platform::GameObject> _handlerParent;
    static inline Platform::Ref<CR> _coroutineHandler;
    static inline DelayedFunction _delayedFunction;
};

}  // namespace Architecture::Core

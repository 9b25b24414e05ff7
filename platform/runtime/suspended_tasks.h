#pragma once

#include <coroutine>

namespace Platform {

// Task coroutines waiting for another task. A task that never completes (a service that never
// answers, a run that ends first) would leave its waiters suspended for ever; the runtime's reset
// destroys them, and a completion that comes after that resumes nothing.
class SuspendedTasks {
public:
    static void Add(std::coroutine_handle<> waiter);
    // True (and forgotten) when the waiter is still suspended here and may be resumed.
    static bool Take(std::coroutine_handle<> waiter);
    static void DestroyAll();
};

}  // namespace Platform

/*
 * Holds suspended coroutine frames in one process-wide set, keyed by frame address and guarded by
 * one mutex. A waiter leaves it through Take, whose caller may then resume it, or through
 * DestroyAll, which frees it.
 */
#include "platform/runtime/suspended_tasks.h"

#include <mutex>
#include <unordered_set>
#include <vector>

namespace Platform {

namespace {

struct Registry {
    std::mutex Mutex;
    std::unordered_set<void*> Waiters;
};

Registry& Waiting() {
    static Registry registry;
    return registry;
}

}  // namespace

void SuspendedTasks::Add(std::coroutine_handle<> waiter) {
    std::lock_guard lock(Waiting().Mutex);
    Waiting().Waiters.insert(waiter.address());
}

bool SuspendedTasks::Take(std::coroutine_handle<> waiter) {
    std::lock_guard lock(Waiting().Mutex);
    return Waiting().Waiters.erase(waiter.address()) > 0;
}

void SuspendedTasks::DestroyAll() {
    // Destroying a frame may release others that wait on it; go round until none is left.
    for (;;) {
        std::vector<void*> frames;
        {
            // The lock ends before the frames are destroyed: destructors run by destroy may call
            // Add or Take, and one thread cannot lock a std::mutex twice.
            std::lock_guard lock(Waiting().Mutex);
            frames.assign(Waiting().Waiters.begin(), Waiting().Waiters.end());
            Waiting().Waiters.clear();
        }
        if (frames.empty()) return;
        for (void* frame : frames) std::coroutine_handle<>::from_address(frame).destroy();
    }
}

}  // namespace Platform

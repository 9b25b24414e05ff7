/*
 * Holds work that threads post under a mutex and runs it in posting order on the thread that calls
 * Drain.
 */
#include "platform/runtime/main_thread_queue.h"

#include <deque>
#include <mutex>

#include "platform/core/log.h"

namespace Platform {

namespace {

struct QueueState {
    std::mutex Mutex;
    std::deque<std::function<void()>> Work;
};

QueueState& State() {
    // Built on first use, so posting works even during static initialization.
    static QueueState state;
    return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(State().Mutex);
    State().Work.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    for (;;) {
        std::function<void()> next;
        {
            // The lock covers only taking the next item. Work runs unlocked, since a Post from
            // inside it would otherwise lock the same mutex again.
            std::lock_guard lock(State().Mutex);
            if (State().Work.empty()) return;
            next = std::move(State().Work.front());
            State().Work.pop_front();
        }
        // A failing item is logged and the rest still run.
        try {
            next();
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Exception, e.what());
        } catch (...) {
            Log::Write(LogLevel::Exception, "unknown exception in main-thread work");
        }
    }
}

void MainThreadQueue::Reset() {
    std::lock_guard lock(State().Mutex);
    State().Work.clear();
}

}  // namespace Platform

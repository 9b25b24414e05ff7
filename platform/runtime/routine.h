#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/runtime/task.h"
#include "platform/runtime/timer_wheel.h"

namespace Platform {

class Component;
struct RoutineState;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, Predicate, Routine };

// Marker base of the awaitables a Routine accepts as they are.
struct RoutineAwaitable {};

// A frame-stepped coroutine. Write `Routine Work() { ...; co_await WaitForSeconds(1); ... }` and start
// it with Component::StartCoroutine or RoutineScheduler::Start; its first step runs inside the start call.
class Routine {
public:
    struct promise_type {
        std::weak_ptr<RoutineState> State;
        WaitKind Wait = WaitKind::None;
        double ResumeAt = 0;
        std::int64_t SuspendedFrame = 0;
        std::function<bool()> Predicate;
        std::shared_ptr<RoutineState> WaitingOn;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class A>
        requires std::is_base_of_v<RoutineAwaitable, std::remove_cvref_t<A>> A && await_transform(A&& awaitable) {
            return std::forward<A>(awaitable);
        }
        // Awaiting another routine starts it with the same owner and waits for its end.
        auto await_transform(Routine&& child);
        // Awaiting a task waits, frame by frame, for its completion and yields its result.
        template <class T>
        auto await_transform(Task<T> task);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }
    bool IsValid() const { return static_cast<bool>(_handle); }

private:
    std::coroutine_handle<promise_type> _handle;
};

// The running state of a started routine, kept by the scheduler.
struct RoutineState {
    std::coroutine_handle<Routine::promise_type> Handle;
    Ref<Component> Owner;
    bool HasOwner = false;
    bool Done = false;
    bool Running = false;
    bool StopRequested = false;
    std::uint64_t Id = 0;
    // Bumped whenever the routine starts a new wait, so stale queue entries are skipped.
    std::uint64_t WaitTicket = 0;
    // Routines waiting for this one to end.
    std::vector<std::weak_ptr<RoutineState>> Waiters;
};

// A handle to a started routine; safe to keep after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    void Stop() const;
    bool operator==(const RoutineHandle& o) const {
        return !_state.owner_before(o._state) && !o._state.owner_before(_state);
    }
    std::shared_ptr<RoutineState> Lock() const { return _state.lock(); }

private:
    std::weak_ptr<RoutineState> _state;
};

struct WaitForSeconds : RoutineAwaitable {
    explicit WaitForSeconds(double seconds) : Seconds(seconds) {}
    double Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct NextFrame : RoutineAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame : RoutineAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Build it in its own statement, then co_await it: GCC 12 destroys a lambda or braced temporary made
// inside a co_await expression twice, which frees whatever the lambda captured.
struct WaitUntil : RoutineAwaitable {
    explicit WaitUntil(std::function<bool()> predicate) : Predicate(std::move(predicate)) {}
    std::function<bool()> Predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

struct WaitForRoutine : RoutineAwaitable {
    explicit WaitForRoutine(RoutineHandle handle) : Handle(std::move(handle)) {}
    RoutineHandle Handle;
    bool await_ready() const noexcept { return !Handle.IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

template <class T>
struct WaitForTask : RoutineAwaitable {
    explicit WaitForTask(Task<T> task) : TaskToWait(std::move(task)) {}
    Task<T> TaskToWait;
    bool await_ready() const noexcept { return TaskToWait.IsCompleted(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        WaitUntil until([t = TaskToWait] { return t.IsCompleted(); });
        until.await_suspend(h);
    }
    decltype(auto) await_resume() const { return TaskToWait.Result(); }
};

// Runs every started routine: frame waits in the routine phase, end-of-frame waits in their own phase.
class RoutineScheduler {
public:
    RoutineHandle Start(Routine routine, Component* owner = nullptr);
    void Stop(const RoutineHandle& handle);
    void StopAllOwnedBy(const Component* owner);
    void StopAll();

    void RunFramePhase(double gameTime, std::int64_t frame);
    void RunEndOfFramePhase(std::int64_t frame);
    std::size_t RunningCount() const;

    // The scheduler of the current runtime.
    static RoutineScheduler& Current();

    void Resume(const std::shared_ptr<RoutineState>& state);

private:
    using StatePtr = std::shared_ptr<RoutineState>;
    struct QueuedWait {
        StatePtr State;
        std::uint64_t Ticket = 0;
    };

    bool ReadyToResume(const RoutineState& state, double gameTime, std::int64_t frame) const;
    void Finish(const StatePtr& state);
    // Files a suspended routine under what it waits for.
    void Enqueue(const StatePtr& state);
    void Requeue(const QueuedWait& wait);
    static bool IsCurrent(const QueuedWait& wait);
    bool StopIfOwnerGone(const StatePtr& state);
    void RunDue(std::vector<QueuedWait>& due, double gameTime, std::int64_t frame);

    // Every running routine, by start order.
    std::map<std::uint64_t, StatePtr> _live;
    std::vector<QueuedWait> _everyFrame;
    // Due routines run in start order, so the timers need no order among themselves.
    TimerWheel<QueuedWait> _timed;
    std::vector<QueuedWait> _spareDue;
    std::vector<QueuedWait> _endOfFrame;
    std::unordered_map<const Component*, std::vector<std::weak_ptr<RoutineState>>> _byOwner;
    std::uint64_t _nextId = 1;
};

inline auto Routine::promise_type::await_transform(Routine&& child) {
    auto self = State.lock();
    Component* owner = self && self->HasOwner ? self->Owner.Get() : nullptr;
    RoutineHandle handle = RoutineScheduler::Current().Start(std::move(child), owner);
    return WaitForRoutine(handle);
}

template <class T>
auto Routine::promise_type::await_transform(Task<T> task) {
    return WaitForTask<T>(std::move(task));
}

}  // namespace Platform

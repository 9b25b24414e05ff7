#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/suspended_tasks.h"

namespace Platform {

namespace detail {

struct Unit {};

template <class T>
struct TaskState : std::enable_shared_from_this<TaskState<T>> {
    std::optional<T> Value;
    std::exception_ptr Error;
    bool Done = false;
    bool Observed = false;
    std::vector<std::function<void()>> Continuations;

    void Complete() {
        Done = true;
        auto continuations = std::move(Continuations);
        Continuations.clear();
        // The posted work keeps the state alive; stored continuations hold it only weakly, so a task
        // that never completes is freed with its last handle.
        auto self = this->shared_from_this();
        for (auto& c : continuations) MainThreadQueue::Post([self, c = std::move(c)] { c(); });
    }
};

// Coroutine promises may declare only one of return_value and return_void.
template <class T>
struct TaskReturn {
    std::shared_ptr<TaskState<T>> TaskStatePtr = std::make_shared<TaskState<T>>();
    void return_value(T value) {
        TaskStatePtr->Value.emplace(std::move(value));
        TaskStatePtr->Complete();
    }
};

template <>
struct TaskReturn<Unit> {
    std::shared_ptr<TaskState<Unit>> TaskStatePtr = std::make_shared<TaskState<Unit>>();
    void return_void() {
        TaskStatePtr->Value.emplace();
        TaskStatePtr->Complete();
    }
};

}  // namespace detail

template <class T>
class TaskCompletionSource;

// The awaited result of an asynchronous call. Eager: a coroutine returning Task<T> runs until its
// first suspension inside the call. Awaiters resume from the main-thread queue; a task that is
// already complete does not suspend its awaiter.
template <class T = void>
class Task {
    using Stored = std::conditional_t<std::is_void_v<T>, detail::Unit, T>;
    using State = detail::TaskState<Stored>;

public:
    struct promise_type : detail::TaskReturn<Stored> {
        using detail::TaskReturn<Stored>::TaskStatePtr;

        Task get_return_object() { return Task(TaskStatePtr); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() {
            TaskStatePtr->Error = std::current_exception();
            TaskStatePtr->Complete();
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task FromResult(Stored value) requires(!std::is_void_v<T>) {
        auto s = std::make_shared<State>();
        s->Value.emplace(std::move(value));
        s->Done = true;
        return Task(s);
    }
    static Task Completed() requires(std::is_void_v<T>) {
        auto s = std::make_shared<State>();
        s->Value.emplace();
        s->Done = true;
        return Task(s);
    }

    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return _state && _state->Done; }
    bool IsFaulted() const { return _state && _state->Done && _state->Error; }
    std::exception_ptr Error() const { return _state ? _state->Error : nullptr; }

    // The result of a completed task; rethrows its error. Throws when not yet complete.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("Task result read before completion");
        _state->Observed = true;
        if (_state->Error) std::rethrow_exception(_state->Error);
        if constexpr (!std::is_void_v<T>) return (*_state->Value);
    }

    // Calls back on the main thread once complete (at once when already complete).
    void OnComplete(std::function<void(const Task&)> callback) const {
        Task self = *this;
        if (IsCompleted()) {
            callback(self);
            return;
        }
        std::weak_ptr<State> weak = _state;
        _state->Continuations.push_back([weak, callback = std::move(callback)] {
            if (auto state = weak.lock()) callback(Task(state));
        });
    }

    // Fire and forget: an escaping error is logged, never lost.
    void Forget(std::string what = "fire-and-forget task") const {
        OnComplete([what = std::move(what)](const Task& t) {
            if (auto e = t.Error()) {
                try {
                    std::rethrow_exception(e);
                } catch (const std::exception& ex) {
                    Log::Write(LogLevel::Exception, what + ": " + ex.what());
                } catch (...) {
                    Log::Write(LogLevel::Exception, what + ": unknown error");
                }
            }
        });
    }

    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiter) const {
        SuspendedTasks::Add(awaiter);
        _state->Continuations.push_back([awaiter] {
            if (SuspendedTasks::Take(awaiter)) awaiter.resume();
        });
    }
    decltype(auto) await_resume() const { return Result(); }

private:
    friend class TaskCompletionSource<T>;
    std::shared_ptr<State> _state;
};

// Completes a Task from outside: services and fakes hand out GetTask() and complete it later.
template <class T = void>
class TaskCompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, detail::Unit, T>;

public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<Stored>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->Done; }

    template <class U = T>
    requires(!std::is_void_v<U>) bool SetResult(U value) {
        if (_state->Done) return false;
        _state->Value.emplace(std::move(value));
        _state->Complete();
        return true;
    }
    template <class U = T>
    requires(std::is_void_v<U>) bool SetResult() {
        if (_state->Done) return false;
        _state->Value.emplace();
        _state->Complete();
        return true;
    }
    bool SetException(std::exception_ptr e) {
        if (_state->Done) return false;
        _state->Error = e;
        _state->Complete();
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<Stored>> _state;
};

}  // namespace Platform

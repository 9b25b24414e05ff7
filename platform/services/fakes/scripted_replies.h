#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"
#include "platform/services/service_error.h"

namespace Platform {

// The scripted answers of one fake call. Each call takes the next queued reply, or the standing
// one when the queue is empty. A reply answers or fails through the main-thread queue, after a
// number of frames, or never (it then waits in Pending until the test settles it).
template <class T>
class ScriptedReplies {
    using Stored = std::conditional_t<std::is_void_v<T>, detail::Unit, T>;

public:
    struct Reply {
        // Shared, so a standing reply hands each call its own copy of one value.
        std::shared_ptr<const Stored> Value;
        std::exception_ptr Error;
        int DelayFrames = 0;
        bool Never = false;
    };

    // One reply, used by the next call.
    template <class U = T>
    requires(!std::is_void_v<U>) void Answer(U value, int delayFrames = 0) {
        _queue.push_back(Reply{std::make_shared<const Stored>(std::move(value)), nullptr, delayFrames, false});
    }
    template <class U = T>
    requires(std::is_void_v<U>) void Answer(int delayFrames = 0) {
        _queue.push_back(Reply{std::make_shared<const Stored>(), nullptr, delayFrames, false});
    }
    void Fail(const ServiceError& error, int delayFrames = 0) {
        _queue.push_back(Reply{nullptr, std::make_exception_ptr(error), delayFrames, false});
    }
    void NeverAnswer() { _queue.push_back(Reply{nullptr, nullptr, 0, true}); }

    // The reply of every call once the queue is empty.
    template <class U = T>
    requires(!std::is_void_v<U>) void AnswerAlways(U value) {
        _standing = Reply{std::make_shared<const Stored>(std::move(value)), nullptr, 0, false};
    }
    template <class U = T>
    requires(std::is_void_v<U>) void AnswerAlways() {
        _standing = Reply{std::make_shared<const Stored>(), nullptr, 0, false};
    }
    void FailAlways(const ServiceError& error) { _standing = Reply{nullptr, std::make_exception_ptr(error), 0, false}; }
    void NeverAnswerAlways() { _standing = Reply{nullptr, nullptr, 0, true}; }
    void Clear() {
        _queue.clear();
        _standing.reset();
    }

    // The task of one call. With no reply scripted, the call fails with an Internal error naming it.
    Task<T> Next(const std::string& callName) {
        ++_calls;
        Reply reply;
        if (!_queue.empty()) {
            reply = std::move(_queue.front());
            _queue.pop_front();
        } else if (_standing) {
            reply = *_standing;
        } else {
            reply.Error = std::make_exception_ptr(
                ServiceError(ServiceErrorKind::Internal, 0, "no reply scripted for " + callName));
        }
        TaskCompletionSource<T> source;
        if (reply.Never) {
            _pending.push_back(source);
        } else if (reply.DelayFrames > 0) {
            Schedule(source, std::move(reply));
        } else {
            MainThreadQueue::Post([source, reply]() mutable { Settle(source, std::move(reply)); });
        }
        return source.GetTask();
    }

    // Whether any reply is scripted (queued or standing).
    bool HasScript() const { return !_queue.empty() || _standing.has_value(); }
    int Calls() const { return _calls; }
    std::size_t Pending() const { return _pending.size(); }

    // Settles the calls that were never answered.
    template <class U = T>
    requires(!std::is_void_v<U>) void AnswerPending(U value) {
        for (auto& source : std::exchange(_pending, {})) source.SetResult(value);
    }
    template <class U = T>
    requires(std::is_void_v<U>) void AnswerPending() {
        for (auto& source : std::exchange(_pending, {})) source.SetResult();
    }
    void FailPending(const ServiceError& error) {
        for (auto& source : std::exchange(_pending, {})) source.SetException(std::make_exception_ptr(error));
    }

private:
    static void Settle(TaskCompletionSource<T>& source, Reply reply) {
        if (reply.Error) {
            source.SetException(reply.Error);
        } else if constexpr (std::is_void_v<T>) {
            source.SetResult();
        } else {
            source.SetResult(*reply.Value);
        }
    }

    // Counts frames in the runtime's input phase, then answers through the queue.
    static void Schedule(TaskCompletionSource<T> source, Reply reply) {
        auto& runtime = Runtime::Current();
        auto remaining = std::make_shared<int>(reply.DelayFrames);
        auto id = std::make_shared<int>(0);
        *id = runtime.AddPhaseHook(FramePhase::Input, [source, reply, remaining, id](float) mutable {
            if (--*remaining > 0) return;
            Runtime::Current().RemovePhaseHook(*id);
            MainThreadQueue::Post([source, reply]() mutable { Settle(source, std::move(reply)); });
        });
    }

    std::deque<Reply> _queue;
    std::optional<Reply> _standing;
    std::vector<TaskCompletionSource<T>> _pending;
    int _calls = 0;
};

}  // namespace Platform

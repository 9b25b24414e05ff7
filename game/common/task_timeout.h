#pragma once

#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"

namespace Architecture::Core {

// Gives up on a service call that does not answer in time, so a silent service holds up nothing.
class TaskTimeout {
public:
    // Seconds of game time a start-up or save call may take.
    static constexpr double SERVICE_SECONDS = 8.0;

    // The task's result; nothing once `seconds` of game time pass without it. Its error is passed on.
    template <class T>
    requires(!std::is_void_v<T>) static Platform::Task<std::optional<T>> Within(Platform::Task<T> task,
                                                                                double seconds) {
        Platform::TaskCompletionSource<std::optional<T>> source;
        task.OnComplete([source](const Platform::Task<T>& done) mutable {
            if (done.IsFaulted()) source.SetException(done.Error());
            else source.SetResult(std::optional<T>(done.Result()));
        });
        if (!source.IsCompleted()) StartTimer(source, seconds);
        return source.GetTask();
    }

    // True when the task ended in time (its error is passed on), false after `seconds` without it.
    static Platform::Task<bool> Within(Platform::Task<void> task, double seconds) {
        Platform::TaskCompletionSource<bool> source;
        task.OnComplete([source](const Platform::Task<void>& done) mutable {
            if (done.IsFaulted()) source.SetException(done.Error());
            else source.SetResult(true);
        });
        if (!source.IsCompleted()) StartTimer(source, seconds);
        return source.GetTask();
    }

private:
    template <class R>
    static void StartTimer(Platform::TaskCompletionSource<R> source, double seconds) {
        Platform::RoutineScheduler::Current().Start(Expire(std::move(source), seconds));
    }

    template <class R>
    static Platform::Routine Expire(Platform::TaskCompletionSource<R> source, double seconds) {
        co_await Platform::WaitForSeconds(seconds);
        if constexpr (std::is_same_v<R, bool>) source.SetResult(false);
        else source.SetResult(R{});
    }
};

}  // namespace Architecture::Core

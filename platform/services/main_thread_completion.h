#pragma once

#include <exception>
#include <utility>

#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/task.h"

namespace Platform {

// Service answers complete through the main-thread queue, never inside the call, so every caller
// sees the same order whether the service is local, remote or fake.
class MainThreadCompletion {
public:
    template <class T>
    static Task<T> Answer(T value) {
        TaskCompletionSource<T> source;
        MainThreadQueue::Post([source, value = std::move(value)]() mutable { source.SetResult(std::move(value)); });
        return source.GetTask();
    }
    static Task<void> Done() {
        TaskCompletionSource<void> source;
        MainThreadQueue::Post([source]() mutable { source.SetResult(); });
        return source.GetTask();
    }
    template <class T>
    static Task<T> Fail(std::exception_ptr error) {
        TaskCompletionSource<T> source;
        MainThreadQueue::Post([source, error]() mutable { source.SetException(error); });
        return source.GetTask();
    }
};

}  // namespace Platform

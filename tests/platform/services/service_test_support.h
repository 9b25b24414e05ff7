#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <optional>

#include "platform/assets/content_folder.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"
#include "platform/services/service_error.h"

namespace TestSupport {

// Steps frames until the task completes (a bounded number, so a task that never answers fails).
template <class T>
bool StepUntilDone(const Platform::Task<T>& task, int maxFrames = 10) {
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
    return task.IsCompleted();
}

// The service error a finished task failed with, if any.
template <class T>
std::optional<Platform::ServiceError> ErrorOf(const Platform::Task<T>& task) {
    if (!task.IsFaulted()) return std::nullopt;
    try {
        std::rethrow_exception(task.Error());
    } catch (const Platform::ServiceError& e) {
        return e;
    } catch (...) {
    }
    return Platform::ServiceError(Platform::ServiceErrorKind::Internal, -1, "not a service error");
}

// A data folder and a content folder of the test's own.
class ServiceSandbox : public PlatformSandbox {
public:
    ServiceSandbox() { Platform::ContentFolder::SetOverride(_content.Path()); }
    const TempFolder& Content() const { return _content; }

private:
    TempFolder _content;
};

}  // namespace TestSupport

#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/cloud_code_service.h"
#include "platform/services/fakes/scripted_replies.h"

namespace Platform {

// Replies per function name as scripted; a function with no script fails with NotFound.
// Every call is recorded with its arguments.
class FakeCloudCodeService : public ICloudCodeService {
public:
    Task<std::optional<std::string>> CallFunction(const std::string& name, const Json& arguments) override {
        CallsMade.emplace_back(name, arguments);
        auto it = Replies.find(name);
        if (it == Replies.end() || !it->second.HasScript()) {
            TaskCompletionSource<std::optional<std::string>> source;
            MainThreadQueue::Post([source]() mutable {
                source.SetException(
                    std::make_exception_ptr(ServiceError(ServiceErrorKind::NotFound, 404, "unknown cloud function")));
            });
            return source.GetTask();
        }
        return it->second.Next(name);
    }

    ScriptedReplies<std::optional<std::string>>& For(const std::string& name) { return Replies[name]; }

    std::map<std::string, ScriptedReplies<std::optional<std::string>>> Replies;
    std::vector<std::pair<std::string, Json>> CallsMade;
};

}  // namespace Platform

#pragma once

#include "platform/core/json.h"
#include "platform/runtime/task.h"
#include "platform/services/remote_settings_response.h"
#include "platform/services/service_event.h"

namespace Platform {

// Settings the game tunes from outside, one JSON object per key.
class IRemoteSettingsService {
public:
    virtual ~IRemoteSettingsService() = default;
    // FetchCompleted is raised with the response before the task completes. The attribute objects
    // are handed to the service as they are (the local service ignores them).
    virtual Task<RemoteSettingsResponse> Fetch(const Json& userAttributes = Json::object(),
                                               const Json& appAttributes = Json::object(),
                                               const Json& filterAttributes = Json::object()) = 0;
    virtual ServiceEvent<const RemoteSettingsResponse&>& FetchCompleted() = 0;
};

}  // namespace Platform

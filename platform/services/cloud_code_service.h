#pragma once

#include <optional>
#include <string>

#include "platform/core/json.h"
#include "platform/runtime/task.h"

namespace Platform {

// Cloud functions by name. The reply is the function's JSON text; nothing stands for a null reply.
// Fails with a ServiceError (NotSignedIn, Network, NotFound for an unknown function,
// InvalidArgument for arguments the function refuses).
class ICloudCodeService {
public:
    virtual ~ICloudCodeService() = default;
    virtual Task<std::optional<std::string>> CallFunction(const std::string& name, const Json& arguments) = 0;
};

}  // namespace Platform

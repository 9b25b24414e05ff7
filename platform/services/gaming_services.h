#pragma once

#include <string>

#include "platform/runtime/task.h"

namespace Platform {

// Starting the gaming services (accounts, cloud files, cloud functions, settings, analytics).
class IGamingServices {
public:
    virtual ~IGamingServices() = default;
    // Completes when the services are ready; fails with a ServiceError.
    virtual Task<void> Initialise(const std::string& environmentName) = 0;
    virtual bool IsInitialised() const = 0;
    virtual std::string EnvironmentName() const = 0;
};

}  // namespace Platform

#pragma once

#include <string>

#include "platform/services/gaming_services.h"

namespace Platform {

// Nothing to connect to: starting only records the environment.
class LocalGamingServices : public IGamingServices {
public:
    Task<void> Initialise(const std::string& environmentName) override;
    bool IsInitialised() const override { return _initialised; }
    std::string EnvironmentName() const override { return _environment; }

private:
    bool _initialised = false;
    std::string _environment;
};

}  // namespace Platform

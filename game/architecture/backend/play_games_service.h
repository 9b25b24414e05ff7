#pragma once

#include <string>

#include "game/architecture/backend/cloud_service.h"

namespace Architecture::Core {

// Signs in with the device's games service and its server-side access code.
class PlayGamesService : public CloudService {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.PlayGamesService";
    static constexpr const char* ENVIRONMENT_NAME = "production";
    static constexpr const char* AUTHENTICATION_ERROR_CODE = "Potato";
    static constexpr const char* REQUEST_ERROR_CODE = "Tomato";

    Platform::Task<void> Initialise() override;
    Platform::Task<bool> Login() override;

private:
    // The access code of the last attempt; a credential, never logged or written anywhere.
    std::string _token;
};

}  // namespace Architecture::Core

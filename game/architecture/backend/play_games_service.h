#pragma once

#include <memory>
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
    void AbandonLogin() override;

private:
    struct Attempt {
        bool Abandoned = false;
    };
    // The running sign-in, shared with its task so that a late answer finds it abandoned.
    std::shared_ptr<Attempt> _attempt;
};

}  // namespace Architecture::Core

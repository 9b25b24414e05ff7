#pragma once

#include "game/architecture/backend/cloud_service.h"

namespace Architecture::Core {

// For runs without the device's games service: starts the services without an environment name
// and never signs in itself, so the anonymous sign-in follows.
class EditorCloudService : public CloudService {
public:
    Platform::Task<void> Initialise() override;
    Platform::Task<bool> Login() override;
};

}  // namespace Architecture::Core

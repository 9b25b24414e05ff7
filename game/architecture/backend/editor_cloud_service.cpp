/*
 * Starts the gaming services with an empty environment name and answers each sign-in with an
 * already finished false.
 */
#include "game/architecture/backend/editor_cloud_service.h"

#include "platform/services/services.h"

namespace Architecture::Core {

Platform::Task<void> EditorCloudService::Initialise() { return Platform::Services::GamingServices().Initialise(""); }

Platform::Task<bool> EditorCloudService::Login() { return Platform::Task<bool>::FromResult(false); }

}  // namespace Architecture::Core

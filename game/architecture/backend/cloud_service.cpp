/*
 * Defaults for a cloud service without its own sign-in: starting completes at once, login reports
 * false and logout signs out of the authentication service.
 */
#include "game/architecture/backend/cloud_service.h"

#include "platform/services/services.h"

namespace Architecture::Core {

Platform::Task<void> CloudService::Initialise() { return Platform::Task<void>::Completed(); }

Platform::Task<bool> CloudService::Login() { return Platform::Task<bool>::FromResult(false); }

void CloudService::Logout() { Platform::Services::Authentication().SignOut(); }

}  // namespace Architecture::Core

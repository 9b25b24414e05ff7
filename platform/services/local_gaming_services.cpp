/*
 * The flag and the name are set inside the call, before the returned task completes.
 */
#include "platform/services/local_gaming_services.h"

#include "platform/services/main_thread_completion.h"

namespace Platform {

Task<void> LocalGamingServices::Initialise(const std::string& environmentName) {
    _initialised = true;
    _environment = environmentName;
    return MainThreadCompletion::Done();
}

}  // namespace Platform

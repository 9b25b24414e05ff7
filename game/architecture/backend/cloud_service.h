#pragma once

#include "platform/runtime/task.h"

namespace Architecture::Core {

// A sign-in strategy over the gaming services.
class CloudService {
public:
    virtual ~CloudService() = default;
    // Starts the services; the base starts nothing.
    virtual Platform::Task<void> Initialise();
    // Signs in with the strategy's own account; true when signed in that way.
    virtual Platform::Task<bool> Login();
    // Gives up on the running Login: an answer that comes later signs nobody in.
    virtual void AbandonLogin() {}
    // Signs out, keeping the stored credentials.
    virtual void Logout();
};

}  // namespace Architecture::Core

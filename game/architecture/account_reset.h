#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/task.h"

namespace Architecture::Core {

// Unlinking the account: the player's cloud copy and the save on this device are deleted, the
// player is signed out and a new game starts in a freshly loaded workshop. Saving is blocked from
// the start, so nothing writes the save back while it goes.
class AccountReset {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Core.AccountReset";
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr const char* CLOUD_UNREACHABLE =
        "Your cloud save could not be reached, so nothing was deleted. Please try again later.";
    static constexpr const char* CLOUD_NOT_DELETED =
        "Your cloud save could not be deleted, so nothing was deleted. Please try again later.";
    static constexpr const char* LOCAL_NOT_DELETED =
        "Your cloud save was deleted, but the save on this device could not be. It is no longer saved to; "
        "please try again.";

    struct Outcome {
        bool Done = false;
        // What the player is told when it is not done.
        std::string Failure;
    };

    // Never throws. When the cloud copy cannot be deleted nothing is deleted and saving is as it was.
    static Platform::Task<Outcome> Run();

private:
    static Platform::Task<bool> DeleteCloudCopy();
};

}  // namespace Architecture::Core

#pragma once

#include <string>

#include "game/architecture/a_system.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/task.h"

namespace Architecture::Core {

// Loads scenes by key through the asset loader.
class SceneLoader : public ::Architecture::ASystem {
public:
    IDLE_TYPE_NAME("Architecture.Core.SceneLoader")

    void Initialise() override {}

    // Loads the scene and activates it; fails with "Load Failed on scene <name>" when it cannot.
    Platform::Task<void> LoadAndActivateSceneAsync(std::string sceneName, Platform::LoadSceneMode mode);

    static std::string FailureMessage(const std::string& sceneName) { return "Load Failed on scene " + sceneName; }
};

}  // namespace Architecture::Core

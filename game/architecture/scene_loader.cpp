/*
 * Looks a scene up by key in the current asset loader, awaits its loading and logs the stages.
 */
#include "game/architecture/scene_loader.h"

#include <stdexcept>

#include "platform/assets/asset_loader.h"
#include "platform/core/log.h"

namespace Architecture::Core {

namespace {
void Info(const std::string& line) { Platform::Log::Write(Platform::LogLevel::Info, line); }
}  // namespace

Platform::Task<void> SceneLoader::LoadAndActivateSceneAsync(std::string sceneName, Platform::LoadSceneMode mode) {
    Info("Loading scene " + sceneName);
    Platform::Scene* scene = nullptr;
    // An unknown key leaves `scene` null, so it ends in the same exception as a load that returns
    // no scene.
    if (Platform::AssetLoader::Current().HasScene(sceneName))
        scene = co_await Platform::AssetLoader::Current().LoadScene(sceneName, mode);
    if (!scene) throw std::runtime_error(FailureMessage(sceneName));
    Info("Loading scene " + sceneName + " completed, activating...");
    Info("Scene " + sceneName + " load complete");
}

}  // namespace Architecture::Core

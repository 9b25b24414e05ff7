#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/architecture/a_system.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/task.h"

namespace Architecture::Core {

// Loads scenes by key through the asset loader: the awaited load of the start-up, and a load and
// unload of additive scenes that call back when done.
class SceneLoader : public ::Architecture::ASystem {
public:
    IDLE_TYPE_NAME("Architecture.Core.SceneLoader")

    static constexpr const char* FAILED_OPERATION = "Failed scene load operation";

    // A scene the loader loaded; valid while that scene is still loaded.
    struct SceneHandle {
        std::string SceneName;
        Platform::Scene* Scene = nullptr;
        bool IsValid() const;
    };

    void Initialise() override;

    // Loads the scene and activates it; fails with "Load Failed on scene <name>" when it cannot.
    Platform::Task<void> LoadAndActivateSceneAsync(std::string sceneName, Platform::LoadSceneMode mode);

    // Loads the scene, tells the OnSceneLoaded listeners, then calls back and keeps its handle. A
    // scene that does not load is logged and thrown as an error.
    void LoadScene(const std::string& sceneName, Platform::LoadSceneMode mode, std::function<void()> onComplete = {});
    // Unloads a scene loaded by LoadScene; any other scene of that name is unloaded by name.
    void UnloadScene(const std::string& sceneName, std::function<void()> onComplete = {});
    void UnloadSceneManually(const std::string& sceneName);
    // The handle of the first kept scene of that name, or none.
    const SceneHandle* GetHandle(const std::string& sceneName) const;
    std::size_t HandleCount() const { return _handles ? _handles->size() : 0; }

    static std::string FailureMessage(const std::string& sceneName) { return "Load Failed on scene " + sceneName; }

private:
    void CallBack();

    SceneHandle _lastHandle;
    std::unique_ptr<std::vector<SceneHandle>> _handles;
    std::function<void()> _callback;
};

}  // namespace Architecture::Core

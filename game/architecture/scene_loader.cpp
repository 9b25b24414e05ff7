/*
 * Loads and unloads scenes by name and remembers a handle for each scene that LoadScene brought
 * in. LoadScene and UnloadScene share the single _callback slot and _lastHandle, so one operation
 * is tracked at a time. UnloadScene looks for a valid handle first and falls back to
 * UnloadSceneManually, which searches the loaded scenes by name.
 */
#include "game/architecture/scene_loader.h"

#include <algorithm>
#include <stdexcept>

#include "game/architecture/signals/engine_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/log.h"
#include "platform/runtime/runtime.h"

namespace Architecture::Core {

namespace {
void Info(const std::string& line) { Platform::Log::Write(Platform::LogLevel::Info, line); }
using Log = Architecture::Extensions::DebugLog;
}  // namespace

// The handle keeps a raw pointer, so it asks the runtime whether that scene is still loaded.
bool SceneLoader::SceneHandle::IsValid() const { return Platform::Runtime::Current().Scenes().IsLoaded(Scene); }

void SceneLoader::Initialise() { _handles = std::make_unique<std::vector<SceneHandle>>(); }

// Stores no handle, sends no OnSceneLoaded and runs no callback; the caller awaits the task
// instead. Unloading such a scene by name therefore takes the manual path unless LoadScene stored
// a handle for it.
Platform::Task<void> SceneLoader::LoadAndActivateSceneAsync(std::string sceneName, Platform::LoadSceneMode mode) {
    Info("Loading scene " + sceneName);
    Platform::Scene* scene = nullptr;
    if (Platform::AssetLoader::Current().HasScene(sceneName))
        scene = co_await Platform::AssetLoader::Current().LoadScene(sceneName, mode);
    if (!scene) throw std::runtime_error(FailureMessage(sceneName));
    Info("Loading scene " + sceneName + " completed, activating...");
    Info("Scene " + sceneName + " load complete");
}

void SceneLoader::CallBack() {
    // The slot is emptied before the call, so a callback that starts another load can store its
    // own without it being wiped afterwards.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

void SceneLoader::LoadScene(const std::string& sceneName, Platform::LoadSceneMode mode,
                            std::function<void()> onComplete) {
    Log::Log<SceneLoader>("Loading scene " + sceneName);
    _callback = std::move(onComplete);
    auto& loader = Platform::AssetLoader::Current();
    // Loads complete within the call, so the completion runs here.
    Platform::Scene* scene = loader.HasScene(sceneName) ? loader.LoadScene(sceneName, mode).Result() : nullptr;
    _lastHandle = SceneHandle{sceneName, scene};
    if (!scene) {
        // Dropped so that a later operation cannot run the completion of a load that failed.
        _callback = nullptr;
        Log::LogError<SceneLoader>(FAILED_OPERATION);
        throw std::runtime_error(FailureMessage(sceneName));
    }
    Log::Log<SceneLoader>(sceneName + " load operation complete!");
    Signals::SignalRegistry::Get<Signals::OnSceneLoaded>().Dispatch(scene);
    // Makes LoadScene usable before Initialise has run. Calling Initialise again would discard the
    // stored handles.
    if (!_handles) Initialise();
    _handles->push_back(_lastHandle);
    CallBack();
}

// Returns the first match, as a pointer into the vector: it must not be kept across a load or
// unload, which can move or erase the elements.
const SceneLoader::SceneHandle* SceneLoader::GetHandle(const std::string& sceneName) const {
    if (!_handles) return nullptr;
    for (const auto& handle : *_handles)
        if (handle.SceneName == sceneName) return &handle;
    return nullptr;
}

void SceneLoader::UnloadScene(const std::string& sceneName, std::function<void()> onComplete) {
    Log::Log<SceneLoader>("Unload scene " + sceneName);
    _callback = std::move(onComplete);
    const SceneHandle* handle = GetHandle(sceneName);
    if (!handle || !handle->IsValid()) {
        Log::LogError<SceneLoader>("Failed to find valid handle to unload for scene " + sceneName +
                                   ", trying to unload manually");
        // A stale handle is removed by name, otherwise later lookups would keep finding it.
        if (handle) std::erase_if(*_handles, [&sceneName](const SceneHandle& h) { return h.SceneName == sceneName; });
        UnloadSceneManually(sceneName);
        return;
    }
    // Copied because the erase below invalidates the pointer into the vector.
    _lastHandle = *handle;
    if (!Platform::Runtime::Current().Scenes().UnloadScene(_lastHandle.Scene)) {
        Log::LogError<SceneLoader>(FAILED_OPERATION);
        throw std::runtime_error("Unload failed on scene " + sceneName);
    }
    Log::Log<SceneLoader>(sceneName + " unload operation complete!");
    const Platform::Scene* unloaded = _lastHandle.Scene;
    // The scene is already unloaded, so its pointer is only compared here, never followed.
    std::erase_if(*_handles, [unloaded](const SceneHandle& h) { return h.Scene == unloaded; });
    CallBack();
    _lastHandle = {};
}

void SceneLoader::UnloadSceneManually(const std::string& sceneName) {
    auto& scenes = Platform::Runtime::Current().Scenes();
    // The result is not checked, so the callback runs whether or not a scene was unloaded.
    scenes.UnloadScene(scenes.FindLoadedScene(sceneName));
    CallBack();
    _lastHandle = {};
}

}  // namespace Architecture::Core

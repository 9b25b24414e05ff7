/*
 * Loads the save at start-up and afterwards saves on focus loss and quit. LoadAndSaveOnQuit drives
 * the load to its end and hands over to KeepSavingAfterLoad, which sets the shared _loadFinished
 * flag and creates the persistent object that receives the application's callbacks. SaveNow checks
 * that flag, so a callback that comes before a finished load saves no game progress.
 */
#include "game/architecture/save_on_quit.h"

#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/common/debug_log.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/player_prefs.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace Architecture::Core {

bool SaveOnQuit::LoadAndSaveOnQuit(float frameSeconds) {
    _loadFinished = false;
    auto* saveSystem = Engine::Interface()->GetSystem<SaveSystem>();
    Platform::Task<bool> load = saveSystem->Load();
    auto& runtime = Platform::Runtime::Current();
    // The load is a task that moves on while frames run, so waiting without stepping could hang. A
    // load already complete steps no frame; at 1/60 s per frame the limit of 600 is ten seconds of
    // game time.
    for (int frame = 0; frame < MAX_LOAD_FRAMES && !load.IsCompleted(); ++frame) runtime.StepFrame(frameSeconds);
    if (!load.IsCompleted()) {
        Extensions::DebugLog::LogError<SaveSystem>("The save did not finish loading; this run will not save.");
        return false;
    }
    bool loaded = false;
    try {
        loaded = load.Result();
    } catch (const std::exception& e) {
        Extensions::DebugLog::LogError<SaveSystem>(std::string("Loading the save failed: ") + e.what());
    }
    if (!loaded) return false;
    KeepSavingAfterLoad();
    return true;
}

void SaveOnQuit::KeepSavingAfterLoad() {
    // A function-local static is initialised once, so repeated calls register a single reset.
    static const bool registered = (Platform::StaticResets::Register([] { ResetForTests(); }), true);
    (void)registered;
    _loadFinished = true;
    auto& scenes = Platform::Runtime::Current().Scenes();
    // A second object would save twice on each focus loss.
    if (scenes.FindObjectOfType<SaveOnQuit>()) return;
    Platform::GameObject* object = Platform::GameObject::Create("SaveOnQuit");
    scenes.MarkPersistent(object);
    object->AddComponent<SaveOnQuit>();
}

void SaveOnQuit::SaveNow() {
    if (!_loadFinished || !Engine::Exists()) return;
    Engine::Interface()->GetSystem<SaveSystem>()->Save();
}

// The player's preferences are written with the save; unchanged ones cost nothing.
void SaveOnQuit::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    SaveNow();
    Platform::PlayerPrefs::Save();
}

void SaveOnQuit::OnApplicationQuit() {
    // SaveNow comes first because it may start the upload that FinishUploads then waits for.
    SaveNow();
    Platform::PlayerPrefs::Save();
    // The cloud copy is the one a lost device leaves; its upload gets a moment before the game ends.
    if (_loadFinished && Engine::Exists())
        Engine::Interface()->GetSystem<SaveSystem>()->FinishUploads(QUIT_UPLOAD_BUDGET);
}

}  // namespace Architecture::Core

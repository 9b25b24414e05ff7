/*
 * Clears the player's game in an order that can be abandoned only up to the cloud deletion. Run
 * blocks saving, makes sure there is a signed-in account, waits for uploads to end and deletes the
 * cloud copy. A failure up to that point puts the saving state back as it was found. Only then do
 * the local save and its backup go, followed by the sign-out, the new game and the scene load.
 */
#include "game/architecture/account_reset.h"

#include "game/architecture/backend/backend.h"
#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/architecture/scene_loader.h"
#include "game/common/debug_log.h"
#include "game/common/task_timeout.h"
#include "platform/core/error_text.h"
#include "platform/persistence/save_serializer.h"
#include "platform/runtime/routine.h"
#include "platform/services/services.h"

namespace Architecture::Core {

namespace {

using Log = Extensions::DebugLog;

constexpr double UPLOAD_WAIT_STEP = 0.1;

// With no save system registered this is false, so the wait ends at once.
bool Uploading() {
    auto* save = Engine::Interface()->GetSystem<SaveSystem>();
    return save && save->IsUploading();
}

Platform::Routine WatchUploads(Platform::TaskCompletionSource<bool> ended) {
    for (double waited = 0; Uploading(); waited += UPLOAD_WAIT_STEP) {
        // The time is counted in requested steps of 0.1 s, not measured. The loop condition is
        // tested first, so an upload that ends in the last step still counts as ended.
        if (waited >= 2 * TaskTimeout::SERVICE_SECONDS) {
            ended.SetResult(false);
            co_return;
        }
        co_await Platform::WaitForSeconds(UPLOAD_WAIT_STEP);
    }
    ended.SetResult(true);
}

// An upload still under way could land after the deletion and bring the copy back.
Platform::Task<bool> UploadsEnded() {
    Platform::TaskCompletionSource<bool> ended;
    // The source is passed by value: the routine needs its own copy once this function has
    // returned.
    Platform::RoutineScheduler::Current().Start(WatchUploads(ended));
    return ended.GetTask();
}

}  // namespace

Platform::Task<bool> AccountReset::DeleteCloudCopy() {
    try {
        // No answer within the limit gives false, and the handler below turns an exception into
        // false as well, so Run has a single failure to handle.
        auto deletion = TaskTimeout::Within(Platform::Services::CloudSave().DeleteFile(SaveSystem::SAVE_FILE_NAME),
                                            TaskTimeout::SERVICE_SECONDS);
        co_return co_await deletion;
    } catch (...) {
        Log::LogError<AccountReset>("The cloud save could not be deleted: " +
                                    Platform::ErrorText(std::current_exception()));
        co_return false;
    }
}

Platform::Task<AccountReset::Outcome> AccountReset::Run() {
    auto* save = Engine::Interface()->GetSystem<SaveSystem>();
    if (!save) co_return Outcome{false, CLOUD_NOT_DELETED};
    // Remembered so that giving up does not lift a block that was already there before this run.
    const bool wasBlocked = save->State() == SaveSystem::SaveState::Blocked;
    save->BlockSaving();
    auto giveUp = [&](const char* why) {
        if (!wasBlocked) save->UnblockSaving();
        return Outcome{false, why};
    };

    if (!Backend::IsSignedIn()) co_await Backend::LoginToCloud();
    // The login logs its failures instead of throwing them, so the sign-in state is what is
    // tested. Without an account the uploads are not waited for.
    if (!Backend::IsSignedIn() || !co_await UploadsEnded()) co_return giveUp(CLOUD_UNREACHABLE);
    if (!co_await DeleteCloudCopy()) co_return giveUp(CLOUD_NOT_DELETED);

    // From here the cloud copy is gone: saving stays blocked whatever happens, so this run never
    // uploads the old game again.
    const bool local = Platform::SaveSerializer::DeleteFile(save->Settings());
    // Both deletions are tried before either result is looked at, so a failed first one does not
    // keep the backup alive.
    const bool backup = Platform::SaveSerializer::DeleteFile(save->BackupSettings());
    if (!local || !backup) {
        Log::LogError<AccountReset>("The save on this device could not be deleted.");
        co_return Outcome{false, LOCAL_NOT_DELETED};
    }
    // The sign-out has to follow the cloud deletion, which is made for the signed-in account.
    Backend::Logout();
    save->StartNewGame();
    Log::Log<AccountReset>("The account was unlinked and a new game started.");
    // A failed load is only logged. The deletions are done by now, so the outcome is still a
    // success.
    try {
        co_await Engine::Interface()->GetSystem<SceneLoader>()->LoadAndActivateSceneAsync(
            MAIN_SCENE, Platform::LoadSceneMode::Single);
    } catch (...) {
        Log::LogError<AccountReset>("The workshop could not be loaded again: " +
                                    Platform::ErrorText(std::current_exception()));
    }
    co_return Outcome{true, ""};
}

}  // namespace Architecture::Core

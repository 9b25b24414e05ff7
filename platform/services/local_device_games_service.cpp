/*
 * Activation gates the manual sign-in and the sign-in gates the access codes, while both tasks
 * complete through the main-thread queue.
 */
#include "platform/services/local_device_games_service.h"

#include "platform/core/log.h"
#include "platform/services/main_thread_completion.h"

namespace Platform {

LocalDeviceGamesService::LocalDeviceGamesService(std::shared_ptr<LocalAccessCodes> codes) : _codes(std::move(codes)) {}

Task<DeviceSignInStatus> LocalDeviceGamesService::ManualSignIn() {
    if (!_activated) return MainThreadCompletion::Answer(DeviceSignInStatus::InternalError);
    _signedIn = true;
    return MainThreadCompletion::Answer(DeviceSignInStatus::Success);
}

Task<std::string> LocalDeviceGamesService::RequestServerSideAccessCode(bool forceRefresh) {
    // An empty string is the answer both before sign-in and when no code source was given; the
    // task still completes normally.
    if (!_signedIn || !_codes) return MainThreadCompletion::Answer(std::string());
    // The last code is reused until a refresh is forced, so repeated calls do not issue new ones.
    if (forceRefresh || _code.empty()) _code = _codes->Issue();
    return MainThreadCompletion::Answer(_code);
}

}  // namespace Platform

namespace Platform {

void LocalDeviceGamesService::ReportProgress(const std::string& achievementId, double progress,
                                             std::function<void(bool)> onDone) {
    Log::Write(LogLevel::Info, "Achievement " + achievementId + " progress " + std::to_string(progress));
    if (onDone) onDone(true);
}

}  // namespace Platform

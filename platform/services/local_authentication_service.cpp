/*
 * Signs in the one player of this machine, either anonymously or with an access code. Both ways
 * check the network, get the stored player id and end in SignInAs or Refuse, which change the
 * state, raise the event and settle the task in a step queued for the main thread. The id lives in
 * the account file, so both ways lead to the same player. SignOut works at once and leaves the
 * file alone, so a later sign-in finds the same id again.
 */
#include "platform/services/local_authentication_service.h"

#include "platform/core/json_input.h"

#include <random>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/persistence/atomic_file.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/file_layer.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/services/local_cloud_save_service.h"
#include "platform/services/services.h"

namespace Platform {

LocalAuthenticationService::LocalAuthenticationService(std::shared_ptr<LocalAccessCodes> codes)
    : _codes(std::move(codes)) {}

std::string LocalAuthenticationService::NewPlayerId() {
    static const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // The distribution includes its upper end, so it must be the last index: 62 characters and the
    // terminator make a size of 63, less 2 gives 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof ALPHABET - 2);
    std::string id(28, ' ');
    for (auto& c : id) c = ALPHABET[pick(device)];
    return id;
}

std::string LocalAuthenticationService::LoadOrCreatePlayerId(std::string* error) {
    auto& files = FileLayer::Current();
    const std::string path = DataFolder::FullPath(ACCOUNT_FILE);
    if (files.Exists(path)) {
        auto bytes = files.ReadAll(path);
        // A file that cannot be read or parsed becomes a null Json, which fails the object test
        // below just as wrong content does.
        const Json account = bytes ? JsonInput::Parse(*bytes).value_or(Json()) : Json();
        if (account.is_object() && account.contains("PlayerId") && account["PlayerId"].is_string()) {
            const auto id = account["PlayerId"].get<std::string>();
            // The id also names the player's cloud folder, so a stored text such as "../x" is not
            // taken over.
            if (LocalCloudSaveService::IsValidPlayerId(id)) return id;
        }
        Log::Write(LogLevel::Warning, "The local player account could not be read; making a new one");
    }
    // Reached when there is no account file or no usable id in it. The new id is returned only
    // once it is stored, so the next start finds the same player.
    const std::string id = NewPlayerId();
    const std::string text = Json{{"PlayerId", id}}.dump(2);
    std::string reason;
    if (!AtomicFile::Replace(path, std::vector<std::uint8_t>(text.begin(), text.end()), &reason)) {
        if (error) *error = "the player account could not be stored: " + reason;
        return std::string();
    }
    return id;
}

Task<void> LocalAuthenticationService::SignInAs(std::string playerId) {
    TaskCompletionSource<void> source;
    // The queued step may run after the service is destroyed. The weak flag tells it so before it
    // touches any member through this; the task is settled either way, so a waiting caller is not
    // left hanging.
    std::weak_ptr<bool> alive = _alive;
    MainThreadQueue::Post([this, alive, source, playerId]() mutable {
        if (auto flag = alive.lock(); flag && *flag) {
            // Must be worked out before the fields change. Signing in again as the same player
            // completes the task but raises no second event.
            const bool wasSignedIn = _signedIn && _playerId == playerId;
            _playerId = playerId;
            _signedIn = true;
            if (!wasSignedIn) _signedInEvent.Raise();
        }
        source.SetResult();
    });
    return source.GetTask();
}

Task<void> LocalAuthenticationService::Refuse(const ServiceError& error) {
    TaskCompletionSource<void> source;
    std::weak_ptr<bool> alive = _alive;
    MainThreadQueue::Post([this, alive, source, error]() mutable {
        // Listeners hear of the failure before the task carries the same error to its caller.
        if (auto flag = alive.lock(); flag && *flag) _signInFailedEvent.Raise(error);
        source.SetException(std::make_exception_ptr(error));
    });
    return source.GetTask();
}

Task<void> LocalAuthenticationService::SignInAnonymously() {
    if (!Services::Network().IsReachable())
        return Refuse(ServiceError(ServiceErrorKind::Network, 0, "The network is unreachable"));
    std::string error;
    const std::string id = LoadOrCreatePlayerId(&error);
    if (id.empty()) return Refuse(ServiceError(ServiceErrorKind::Request, 500, error));
    return SignInAs(id);
}

Task<void> LocalAuthenticationService::SignInWithAccessCode(const std::string& accessCode) {
    // The network comes before the code, because Redeem uses the code up: an attempt made offline
    // leaves it valid for another try.
    if (!Services::Network().IsReachable())
        return Refuse(ServiceError(ServiceErrorKind::Network, 0, "The network is unreachable"));
    // The code itself never goes into a message.
    if (!_codes || !_codes->Redeem(accessCode))
        return Refuse(ServiceError(ServiceErrorKind::Authentication, 401, "The access code was refused"));
    std::string error;
    const std::string id = LoadOrCreatePlayerId(&error);
    if (id.empty()) return Refuse(ServiceError(ServiceErrorKind::Request, 500, error));
    return SignInAs(id);
}

void LocalAuthenticationService::SignOut() {
    if (!_signedIn) return;
    // Cleared before the event, so a handler already sees IsSignedIn() as false and gets an empty
    // PlayerId().
    _signedIn = false;
    _signedOutEvent.Raise();
}

}  // namespace Platform

/*
 * Keeps each player's cloud files on local disk, with one metadata list beside them. Every task
 * call starts with PlayerFolderFor, which yields the folder or the error that ends the call; those
 * given a key then check it with IsValidKey before it becomes part of a path. The file work runs
 * inside the call itself, and the result goes out through MainThreadCompletion. Saving and
 * deleting touch the data file first and the metadata second, and listing needs a key to be in
 * both.
 */
#include "platform/services/local_cloud_save_service.h"

#include "platform/core/json_input.h"

#include <algorithm>

#include "platform/core/json.h"
#include "platform/persistence/atomic_file.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/file_layer.h"
#include "platform/persistence/utc_time_json.h"
#include "platform/services/main_thread_completion.h"
#include "platform/services/services.h"

namespace Platform {

namespace {

constexpr const char* METADATA_FILE = "metadata.json";

// Explicit ASCII ranges keep the answer independent of the locale and of whether char is signed.
// Slashes and dots fail here; IsValidKey adds the dot itself.
bool IsPlainCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

template <class T>
Task<T> Refuse(ServiceErrorKind kind, int code, const std::string& message) {
    return MainThreadCompletion::Fail<T>(std::make_exception_ptr(ServiceError(kind, code, message)));
}

// The signed-in player's folder, or the error that stops the call.
std::optional<ServiceError> PlayerFolderFor(std::string& folder) {
    // The checks run in a fixed order, so a signed-out player who is also offline gets the Network
    // error, not 401. folder is written only when all of them pass.
    if (!Services::Network().IsReachable())
        return ServiceError(ServiceErrorKind::Network, 0, "The network is unreachable");
    auto& auth = Services::Authentication();
    if (!auth.IsSignedIn()) return ServiceError(ServiceErrorKind::NotSignedIn, 401, "No player is signed in");
    const std::string id = auth.PlayerId();
    if (!LocalCloudSaveService::IsValidPlayerId(id))
        return ServiceError(ServiceErrorKind::Request, 400, "The player id cannot name a folder");
    folder = LocalCloudSaveService::PlayerFolder(id);
    return std::nullopt;
}

// A missing, unreadable, malformed or non-object list comes back as an empty object, so callers
// can search it and add keys without checking its type.
Json ReadMetadata(const std::string& folder) {
    auto& files = FileLayer::Current();
    const std::string path = folder + "/" + METADATA_FILE;
    if (!files.Exists(path)) return Json::object();
    auto bytes = files.ReadAll(path);
    Json metadata = bytes ? JsonInput::Parse(*bytes).value_or(Json()) : Json();
    return metadata.is_object() ? metadata : Json::object();
}

bool WriteMetadata(const std::string& folder, const Json& metadata, std::string& error) {
    const std::string text = metadata.dump(2);
    return AtomicFile::Replace(folder + "/" + METADATA_FILE, std::vector<std::uint8_t>(text.begin(), text.end()),
                               &error);
}

}  // namespace

// The empty test comes first because front() needs a character. The leading-dot rule refuses "."
// and "..", and a slash is no allowed character, so a key names one entry directly under files/:
// "save.1" passes, "../save" and ".save" do not.
bool LocalCloudSaveService::IsValidKey(const std::string& key) {
    if (key.empty() || key.size() > MAX_KEY_LENGTH || key.front() == '.') return false;
    return std::all_of(key.begin(), key.end(), [](char c) { return IsPlainCharacter(c) || c == '.'; });
}

bool LocalCloudSaveService::IsValidPlayerId(const std::string& playerId) {
    return !playerId.empty() && playerId.size() <= 64 &&
           std::all_of(playerId.begin(), playerId.end(), IsPlainCharacter);
}

// Builds the path without checking the id; PlayerFolderFor runs IsValidPlayerId before it calls
// this.
std::string LocalCloudSaveService::PlayerFolder(const std::string& playerId) {
    return DataFolder::FullPath("cloud/" + playerId);
}

Task<std::vector<std::string>> LocalCloudSaveService::ListFiles() {
    std::string folder;
    if (auto error = PlayerFolderFor(folder))
        return MainThreadCompletion::Fail<std::vector<std::string>>(std::make_exception_ptr(*error));
    std::vector<std::string> keys;
    auto& files = FileLayer::Current();
    const Json metadata = ReadMetadata(folder);
    // The keys come from a file on disk, so each is checked again before it joins a path. An entry
    // whose data file is gone is left out.
    for (const auto& [key, entry] : metadata.items())
        if (IsValidKey(key) && files.Exists(folder + "/files/" + key)) keys.push_back(key);
    return MainThreadCompletion::Answer(std::move(keys));
}

Task<std::optional<CloudFileMetadata>> LocalCloudSaveService::GetMetadata(const std::string& key) {
    using Answer = std::optional<CloudFileMetadata>;
    std::string folder;
    if (auto error = PlayerFolderFor(folder))
        return MainThreadCompletion::Fail<Answer>(std::make_exception_ptr(*error));
    if (!IsValidKey(key)) return Refuse<Answer>(ServiceErrorKind::InvalidArgument, 400, "Not a valid cloud file key");
    const Json metadata = ReadMetadata(folder);
    auto it = metadata.find(key);
    if (it == metadata.end() || !it->is_object() || !FileLayer::Current().Exists(folder + "/files/" + key))
        return MainThreadCompletion::Answer(Answer());
    CloudFileMetadata result;
    result.Key = key;
    if (auto time = it->find("ModifiedTime"); time != it->end() && time->is_string()) {
        // Parsed into a local first, so a text that does not parse leaves ModifiedTime at its
        // default while the entry is still returned.
        UtcTime parsed;
        if (Clock::TryParseIso8601(time->get<std::string>(), parsed)) result.ModifiedTime = parsed;
    }
    if (auto size = it->find("Size"); size != it->end() && size->is_number_integer())
        result.Size = size->get<std::int64_t>();
    return MainThreadCompletion::Answer(Answer(std::move(result)));
}

Task<void> LocalCloudSaveService::SaveBytes(const std::string& key, std::vector<std::uint8_t> bytes) {
    std::string folder;
    if (auto error = PlayerFolderFor(folder)) return MainThreadCompletion::Fail<void>(std::make_exception_ptr(*error));
    if (!IsValidKey(key)) return Refuse<void>(ServiceErrorKind::InvalidArgument, 400, "Not a valid cloud file key");
    std::string reason;
    // Bytes go before metadata: if this write fails, the old entry stays as it was. If only the
    // later metadata write fails, the call reports 500 with the new bytes already in place, and
    // saving again repeats both steps.
    if (!AtomicFile::Replace(folder + "/files/" + key, bytes, &reason))
        return Refuse<void>(ServiceErrorKind::Request, 500, "The cloud file could not be stored: " + reason);
    Json metadata = ReadMetadata(folder);
    metadata[key] = Json{{"ModifiedTime", Clock::UtcNow()}, {"Size", bytes.size()}};
    if (!WriteMetadata(folder, metadata, reason))
        return Refuse<void>(ServiceErrorKind::Request, 500, "The cloud file could not be stored: " + reason);
    return MainThreadCompletion::Done();
}

Task<std::vector<std::uint8_t>> LocalCloudSaveService::LoadBytes(const std::string& key) {
    using Bytes = std::vector<std::uint8_t>;
    std::string folder;
    if (auto error = PlayerFolderFor(folder)) return MainThreadCompletion::Fail<Bytes>(std::make_exception_ptr(*error));
    if (!IsValidKey(key)) return Refuse<Bytes>(ServiceErrorKind::InvalidArgument, 400, "Not a valid cloud file key");
    auto& files = FileLayer::Current();
    const std::string path = folder + "/files/" + key;
    // The metadata is not consulted here: the data file's presence decides, which separates
    // NotFound from a read that fails.
    if (!files.Exists(path))
        return Refuse<Bytes>(ServiceErrorKind::NotFound, 404, "No cloud file under the key " + key);
    auto bytes = files.ReadAll(path);
    if (!bytes)
        return Refuse<Bytes>(ServiceErrorKind::Request, 500, "The cloud file could not be read: " + files.LastError());
    return MainThreadCompletion::Answer(std::move(*bytes));
}

Task<void> LocalCloudSaveService::DeleteFile(const std::string& key) {
    std::string folder;
    if (auto error = PlayerFolderFor(folder)) return MainThreadCompletion::Fail<void>(std::make_exception_ptr(*error));
    if (!IsValidKey(key)) return Refuse<void>(ServiceErrorKind::InvalidArgument, 400, "Not a valid cloud file key");
    auto& files = FileLayer::Current();
    const std::string path = folder + "/files/" + key;
    // An absent file is no error, so deleting twice succeeds. It also lets a retry finish after a
    // failed list update: the file is already gone, and the leftover entry is erased below.
    if (files.Exists(path) && !files.Remove(path))
        return Refuse<void>(ServiceErrorKind::Request, 500,
                            "The cloud file could not be deleted: " + files.LastError());
    Json metadata = ReadMetadata(folder);
    if (metadata.erase(key) > 0) {
        std::string reason;
        if (!WriteMetadata(folder, metadata, reason))
            return Refuse<void>(ServiceErrorKind::Request, 500, "The cloud file list could not be updated: " + reason);
    }
    return MainThreadCompletion::Done();
}

}  // namespace Platform

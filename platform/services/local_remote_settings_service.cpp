/*
 * Takes the settings from the content folder when the network counts as reachable and the file can
 * be read, else from the cache of an earlier fetch, else answers with an empty response. Fetch
 * reads and parses inside the call and posts only the outcome, so the event and then the task's
 * result come later, from the main-thread queue. Each successful parse of the content file also
 * rewrites the cache.
 */
#include "platform/services/local_remote_settings_service.h"

#include "platform/core/json_input.h"

#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/persistence/atomic_file.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/file_layer.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/services/service_error.h"
#include "platform/services/services.h"

namespace Platform {

namespace {

// A missing file and a failed read both give no value, so Fetch falls back alike for both. An
// empty file gives an empty string, which counts as a value.
std::optional<std::string> ReadText(const std::string& path) {
    auto& files = FileLayer::Current();
    if (!files.Exists(path)) return std::nullopt;
    auto bytes = files.ReadAll(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// The cache keeps each key's text exactly as fetched.
void WriteCache(const RemoteSettingsResponse& response) {
    Json cache = Json::object();
    for (const auto& [key, text] : response.Texts) cache[key] = text;
    // The replace handler substitutes invalid UTF-8, where the default one would make dump throw.
    const std::string text = cache.dump(2, ' ', false, Json::error_handler_t::replace);
    std::string error;
    if (!AtomicFile::Replace(DataFolder::FullPath(LocalRemoteSettingsService::CACHE_FILE),
                             std::vector<std::uint8_t>(text.begin(), text.end()), &error))
        Log::Write(LogLevel::Warning, "Remote settings cache could not be written: " + error);
}

}  // namespace

RemoteSettingsResponse LocalRemoteSettingsService::ParseSettings(const std::string& fileText,
                                                                 RemoteSettingsOrigin origin) {
    const Json document = JsonInput::Parse(fileText).value_or(Json());
    if (!document.is_object())
        throw ServiceError(ServiceErrorKind::Request, 500, "The settings file is not a JSON object");
    RemoteSettingsResponse response;
    response.Origin = origin;
    // Strings lose their quotes and other values become compact JSON: {"a": {"x": 1}, "b": "hi"}
    // gives {"x":1} for a and hi for b. The cache holds each text as a string, so reading it back
    // yields the same texts.
    for (const auto& [key, value] : document.items())
        response.Texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return response;
}

Task<RemoteSettingsResponse> LocalRemoteSettingsService::Fetch(const Json&, const Json&, const Json&) {
    TaskCompletionSource<RemoteSettingsResponse> source;
    std::optional<RemoteSettingsResponse> response;
    std::exception_ptr failure;
    try {
        std::optional<std::string> fetched;
        if (Services::Network().IsReachable()) fetched = ReadText(ContentFolder::FullPath(SETTINGS_FILE));
        if (fetched) {
            // A content file that is not a JSON object fails the task through the outer catch,
            // without trying the cache; a bad cache merely counts as no settings.
            response = ParseSettings(*fetched, RemoteSettingsOrigin::Remote);
            WriteCache(*response);
        } else if (auto cached = ReadText(DataFolder::FullPath(CACHE_FILE))) {
            try {
                response = ParseSettings(*cached, RemoteSettingsOrigin::Cached);
            } catch (const ServiceError&) {
                Log::Write(LogLevel::Warning, "Remote settings cache could not be read; using none");
                response = RemoteSettingsResponse{};
            }
        } else {
            response = RemoteSettingsResponse{};
        }
    } catch (const ServiceError&) {
        failure = std::current_exception();
    }
    auto* event = &_fetchCompleted;
    // The service may be destroyed before the queue runs this. The flag then keeps the lambda off
    // the dead event, and the task still gets its result.
    std::weak_ptr<bool> alive = _alive;
    MainThreadQueue::Post([source, response, failure, event, alive]() mutable {
        if (failure) {
            source.SetException(failure);
            return;
        }
        if (auto flag = alive.lock(); flag && *flag) event->Raise(*response);
        // Moved only after the event, whose handlers read the same response.
        source.SetResult(std::move(*response));
    });
    return source.GetTask();
}

}  // namespace Platform

#include "platform/persistence/save_serializer.h"

#include <map>

#include "platform/core/static_resets.h"
#include "platform/persistence/atomic_file.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/file_layer.h"

namespace Platform {

namespace {

struct SerializerState {
    std::map<std::string, Json> Cache;
    std::string LastError;
};

SerializerState& State() {
    static SerializerState state;
    static const bool registered = (StaticResets::Register([] {
                                        State().Cache.clear();
                                        State().LastError.clear();
                                    }),
                                    true);
    (void)registered;
    return state;
}

enum class ReadResult { Read, Missing, Damaged };

std::vector<std::uint8_t> ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

// Reads the file's document from disk; a file that is not a JSON object counts as damaged.
ReadResult ReadDocument(const std::string& path, Json& out, std::string& error) {
    auto& files = FileLayer::Current();
    if (!files.Exists(path)) return ReadResult::Missing;
    auto bytes = files.ReadAll(path);
    if (!bytes) {
        error = files.LastError();
        return ReadResult::Damaged;
    }
    Json parsed = Json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (parsed.is_discarded()) {
        error = "'" + path + "' is not valid JSON";
        return ReadResult::Damaged;
    }
    if (!parsed.is_object()) {
        error = "'" + path + "' does not hold a JSON object";
        return ReadResult::Damaged;
    }
    out = std::move(parsed);
    return ReadResult::Read;
}

// Invalid UTF-8 in a text (a player's name) is replaced rather than failing every later save.
std::vector<std::uint8_t> Serialise(const Json& document) {
    return ToBytes(document.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Copies the file about to be replaced to the backup, when it is a good save.
void BackUp(const std::string& path, const SaveFileSettings& settings) {
    if (settings.BackupPath.empty()) return;
    auto& files = FileLayer::Current();
    if (!files.Exists(path)) return;
    auto bytes = files.ReadAll(path);
    if (!bytes) return;
    if (Json::parse(bytes->begin(), bytes->end(), nullptr, false).is_discarded()) return;
    SaveFileSettings backup = settings;
    backup.Path = settings.BackupPath;
    std::string error;
    if (!AtomicFile::Replace(backup.FullPath(), *bytes, &error))
        Log::Write(LogLevel::Warning, "Save backup could not be written: " + error);
}

bool Replace(const std::string& path, const std::vector<std::uint8_t>& bytes, const SaveFileSettings& settings) {
    BackUp(path, settings);
    std::string error;
    if (!AtomicFile::Replace(path, bytes, &error)) {
        State().LastError = error;
        return false;
    }
    // The write time follows the game's clock, so it compares with other times the game stamps.
    FileLayer::Current().SetLastWriteTime(path, Clock::UtcNow());
    return true;
}

// The document a write goes to: the cached one, else the file's, else an empty one.
Json& DocumentForWrite(const std::string& path) {
    auto& cache = State().Cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    Json document = Json::object();
    std::string error;
    if (ReadDocument(path, document, error) == ReadResult::Damaged) {
        Log::Write(LogLevel::Warning, "Save file could not be read, starting an empty document: " + error);
        document = Json::object();
    }
    return cache.emplace(path, std::move(document)).first->second;
}

// The document a read looks in; nothing when there is none to read.
const Json* DocumentForRead(const std::string& path, Json& scratch, bool useCache) {
    auto& cache = State().Cache;
    if (useCache) {
        auto it = cache.find(path);
        if (it != cache.end()) return &it->second;
    }
    std::string error;
    const auto result = ReadDocument(path, scratch, error);
    if (result == ReadResult::Damaged) {
        State().LastError = error;
        return nullptr;
    }
    if (result == ReadResult::Missing) return nullptr;
    if (useCache) return &cache.emplace(path, std::move(scratch)).first->second;
    return &scratch;
}

}  // namespace

std::string SaveFileSettings::FullPath() const { return DataFolder::FullPath(Path); }

void SaveSerializer::SaveJson(const std::string& key, Json value, const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    if (settings.UseCache) {
        DocumentForWrite(path)[key] = std::move(value);
        return;
    }
    Json document = Json::object();
    std::string error;
    if (ReadDocument(path, document, error) == ReadResult::Damaged)
        throw std::runtime_error("save file could not be read: " + error);
    document[key] = std::move(value);
    if (!Replace(path, Serialise(document), settings))
        throw std::runtime_error("save file could not be written: " + State().LastError);
}

std::optional<Json> SaveSerializer::LoadJson(const std::string& key, const SaveFileSettings& settings) {
    Json scratch;
    const Json* document = DocumentForRead(settings.FullPath(), scratch, settings.UseCache);
    if (!document) return std::nullopt;
    auto it = document->find(key);
    if (it == document->end()) return std::nullopt;
    return *it;
}

bool SaveSerializer::KeyExists(const std::string& key, const SaveFileSettings& settings) {
    Json scratch;
    const Json* document = DocumentForRead(settings.FullPath(), scratch, settings.UseCache);
    return document && document->contains(key);
}

void SaveSerializer::DeleteKey(const std::string& key, const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    if (settings.UseCache) {
        DocumentForWrite(path).erase(key);
        return;
    }
    Json document;
    std::string error;
    if (ReadDocument(path, document, error) != ReadResult::Read || !document.contains(key)) return;
    document.erase(key);
    if (!Replace(path, Serialise(document), settings))
        throw std::runtime_error("save file could not be written: " + State().LastError);
}

bool SaveSerializer::CacheFile(const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    auto& cache = State().Cache;
    Json document = Json::object();
    std::string error;
    switch (ReadDocument(path, document, error)) {
        case ReadResult::Read:
        case ReadResult::Missing:
            cache[path] = std::move(document);
            return true;
        case ReadResult::Damaged:
            break;
    }
    cache.erase(path);
    State().LastError = error;
    Log::Write(LogLevel::Warning, "Save file could not be read: " + error);
    return false;
}

bool SaveSerializer::StoreCachedFile(const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    auto& cache = State().Cache;
    auto it = cache.find(path);
    if (it == cache.end()) {
        State().LastError = "nothing is cached for '" + path + "'";
        return false;
    }
    return Replace(path, Serialise(it->second), settings);
}

void SaveSerializer::ClearCache() { State().Cache.clear(); }

bool SaveSerializer::FileExists(const SaveFileSettings& settings) {
    return FileLayer::Current().Exists(settings.FullPath());
}

bool SaveSerializer::DeleteFile(const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    State().Cache.erase(path);
    auto& files = FileLayer::Current();
    if (!files.Exists(path)) return true;
    if (files.Remove(path)) return true;
    State().LastError = files.LastError();
    return false;
}

std::optional<UtcTime> SaveSerializer::LastWriteTime(const SaveFileSettings& settings) {
    auto& files = FileLayer::Current();
    const std::string path = settings.FullPath();
    if (!files.Exists(path)) return std::nullopt;
    return files.LastWriteTime(path);
}

std::optional<std::vector<std::uint8_t>> SaveSerializer::LoadRawBytes(const SaveFileSettings& settings) {
    auto& files = FileLayer::Current();
    const std::string path = settings.FullPath();
    if (!files.Exists(path)) {
        State().LastError = "no file '" + path + "'";
        return std::nullopt;
    }
    auto bytes = files.ReadAll(path);
    if (!bytes) State().LastError = files.LastError();
    return bytes;
}

bool SaveSerializer::SaveRawBytes(const std::vector<std::uint8_t>& bytes, const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    // The cache no longer matches the file; the next read takes the new bytes.
    State().Cache.erase(path);
    return Replace(path, bytes, settings);
}

void SaveSerializer::Initialise() { State(); }

SaveFileSettings SaveSerializer::DefaultSettings() { return SaveFileSettings{}; }

bool SaveSerializer::IsCached(const SaveFileSettings& settings) {
    return State().Cache.count(settings.FullPath()) != 0;
}

std::optional<std::string> SaveSerializer::MoveAside(const SaveFileSettings& settings) {
    auto& files = FileLayer::Current();
    const std::string path = settings.FullPath();
    State().Cache.erase(path);
    if (!files.Exists(path)) return std::nullopt;
    const auto days = std::chrono::floor<std::chrono::days>(Clock::UtcNow());
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss hms{std::chrono::floor<std::chrono::seconds>(Clock::UtcNow() - days)};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    std::string target = path + "." + stamp + ".damaged";
    for (int n = 1; files.Exists(target); ++n) target = path + "." + stamp + "-" + std::to_string(n) + ".damaged";
    if (!files.Rename(path, target)) {
        State().LastError = files.LastError();
        Log::Write(LogLevel::Error, "Damaged save file could not be moved aside: " + State().LastError);
        return std::nullopt;
    }
    files.SyncFolder(AtomicFile::FolderOf(path));
    return target;
}

std::string SaveSerializer::LastError() { return State().LastError; }

}  // namespace Platform

/*
 * Keeps keyed values inside one JSON document per file, reached either through an in-memory cache
 * or directly on disk. Cached saves and deletes change only the document in memory, and
 * StoreCachedFile later writes it out; uncached ones read, change and replace the file within one
 * call. Both ways meet in ReadDocument, which sorts a path into read, missing or damaged, and in
 * Replace, which checks the size, chooses a backup and swaps the file. The state is shared by the
 * whole process and keyed by full path, so different settings that resolve to the same path work
 * on the same document.
 */
#include "platform/persistence/save_serializer.h"

#include <map>

#include "platform/core/json_input.h"
#include "platform/core/json_text.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/atomic_file.h"
#include "platform/persistence/cached_document.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/file_layer.h"

namespace Platform {

namespace {

struct SerializerState {
    // A map keeps its elements in place when others are added, so the references and pointers
    // handed out by the lookup helpers outlive the caching of further files. They end when their
    // own entry is erased.
    std::map<std::string, CachedDocument> Cache;
    // Files known to hold a whole, parsing document, read or written by the serializer this run,
    // as they were then; a file changed since is checked again.
    std::map<std::string, FileIdentity> KnownGood;
    // Set by failing calls and not cleared by succeeding ones, so it means something only right
    // after a failure.
    std::string LastError;
    // Assigned afresh by each Replace, so a later replace that fails for another reason turns it
    // back to false.
    bool LastWriteTooLarge = false;
};

// Both statics are set up on the first call, and the comma expression only turns the registration
// into a value for a static to hold, so it runs once. The reset empties the members in place
// rather than replacing the object, so it can be filled again without registering anew.
SerializerState& State() {
    static SerializerState state;
    static const bool registered = (StaticResets::Register([] {
                                        State().Cache.clear();
                                        State().KnownGood.clear();
                                        State().LastError.clear();
                                        State().LastWriteTooLarge = false;
                                    }),
                                    true);
    (void)registered;
    return state;
}

// Missing and Damaged stay apart because a save may start a new document where there is no file,
// while an uncached save must not overwrite one it could not read.
enum class ReadResult { Read, Missing, Damaged };

// When the identity cannot be had, the old entry goes too, so an outdated identity never vouches
// for the file.
void MarkGood(const std::string& path) {
    if (auto identity = FileLayer::Current().Identity(path)) State().KnownGood[path] = *identity;
    else State().KnownGood.erase(path);
}

bool IsKnownGood(const std::string& path) {
    auto it = State().KnownGood.find(path);
    // An identity that cannot be had now compares unequal to the stored one, so such a file counts
    // as unknown and is read again.
    return it != State().KnownGood.end() && FileLayer::Current().Identity(path) == it->second;
}

std::vector<std::uint8_t> ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

// Reads the file's document from disk. Anything at the path that is not a regular file, a file
// above the size limit and a file that is not a JSON object count as damaged.
ReadResult ReadDocument(const std::string& path, Json& out, std::string& error) {
    // `out` is assigned only on Read, so a caller's initial empty object survives the other two
    // results.
    auto& files = FileLayer::Current();
    if (!files.Exists(path)) {
        if (!files.IsPresent(path)) return ReadResult::Missing;
        error = "'" + path + "' is not a regular file";
        return ReadResult::Damaged;
    }
    // Checked before reading so that an oversized file is not loaded. Exactly 16777216 bytes still
    // passes; one more is damaged. An unknown size falls through to the check after the read.
    const auto size = files.Size(path);
    if (size && *size > SaveSerializer::MAX_FILE_BYTES) {
        error = "'" + path + "' is larger than " + std::to_string(SaveSerializer::MAX_FILE_BYTES) + " bytes";
        return ReadResult::Damaged;
    }
    auto bytes = files.ReadAll(path);
    if (!bytes) {
        error = files.LastError();
        return ReadResult::Damaged;
    }
    // Repeated on the bytes actually read, since the size may have been unavailable above or the
    // file may have grown in between.
    if (bytes->size() > SaveSerializer::MAX_FILE_BYTES) {
        error = "'" + path + "' is larger than " + std::to_string(SaveSerializer::MAX_FILE_BYTES) + " bytes";
        return ReadResult::Damaged;
    }
    std::string reason;
    std::optional<Json> parsed = JsonInput::Parse(*bytes, &reason);
    if (!parsed) {
        error = "'" + path + "' is damaged: " + reason;
        return ReadResult::Damaged;
    }
    if (!parsed->is_object()) {
        error = "'" + path + "' does not hold a JSON object";
        return ReadResult::Damaged;
    }
    out = std::move(*parsed);
    MarkGood(path);
    return ReadResult::Read;
}

// Invalid UTF-8 in a text (a player's name) is replaced rather than failing every later save.
std::vector<std::uint8_t> Serialise(const Json& document) { return ToBytes(JsonText::Dump(document)); }

// Whether the file about to be replaced may become the backup: the serializer read or wrote it
// whole this run; any other file is checked by reading it.
bool IsGoodPrevious(const std::string& path) {
    auto& files = FileLayer::Current();
    if (!files.Exists(path)) return false;
    // Spares a full read and parse at every save when the file is unchanged since it was last
    // marked.
    if (IsKnownGood(path)) return true;
    Json scratch;
    std::string error;
    return ReadDocument(path, scratch, error) == ReadResult::Read;
}

// `parses` tells whether the bytes are known to be a whole document (the serializer's own dump).
bool Replace(const std::string& path, const std::vector<std::uint8_t>& bytes, const SaveFileSettings& settings,
             bool parses) {
    // A file the reader would refuse never replaces one it can read.
    State().LastWriteTooLarge = bytes.size() > SaveSerializer::MAX_FILE_BYTES;
    // Refused before anything is touched: the file, its backup and its known-good mark all stay as
    // they were.
    if (State().LastWriteTooLarge) {
        State().LastError = "the save would be " + std::to_string(bytes.size()) + " bytes, above the limit of " +
                            std::to_string(SaveSerializer::MAX_FILE_BYTES);
        return false;
    }
    auto& files = FileLayer::Current();
    std::string backup;
    // `backup` stays empty when no backup is wanted or the current file does not read as a
    // document, so a damaged file is not put over an earlier good backup.
    if (!settings.BackupPath.empty() && IsGoodPrevious(path)) {
        // The copy differs only in its path, so the backup's name is resolved against the data
        // folder just as the file's own is.
        SaveFileSettings backupSettings = settings;
        backupSettings.Path = settings.BackupPath;
        backup = backupSettings.FullPath();
    }
    std::string error;
    // Dropped before the swap, so a failed replace leaves no mark behind and the next backup
    // decision reads the file again.
    State().KnownGood.erase(path);
    if (!AtomicFile::ReplaceKeepingPrevious(files, path, bytes, backup, &error)) {
        State().LastError = error;
        return false;
    }
    // The write time follows the game's clock, so it compares with other times the game stamps.
    files.SetLastWriteTime(path, Clock::UtcNow());
    // Comes after the write time is set, so the identity kept is that of the file as it is finally
    // left. Bytes not known to parse get no mark and are checked by reading when they are next due
    // to become a backup.
    if (parses) MarkGood(path);
    return true;
}

// The document a write goes to: the cached one, else the file's, else an empty one.
CachedDocument& DocumentForWrite(const std::string& path) {
    // Unlike an uncached save, a damaged file does not stop the write: the keys start over in
    // memory, and the file itself stays until the document is stored.
    auto& cache = State().Cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    Json document = Json::object();
    std::string error;
    if (ReadDocument(path, document, error) == ReadResult::Damaged) {
        Log::Write(LogLevel::Warning, "Save file could not be read, starting an empty document: " + error);
        document = Json::object();
    }
    return cache.emplace(path, CachedDocument(std::move(document))).first->second;
}

// The cached document a read looks in, read from the file when not cached yet; nothing when
// there is none to read.
CachedDocument* CachedDocumentForRead(const std::string& path) {
    // A missing file is not cached and leaves LastError alone, so each later read looks at the
    // disk again and finds the file once it appears.
    auto& cache = State().Cache;
    auto it = cache.find(path);
    if (it != cache.end()) return &it->second;
    Json document;
    std::string error;
    const auto result = ReadDocument(path, document, error);
    if (result == ReadResult::Damaged) State().LastError = error;
    if (result != ReadResult::Read) return nullptr;
    return &cache.emplace(path, CachedDocument(std::move(document))).first->second;
}

// The file's document, read without the cache; nothing when there is none to read.
std::optional<Json> UncachedDocument(const std::string& path) {
    Json document;
    std::string error;
    const auto result = ReadDocument(path, document, error);
    if (result == ReadResult::Damaged) State().LastError = error;
    if (result != ReadResult::Read) return std::nullopt;
    return document;
}

}  // namespace

std::string SaveFileSettings::FullPath() const { return DataFolder::FullPath(Path); }

void SaveSerializer::SaveJson(const std::string& key, Json value, const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    if (settings.UseCache) {
        DocumentForWrite(path).Set(key, value);
        return;
    }
    Json document = Json::object();
    std::string error;
    // Going on with an empty document would replace the whole damaged file with this one key, so
    // the save throws instead. A missing file is fine and starts from the empty object.
    if (ReadDocument(path, document, error) == ReadResult::Damaged)
        throw std::runtime_error("save file could not be read: " + error);
    // The other keys are carried along: a file holding {"a":1} saved with key "b" and value 2
    // becomes {"a":1,"b":2}.
    document[key] = std::move(value);
    if (!Replace(path, Serialise(document), settings, true))
        throw std::runtime_error("save file could not be written: " + State().LastError);
}

void SaveSerializer::SaveText(const std::string& key, const SaveFileSettings& settings,
                              const std::function<void(std::string&)>& write) {
    if (settings.UseCache) {
        DocumentForWrite(settings.FullPath()).SetText(key, write);
        return;
    }
    // Without the cache the text has to become a value first, because the whole document is
    // rebuilt and dumped. Text that does not parse throws before the file is read.
    std::string text;
    write(text);
    auto value = JsonInput::Parse(text);
    if (!value) throw std::runtime_error("the text saved for '" + key + "' is not JSON");
    SaveJson(key, std::move(*value), settings);
}

std::optional<Json> SaveSerializer::LoadJson(const std::string& key, const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    if (settings.UseCache) {
        const CachedDocument* document = CachedDocumentForRead(path);
        return document ? document->Copy(key) : std::nullopt;
    }
    auto document = UncachedDocument(path);
    if (!document) return std::nullopt;
    auto it = document->find(key);
    if (it == document->end()) return std::nullopt;
    // The document is local to this call, so the value can be moved out instead of copied.
    return std::move(*it);
}

const Json* SaveSerializer::FindJson(const std::string& key, const SaveFileSettings& settings) {
    // The pointer leads into the cache; an uncached document would be gone when this call returns.
    if (!settings.UseCache) return nullptr;
    CachedDocument* document = CachedDocumentForRead(settings.FullPath());
    return document ? document->Find(key) : nullptr;
}

bool SaveSerializer::KeyExists(const std::string& key, const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    if (settings.UseCache) {
        const CachedDocument* document = CachedDocumentForRead(path);
        return document && document->Contains(key);
    }
    auto document = UncachedDocument(path);
    return document && document->contains(key);
}

void SaveSerializer::DeleteKey(const std::string& key, const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    if (settings.UseCache) {
        // Erasing goes through the write lookup, so it leaves a cached document behind even when
        // there was no file.
        DocumentForWrite(path).Erase(key);
        return;
    }
    Json document;
    std::string error;
    // A missing file, a damaged file and an absent key all end here without a write.
    if (ReadDocument(path, document, error) != ReadResult::Read || !document.contains(key)) return;
    document.erase(key);
    if (!Replace(path, Serialise(document), settings, true))
        throw std::runtime_error("save file could not be written: " + State().LastError);
}

bool SaveSerializer::CacheFile(const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    auto& cache = State().Cache;
    Json document = Json::object();
    std::string error;
    switch (ReadDocument(path, document, error)) {
        case ReadResult::Read:
        // Replaces what was cached for the file, including changes not yet stored. A missing file
        // succeeds with an empty document.
        case ReadResult::Missing: cache[path] = CachedDocument(std::move(document)); return true;
        case ReadResult::Damaged: break;
    }
    // Drops any earlier cached document, so later reads do not answer from contents the file no
    // longer backs.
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
    // The entry stays cached whether or not the replace succeeds, so a failed store can be tried
    // again.
    return Replace(path, it->second.Text(), settings, true);
}

void SaveSerializer::DropParsedValues(const SaveFileSettings& settings) {
    auto& cache = State().Cache;
    auto it = cache.find(settings.FullPath());
    if (it != cache.end()) it->second.DropParsed();
}

// Changes not yet stored are lost. The known-good marks stay, since they describe files on disk
// rather than cached documents.
void SaveSerializer::ClearCache() { State().Cache.clear(); }

bool SaveSerializer::FileExists(const SaveFileSettings& settings) {
    return FileLayer::Current().Exists(settings.FullPath());
}

bool SaveSerializer::IsPresent(const SaveFileSettings& settings) {
    return FileLayer::Current().IsPresent(settings.FullPath());
}

void SaveSerializer::CacheEmpty(const SaveFileSettings& settings) {
    // Cached reads now find no keys instead of going to the file, which keeps its contents until
    // the next store replaces it.
    State().Cache[settings.FullPath()] = CachedDocument();
}

bool SaveSerializer::DeleteFile(const SaveFileSettings& settings) {
    const std::string path = settings.FullPath();
    // Forgotten before the removal is tried, so even after a failed delete the next cached read
    // comes from disk.
    State().Cache.erase(path);
    State().KnownGood.erase(path);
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

// Goes past the cache and the document checks: changes not yet stored are absent, and a file that
// ReadDocument calls damaged can still be fetched.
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
    // The bytes are not parsed here, hence false; the size limit and the backup rule still apply.
    return Replace(path, bytes, settings, false);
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
    State().KnownGood.erase(path);
    // Tests for presence rather than for a regular file, so a folder at the path is moved away
    // too.
    if (!files.IsPresent(path)) return std::nullopt;
    // Flooring to days gives the calendar date, and what remains of the clock time gives the
    // hours, minutes and seconds: 07:08:09 ends the stamp with T070809Z.
    const auto days = std::chrono::floor<std::chrono::days>(Clock::UtcNow());
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss hms{std::chrono::floor<std::chrono::seconds>(Clock::UtcNow() - days)};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    std::string target = path + "." + stamp + ".damaged";
    // The stamp only resolves seconds, so a second move within the same second takes "-1" before
    // ".damaged", the next "-2", and no earlier file is overwritten.
    for (int n = 1; files.IsPresent(target); ++n) target = path + "." + stamp + "-" + std::to_string(n) + ".damaged";
    if (!files.Rename(path, target)) {
        State().LastError = files.LastError();
        Log::Write(LogLevel::Error, "Damaged save file could not be moved aside: " + State().LastError);
        return std::nullopt;
    }
    // A rename changes the folder's entries rather than the file's contents, so it is the folder
    // that is synced.
    files.SyncFolder(AtomicFile::FolderOf(path));
    return target;
}

std::string SaveSerializer::LastError() { return State().LastError; }

bool SaveSerializer::LastWriteTooLarge() { return State().LastWriteTooLarge; }

}  // namespace Platform

/*
 * Writes the game's progress to a local file, mirrors it to the cloud and restores it at start-up
 * with several fallbacks. Save lets the persistent systems fill one cached document, stores it and
 * then starts an upload; Load compares the cloud with the local file, picks a readable source and
 * hands it to the same systems. The flags _loadRunning, _fileIsOurs, _refuseSaving and
 * _cloudUnreadable link the two: Load sets them, and Save or CloudSave refuses to overwrite data
 * on their account. Uploads and loads are coroutines, so state they need after a suspension is
 * held through shared pointers.
 */
#include "game/architecture/save_system.h"
#include "platform/core/error_text.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "game/architecture/signals/save_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/common/task_timeout.h"
#include "game/vocabulary/i_persistent.h"
#include "platform/core/log.h"
#include "platform/persistence/file_layer.h"
#include "platform/persistence/load_report.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/services/services.h"

namespace Architecture::Core {

namespace {

using Extensions::DebugLog;

void Info(const std::string& line) { DebugLog::Log<SaveSystem>(line); }
void Error(const std::string& line) { DebugLog::LogError<SaveSystem>(line); }

using Platform::ErrorText;

bool SignedIn() { return Platform::Services::Authentication().IsSignedIn(); }

// The save would be above what the reader accepts.
struct SaveTooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void LogUploadFailure(const std::string& reason) {
    Platform::Log::Write(Platform::LogLevel::Error, "Error Cloud Saving!");
    Platform::Log::Write(Platform::LogLevel::Error, reason);
}

}  // namespace

SaveSystem::SaveSystem() = default;

// A suspended Load holds its own reference to this token and checks it after its awaits, before it
// touches a member again.
SaveSystem::~SaveSystem() { _life->Alive = false; }

void SaveSystem::Initialise() {
    Platform::SaveSerializer::Initialise();
    _state = SaveState::Idle;
    _settings = Platform::SaveSerializer::DefaultSettings();
    _settings.Path = SAVE_FILE_NAME;
    // The previous good file becomes the backup before every replace of the save file.
    _settings.BackupPath = BACKUP_FILE_NAME;
    _backupSettings = Platform::SaveSerializer::DefaultSettings();
    _backupSettings.Path = BACKUP_FILE_NAME;
}

std::vector<IPersistent*> SaveSystem::Persistents() const {
    IArchitecture* architecture = GetArchitecture();
    if (!architecture) return {};
    return architecture->GetSystemsOfType<IPersistent>();
}

// Turns a failed write into one of two exception types, which is how Save picks the notice for the
// player.
void SaveSystem::StoreFile() {
    if (Platform::SaveSerializer::StoreCachedFile(_settings)) return;
    if (Platform::SaveSerializer::LastWriteTooLarge()) throw SaveTooLarge(Platform::SaveSerializer::LastError());
    throw std::runtime_error(
        fmt::format("the save file could not be written: {0}", Platform::SaveSerializer::LastError()));
}

// Needs the Idle state, so it is refused while blocked, during another save and while a load runs.
// With no file on disk a save passes even before a load, since there is no progress to lose.
bool SaveSystem::Save() {
    if (_state != SaveState::Idle || _loadRunning) return false;
    // A save before the file was loaded would write the systems' defaults over the player's progress.
    if (!_fileIsOurs && Platform::SaveSerializer::IsPresent(_settings)) {
        Error("Save failed! Reason : the save file has not been loaded yet, so it is not written over.");
        return false;
    }
    if (_refuseSaving) {
        Error("Save failed! Reason : a damaged save file could not be kept aside, so it is never written over.");
        Notify(SAVING_OFF_NOTICE);
        return false;
    }
    _state = SaveState::Saving;
    Info("Beginning Save!");
    try {
        // The systems write into the file's cached document; a file that cannot be read is never
        // replaced by a document started from nothing.
        if (!Platform::SaveSerializer::IsCached(_settings) && !Platform::SaveSerializer::CacheFile(_settings))
            throw std::runtime_error(
                fmt::format("the save file could not be read: {0}", Platform::SaveSerializer::LastError()));
        // A system that throws here ends the save before StoreFile, so a half-filled document is
        // not written to disk.
        for (IPersistent* persistent : Persistents()) persistent->Save(_settings);
        StoreFile();
    } catch (const SaveTooLarge& e) {
        // SaveTooLarge is also a std::exception, so its handler must stay ahead of the general
        // one, or the player would be told to check the free space instead.
        Error(fmt::format("Save failed! Reason : {0}", e.what()));
        _state = SaveState::Idle;
        Notify(SAVE_TOO_LARGE_NOTICE);
        return false;
    } catch (const std::exception& e) {
        Error(fmt::format("Save failed! Reason : {0}", e.what()));
        _state = SaveState::Idle;
        Notify(SAVE_FAILED_NOTICE);
        return false;
    }
    _state = SaveState::Idle;
    // After a first save the file exists, and without this flag the next save would be refused as
    // writing over an unread file.
    _fileIsOurs = true;
    Info("Local Save Complete!");
    // The upload reads the file back from disk, so it has to follow the local write. Its outcome
    // does not change the result of Save.
    CloudSave();
    return true;
}

void SaveSystem::CloudSave() {
    if (!SignedIn()) return;
    // A cloud copy that could not be read at start may be the player's only progress.
    if (_cloudUnreadable) return;
    // One upload at a time: a save made meanwhile is sent, with the bytes of that moment, afterwards.
    if (_uploads->Running) {
        // A flag is enough, not a count: if saves B and C arrive while A uploads, one more round
        // sends the file as C left it.
        _uploads->Pending = true;
        return;
    }
    // The coroutine gets the shared upload state and a copy of the settings, not this object, so
    // it can outlive the system.
    RunUploads(_uploads, _settings).Forget("Cloud Save");
}

Platform::Task<void> SaveSystem::RunUploads(std::shared_ptr<UploadState> uploads, Platform::SaveFileSettings settings) {
    uploads->Running = true;
    do {
        // Cleared before the bytes are read: a save made after the read sets it again and gets a
        // further round.
        uploads->Pending = false;
        Info("Attempting Cloud Save");
        std::exception_ptr failure;
        std::optional<Platform::Task<void>> abandoned;
        try {
            auto bytes = Platform::SaveSerializer::LoadRawBytes(settings);
            if (!bytes) throw std::runtime_error("the save file could not be read");
            Platform::Task<void> upload = Platform::Services::CloudSave().SaveBytes(SAVE_FILE_NAME, std::move(*bytes));
            const bool answered = co_await TaskTimeout::Within(upload, TaskTimeout::SERVICE_SECONDS);
            if (!answered) {
                // Keeps hold of the upload that timed out, so that it can be awaited below. The
                // wait cannot happen inside a handler, because C++ forbids co_await there.
                abandoned = upload;
                throw std::runtime_error("the cloud did not answer the upload");
            }
            Info("Cloud Save Complete!");
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) LogUploadFailure(ErrorText(failure));
        // An upload given up on may still land: the next one waits for it, so an older copy
        // never lands after a newer one.
        if (abandoned) {
            try {
                // Running stays true during this wait, so a new save only sets Pending and cannot
                // start a second upload. A late failure is swallowed because the timeout has
                // already been logged.
                co_await *abandoned;
            } catch (...) {
            }
        }
    } while (uploads->Pending && SignedIn());
    // If the player signed out meanwhile, a pending round is dropped here; a later save made while
    // signed in starts a new run.
    uploads->Running = false;
    uploads->Pending = false;
}

// Blocks the calling thread and drains the queue itself, since the upload can only resume through
// it. Returns at once when no upload runs. The deadline is checked between drains, so one slow
// queued callback can overrun the budget.
void SaveSystem::FinishUploads(std::chrono::milliseconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    // Answers arrive through the main-thread queue, and so does the upload of a save made meanwhile.
    while (_uploads->Running && std::chrono::steady_clock::now() < deadline) {
        Platform::MainThreadQueue::Drain();
        if (_uploads->Running) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (_uploads->Running) LogUploadFailure("The cloud did not answer the upload before the game closed.");
}

// An unreadable cloud also gives false here; only CheckCloud tells it apart from an older copy.
Platform::Task<bool> SaveSystem::IsCloudNewer(std::string path) {
    co_return (co_await CheckCloud(std::move(path))) == CloudCheck::Newer;
}

// Keeps "no newer copy" apart from "could not find out". Being signed out, or finding no cloud
// file, is NotNewer and leaves uploads allowed; a timeout or an exception is Unreadable, on which
// Load stops uploads.
Platform::Task<SaveSystem::CloudCheck> SaveSystem::CheckCloud(std::string path) {
    if (!SignedIn()) co_return CloudCheck::NotNewer;
    std::exception_ptr failure;
    try {
        auto& cloud = Platform::Services::CloudSave();
        auto listing = TaskTimeout::Within(cloud.ListFiles(), TaskTimeout::SERVICE_SECONDS);
        const std::optional<std::vector<std::string>> listed = co_await listing;
        // An empty optional means the time ran out, while an empty list is a real answer: the
        // cloud holds no files.
        if (!listed) throw std::runtime_error("the cloud did not answer the file listing");
        const std::vector<std::string>& keys = *listed;
        bool found = false;
        for (const auto& key : keys) found = found || key == SAVE_FILE_NAME;
        if (!found) {
            Info("No Cloud Save found on server!");
            co_return CloudCheck::NotNewer;
        }
        auto asking = TaskTimeout::Within(cloud.GetMetadata(SAVE_FILE_NAME), TaskTimeout::SERVICE_SECONDS);
        const auto answer = co_await asking;
        if (!answer) throw std::runtime_error("the cloud did not answer the file's metadata");
        // Two optionals are nested: the outer one is empty when no answer came, the inner one when
        // the cloud answered without metadata.
        const std::optional<Platform::CloudFileMetadata>& metadata = *answer;
        if (!metadata) co_return CloudCheck::NotNewer;
        auto& files = Platform::FileLayer::Current();
        if (!files.Exists(path)) co_return CloudCheck::Newer;
        const auto localWrite = files.LastWriteTime(path);
        if (!localWrite) throw std::runtime_error("the local save file's write time could not be read");
        // Only a strictly later cloud time wins. A cloud copy from 12:05 beats a local file from
        // 12:00, but equal times or a missing cloud time keep the local file.
        co_return metadata->ModifiedTime&& * metadata->ModifiedTime > *localWrite ? CloudCheck::Newer
                                                                                  : CloudCheck::NotNewer;
    } catch (...) {
        failure = std::current_exception();
    }
    Error(ErrorText(failure));
    co_return CloudCheck::Unreadable;
}

// True means the bytes were written to the save path, not that they form a loadable save; Load
// finds that out with TryLoadFrom.
Platform::Task<bool> SaveSystem::TakeOverCloudCopy() {
    std::exception_ptr failure;
    try {
        auto download = TaskTimeout::Within(Platform::Services::CloudSave().LoadBytes(SAVE_FILE_NAME),
                                            TaskTimeout::SERVICE_SECONDS);
        std::optional<std::vector<std::uint8_t>> downloaded = co_await download;
        if (!downloaded) throw std::runtime_error("the cloud did not answer the download");
        const std::vector<std::uint8_t>& bytes = *downloaded;
        // Written by atomic replace over the local file, never deleting it first.
        if (!Platform::SaveSerializer::SaveRawBytes(bytes, _settings))
            throw std::runtime_error(
                fmt::format("the cloud save could not be written: {0}", Platform::SaveSerializer::LastError()));
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    Error(ErrorText(failure));
    co_return false;
}

SaveSystem::LoadOutcome SaveSystem::TryLoadFrom(const Platform::SaveFileSettings& settings) {
    // Anything at the path counts: a folder where the save belongs is damage, not a new player.
    if (!Platform::SaveSerializer::IsPresent(settings)) return LoadOutcome::NoFile;
    // Reset for each attempt, so that Problems() counts the parts lost from this file and not from
    // one tried before it.
    Platform::LoadReport::Reset();
    if (!Platform::SaveSerializer::CacheFile(settings)) {
        Error(fmt::format("The save file {0} could not be read: {1}", settings.Path,
                          Platform::SaveSerializer::LastError()));
        return LoadOutcome::Damaged;
    }
    try {
        // Two passes: each AfterLoad runs once all systems have finished Load, so it can rely on
        // what the others read.
        for (IPersistent* persistent : Persistents()) persistent->Load(settings);
        for (IPersistent* persistent : Persistents()) persistent->AfterLoad();
        // The systems hold what they read; the parsed document would stay until the first save.
        Platform::SaveSerializer::DropParsedValues(settings);
    } catch (const std::exception& e) {
        // Systems that loaded before the throw still hold values from this file. The caller must
        // go on to another source or to LoadDefaults, which run Load on them again.
        Error(fmt::format("The save file {0} could not be loaded: {1}", settings.Path, e.what()));
        return LoadOutcome::Damaged;
    }
    return LoadOutcome::Loaded;
}

// On false the damaged file is still in place, and Load answers by setting _refuseSaving. The new
// path is remembered for the started-fresh notice.
bool SaveSystem::KeepAside(const Platform::SaveFileSettings& settings) {
    auto moved = Platform::SaveSerializer::MoveAside(settings);
    if (!moved) {
        Error(fmt::format("The damaged save file {0} could not be kept aside: {1}", settings.Path,
                          Platform::SaveSerializer::LastError()));
        return false;
    }
    Error(fmt::format("The damaged save file {0} was kept as {1}", settings.Path, *moved));
    _keptAside.push_back(*moved);
    return true;
}

// Has to run right after the load it reports on, because the next TryLoadFrom that finds a file
// resets the count.
void SaveSystem::NotifyUnreadableParts() {
    const int problems = Platform::LoadReport::Problems();
    if (problems == 0) return;
    Platform::Log::Write(Platform::LogLevel::Warning,
                         fmt::format("{0} part(s) of the save could not be read and took their defaults.", problems));
    Notify(PART_UNREADABLE_NOTICE);
}

void SaveSystem::LoadDefaults() {
    // An empty document, never the file again: a file that failed half-way must leave nothing behind.
    Platform::SaveSerializer::ClearCache();
    Platform::SaveSerializer::CacheEmpty(_settings);
    for (IPersistent* persistent : Persistents()) {
        // Caught for each system separately, so one that fails does not keep the rest from their
        // defaults.
        try {
            persistent->Load(_settings);
        } catch (const std::exception& e) {
            Error(fmt::format("A system could not take its defaults: {0}", e.what()));
        }
    }
    // What the systems stored while taking their defaults is theirs to save again; the new game's
    // file starts as after a first save, in the systems' own order.
    Platform::SaveSerializer::ClearCache();
    Platform::SaveSerializer::CacheEmpty(_settings);
}

void SaveSystem::MarkCloudUnreadable() {
    // Load can reach this more than once; the check keeps the warning and the notice to one.
    if (_cloudUnreadable) return;
    _cloudUnreadable = true;
    Platform::Log::Write(Platform::LogLevel::Warning,
                         "The cloud save could not be read; it is not overwritten until the next start.");
    Notify(CLOUD_UNREADABLE_NOTICE);
}

void SaveSystem::Notify(const std::string& text) {
    // Repeats of one message wait as one.
    if (std::find(_notices.begin(), _notices.end(), text) == _notices.end()) _notices.push_back(text);
    // Listeners get every message, even one that is already waiting in the list.
    Signals::SignalRegistry::Get<Signals::OnSaveNotice>().Dispatch(text);
}

std::vector<std::string> SaveSystem::TakeNotices() { return std::exchange(_notices, {}); }

void SaveSystem::NotifyStartedFresh() {
    std::string kept;
    // Joins the paths with commas: "a" and "b" become "a, b". An empty list means no damaged file
    // could be moved.
    for (const auto& path : _keptAside) kept += (kept.empty() ? "" : ", ") + path;
    if (kept.empty()) kept = "nowhere (it could not be moved)";
    Platform::Log::Write(Platform::LogLevel::Warning,
                         fmt::format("The save and its backup could not be loaded; a new game was started. The damaged "
                                     "file was kept as {0}",
                                     kept));
    Notify(fmt::format(STARTED_FRESH_NOTICE, kept));
}

// Tries sources in a fixed order: a newer cloud copy written over the local file, the local file,
// the backup, the cloud copy again if something was damaged, and last the defaults. It returns
// true even when it ends with defaults; false only means that the system was destroyed during an
// await.
Platform::Task<bool> SaveSystem::Load() {
    // A local copy of the pointer, because _life itself is gone once the system is destroyed.
    const std::shared_ptr<Platform::LifeToken> life = _life;
    // While the file is being read, a save would write the systems' defaults over it.
    _loadRunning = true;
    _startedFreshAfterDamage = false;
    bool damaged = false;
    const CloudCheck cloud = co_await CheckCloud(_settings.FullPath());
    if (!life->Alive) co_return false;
    if (cloud == CloudCheck::Unreadable) MarkCloudUnreadable();
    if (cloud == CloudCheck::Newer) {
        Info("Cloud Save is newer than local, overwriting");
        // A damaged local file is kept aside before the cloud copy takes its place.
        bool mayReplace = true;
        if (Platform::SaveSerializer::IsPresent(_settings) && !Platform::SaveSerializer::CacheFile(_settings)) {
            // Recorded now because KeepAside moves the file away: if the download then fails,
            // TryLoadFrom sees NoFile and the damage would go unnoticed.
            damaged = true;
            mayReplace = KeepAside(_settings);
            if (!mayReplace) _refuseSaving = true;
        }
        const bool tookOver = mayReplace && co_await TakeOverCloudCopy();
        if (!life->Alive) co_return false;
        // A failed takeover leaves the local file as it was, and that file is loaded.
        if (!tookOver) {
            Error("Taking over the cloud save failed; loading the local save.");
            // Only a takeover that was tried and failed counts against the cloud; when the local
            // file could not be moved, no download was made.
            if (mayReplace) MarkCloudUnreadable();
        }
    }

    Info("Local save found, loading!");
    LoadOutcome outcome = TryLoadFrom(_settings);
    if (outcome == LoadOutcome::Loaded) NotifyUnreadableParts();
    if (outcome == LoadOutcome::Damaged) {
        damaged = true;
        if (!KeepAside(_settings)) _refuseSaving = true;
    }
    if (outcome != LoadOutcome::Loaded) {
        const LoadOutcome backup = TryLoadFrom(_backupSettings);
        if (backup == LoadOutcome::Loaded) {
            Info("Loaded the backup save.");
            outcome = LoadOutcome::Loaded;
            // When the main file was merely missing, the backup is loaded without telling the
            // player.
            if (damaged) Notify(BACKUP_LOADED_NOTICE);
            NotifyUnreadableParts();
        } else if (backup == LoadOutcome::Damaged) {
            damaged = true;
            if (!KeepAside(_backupSettings)) _refuseSaving = true;
        }
    }
    // The cloud copy was not newer, but it is better than nothing after damage. It is skipped if a
    // damaged file could not be moved, since the download would write over it, and if the cloud
    // has already failed.
    if (outcome != LoadOutcome::Loaded && damaged && SignedIn() && !_refuseSaving && !_cloudUnreadable) {
        const bool downloaded = co_await TakeOverCloudCopy();
        if (!life->Alive) co_return false;
        if (downloaded) {
            const LoadOutcome fromCloud = TryLoadFrom(_settings);
            if (fromCloud == LoadOutcome::Loaded) {
                Info("Loaded the cloud save.");
                outcome = LoadOutcome::Loaded;
                NotifyUnreadableParts();
            } else if (fromCloud == LoadOutcome::Damaged && !KeepAside(_settings)) {
                _refuseSaving = true;
            }
        }
    }
    if (outcome != LoadOutcome::Loaded) {
        LoadDefaults();
        // Without damage this is an ordinary first start, so no notice is sent.
        if (damaged) {
            _startedFreshAfterDamage = true;
            Error("No save could be loaded; starting a new game.");
            NotifyStartedFresh();
        }
    }
    if (_refuseSaving) Notify(SAVING_OFF_NOTICE);

    Info("Load Finished!");
    // Set after defaults too, so a new game can be saved; _refuseSaving still stops Save if a
    // damaged file is in the way.
    _fileIsOurs = true;
    _loadRunning = false;
    _state = SaveState::Idle;
    co_return true;
}

void SaveSystem::BlockSaving() { _state = SaveState::Blocked; }

void SaveSystem::UnblockSaving() { _state = SaveState::Idle; }

void SaveSystem::StartNewGame() {
    Info("Starting a new game");
    LoadDefaults();
    _startedFreshAfterDamage = false;
    // Lets the next save replace a file that this run never read. _refuseSaving is left as it was.
    _fileIsOurs = true;
}

}  // namespace Architecture::Core

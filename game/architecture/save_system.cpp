#include "platform/core/error_text.h"
#include "game/architecture/save_system.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "game/architecture/i_persistent.h"
#include "game/common/debug_log.h"
#include "game/common/task_timeout.h"
#include "platform/core/log.h"
#include "platform/persistence/file_layer.h"
#include "platform/services/services.h"

namespace Architecture::Core {

namespace {

using Extensions::DebugLog;

void Info(const std::string& line) { DebugLog::Log<SaveSystem>(line); }
void Error(const std::string& line) { DebugLog::LogError<SaveSystem>(line); }

using Platform::ErrorText;

bool SignedIn() { return Platform::Services::Authentication().IsSignedIn(); }

}  // namespace

SaveSystem::SaveSystem() = default;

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

void SaveSystem::StoreFile() {
    if (!Platform::SaveSerializer::StoreCachedFile(_settings))
        throw std::runtime_error(fmt::format("the save file could not be written: {0}",
                                             Platform::SaveSerializer::LastError()));
}

void SaveSystem::Save() {
    if (_state != SaveState::Idle) return;
    if (_refuseSaving) {
        Error("Saving is refused this run: a damaged save file could not be kept aside.");
        return;
    }
    _state = SaveState::Saving;
    Info("Beginning Save!");
    try {
        // The systems write into the file's cached document; a file that cannot be read is never
        // replaced by a document started from nothing.
        if (!Platform::SaveSerializer::IsCached(_settings) && !Platform::SaveSerializer::CacheFile(_settings))
            throw std::runtime_error(fmt::format("the save file could not be read: {0}",
                                                 Platform::SaveSerializer::LastError()));
        for (IPersistent* persistent : Persistents()) persistent->Save(_settings);
        StoreFile();
    } catch (const std::exception& e) {
        Error(fmt::format("Save failed! Reason : {0}", e.what()));
        _state = SaveState::Idle;
        return;
    }
    _state = SaveState::Idle;
    Info("Local Save Complete!");
    CloudSave();
}

void SaveSystem::CloudSave() {
    if (!SignedIn()) return;
    // One upload at a time: a save made meanwhile is sent, with the bytes of that moment, afterwards.
    if (_uploads->Running) {
        _uploads->Pending = true;
        return;
    }
    RunUploads(_uploads, _settings).Forget("Cloud Save");
}

Platform::Task<void> SaveSystem::RunUploads(std::shared_ptr<UploadState> uploads, Platform::SaveFileSettings settings) {
    uploads->Running = true;
    do {
        uploads->Pending = false;
        Info("Attempting Cloud Save");
        std::exception_ptr failure;
        try {
            auto bytes = Platform::SaveSerializer::LoadRawBytes(settings);
            if (!bytes) throw std::runtime_error("the save file could not be read");
            const bool answered = co_await TaskTimeout::Within(
                Platform::Services::CloudSave().SaveBytes(SAVE_FILE_NAME, std::move(*bytes)), TaskTimeout::SERVICE_SECONDS);
            if (!answered) throw std::runtime_error("the cloud did not answer the upload");
            Info("Cloud Save Complete!");
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            Platform::Log::Write(Platform::LogLevel::Error, "Error Cloud Saving!");
            Platform::Log::Write(Platform::LogLevel::Error, ErrorText(failure));
        }
    } while (uploads->Pending && SignedIn());
    uploads->Running = false;
    uploads->Pending = false;
}

Platform::Task<bool> SaveSystem::IsCloudNewer(std::string path) {
    if (!SignedIn()) co_return false;
    std::exception_ptr failure;
    try {
        auto& cloud = Platform::Services::CloudSave();
        const std::optional<std::vector<std::string>> listed =
            co_await TaskTimeout::Within(cloud.ListFiles(), TaskTimeout::SERVICE_SECONDS);
        if (!listed) throw std::runtime_error("the cloud did not answer the file listing");
        const std::vector<std::string>& keys = *listed;
        bool found = false;
        for (const auto& key : keys) found = found || key == SAVE_FILE_NAME;
        if (!found) {
            Info("No Cloud Save found on server!");
            co_return false;
        }
        const auto answer = co_await TaskTimeout::Within(cloud.GetMetadata(SAVE_FILE_NAME), TaskTimeout::SERVICE_SECONDS);
        if (!answer) throw std::runtime_error("the cloud did not answer the file's metadata");
        const std::optional<Platform::CloudFileMetadata>& metadata = *answer;
        if (!metadata) co_return false;
        auto& files = Platform::FileLayer::Current();
        if (!files.Exists(path)) co_return true;
        const auto localWrite = files.LastWriteTime(path);
        if (!localWrite) throw std::runtime_error("the local save file's write time could not be read");
        co_return metadata->ModifiedTime && *metadata->ModifiedTime > *localWrite;
    } catch (...) {
        failure = std::current_exception();
    }
    Error(ErrorText(failure));
    co_return false;
}

Platform::Task<bool> SaveSystem::TakeOverCloudCopy() {
    std::exception_ptr failure;
    try {
        std::optional<std::vector<std::uint8_t>> downloaded = co_await TaskTimeout::Within(
            Platform::Services::CloudSave().LoadBytes(SAVE_FILE_NAME), TaskTimeout::SERVICE_SECONDS);
        if (!downloaded) throw std::runtime_error("the cloud did not answer the download");
        const std::vector<std::uint8_t>& bytes = *downloaded;
        // Written by atomic replace over the local file, never deleting it first.
        if (!Platform::SaveSerializer::SaveRawBytes(bytes, _settings))
            throw std::runtime_error(fmt::format("the cloud save could not be written: {0}",
                                                 Platform::SaveSerializer::LastError()));
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    Error(ErrorText(failure));
    co_return false;
}

SaveSystem::LoadOutcome SaveSystem::TryLoadFrom(const Platform::SaveFileSettings& settings) {
    if (!Platform::SaveSerializer::FileExists(settings)) return LoadOutcome::NoFile;
    if (!Platform::SaveSerializer::CacheFile(settings)) {
        Error(fmt::format("The save file {0} could not be read: {1}", settings.Path,
                          Platform::SaveSerializer::LastError()));
        return LoadOutcome::Damaged;
    }
    try {
        for (IPersistent* persistent : Persistents()) persistent->Load(settings);
    } catch (const std::exception& e) {
        Error(fmt::format("The save file {0} could not be loaded: {1}", settings.Path, e.what()));
        return LoadOutcome::Damaged;
    }
    return LoadOutcome::Loaded;
}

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

void SaveSystem::LoadDefaults() {
    // With no keys in the cache every system takes its defaults, whatever a failed load left.
    Platform::SaveSerializer::ClearCache();
    Platform::SaveSerializer::CacheFile(_settings);
    for (IPersistent* persistent : Persistents()) persistent->Load(_settings);
}

Platform::Task<bool> SaveSystem::Load() {
    const std::shared_ptr<Platform::LifeToken> life = _life;
    // While the file is being read, a save would write the systems' defaults over it.
    _state = SaveState::Loading;
    _startedFreshAfterDamage = false;
    const bool cloudNewer = co_await IsCloudNewer(_settings.FullPath());
    if (!life->Alive) co_return false;
    if (cloudNewer) {
        Info("Cloud Save is newer than local, overwriting");
        const bool tookOver = co_await TakeOverCloudCopy();
        if (!life->Alive) co_return false;
        // A failed takeover leaves the local file as it was, and that file is loaded.
        if (!tookOver) Error("Taking over the cloud save failed; loading the local save.");
    }

    Info("Local save found, loading!");
    bool damaged = false;
    LoadOutcome outcome = TryLoadFrom(_settings);
    if (outcome == LoadOutcome::Damaged) {
        damaged = true;
        if (!KeepAside(_settings)) _refuseSaving = true;
    }
    if (outcome != LoadOutcome::Loaded) {
        const LoadOutcome backup = TryLoadFrom(_backupSettings);
        if (backup == LoadOutcome::Loaded) {
            Info("Loaded the backup save.");
            outcome = LoadOutcome::Loaded;
        } else if (backup == LoadOutcome::Damaged) {
            damaged = true;
            if (!KeepAside(_backupSettings)) _refuseSaving = true;
        }
    }
    if (outcome != LoadOutcome::Loaded && damaged && SignedIn() && !_refuseSaving) {
        const bool downloaded = co_await TakeOverCloudCopy();
        if (!life->Alive) co_return false;
        if (downloaded) {
            const LoadOutcome cloud = TryLoadFrom(_settings);
            if (cloud == LoadOutcome::Loaded) {
                Info("Loaded the cloud save.");
                outcome = LoadOutcome::Loaded;
            } else if (cloud == LoadOutcome::Damaged && !KeepAside(_settings)) {
                _refuseSaving = true;
            }
        }
    }
    if (outcome != LoadOutcome::Loaded) {
        LoadDefaults();
        if (damaged) {
            _startedFreshAfterDamage = true;
            Error("No save could be loaded; starting a new game.");
        }
    }

    Info("Load Finished!");
    _state = SaveState::Idle;
    co_return true;
}

void SaveSystem::BlockSaving() { _state = SaveState::Blocked; }

void SaveSystem::UnblockSaving() { _state = SaveState::Idle; }

}  // namespace Architecture::Core

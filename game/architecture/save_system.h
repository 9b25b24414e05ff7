#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/architecture/a_system.h"
#include "platform/persistence/save_serializer.h"
#include "platform/runtime/object.h"
#include "platform/runtime/task.h"

namespace Architecture {
class IPersistent;
}

namespace Architecture::Core {

// Owns the save file: every saved system stores its keys, the file is written in one piece and
// uploaded as the player's cloud copy; at start-up a newer cloud copy is taken over and every
// saved system reads its keys back.
class SaveSystem : public ::Architecture::ASystem {
public:
    IDLE_TYPE_NAME("Architecture.Core.SaveSystem")

    enum class SaveState { Idle = 0, Saving = 1, Loading = 2, Error = 3, Blocked = 4 };

    static constexpr const char* SAVE_FILE_NAME = "Idle_Main_Save.qmv";
    static constexpr const char* BACKUP_FILE_NAME = "Idle_Main_Save.bak";

    // What the player is told; {0} names where the damaged file was kept.
    static constexpr const char* STARTED_FRESH_NOTICE =
        "Your saved progress could not be read, so a new game has started. The damaged save was kept as {0}.";
    static constexpr const char* SAVE_TOO_LARGE_NOTICE =
        "Your progress could not be saved: the save has grown too large to be read back. The last good save is kept.";
    static constexpr const char* PART_UNREADABLE_NOTICE =
        "Part of your saved progress could not be read; the rest was loaded.";
    static constexpr const char* BACKUP_LOADED_NOTICE =
        "Your last save could not be read, so the save before it was loaded.";
    static constexpr const char* SAVE_FAILED_NOTICE =
        "Your progress could not be saved. The last good save is kept; check the free space on this device.";
    static constexpr const char* SAVING_OFF_NOTICE =
        "Your progress is not being saved: a damaged save file could not be moved out of the way.";
    static constexpr const char* CLOUD_UNREADABLE_NOTICE =
        "Your cloud save could not be read. It is kept as it is; this game is saved on this device only until "
        "the next start.";

    SaveSystem();
    ~SaveSystem() override;

    void Initialise() override;

    // True when the file was written; false when saving is off or the write failed (logged).
    bool Save();
    Platform::Task<bool> Load();
    void BlockSaving();
    void UnblockSaving();
    // Every saved system takes its defaults, as at a first start, without reading any file; what it
    // holds may then replace the file. Saving stays blocked or open as it was.
    void StartNewGame();
    // An upload of the save to the cloud copy has not ended yet.
    bool IsUploading() const { return _uploads->Running; }
    void CloudSave();
    // Lets a running upload finish, for at most `budget` of real time (the game is closing, so no
    // frame runs meanwhile); one that does not end in time is logged as a failed upload.
    void FinishUploads(std::chrono::milliseconds budget);
    Platform::Task<bool> IsCloudNewer(std::string path);

    SaveState State() const { return _state; }
    const Platform::SaveFileSettings& Settings() const { return _settings; }
    const Platform::SaveFileSettings& BackupSettings() const { return _backupSettings; }

    // True after a load that found saved progress it could not read and started a new game;
    // the screens read it to tell the player. The damaged files are kept aside.
    bool StartedFreshAfterDamage() const { return _startedFreshAfterDamage; }
    // Where damaged files were moved this run, in order.
    const std::vector<std::string>& DamagedFilesKeptAside() const { return _keptAside; }
    // True when the cloud copy could not be checked or read at start: it is not overwritten this run.
    bool CloudCopyUnreadable() const { return _cloudUnreadable; }
    // Messages for the player not yet shown (each also went out as Signals::OnSaveNotice); taking
    // them clears the list.
    std::vector<std::string> TakeNotices();

private:
    enum class LoadOutcome { Loaded, NoFile, Damaged };
    enum class CloudCheck { Newer, NotNewer, Unreadable };

    struct UploadState {
        bool Running = false;
        bool Pending = false;
    };

    std::vector<IPersistent*> Persistents() const;
    void StoreFile();
    // Reads `settings` into the cache and runs every saved system's Load on it.
    LoadOutcome TryLoadFrom(const Platform::SaveFileSettings& settings);
    // Tells the player once when the load just done dropped part of the save.
    void NotifyUnreadableParts();
    // Moves a damaged file aside under a time-stamped name; false when it could not be moved.
    bool KeepAside(const Platform::SaveFileSettings& settings);
    void LoadDefaults();
    Platform::Task<CloudCheck> CheckCloud(std::string path);
    // Keeps the cloud copy from being overwritten this run and tells the player.
    void MarkCloudUnreadable();
    void Notify(const std::string& text);
    void NotifyStartedFresh();
    // Downloads the cloud copy into the save file (through the same atomic replace); false on failure.
    Platform::Task<bool> TakeOverCloudCopy();
    static Platform::Task<void> RunUploads(std::shared_ptr<UploadState> uploads, Platform::SaveFileSettings settings);

    Platform::SaveFileSettings _settings;
    Platform::SaveFileSettings _backupSettings;
    SaveState _state = SaveState::Idle;
    bool _startedFreshAfterDamage = false;
    // A damaged file that could not be moved aside: saving stays refused so it is never overwritten.
    bool _refuseSaving = false;
    bool _cloudUnreadable = false;
    // This run loaded the save file or wrote it: what the systems hold may replace it.
    bool _fileIsOurs = false;
    // A load is under way: a save now would write what the systems hold over a file not yet read.
    bool _loadRunning = false;
    std::vector<std::string> _notices;
    std::vector<std::string> _keptAside;
    std::shared_ptr<UploadState> _uploads = std::make_shared<UploadState>();
    std::shared_ptr<Platform::LifeToken> _life = std::make_shared<Platform::LifeToken>();
};

}  // namespace Architecture::Core

#pragma once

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

    // Loading lasts from the start of Load to its end, so no save runs over a file not yet read.
    enum class SaveState { Idle = 0, Saving = 1, Loading = 2, Error = 3, Blocked = 4 };

    static constexpr const char* SAVE_FILE_NAME = "Idle_Main_Save.qmv";
    static constexpr const char* BACKUP_FILE_NAME = "Idle_Main_Save.bak";

    SaveSystem();
    ~SaveSystem() override;

    void Initialise() override;

    void Save();
    Platform::Task<bool> Load();
    void BlockSaving();
    void UnblockSaving();
    void CloudSave();
    Platform::Task<bool> IsCloudNewer(std::string path);

    SaveState State() const { return _state; }
    const Platform::SaveFileSettings& Settings() const { return _settings; }
    const Platform::SaveFileSettings& BackupSettings() const { return _backupSettings; }

    // True after a load that found saved progress it could not read and started a new game;
    // the screens read it to tell the player. The damaged files are kept aside.
    bool StartedFreshAfterDamage() const { return _startedFreshAfterDamage; }
    // Where damaged files were moved this run, in order.
    const std::vector<std::string>& DamagedFilesKeptAside() const { return _keptAside; }

private:
    enum class LoadOutcome { Loaded, NoFile, Damaged };

    struct UploadState {
        bool Running = false;
        bool Pending = false;
    };

    std::vector<IPersistent*> Persistents() const;
    void StoreFile();
    // Reads `settings` into the cache and runs every saved system's Load on it.
    LoadOutcome TryLoadFrom(const Platform::SaveFileSettings& settings);
    // Moves a damaged file aside under a time-stamped name; false when it could not be moved.
    bool KeepAside(const Platform::SaveFileSettings& settings);
    void LoadDefaults();
    // Downloads the cloud copy into the save file (through the same atomic replace); false on failure.
    Platform::Task<bool> TakeOverCloudCopy();
    static Platform::Task<void> RunUploads(std::shared_ptr<UploadState> uploads, Platform::SaveFileSettings settings);

    Platform::SaveFileSettings _settings;
    Platform::SaveFileSettings _backupSettings;
    SaveState _state = SaveState::Idle;
    bool _startedFreshAfterDamage = false;
    // A damaged file that could not be moved aside: saving stays refused so it is never overwritten.
    bool _refuseSaving = false;
    std::vector<std::string> _keptAside;
    std::shared_ptr<UploadState> _uploads = std::make_shared<UploadState>();
    std::shared_ptr<Platform::LifeToken> _life = std::make_shared<Platform::LifeToken>();
};

}  // namespace Architecture::Core

/*
 * Checks what the save system does when a save file, a cloud copy or a step of writing fails, and
 * what the player is told about it. Tests put a bad file, a failing cloud reply or a faulty file
 * layer in place, restart the container, await Load, and compare the gold, the files and the
 * notices. A restarted system refuses to save over a file it has not loaded, so the order of
 * Restart, Load and Save matters. Cases in a table share one sandbox, so each round has to clear
 * what the last one left.
 */
#include "game/architecture/save_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/architecture/save_test_container.h"
#include "game/architecture/signals/save_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/persistence/file_layer.h"
#include "platform/persistence/temp_folder.h"
#include "platform/services/fakes/fake_services.h"

using Architecture::Core::SaveSystem;
using namespace SaveTests;

namespace {

constexpr const char* MAIN = "Idle_Main_Save.qmv";
constexpr const char* BACKUP = "Idle_Main_Save.bak";

class SaveDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        _services = Platform::FakeServices::Install();
        Container::Interface();
        _noticeListener = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnSaveNotice>().AddListener(
            [this](const std::string& text) { _notices.push_back(text); });
    }
    void TearDown() override {
        // Uploads still under way get ten frames to end before the container they belong to is
        // reset.
        StepFrames(10);
        Container::ResetForTests();
    }

    // Changes the gold alone and leaves the wallet's owner and the shelf as they are. After a
    // Restart over an existing file the save is refused until Load has ended.
    void SaveGold(int gold) {
        TheWallet().Gold = gold;
        Saves().Save();
    }
    void SignIn() { _services->Authentication->ForceSignedIn("player-1"); }
    std::vector<std::uint8_t> LocalBytes() const {
        const std::string text = _sandbox.Data().Read(MAIN);
        return {text.begin(), text.end()};
    }
    int DamagedCount() const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of file names that contain the
        // mark.
        for (const auto& name : _sandbox.Data().Names()) n += name.find(".damaged") != std::string::npos;
        return n;
    }
    // Compares just the first 30 characters of the notice, since a message may go on with other
    // text, such as where a damaged file went. Two notices that share those 30 would count as the
    // same.
    bool Told(const char* notice) const {
        for (const auto& text : _notices)
            if (text.find(std::string(notice).substr(0, 30)) != std::string::npos) return true;
        return false;
    }

    TestSupport::PlatformSandbox _sandbox;
    std::shared_ptr<Platform::FakeServices> _services;
    std::vector<std::string> _notices;
    // Declared after _notices, so it is destroyed before the vector that its callback fills.
    Architecture::Signals::Subscription _noticeListener;
};

// A cloud copy that could not be read at start is never replaced by this run's saves.
TEST_F(SaveDamageTest, ACloudCopyThatCouldNotBeReadIsNeverOverwrittenThisRun) {
    struct Case {
        const char* Name;
        bool LocalFile;
        // Makes one kind of cloud reply fail. The lambdas hold the error by reference, so it has
        // to outlive the table.
        std::function<void(Platform::FakeServices&)> Break;
    };
    const Platform::ServiceError dropped(Platform::ServiceErrorKind::Network, 3, "dropped");
    const std::vector<Case> cases = {
        {"download fails, no local file", false, [&](auto& s) { s.CloudSave->LoadReplies.Fail(dropped); }},
        {"listing fails, no local file", false, [&](auto& s) { s.CloudSave->ListReplies.Fail(dropped); }},
        {"listing fails over a local file", true, [&](auto& s) { s.CloudSave->ListReplies.Fail(dropped); }},
        {"metadata fails", true, [&](auto& s) { s.CloudSave->MetadataReplies.Fail(dropped); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both files go, so the last case leaves nothing to load, and the restarted system may
        // save 300 gold without a load first.
        std::filesystem::remove(_sandbox.Data().File(MAIN));
        std::filesystem::remove(_sandbox.Data().File(BACKUP));
        // Signed out while the local file is made, so that save is not uploaded over the cloud
        // copy the case is about.
        _services->Authentication->SignOut();
        Restart();
        if (c.LocalFile) SaveGold(300);
        const std::vector<std::uint8_t> cloud = {'{', '"', 'x', '"', ':', '1', '}'};
        // Dated an hour ahead, so the cloud copy would win over the local file if it could be
        // read.
        _services->CloudSave->Files[MAIN] = {cloud, Platform::Clock::UtcNow() + std::chrono::hours(1)};
        _services->CloudSave->Uploads.clear();
        SignIn();
        // The failure is armed after the setup save, so it is the load below that runs into it.
        c.Break(*_services);
        _notices.clear();

        Restart();
        EXPECT_TRUE(Await(Saves().Load()));
        EXPECT_TRUE(Saves().CloudCopyUnreadable());
        EXPECT_TRUE(Told(SaveSystem::CLOUD_UNREADABLE_NOTICE));
        SaveGold(42);
        // An upload would need some frames to start, so the check for none waits a little first.
        StepFrames(5);
        // Local saves go on; nothing is uploaded over the cloud copy.
        EXPECT_NE(_sandbox.Data().Read(MAIN).find("42"), std::string::npos);
        EXPECT_TRUE(_services->CloudSave->Uploads.empty());
        EXPECT_EQ(_services->CloudSave->Files.at(MAIN).Bytes, cloud);
    }
}

TEST_F(SaveDamageTest, TheCloudTakeoverKeepsADamagedLocalFileAside) {
    SaveGold(900);
    // A real save supplies the cloud copy's bytes; the local file is then overwritten with JSON
    // that breaks off, so the two differ.
    const auto cloudBytes = LocalBytes();
    _sandbox.Data().Write(MAIN, "{\"broken");
    _services->CloudSave->Files[MAIN] = {cloudBytes, Platform::Clock::UtcNow() + std::chrono::hours(1)};
    SignIn();

    Restart();
    EXPECT_TRUE(Await(Saves().Load()));
    EXPECT_EQ(TheWallet().Gold, 900);
    ASSERT_EQ(Saves().DamagedFilesKeptAside().size(), 1u);
    // The system reports a path, while the sandbox reads by name inside its folder, so the last
    // part of the path is taken. The content has to be the broken text, unchanged.
    EXPECT_EQ(_sandbox.Data().Read(std::filesystem::path(Saves().DamagedFilesKeptAside()[0]).filename().string()),
              "{\"broken");
}

// Damage of the save path itself: a folder, a file too large, nesting past the limit.
TEST_F(SaveDamageTest, OddSaveFilesAreDamageThatIsKeptAsideAndToldAbout) {
    struct Case {
        const char* Name;
        std::function<void(const TestSupport::TempFolder&)> Make;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const auto& data) { std::filesystem::create_directories(data.File(MAIN)); }},
        {"above the size limit",
         [](const auto& data) {
             data.Write(MAIN, "{}");
             // Growing the file to one byte over the limit makes it too large without building
             // that much text in memory.
             std::filesystem::resize_file(data.File(MAIN), Platform::SaveSerializer::MAX_FILE_BYTES + 1);
         }},
        {"an unknown key holding a deep value",
         [](const auto& data) {
             // The brackets are balanced and the gold of 5 is readable, so only the depth of 60000
             // is at fault. The wallet still has to start at 200, which shows that nothing is
             // taken from such a file.
             data.Write(
                 MAIN, "{\"SaveTests.Wallet_Gold\":5,\"x\":" + std::string(60000, '[') + std::string(60000, ']') + "}");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The whole folder is emptied, with files kept aside by the last case, or the count of
        // exactly one below would not hold.
        std::filesystem::remove_all(_sandbox.Data().Path());
        std::filesystem::create_directories(_sandbox.Data().Path());
        c.Make(_sandbox.Data());
        _notices.clear();
        Restart();
        Platform::LogCapture log;
        EXPECT_TRUE(Await(Saves().Load()));
        EXPECT_TRUE(Saves().StartedFreshAfterDamage());
        // 200 is the gold of a wallet that has loaded nothing.
        EXPECT_EQ(TheWallet().Gold, 200);
        ASSERT_EQ(DamagedCount(), 1);
        // The log line and the player's message both name where the damaged file went.
        const std::string kept = Saves().DamagedFilesKeptAside().at(0);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, kept));
        ASSERT_EQ(_notices.size(), 1u);
        EXPECT_NE(_notices[0].find(kept), std::string::npos);
        // The notice is sent as a signal and also held until it is taken. Taking it empties the
        // store, so a second call gets nothing.
        EXPECT_EQ(Saves().TakeNotices().size(), 1u);
        EXPECT_TRUE(Saves().TakeNotices().empty());
        // Saving works again and writes a whole file.
        SaveGold(77);
        EXPECT_EQ(Platform::Json::parse(_sandbox.Data().Read(MAIN)).at("SaveTests.Wallet_Gold"), 77);
    }
}

TEST_F(SaveDamageTest, ASaveTheReaderWouldRefuseIsNotWrittenAndThePlayerIsTold) {
    SaveGold(650);
    // The text of the last good file, which the refused save has to leave untouched.
    const std::string saved = _sandbox.Data().Read(MAIN);
    // The owner alone is as long as the largest file allowed, so with its key, its quotes and the
    // other fields the document is over the limit.
    TheWallet().Owner = std::string(Platform::SaveSerializer::MAX_FILE_BYTES, 'a');
    Platform::LogCapture log;
    SaveGold(700);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Save failed! Reason :"));
    EXPECT_FALSE(log.Contains("Local Save Complete!"));
    EXPECT_TRUE(Told(SaveSystem::SAVE_TOO_LARGE_NOTICE));
    EXPECT_EQ(_sandbox.Data().Read(MAIN), saved);
    // A refused save leaves no temporary file behind either.
    EXPECT_FALSE(_sandbox.Data().Exists(std::string(MAIN) + ".tmp"));

    // The save that fits again is written.
    TheWallet().Owner = "Ada";
    SaveGold(710);
    Restart();
    EXPECT_TRUE(Await(Saves().Load()));
    EXPECT_EQ(TheWallet().Gold, 710);
}

// What the player is told about a save that loaded only in part, or from its backup.
TEST_F(SaveDamageTest, ALoadThatLostPartOfTheSaveTellsThePlayerOnce) {
    struct Case {
        const char* Name;
        // A null Main or Backup means that file is not written at all.
        const char* Main;
        const char* Backup;
        // The full list in the order of sending; an empty one means the player must hear nothing.
        std::vector<const char*> Notices;
        int Gold;
    };
    // A field of the wrong type keeps its default while the rest loads: with "lots" as gold the
    // wallet stays at 200. The backup is announced before the part that was lost, and its gold of
    // 640 is still used although the shelf's 3 is not a list. A missing main file with a whole
    // backup is no damage, so 630 loads without a notice.
    const std::vector<Case> cases = {
        {"a whole save", R"({"SaveTests.Wallet_Gold": 650})", nullptr, {}, 650},
        {"two unreadable fields",
         R"({"SaveTests.Wallet_Gold": "lots", "SaveTests.Wallet_Owner": 5})",
         nullptr,
         {SaveSystem::PART_UNREADABLE_NOTICE},
         200},
        {"a damaged save with a whole backup",
         "{\"broken",
         R"({"SaveTests.Wallet_Gold": 640})",
         {SaveSystem::BACKUP_LOADED_NOTICE},
         640},
        {"a damaged save with a backup read in part",
         "{\"broken",
         R"({"SaveTests.Wallet_Gold": 640, "SaveTests.Shelf_Items": 3})",
         {SaveSystem::BACKUP_LOADED_NOTICE, SaveSystem::PART_UNREADABLE_NOTICE},
         640},
        {"no save and a whole backup", nullptr, R"({"SaveTests.Wallet_Gold": 630})", {}, 630},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(_sandbox.Data().Path());
        std::filesystem::create_directories(_sandbox.Data().Path());
        if (c.Main) _sandbox.Data().Write(MAIN, c.Main);
        if (c.Backup) _sandbox.Data().Write(BACKUP, c.Backup);
        Restart();
        // Cleared after the restart, so the list holds what the load itself sends.
        _notices.clear();
        Platform::LogCapture log;
        EXPECT_TRUE(Await(Saves().Load()));
        EXPECT_EQ(TheWallet().Gold, c.Gold);
        EXPECT_FALSE(Saves().StartedFreshAfterDamage());
        // Whole texts are compared here, unlike in Told, so a notice too many, a missing one or a
        // wrong order fails.
        EXPECT_EQ(_notices, std::vector<std::string>(c.Notices.begin(), c.Notices.end()));
        if (c.Notices.empty()) {
            EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, "could not be read"));
        }
    }
    // Each load tells afresh.
    _notices.clear();
    // The last case is loaded once more, and it is one that calls for no notice.
    Restart();
    EXPECT_TRUE(Await(Saves().Load()));
    EXPECT_TRUE(_notices.empty());
}

TEST_F(SaveDamageTest, ASaveBeforeTheFileIsLoadedNeverWritesDefaultsOverIt) {
    SaveGold(650);
    const std::string saved = _sandbox.Data().Read(MAIN);
    // After this the system has not read the file, and the wallet is back at its defaults.
    Restart();
    Platform::LogCapture log;
    SaveGold(210);  // a command that arrives while the game is still starting
    EXPECT_EQ(_sandbox.Data().Read(MAIN), saved);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Save failed!"));
    EXPECT_TRUE(Await(Saves().Load()));
    // The refused 210 is gone too: the load puts the saved 650 in its place.
    EXPECT_EQ(TheWallet().Gold, 650);
    SaveGold(700);
    EXPECT_NE(_sandbox.Data().Read(MAIN), saved);
}

// A data folder that refuses every change, as a read-only mount does.
class ReadOnlyFolder : public Platform::PosixFileLayer {
public:
    Handle OpenForWrite(const std::string&) override { return INVALID_HANDLE; }
    bool Rename(const std::string&, const std::string&) override { return false; }
    bool Link(const std::string&, const std::string&) override { return false; }
    bool Remove(const std::string&) override { return false; }
    std::string LastError() const override { return "Read-only file system"; }
};

TEST_F(SaveDamageTest, AReadOnlyFolderWithADamagedSaveLoadsNothingHalfAndSaysSoOnEverySave) {
    // The wallet loads from the file, then the shelf fails on it: nothing of the wallet may stay.
    _sandbox.Data().Write(MAIN, R"({"SaveTests.Wallet_Gold": 650})");
    // The shelf fails one load, by which time the wallet already holds 650, so the system has to
    // undo the wallet as well.
    TheShelf().FailingLoads = 1;
    // Set after the damaged state is in place, so it meets the load and the saves that follow.
    Platform::FileLayer::Set(std::make_shared<ReadOnlyFolder>());
    Platform::LogCapture log;
    EXPECT_TRUE(Await(Saves().Load()));
    EXPECT_EQ(TheWallet().Gold, 200);
    EXPECT_TRUE(Saves().StartedFreshAfterDamage());
    // With renames and links refused the unreadable file cannot be moved aside, and a save would
    // go over it, so the player is told that saving is off.
    EXPECT_TRUE(Told(SaveSystem::SAVING_OFF_NOTICE));
    for (int i = 0; i < 3; ++i) {
        _notices.clear();
        log.Clear();
        SaveGold(10 + i);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Save failed!"));
        EXPECT_FALSE(log.Contains("Local Save Complete!"));
        // Each refused save gives exactly one notice, the third as much as the first.
        EXPECT_EQ(_notices.size(), 1u);
    }
    Platform::FileLayer::Reset();
    EXPECT_EQ(_sandbox.Data().Read(MAIN), R"({"SaveTests.Wallet_Gold": 650})");
}

// Each step of the file layer fails in turn during a save.
enum class Step { Open, ShortWrite, WriteError, Sync, Rename, FolderSync, DiskFull, BackupRenameOnce, BackupRename };

// Passes each call on to the real file layer except at the chosen step, where it refuses and notes
// a reason. One object serves several saves, so its counter carries over from one to the next.
class FailingStep : public Platform::PosixFileLayer {
public:
    explicit FailingStep(Step step) : _step(step) {}
    Handle OpenForWrite(const std::string& path) override {
        if (_step == Step::Open) return Refuse(INVALID_HANDLE);
        return PosixFileLayer::OpenForWrite(path);
    }
    bool Write(Handle handle, const std::uint8_t* data, std::size_t size) override {
        // A third of the data really is written before the refusal, so a cut-off file exists on
        // disk. The two steps differ only in the reason they report.
        if (_step == Step::ShortWrite || _step == Step::DiskFull) {
            PosixFileLayer::Write(handle, data, size / 3);
            return Refuse(false, _step == Step::DiskFull ? "No space left on device" : "short write");
        }
        if (_step == Step::WriteError) return Refuse(false);
        return PosixFileLayer::Write(handle, data, size);
    }
    bool Sync(Handle handle) override { return _step == Step::Sync ? Refuse(false) : PosixFileLayer::Sync(handle); }
    bool Rename(const std::string& from, const std::string& to) override {
        // Decided by the target's name: a rename onto a .bak path is the backup's, and one onto
        // another path is the save's.
        const bool toBackup = to.find(".bak") != std::string::npos;
        // The backup link's rename still works; the one over the save fails.
        if (_step == Step::Rename && !toBackup) return Refuse(false);
        // The counter moves only for BackupRenameOnce: the first rename sees 0 and is refused, the
        // second sees 1 and goes through.
        if (toBackup && (_step == Step::BackupRename || (_step == Step::BackupRenameOnce && _backupRenames++ == 0)))
            return Refuse(false);
        return PosixFileLayer::Rename(from, to);
    }
    bool SyncFolder(const std::string& folder) override {
        return _step == Step::FolderSync ? Refuse(false) : PosixFileLayer::SyncFolder(folder);
    }
    // Once a step has been refused its reason is reported from then on; before that the real
    // layer's error is.
    std::string LastError() const override { return _error.empty() ? PosixFileLayer::LastError() : _error; }

private:
    // Gives back whatever failure value the caller passes, an invalid handle or false, so one
    // helper serves steps of either return type.
    template <class R>
    R Refuse(R value, const char* why = "injected failure") {
        _error = why;
        return value;
    }
    Step _step;
    std::string _error;
    int _backupRenames = 0;
};

// What a failing step leaves: a failed save (the previous one stays, the player is told), or a
// save in place with a warning line.
struct StepCase {
    Step At;
    const char* Name;
    // True when the save itself must fail, false when the new file has to be in place in spite of
    // the fault.
    bool Fails;
    // Text of the expected warning line, or null when there is none to look for.
    const char* Warning;
    // The gold of the backup after the saves of 3 and 4 over a save of 2.
    int BackupGold;
};

TEST_F(SaveDamageTest, EveryFailingFileStepKeepsTheLastGoodSaveAndIsReportedAsWhatItIs) {
    // The fault sets in with 2 in the save and 1 in the backup. A step that fails while the new
    // file is being written leaves the backup at 1. When the last rename fails, the backup has
    // already taken the 2. When both saves succeed, the save of 4 moves the 3 into the backup. If
    // the backup can never be renamed it stays at 1, although the save reaches 4.
    const StepCase cases[] = {
        {Step::Open, "open", true, nullptr, 1},
        {Step::ShortWrite, "short write", true, nullptr, 1},
        {Step::WriteError, "write error", true, nullptr, 1},
        {Step::Sync, "fsync", true, nullptr, 1},
        {Step::Rename, "rename", true, nullptr, 2},
        {Step::DiskFull, "disk full", true, nullptr, 1},
        {Step::FolderSync, "folder fsync", false, "may not survive a power loss", 3},
        {Step::BackupRenameOnce, "backup rename fails once", false, nullptr, 3},
        {Step::BackupRename, "backup rename keeps failing", false, "could not be kept as", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Platform::FileLayer::Reset();
        std::filesystem::remove(_sandbox.Data().File(MAIN));
        std::filesystem::remove(_sandbox.Data().File(BACKUP));
        Restart();
        // Two saves are needed, so that both a save and a backup exist before the fault.
        SaveGold(1);
        SaveGold(2);
        // One object for both attempts, so BackupRenameOnce disturbs the first of them and not the
        // second.
        Platform::FileLayer::Set(std::make_shared<FailingStep>(c.At));
        _notices.clear();
        for (int attempt = 0; attempt < 2; ++attempt) {
            Platform::LogCapture log;
            SaveGold(3 + attempt);
            EXPECT_EQ(log.Contains(Platform::LogLevel::Error, "Save failed! Reason :"), c.Fails);
            EXPECT_EQ(log.Contains("Local Save Complete!"), !c.Fails);
            if (c.Warning) {
                EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, c.Warning));
            } else if (!c.Fails) {
                EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, ""));
            }
        }
        // A failing save is told at each attempt; a save in place raises no alarm.
        EXPECT_EQ(_notices.size(), c.Fails ? 2u : 0u);
        if (c.Fails) {
            EXPECT_TRUE(Told(SaveSystem::SAVE_FAILED_NOTICE));
        }
        // The real layer is back before the restart, so the load shows what is truly on disk.
        Platform::FileLayer::Reset();

        Restart();
        EXPECT_TRUE(Await(Saves().Load()));
        EXPECT_FALSE(Saves().StartedFreshAfterDamage());
        // After two failed attempts the 2 is still there; otherwise the second attempt's 3 + 1 = 4
        // is.
        EXPECT_EQ(TheWallet().Gold, c.Fails ? 2 : 4);
        EXPECT_FALSE(_sandbox.Data().Exists(std::string(MAIN) + ".tmp"));
        const auto backup = Platform::Json::parse(_sandbox.Data().Read(BACKUP));
        EXPECT_EQ(backup.at("SaveTests.Wallet_Gold").get<int>(), c.BackupGold);
    }
}

}  // namespace

/*
 * Covers the save system's normal work: saving and loading, blocking, uploads, the choice between
 * cloud, local file and backup, and faults in the middle of a write. Tests set values on the
 * wallet and the shelf, save, restart the container so that both fall back to defaults, and load
 * again to see which copy won. Uploads and cloud replies move on as frames are stepped, so tests
 * step some before they look at the cloud. The last test counts the file operations of one save
 * and then breaks each of them in turn.
 */
#include "game/architecture/save_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/architecture/save_test_container.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/persistence/file_layer.h"
#include "platform/persistence/temp_folder.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

using Architecture::Core::SaveSystem;
using namespace SaveTests;

namespace {

constexpr const char* MAIN = "Idle_Main_Save.qmv";
constexpr const char* BACKUP = "Idle_Main_Save.bak";

class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        _services = Platform::FakeServices::Install();
        Container::Interface();
    }
    void TearDown() override {
        // Uploads still on their way finish, so no routine is left suspended.
        StepFrames(10);
        Container::ResetForTests();
    }

    // Sets every value the two test systems save, so a file can be recognised by any of its three
    // fields.
    static void SetProgress(int gold, const std::string& owner, std::vector<int> items) {
        TheWallet().Gold = gold;
        TheWallet().Owner = owner;
        TheShelf().Items = std::move(items);
    }
    // Gives the names and not just a count, so a test can compare the lists from before and after
    // a save.
    std::vector<std::string> DamagedFiles() const {
        std::vector<std::string> damaged;
        for (const auto& name : _sandbox.Data().Names())
            if (name.find(".damaged") != std::string::npos) damaged.push_back(name);
        return damaged;
    }
    void SignIn() { _services->Authentication->ForceSignedIn("player-1"); }
    // The file as raw bytes, the form in which uploads and cloud files are held.
    std::vector<std::uint8_t> LocalBytes() const {
        const std::string text = _sandbox.Data().Read(MAIN);
        return {text.begin(), text.end()};
    }

    TestSupport::PlatformSandbox _sandbox;
    std::shared_ptr<Platform::FakeServices> _services;
};

TEST_F(SaveSystemTest, SaveWritesEverySystemsKeysInOrderAndLoadGivesThemBack) {
    SetProgress(1234, "Ada", {3, 1, 2});
    Platform::LogCapture log;
    Saves().Save();
    // The whole log is compared. Nobody is signed in, so no cloud line may follow.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"[SaveSystem] Beginning Save!", "[SaveSystem] Local Save Complete!"}));

    const auto document = Platform::Json::parse(_sandbox.Data().Read(MAIN));
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    // Not alphabetical: the wallet's keys come before the shelf's, in the order the systems are
    // saved.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"SaveTests.Wallet_Gold", "SaveTests.Wallet_Owner", "SaveTests.Shelf_Items"}));

    Restart();
    // The default of 200 shows that the restart kept nothing in memory, so the 1234 below has to
    // come from the file.
    EXPECT_EQ(TheWallet().Gold, 200);
    log.Clear();
    EXPECT_TRUE(Await(Saves().Load()));
    EXPECT_EQ(TheWallet().Gold, 1234);
    EXPECT_EQ(TheWallet().Owner, "Ada");
    EXPECT_EQ(TheShelf().Items, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"[SaveSystem] Local save found, loading!", "[SaveSystem] Load Finished!"}));
    EXPECT_EQ(Saves().State(), SaveSystem::SaveState::Idle);
}

TEST_F(SaveSystemTest, FreshInstallOfflineLoadsDefaultsAndStillSaysItLoads) {
    Platform::LogCapture log;
    EXPECT_TRUE(Await(Saves().Load()));
    // This line is logged even though there is no file at all.
    EXPECT_TRUE(log.Contains("[SaveSystem] Local save found, loading!"));
    EXPECT_EQ(TheWallet().Gold, 200);
    EXPECT_TRUE(TheShelf().Items.empty());
    EXPECT_FALSE(Saves().StartedFreshAfterDamage());
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(SaveSystemTest, BlockedSavesAreSkippedSilentlyUntilUnblocked) {
    SetProgress(10, "Ada", {});
    Saves().BlockSaving();
    Platform::LogCapture log;
    Saves().Save();
    // Not even the opening line of a save is logged while saving is blocked.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(_sandbox.Data().Exists(MAIN));
    EXPECT_EQ(Saves().State(), SaveSystem::SaveState::Blocked);

    Saves().UnblockSaving();
    Saves().Save();
    EXPECT_TRUE(_sandbox.Data().Exists(MAIN));
}

TEST_F(SaveSystemTest, AFailingSystemSaveKeepsThePreviousFileAndUploadsNothing) {
    SignIn();
    SetProgress(10, "Ada", {1});
    Saves().Save();
    // The first upload has to end before uploads are counted, or it could be taken for one made by
    // the failed save.
    StepFrames(3);
    const std::string before = _sandbox.Data().Read(MAIN);
    const auto uploads = _services->CloudSave->Uploads.size();

    SetProgress(99, "Bob", {2});
    // The wallet throws while it is asked for its values, and its message becomes the reason in
    // the log.
    TheWallet().ThrowOnSave = true;
    Platform::LogCapture log;
    Saves().Save();
    StepFrames(3);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[SaveSystem] Save failed! Reason : wallet refused to save"));
    EXPECT_FALSE(log.Contains("Local Save Complete!"));
    EXPECT_EQ(_sandbox.Data().Read(MAIN), before);
    EXPECT_EQ(_services->CloudSave->Uploads.size(), uploads);
    // The failed save has to put the state back to Idle, so the next save can run.
    EXPECT_EQ(Saves().State(), SaveSystem::SaveState::Idle);

    TheWallet().ThrowOnSave = false;
    Saves().Save();
    EXPECT_NE(_sandbox.Data().Read(MAIN), before);
}

TEST_F(SaveSystemTest, SignedInSaveUploadsTheLocalBytesWithItsLines) {
    SignIn();
    SetProgress(55, "Ada", {7});
    Platform::LogCapture log;
    Saves().Save();
    StepFrames(3);
    // The cloud lines come after the local save is complete, so the upload sends a file that is
    // already written.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"[SaveSystem] Beginning Save!", "[SaveSystem] Local Save Complete!",
                                        "[SaveSystem] Attempting Cloud Save", "[SaveSystem] Cloud Save Complete!"}));
    ASSERT_EQ(_services->CloudSave->Uploads.size(), 1u);
    EXPECT_EQ(_services->CloudSave->Uploads[0].first, MAIN);
    EXPECT_EQ(_services->CloudSave->Uploads[0].second, LocalBytes());
}

TEST_F(SaveSystemTest, AFailedUploadLogsTwoPlainErrorLines) {
    SignIn();
    _services->CloudSave->SaveReplies.Fail(
        Platform::ServiceError(Platform::ServiceErrorKind::Network, 7, "offline now"));
    Platform::LogCapture log;
    Saves().Save();
    StepFrames(3);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Error Cloud Saving!"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "offline now"));
    EXPECT_FALSE(log.Contains("Cloud Save Complete!"));
    // A refused upload leaves nothing in the cloud, so the local file is then the single copy.
    EXPECT_TRUE(_services->CloudSave->Files.empty());
}

TEST_F(SaveSystemTest, AnUploadGivenUpOnStillHoldsTheNextOneUntilItEnds) {
    SignIn();
    _services->CloudSave->SaveReplies.NeverAnswer();
    Platform::LogCapture log;
    Saves().Save();
    // Enough frames for the system to stop waiting and log the error, while the fake's reply stays
    // open.
    StepFrames(600);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Error Cloud Saving!"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "the cloud did not answer the upload"));

    // The late upload may still land, so the next one waits: two never run side by side.
    SetProgress(42, "Ada", {});
    Saves().Save();
    StepFrames(3);
    // Still the first upload: the second save is on disk but has not been sent.
    ASSERT_EQ(_services->CloudSave->Uploads.size(), 1u);
    // Even a failure frees the way, because what matters is that the earlier upload has ended.
    _services->CloudSave->SaveReplies.FailPending(
        Platform::ServiceError(Platform::ServiceErrorKind::Network, 0, "late"));
    StepFrames(3);
    ASSERT_EQ(_services->CloudSave->Uploads.size(), 2u);
    // The upload that waited sends the 42 gold now on disk.
    EXPECT_EQ(_services->CloudSave->Files.at(MAIN).Bytes, LocalBytes());
}

TEST_F(SaveSystemTest, SavesDuringAnUploadSendTheLatestBytesOnceItEnds) {
    SignIn();
    _services->CloudSave->SaveReplies.Answer(5);  // the first upload takes five frames
    SetProgress(1, "Ada", {});
    Saves().Save();
    SetProgress(2, "Ada", {});
    Saves().Save();
    SetProgress(3, "Ada", {});
    Saves().Save();
    // Three saves have run, but the first upload is still open, so the other two have sent nothing
    // yet.
    EXPECT_EQ(_services->CloudSave->Uploads.size(), 1u);

    StepFrames(12);
    // Two uploads for three saves: the bytes with 2 gold are skipped, and the second upload
    // carries the 3.
    ASSERT_EQ(_services->CloudSave->Uploads.size(), 2u);
    EXPECT_EQ(_services->CloudSave->Uploads[1].second, LocalBytes());
    EXPECT_EQ(_services->CloudSave->Files.at(MAIN).Bytes, LocalBytes());
}

// Cloud copy against local file, at start-up.
struct CloudCase {
    const char* Name;
    bool SignedIn;
    bool CloudFile;
    bool LocalFile;
    // Cloud modification time relative to the local file's write time.
    int CloudMinutesAfterLocal;
    // The cloud cannot be asked, so the local file has to be used however new the cloud copy is.
    bool ListingFails;
    // Expected both from IsCloudNewer asked alone and from what Load then does.
    bool ExpectCloudNewer;
};

void PrintTo(const CloudCase& c, std::ostream* os) { *os << c.Name; }

class CloudNewerTest : public SaveSystemTest, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(CloudNewerTest, TakesOverOnlyAStrictlyNewerCloudCopy) {
    const CloudCase& c = GetParam();
    // The cloud copy holds 900 gold; the local file 300.
    SetProgress(900, "Cloud", {9});
    // A real save supplies valid cloud bytes. It runs signed out, so the fake cloud stays empty
    // until the case fills it.
    Saves().Save();
    const std::vector<std::uint8_t> cloudBytes = LocalBytes();
    std::filesystem::remove(_sandbox.Data().File(MAIN));
    // The backup goes too, or a case without a local file could load from it.
    std::filesystem::remove(_sandbox.Data().File(BACKUP));
    if (c.LocalFile) {
        // The restart clears the 900 gold from memory. With both files removed, the new container
        // may save without a load first.
        Restart();
        SetProgress(300, "Local", {3});
        Saves().Save();
    }
    // Without a local file the offset counts from now, so NoLocalFile has a cloud copy an hour old
    // that still wins, having nothing to compete with.
    Platform::UtcTime localWrite = Platform::Clock::UtcNow();
    // Read from the file itself, so an offset of 0 gives exactly equal times, and equal does not
    // count as newer.
    if (c.LocalFile) localWrite = *Platform::FileLayer::Current().LastWriteTime(_sandbox.Data().File(MAIN));
    if (c.CloudFile)
        _services->CloudSave->Files[MAIN] = {cloudBytes, localWrite + std::chrono::minutes(c.CloudMinutesAfterLocal)};
    if (c.ListingFails)
        _services->CloudSave->ListReplies.Fail(
            Platform::ServiceError(Platform::ServiceErrorKind::Network, 1, "no route"));
    // Signing in comes last, so none of the setup saves is uploaded over the prepared cloud copy.
    if (c.SignedIn) SignIn();

    Restart();
    EXPECT_EQ(Await(Saves().IsCloudNewer(_sandbox.Data().File(MAIN))), c.ExpectCloudNewer);
    // The failure is set again, since the question above may have used up the first one.
    if (c.ListingFails)
        _services->CloudSave->ListReplies.Fail(
            Platform::ServiceError(Platform::ServiceErrorKind::Network, 1, "no route"));
    Platform::LogCapture log;
    EXPECT_TRUE(Await(Saves().Load()));
    EXPECT_EQ(log.Contains("[SaveSystem] Cloud Save is newer than local, overwriting"), c.ExpectCloudNewer);
    // The gold tells the source apart: 900 is the cloud, 300 the local file and 200 a start
    // without either.
    const int expectedGold = c.ExpectCloudNewer ? 900 : (c.LocalFile ? 300 : 200);
    EXPECT_EQ(TheWallet().Gold, expectedGold);
    if (c.ExpectCloudNewer) {
        // A takeover puts the cloud's bytes on disk unchanged, not a fresh save of what was
        // loaded.
        EXPECT_EQ(LocalBytes(), cloudBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudNewerTest,
                         ::testing::Values(CloudCase{"NotSignedIn", false, true, true, 60, false, false},
                                           CloudCase{"NoCloudFile", true, false, true, 0, false, false},
                                           CloudCase{"CloudNewer", true, true, true, 60, false, true},
                                           CloudCase{"CloudOlder", true, true, true, -60, false, false},
                                           CloudCase{"SameTime", true, true, true, 0, false, false},
                                           CloudCase{"NoLocalFile", true, true, false, -60, false, true},
                                           CloudCase{"ListingFails", true, true, true, 60, true, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(SaveSystemTest, NoSaveRunsWhileTheFileIsStillBeingLoaded) {
    SetProgress(300, "Local", {3});
    Saves().Save();
    const std::string saved = _sandbox.Data().Read(MAIN);
    SignIn();
    // The load stops at the cloud listing and stays there until the test answers it.
    _services->CloudSave->ListReplies.NeverAnswer();

    Restart();
    auto load = Saves().Load();
    StepFrames(5);
    ASSERT_FALSE(load.IsCompleted());
    // The load keeps saves out without a state of its own.
    EXPECT_EQ(Saves().State(), SaveSystem::SaveState::Idle);
    // The wallet holds defaults at this moment, so a save let through would replace the 300 gold
    // with them.
    Saves().Save();
    EXPECT_EQ(_sandbox.Data().Read(MAIN), saved);

    // An empty listing means there is no cloud copy, so the load goes on with the local file.
    _services->CloudSave->ListReplies.AnswerPending(std::vector<std::string>{});
    EXPECT_TRUE(Await(load));
    EXPECT_EQ(TheWallet().Gold, 300);
    EXPECT_EQ(Saves().State(), SaveSystem::SaveState::Idle);
    TheWallet().Gold = 301;
    Saves().Save();
    EXPECT_NE(_sandbox.Data().Read(MAIN), saved);
}

TEST_F(SaveSystemTest, AFailedTakeoverLoadsTheIntactLocalFile) {
    SetProgress(300, "Local", {3});
    Saves().Save();
    const std::string before = _sandbox.Data().Read(MAIN);
    // The cloud copy looks an hour newer and is worth taking, but its download fails. The local
    // file must not have been given up by then.
    _services->CloudSave->Files[MAIN] = {{'{', '}'}, Platform::Clock::UtcNow() + std::chrono::hours(1)};
    _services->CloudSave->LoadReplies.Fail(Platform::ServiceError(Platform::ServiceErrorKind::Network, 3, "dropped"));
    SignIn();

    Restart();
    EXPECT_TRUE(Await(Saves().Load()));
    EXPECT_EQ(_sandbox.Data().Read(MAIN), before);
    EXPECT_EQ(TheWallet().Gold, 300);
}

TEST_F(SaveSystemTest, ATakeoverKeepsThePreviousLocalFileAsTheBackup) {
    SetProgress(900, "Cloud", {});
    Saves().Save();
    const auto cloudBytes = LocalBytes();
    // After this second save the backup holds the 900 and the main file the 300. The takeover has
    // to replace that backup with the 300, which is what the last check looks for.
    SetProgress(300, "Local", {});
    Saves().Save();
    const std::string local = _sandbox.Data().Read(MAIN);
    _services->CloudSave->Files[MAIN] = {cloudBytes, Platform::Clock::UtcNow() + std::chrono::hours(1)};
    SignIn();

    Restart();
    EXPECT_TRUE(Await(Saves().Load()));
    EXPECT_EQ(TheWallet().Gold, 900);
    EXPECT_EQ(_sandbox.Data().Read(BACKUP), local);
}

// Damaged files: which copy the game starts from.
struct DamageCase {
    const char* Name;
    // True cuts the main file off in the middle of a number.
    bool MainDamaged;
    // "good", "damaged" or "none".
    const char* Backup;
    // Adds an older copy of the 800 save in the cloud and signs the player in.
    bool CloudCopy;
    int ExpectGold;
    bool ExpectFresh;
    // Counts damaged files moved out of the way: 1 for the main file alone, 2 when the backup is
    // damaged as well.
    int ExpectKeptAside;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.Name; }

class DamagedSaveTest : public SaveSystemTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSaveTest, KeepsDamagedFilesAsideAndStartsFromTheBestCopy) {
    const DamageCase& c = GetParam();
    // Two saves give each copy its own gold, 700 for the backup and 800 for the main file, so the
    // loaded value names its source.
    SetProgress(700, "Backup", {});
    Saves().Save();
    const std::string backupText = _sandbox.Data().Read(MAIN);
    SetProgress(800, "Main", {});
    Saves().Save();
    const std::string mainText = _sandbox.Data().Read(MAIN);

    _sandbox.Data().Write(MAIN, c.MainDamaged ? std::string("{\"SaveTests.Wallet_Gold\": 8") : mainText);
    const std::string backup = c.Backup;
    if (backup == "good") _sandbox.Data().Write(BACKUP, backupText);
    else if (backup == "damaged") _sandbox.Data().Write(BACKUP, "not json at all");
    else std::filesystem::remove(_sandbox.Data().File(BACKUP));
    if (c.CloudCopy) {
        // Two days old, so it does not win by age. It is used when neither local file can be read.
        _services->CloudSave->Files[MAIN] = {std::vector<std::uint8_t>(mainText.begin(), mainText.end()),
                                             Platform::Clock::UtcNow() - std::chrono::hours(48)};
        SignIn();
    }

    Restart();
    Platform::LogCapture log;
    EXPECT_TRUE(Await(Saves().Load()));
    EXPECT_EQ(TheWallet().Gold, c.ExpectGold);
    EXPECT_EQ(Saves().StartedFreshAfterDamage(), c.ExpectFresh);
    EXPECT_EQ(DamagedFiles().size(), static_cast<std::size_t>(c.ExpectKeptAside));
    // The system's own list has to agree with what is found on disk.
    EXPECT_EQ(Saves().DamagedFilesKeptAside().size(), static_cast<std::size_t>(c.ExpectKeptAside));
    if (c.ExpectFresh) {
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No save could be loaded; starting a new game."));
    }

    // The next save never writes over what was kept aside.
    const auto asideBefore = DamagedFiles();
    // After damage this save has to work without touching the files kept aside, whose names and
    // content are checked next.
    Saves().Save();
    EXPECT_EQ(DamagedFiles(), asideBefore);
    for (const auto& name : asideBefore) EXPECT_FALSE(_sandbox.Data().Read(name).empty());
}

// The order of choice is the main file, its backup, the cloud copy and then a new game.
// BothDamagedCloudCopy, for example, passes over two bad files, keeps both aside and still reaches
// 800, while the same damage offline ends at 200 with a fresh start.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedSaveTest,
                         ::testing::Values(DamageCase{"IntactMain", false, "good", false, 800, false, 0},
                                           DamageCase{"DamagedMainGoodBackup", true, "good", false, 700, false, 1},
                                           DamageCase{"DamagedMainNoBackupCloudCopy", true, "none", true, 800, false,
                                                      1},
                                           DamageCase{"BothDamagedCloudCopy", true, "damaged", true, 800, false, 2},
                                           DamageCase{"BothDamagedOffline", true, "damaged", false, 200, true, 2},
                                           DamageCase{"DamagedMainOnly", true, "none", false, 200, true, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(SaveSystemTest, ASystemLoadErrorCountsAsADamagedFileAndLeavesNoMixture) {
    SetProgress(700, "Backup", {1});
    Saves().Save();
    SetProgress(800, "Main", {2});
    Saves().Save();

    Restart();
    std::vector<std::string> calls;
    TheShelf().Calls = &calls;
    // Two failures are enough for the main file and then the backup.
    TheShelf().FailingLoads = 2;
    EXPECT_TRUE(Await(Saves().Load()));
    // Main and backup both fail on the shelf: the game starts fresh, not with the wallet of one file.
    EXPECT_EQ(TheWallet().Gold, 200);
    EXPECT_TRUE(Saves().StartedFreshAfterDamage());
    EXPECT_EQ(DamagedFiles().size(), 2u);
    // Two loads fail, one for each file. The third runs for the new game and brings the shelf back
    // to its defaults.
    EXPECT_EQ(calls, (std::vector<std::string>{"Shelf.Load", "Shelf.Load", "Shelf.Load"}));
}

// Failure or crash at a chosen write of a save: the file is the previous save or the new one.
enum class Fault { Fail, Crash };
// Not derived from std::exception, so a handler for that type in the save code does not catch it
// and the throw ends the save at once, as a crash would.
struct SimulatedCrash {};

// Counts the calls to the operations it overrides and disturbs the one whose number is _at, by a
// failure result or by a throw. Links are not overridden, so they are neither counted nor broken.
class FaultAtWrite : public Platform::PosixFileLayer {
public:
    // Numbers start at 1, so an _at of -1 never matches and the object merely counts.
    FaultAtWrite(int at, Fault fault) : _at(at), _fault(fault) {}

    Handle OpenForWrite(const std::string& path) override {
        if (Hit()) return INVALID_HANDLE;
        return PosixFileLayer::OpenForWrite(path);
    }
    bool Write(Handle handle, const std::uint8_t* data, std::size_t size) override {
        if (Next()) {
            // Half of the data reaches the disk before the fault, so a torn file is left rather
            // than an empty one.
            PosixFileLayer::Write(handle, data, size / 2);
            return Fails();
        }
        return PosixFileLayer::Write(handle, data, size);
    }
    // On a hit the real call is skipped, because the left side is already false. Rename,
    // SyncFolder and Remove work the same way.
    bool Sync(Handle handle) override { return !Hit() && PosixFileLayer::Sync(handle); }
    bool Close(Handle handle) override {
        if (Next()) {
            // The handle is really closed before the fault is reported, so no open file is left
            // over from round to round.
            PosixFileLayer::Close(handle);
            return Fails();
        }
        return PosixFileLayer::Close(handle);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return !Hit() && PosixFileLayer::Rename(from, to);
    }
    bool SyncFolder(const std::string& folder) override { return !Hit() && PosixFileLayer::SyncFolder(folder); }
    bool Remove(const std::string& path) override { return !Hit() && PosixFileLayer::Remove(path); }

    int Calls() const { return _calls; }

private:
    // Has to be called exactly once in each operation, or the numbers would no longer match those
    // of the counting run.
    bool Next() { return ++_calls == _at; }
    // Either throws or returns false, so callers can hand its result straight back as their
    // failure.
    bool Fails() {
        if (_fault == Fault::Crash) throw SimulatedCrash{};
        return false;
    }
    // True for the chosen call in Fail mode, since Fails returns false and is negated. In Crash
    // mode it throws instead, and for other calls it is false.
    bool Hit() { return Next() && !Fails(); }

    int _at;
    Fault _fault;
    int _calls = 0;
};

TEST_F(SaveSystemTest, AFaultAtAnyWriteLeavesThePreviousOrTheNewSave) {
    // A save over an existing file makes this many file-changing calls; each is tried as the fault.
    SetProgress(1, "Old", {1});
    Saves().Save();
    // This layer never faults; it measures how many calls a save over an existing file makes.
    auto counter = std::make_shared<FaultAtWrite>(-1, Fault::Fail);
    Platform::FileLayer::Set(counter);
    SetProgress(2, "New", {2});
    Saves().Save();
    const int writesPerSave = counter->Calls();
    Platform::FileLayer::Reset();
    // With a count of 0 the loops below would run no round and the test would pass without
    // checking a thing.
    ASSERT_GT(writesPerSave, 0);

    for (Fault fault : {Fault::Fail, Fault::Crash}) {
        for (int at = 1; at <= writesPerSave; ++at) {
            SCOPED_TRACE(::testing::Message() << (fault == Fault::Crash ? "crash" : "failure") << " at write " << at);
            Platform::FileLayer::Reset();
            Restart();
            // The file from the last round exists, so it has to be loaded before the new container
            // may save over it.
            ASSERT_TRUE(Await(Saves().Load()));
            SetProgress(1, "Old", {1});
            Saves().Save();
            // Makes sure the round really starts from the old save, or the check for old or new
            // would mean little.
            ASSERT_NE(_sandbox.Data().Read(MAIN).find("\"Old\""), std::string::npos);

            Platform::FileLayer::Set(std::make_shared<FaultAtWrite>(at, fault));
            SetProgress(2, "New", {2});
            // A simulated crash leaves the save unfinished and comes out here; a plain failure is
            // handled inside Save. Both go through the same checks.
            try {
                Saves().Save();
            } catch (const SimulatedCrash&) {
            }
            Platform::FileLayer::Reset();

            const auto document = Platform::Json::parse(_sandbox.Data().Read(MAIN));
            const int gold = document.at("SaveTests.Wallet_Gold").get<int>();
            const std::string owner = document.at("SaveTests.Wallet_Owner").get<std::string>();
            const auto items = document.at("SaveTests.Shelf_Items").get<std::vector<int>>();
            // All three fields have to belong to one save: gold 2 with owner Old, for instance,
            // would be a mixture and fails.
            EXPECT_TRUE((gold == 1 && owner == "Old" && items == std::vector<int>{1}) ||
                        (gold == 2 && owner == "New" && items == std::vector<int>{2}));

            Restart();
            // Loading goes through the system as well, so leftovers of the broken save in the
            // folder must not make it start fresh.
            EXPECT_TRUE(Await(Saves().Load()));
            EXPECT_TRUE(TheWallet().Gold == 1 || TheWallet().Gold == 2);
            EXPECT_FALSE(Saves().StartedFreshAfterDamage());
        }
    }
}

}  // namespace

/*
 * Checks that replacing a save file leaves either the whole old content or the whole new content
 * when any one step fails or the process dies in it. FaultyFileLayer does real file work but
 * breaks at one chosen step, and CASES pairs six steps with both ways of breaking. SaveThrough
 * stores an old save through the normal layer, stores a new one through the faulty layer, then
 * restores the layer and clears the cache so that the tests read from disk. The last tests cover
 * making missing folders and the replace that skips syncing.
 */
#include "platform/persistence/atomic_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/persistence/save_serializer.h"
#include "platform/persistence/temp_folder.h"

using namespace Platform;

namespace {

// The steps stand in the order a durable replace takes them. Rename is the turning point: a break
// at or before it leaves the old file, a break after it the new one.
enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };
enum class Mode {
    // The call reports a failure.
    Fail,
    // The process dies inside the call: nothing after it runs.
    Crash,
};

// Has no base class, so a handler for std::exception on the way up does not catch it and the throw
// can reach SaveThrough.
struct SimulatedCrash {};

// The real files, except at one chosen step. A failing or dying write leaves half its bytes.
class FaultyFileLayer : public PosixFileLayer {
public:
    FaultyFileLayer(Step step, Mode mode) : _step(step), _mode(mode) {}

    Handle OpenForWrite(const std::string& path) override {
        if (Hit(Step::Open)) return INVALID_HANDLE;
        return PosixFileLayer::OpenForWrite(path);
    }
    bool Write(Handle handle, const std::uint8_t* data, std::size_t size) override {
        // Half the bytes are written for real before the break, so the temporary file is truly cut
        // short. Hit is true or throws here, so the full write below runs just for the other
        // steps.
        if (_step == Step::Write) {
            PosixFileLayer::Write(handle, data, size / 2);
            if (Hit(Step::Write)) return false;
        }
        return PosixFileLayer::Write(handle, data, size);
    }
    bool Sync(Handle handle) override { return !Hit(Step::Sync) && PosixFileLayer::Sync(handle); }
    bool Close(Handle handle) override {
        // The real handle is closed before the failure is reported or thrown, so a simulated break
        // does not leak it.
        if (_step == Step::Close) {
            PosixFileLayer::Close(handle);
            return !Hit(Step::Close);
        }
        return PosixFileLayer::Close(handle);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return !Hit(Step::Rename) && PosixFileLayer::Rename(from, to);
    }
    bool SyncFolder(const std::string& folder) override {
        if (_step == Step::SyncFolder) {
            // The rename has happened; dying here still leaves the new file.
            return !Hit(Step::SyncFolder);
        }
        return PosixFileLayer::SyncFolder(folder);
    }
    // Once a fault has been injected its text hides the system's error, which would describe some
    // unrelated earlier call.
    std::string LastError() const override { return _failed ? "injected failure" : PosixFileLayer::LastError(); }

private:
    // Decides whether the current call is the one to break. With Rename and Fail chosen, Hit(Sync)
    // is false and the sync goes ahead, while Hit(Rename) is true and the caller reports failure.
    // With Crash it throws instead of returning.
    bool Hit(Step step) {
        if (step != _step) return false;
        _failed = true;
        if (_mode == Mode::Crash) throw SimulatedCrash{};
        return true;
    }

    Step _step;
    Mode _mode;
    bool _failed = false;
};

struct Case {
    const char* Name;
    Step At;
    Mode How;
    // What the file holds afterwards: the new save, else the previous one.
    bool HoldsNew;
};

// HoldsNew is true for the two SyncFolder cases alone, because by then the rename has put the new
// file in place.
const std::vector<Case> CASES = {
    {"open fails", Step::Open, Mode::Fail, false},
    {"write fails half-way", Step::Write, Mode::Fail, false},
    {"sync fails", Step::Sync, Mode::Fail, false},
    {"close fails", Step::Close, Mode::Fail, false},
    {"rename fails", Step::Rename, Mode::Fail, false},
    {"folder sync fails", Step::SyncFolder, Mode::Fail, true},
    {"dies while opening", Step::Open, Mode::Crash, false},
    {"dies half-way through writing", Step::Write, Mode::Crash, false},
    {"dies before sync completes", Step::Sync, Mode::Crash, false},
    {"dies while closing", Step::Close, Mode::Crash, false},
    {"dies before the rename", Step::Rename, Mode::Crash, false},
    {"dies after the rename", Step::SyncFolder, Mode::Crash, true},
};

class AtomicReplaceTest : public ::testing::Test {
protected:
    TestSupport::PlatformSandbox sandbox;
    SaveFileSettings settings = [] {
        SaveFileSettings s;
        s.Path = "Main.save";
        return s;
    }();

    // Saves the old document for real, then the new one through the faulty layer.
    bool SaveThrough(const Case& c, bool withPrevious) {
        // The previous save goes through the normal layer, so the fault can touch nothing but the
        // second save.
        if (withPrevious) {
            SaveSerializer::Save("Gold", 100, settings);
            EXPECT_TRUE(SaveSerializer::StoreCachedFile(settings));
        }
        std::vector<int> big(5000, 7);  // large enough that half a write is visibly half
        SaveSerializer::Save("Gold", 250, settings);
        SaveSerializer::Save("Stations", big, settings);
        // Installed after both saves are prepared, so the fault meets the store and not the setup.
        FileLayer::Set(std::make_shared<FaultyFileLayer>(c.At, c.How));
        bool stored = false;
        // A simulated crash leaves stored false, even where the new file is already in place.
        try {
            stored = SaveSerializer::StoreCachedFile(settings);
        } catch (const SimulatedCrash&) {
        }
        // Runs after the catch, so the normal layer comes back on the crash path too and later
        // reads and saves do not meet the fault.
        FileLayer::Reset();
        SaveSerializer::ClearCache();  // a restart remembers nothing
        return stored;
    }
};

}  // namespace

TEST_F(AtomicReplaceTest, AfterAnyFailureTheFileIsThePreviousSaveOrTheNewOne) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.Name);
        // Starts each case without the file left by the one before, so the old value 100 can come
        // just from this case's first save.
        SaveSerializer::DeleteFile(settings);
        Platform::LogCapture log;
        const bool stored = SaveThrough(c, true);
        // A failed folder sync leaves the new file in place and readable: a warning, not a failure.
        const bool syncOnly = c.How == Mode::Fail && c.At == Step::SyncFolder;
        // The return value is not the same as HoldsNew. When the process dies after the rename the
        // new file is there, yet the store never got to report success.
        EXPECT_EQ(stored, syncOnly);
        if (syncOnly) {
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "may not survive a power loss"));
        } else {
            EXPECT_FALSE(SaveSerializer::LastError().empty());
        }
        // Loads from disk, since the cache was cleared. A half-written file in place of the save
        // would fail here.
        ASSERT_TRUE(SaveSerializer::CacheFile(settings)) << "a mixture was left behind";
        EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), c.HoldsNew ? 250 : 100);
        // Stations exists just in the new save. Checked together with Gold, it shows that the two
        // documents were not mixed.
        EXPECT_EQ(SaveSerializer::KeyExists("Stations", settings), c.HoldsNew);
    }
}

TEST_F(AtomicReplaceTest, WithoutAPreviousSaveAFailureLeavesNoFileOrTheNewOne) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.Name);
        SaveSerializer::DeleteFile(settings);
        // With no earlier save there is nothing to fall back to, so a break before the rename must
        // leave no file at all.
        SaveThrough(c, false);
        EXPECT_EQ(SaveSerializer::FileExists(settings), c.HoldsNew);
        if (c.HoldsNew) {
            ASSERT_TRUE(SaveSerializer::CacheFile(settings));
            EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), 250);
        }
    }
}

TEST_F(AtomicReplaceTest, AFailedReplaceCleansUpAndTheNextSaveSucceeds) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.Name);
        SaveThrough(c, true);
        // Crash cases are left out because a dead process gets no chance to tidy up, and a failed
        // open has made no temporary file to remove.
        if (c.How == Mode::Fail && c.At != Step::Open) {
            EXPECT_FALSE(sandbox.Data().Exists("Main.save.tmp"));
        }
        // After a crash a temporary file may still lie there. The next save must get past it,
        // store 999 and leave no temporary behind.
        SaveSerializer::Save("Gold", 999, settings);
        ASSERT_TRUE(SaveSerializer::StoreCachedFile(settings));
        SaveSerializer::ClearCache();
        EXPECT_EQ(SaveSerializer::Load("Gold", 0, settings), 999);
        EXPECT_FALSE(sandbox.Data().Exists("Main.save.tmp"));
    }
}

TEST_F(AtomicReplaceTest, MakesTheFolderOfANewFile) {
    // Neither deep nor deep/er exists yet, so Replace has to make two levels of folders.
    const std::string path = sandbox.Data().File("deep/er/file.bin");
    std::string error;
    ASSERT_TRUE(AtomicFile::Replace(path, {1, 2, 3}, &error)) << error;
    EXPECT_EQ(sandbox.Data().Read("deep/er/file.bin"), std::string("\x01\x02\x03", 3));
    // Listing the folder also shows that no temporary file stayed beside the new one.
    EXPECT_EQ(sandbox.Data().Names("deep/er"), (std::vector<std::string>{"file.bin"}));
}

// The real files, counting the syncs asked for.
class CountingFileLayer : public PosixFileLayer {
public:
    bool Sync(Handle handle) override {
        ++Syncs;
        return PosixFileLayer::Sync(handle);
    }
    bool SyncFolder(const std::string& folder) override {
        ++Syncs;
        return PosixFileLayer::SyncFolder(folder);
    }
    int Syncs = 0;
};

TEST(AtomicReplaceUnsynced, ReplacesTheFileWholeWithoutASyncAndLeavesNoTemporary) {
    TestSupport::TempFolder folder;
    const std::string path = folder.File("notes.json");
    folder.Write("notes.json", "old");
    CountingFileLayer files;
    ASSERT_TRUE(AtomicFile::ReplaceUnsynced(files, path, {'n', 'e', 'w'}));
    EXPECT_EQ(folder.Read("notes.json"), "new");
    EXPECT_FALSE(folder.Exists(AtomicFile::TemporaryPath("notes.json")));
    EXPECT_EQ(files.Syncs, 0);
    ASSERT_TRUE(AtomicFile::Replace(files, path, {'s'}));
    // The counter stood at 0 after the unsynced replace, so 2 is one file sync plus one folder
    // sync from the durable replace.
    EXPECT_EQ(files.Syncs, 2) << "the durable replace still syncs the file and its folder";
}

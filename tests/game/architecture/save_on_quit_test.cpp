/*
 * Drives the game's start-up load and its saves on focus loss and at quit, against a sandboxed
 * data folder and fake services. Most tests call LoadAndSaveOnQuit first and Quit later, then look
 * at the files on disk or at the log. The load has to come before the quit, since a load that has
 * not ended keeps the quit from writing. Frames are stepped by hand at 1/60 of a second, so
 * start-up waits on the cloud are counted in frames, while the upload at quit is timed on a real
 * clock.
 */
#include "game/architecture/save_on_quit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/architecture/utilities.h"
#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/save_serializer.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/runtime.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/main_thread_completion.h"
#include "platform/services/service_error.h"
#include "platform/services/services.h"

using Architecture::Engine;
using Architecture::Core::SaveOnQuit;

namespace {

constexpr const char* MAIN = "Idle_Main_Save.qmv";

class SaveOnQuitTest : public ::testing::Test {
protected:
    void SetUp() override { _services = Platform::FakeServices::Install(); }
    void TearDown() override { Engine::ResetForTests(); }

    // A fixture member is built before SetUp and destroyed after TearDown, so the data folder
    // still stands while the engine is reset.
    TestSupport::PlatformSandbox _sandbox;
    std::shared_ptr<Platform::FakeServices> _services;
};

TEST_F(SaveOnQuitTest, LoadsAtStartAndSavesOnFocusLossAndQuit) {
    ASSERT_TRUE(SaveOnQuit::LoadAndSaveOnQuit(1.0f / 60.0f));
    EXPECT_FALSE(_sandbox.Data().Exists(MAIN));

    Platform::Runtime::Current().SetFocus(false);
    // The focus change is given one frame before the file is looked for.
    Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(_sandbox.Data().Exists(MAIN));

    // With the file gone again, its return can only come from the save at quit, not from the one
    // on focus loss.
    std::filesystem::remove(_sandbox.Data().File(MAIN));
    Platform::Runtime::Current().Quit();
    EXPECT_TRUE(_sandbox.Data().Exists(MAIN));
}

TEST_F(SaveOnQuitTest, AFirstStartsLoadStoresNothingAndItsFirstSaveWritesEachSystemsKeysInTurn) {
    ASSERT_TRUE(SaveOnQuit::LoadAndSaveOnQuit(1.0f / 60.0f));
    const auto& settings = Engine::Interface()->GetSystem<Architecture::Core::SaveSystem>()->Settings();
    // As after the systems' start: the load found nothing, so it leaves nothing to save.
    EXPECT_FALSE(Platform::SaveSerializer::KeyExists("World.Workshop_LastSaveDate", settings));
    EXPECT_FALSE(Platform::SaveSerializer::KeyExists("Inventory.InventoryManager_TransferOldEquipment", settings));

    Platform::Runtime::Current().Quit();
    const auto document = Platform::Json::parse(_sandbox.Data().Read(MAIN));
    std::vector<std::string> keys;
    // The keys have to come back in the order they were written: a sorted map would put Inventory
    // before World and fail the check on the first key.
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    ASSERT_FALSE(keys.empty());
    // With position 0, rfind matches only at the very start, so this asks whether the first key
    // begins with the workshop's prefix.
    EXPECT_EQ(keys.front().rfind("World.Workshop_", 0), 0u) << keys.front();
    // A missing key gets the index keys.size(). If both keys below were missing, the check would
    // compare size with size + 1 and still fail.
    const auto at = [&keys](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    EXPECT_EQ(at("Inventory.InventoryManager_TransferOldEquipment"),
              at("Inventory.InventoryManager_OwnedDecorations") + 1);
    EXPECT_EQ(document.at("Inventory.InventoryManager_TransferOldEquipment"), false);
}

// A cloud whose upload fails through the usual answer queue.
class RefusingCloud : public Platform::FakeCloudSaveService {
public:
    Platform::Task<void> SaveBytes(const std::string& key, std::vector<std::uint8_t> bytes) override {
        // The upload is recorded before it fails, and the base class is not called, so this
        // override stores nothing.
        Uploads.push_back({key, std::move(bytes)});
        return Platform::MainThreadCompletion::Fail<void>(std::make_exception_ptr(
            Platform::ServiceError(Platform::ServiceErrorKind::Network, 503, "the cloud is closed")));
    }
};

struct QuitUploadCase {
    // Becomes part of the test's name, so it has to be unique in the suite and hold no spaces.
    const char* Name;
    // Runs after the start-up load, so that load still meets the plain fake cloud.
    std::function<void(Platform::FakeServices&)> Arrange;
    // Each of these texts has to be in the log once Quit has returned.
    std::vector<const char*> Lines;
    friend void PrintTo(const QuitUploadCase& c, std::ostream* out) { *out << c.Name; }
};

class QuitUploadTest : public SaveOnQuitTest, public ::testing::WithParamInterface<QuitUploadCase> {};

TEST_P(QuitUploadTest, TheQuitSavesUploadIsAwaitedWithinTheQuitsBudgetAndItsEndLogged) {
    // Uploads are made for a signed-in player; signed out, the quit would save locally and log no
    // cloud line.
    _services->Authentication->ForceSignedIn("player-1");
    ASSERT_TRUE(SaveOnQuit::LoadAndSaveOnQuit(1.0f / 60.0f));
    GetParam().Arrange(*_services);
    Platform::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    Platform::Runtime::Current().Quit();
    // This is real time, not frames: Quit may block for the upload budget, and the 500 ms are
    // slack for everything else it does.
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              SaveOnQuit::QUIT_UPLOAD_BUDGET + std::chrono::milliseconds(500));
    EXPECT_TRUE(log.Contains("Local Save Complete!"));
    for (const char* line : GetParam().Lines) EXPECT_TRUE(log.Contains(line)) << line;
    // An upload given up on still ends, so no routine is left waiting.
    _services->CloudSave->SaveReplies.AnswerPending();
    Platform::MainThreadQueue::Drain();
}

INSTANTIATE_TEST_SUITE_P(
    Uploads, QuitUploadTest,
    ::testing::Values(QuitUploadCase{"Lands", [](Platform::FakeServices&) {}, {"Cloud Save Complete!"}},
                      QuitUploadCase{"Fails",
                                     [](Platform::FakeServices&) {
                                         Platform::Services::SetCloudSave(std::make_shared<RefusingCloud>());
                                     },
                                     {"Error Cloud Saving!", "the cloud is closed"}},
                      QuitUploadCase{
                          "NeverAnswers",
                          [](Platform::FakeServices& services) { services.CloudSave->SaveReplies.NeverAnswerAlways(); },
                          {"Error Cloud Saving!", "did not answer the upload before the game closed"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(SaveOnQuitTest, PreferencesAreWrittenWhenFocusIsLostAndAtQuit) {
    ASSERT_TRUE(SaveOnQuit::LoadAndSaveOnQuit(1.0f / 60.0f));
    Platform::PlayerPrefs::SetFloat("MusicVolume", 0.25f);
    Platform::Runtime::Current().SetFocus(false);
    Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
    ASSERT_TRUE(_sandbox.Data().Exists(Platform::PlayerPrefs::FILE_NAME));

    Platform::PlayerPrefs::SetInt("TRACKING_ALLOWSANALYTICS", 1);
    Platform::Runtime::Current().Quit();
    // The values are dropped from memory, so the reads below have to get them from the file. One
    // was set before the focus loss and one after it, and the file written at quit has to hold
    // both.
    Platform::PlayerPrefs::Reset();
    // 0.25 has an exact binary form, so the floats can be compared with plain equality.
    EXPECT_EQ(Platform::PlayerPrefs::GetFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("TRACKING_ALLOWSANALYTICS"), 1);
    // Nothing half-written is left beside it.
    EXPECT_FALSE(_sandbox.Data().Exists(std::string(Platform::PlayerPrefs::FILE_NAME) + ".tmp"));
}

TEST_F(SaveOnQuitTest, TheUtilitiesButtonSavesThroughTheContainer) {
    // No load is asked for first: there is no file on disk yet that this save could harm.
    Architecture::Core::Utilities::instance()->ForceSave();
    EXPECT_TRUE(_sandbox.Data().Exists(MAIN));
}

TEST_F(SaveOnQuitTest, BlockedSavingStaysBlockedAtQuit) {
    ASSERT_TRUE(SaveOnQuit::LoadAndSaveOnQuit(1.0f / 60.0f));
    // The block is set after a finished load, so it alone is what keeps the quit from writing.
    Engine::Interface()->GetSystem<Architecture::Core::SaveSystem>()->BlockSaving();
    Platform::Runtime::Current().Quit();
    EXPECT_FALSE(_sandbox.Data().Exists(MAIN));
}

TEST_F(SaveOnQuitTest, ASilentCloudDelaysTheLoadButTheLocalFileIsStillLoadedAndKept) {
    // A real level record, since the workshop reads the key and writes it back.
    _sandbox.Data().Write(MAIN, R"({"World.Workshop_XP": {"TotalXp": 4200}})");
    _services->Authentication->ForceSignedIn("player-1");
    // With a player signed in, the load asks for the cloud listing, and no answer comes until the
    // test gives one at its end.
    _services->CloudSave->ListReplies.NeverAnswerAlways();

    EXPECT_TRUE(SaveOnQuit::LoadAndSaveOnQuit(1.0f / 60.0f));
    // At 1/60 of a second a frame, 8 seconds are 480 frames that the start spent before it went on
    // without the cloud.
    EXPECT_GE(Platform::Runtime::Current().Time(), 8.0);
    Platform::Runtime::Current().Quit();
    EXPECT_EQ(Platform::Json::parse(_sandbox.Data().Read(MAIN)).at("World.Workshop_XP").at("TotalXp"), 4200);
    // The listing is answered in the end, and one more frame lets whatever still waits on it
    // finish.
    _services->CloudSave->ListReplies.Clear();
    _services->CloudSave->ListReplies.AnswerPending(std::vector<std::string>{});
    Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
}

TEST_F(SaveOnQuitTest, ALoadThatNeverEndsNeverSavesOverTheFile) {
    _sandbox.Data().Write(MAIN, R"({"World.Workshop_XP": 4200})");
    _services->Authentication->ForceSignedIn("player-1");
    // Each cloud answer comes just in time, but together they outlast the frames the start waits.
    _services->CloudSave->Files[MAIN] = {{'{', '}'}, Platform::Clock::UtcNow() + std::chrono::hours(1)};
    // Two answers of 400 frames each come to 800 frames, about 13.3 seconds at this frame length,
    // against about 6.7 seconds for either alone.
    _services->CloudSave->ListReplies.Answer(std::vector<std::string>{MAIN}, 400);
    _services->CloudSave->MetadataReplies.Answer(std::optional<Platform::CloudFileMetadata>(Platform::CloudFileMetadata{
                                                     MAIN, Platform::Clock::UtcNow() + std::chrono::hours(1), 2}),
                                                 400);

    EXPECT_FALSE(SaveOnQuit::LoadAndSaveOnQuit(1.0f / 60.0f));
    // The load is still running, so the save at quit has to leave the file byte for byte as it
    // was.
    Platform::Runtime::Current().Quit();
    EXPECT_EQ(_sandbox.Data().Read(MAIN), R"({"World.Workshop_XP": 4200})");
    // Let the late load end, so nothing is left waiting.
    for (int i = 0; i < 1200; ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
}

}  // namespace

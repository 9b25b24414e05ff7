/*
 * Runs the whole game loop inside the test process and checks its exit code, frame count, log
 * lines and the state it leaves behind. A run is described by ProgramOptions, either parsed from
 * arguments or filled in directly. The codes seen here are 0 for a finished run, 2 for a data
 * folder that cannot be used, 3 for incomplete content and 4 for no display. Engine, runtime,
 * random generator and time sources are shared by the process, so a test that runs the loop more
 * than once resets the runtime and the statics in between.
 */
#include "game/program/game_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "game/architecture/engine.h"
#include "game/common/coroutine_runner.h"
#include "game/common/tick_manager.h"
#include "game/common/time_manager.h"
#include "game/inventory/inventory_manager.h"
#include "platform/assets/content_folder.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/services/dev_console.h"

#include <unistd.h>

using namespace Architecture::Core;

namespace {

class GameLoopTest : public ::testing::Test {
protected:
    // Clears the shared state, then points XDG_DATA_HOME at a new folder with a random number in
    // its name, so runs do not touch the user's own saves or meet those of another test.
    void SetUp() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        // Runs without --data-dir save into the default folder: keep it temporary.
        _dataHome =
            std::filesystem::temp_directory_path() / ("idle-runner-data-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_dataHome);
        const char* previous = std::getenv("XDG_DATA_HOME");
        // The text is copied because the pointer from getenv may no longer be valid once setenv
        // has changed the variable. An empty optional records that the variable was not set at
        // all, which differs from being set to an empty text.
        _previousDataHome = previous ? std::optional<std::string>(previous) : std::nullopt;
        setenv("XDG_DATA_HOME", _dataHome.c_str(), 1);
    }
    // Random is reset as well, because a run with a seed would otherwise fix the draws of later
    // tests. The variable gets its old value back, or is removed if there was none. The folder
    // goes last, after the runtime that may have used it.
    void TearDown() override {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Platform::Random::Reset();
        if (_previousDataHome) setenv("XDG_DATA_HOME", _previousDataHome->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(_dataHome);
    }

    // A one-frame start on a scratch content folder made by `fill`; answers its exit code.
    static int StartOnScratchContent(const std::function<void(const std::filesystem::path&)>& fill) {
        const auto content =
            std::filesystem::temp_directory_path() / ("idle-runner-content-" + std::to_string(std::random_device{}()));
        // The folder does not exist yet, so `fill` has to create it. It runs before the override
        // is set, and can therefore still reach the normal content through ContentFolder::Path.
        fill(content);
        Platform::ContentFolder::SetOverride(content.string());
        ProgramOptions options;
        options.Headless = true;
        options.Frames = 1;
        const int code = GameLoop::Run(options);
        // The override is lifted before the folder is deleted, so it does not go on naming a
        // folder that is gone.
        Platform::ContentFolder::Reset();
        std::filesystem::remove_all(content);
        return code;
    }

    std::filesystem::path _dataHome;
    std::optional<std::string> _previousDataHome;
};

}  // namespace

TEST_F(GameLoopTest, StepsTheAskedFramesOrGameTimeWithTheContainerBuiltAndTheClockBegun) {
    struct Case {
        std::vector<std::string> Args;
        std::int64_t Frames;
        // The start-up spans a few frames; none have run after 0.
        bool Started;
    };
    // Game time counts 60 frames a second: 2 seconds give 120 frames and 0.5 seconds give 30. With
    // 0 frames the run still ends with exit code 0, but the engine is not built.
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "10", "--age", "30"}, 10, true},
        {{"--headless", "--frames", "0", "--age", "30"}, 0, false},
        {{"--headless", "--seconds", "2", "--age", "30"}, 120, true},
        {{"--headless", "--seconds", "0.5", "--age", "30"}, 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        // Each case needs a fresh start, or the engine of the case before would still exist in the
        // one with 0 frames.
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        ProgramOptions options;
        std::string error;
        ASSERT_TRUE(ProgramOptions::TryParse(c.Args, options, error));
        Platform::LogCapture capture;
        EXPECT_EQ(GameLoop::Run(options), 0);
        EXPECT_EQ(GameLoop::FramesRun(), c.Frames);
        EXPECT_EQ(Platform::Runtime::Current().FrameCount(), c.Frames);
        EXPECT_FALSE(capture.Contains("No window yet"));
        // The runtime outlives the run, so its frame count and quit flag can still be read here.
        EXPECT_TRUE(Platform::Runtime::Current().QuitRequested());
        EXPECT_EQ(Architecture::Engine::Exists(), c.Started);
        EXPECT_EQ(capture.Contains("[IArchitecture] Validating Architecture"), c.Started);
        // The end of the start-up is logged once, for the start-up measures to wait for.
        const auto lines = capture.Lines();
        // Counts the lines instead of only looking for one, so a second message would fail too.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("The workshop ran its first frame") != std::string::npos;
                                }),
                  c.Started ? 1 : 0);
        // Without a started engine there is nothing more to ask, and calling Engine::Interface
        // would build one.
        if (!c.Started) continue;
        ASSERT_NE(CoroutineRunner::Host(), nullptr);
        EXPECT_TRUE(Architecture::Engine::Interface()->GetSystem<TickManager>()->HasBegun());
        EXPECT_TRUE(capture.Contains("Scene MainScene load complete"));
    }
}

TEST_F(GameLoopTest, WithoutHeadlessOrADisplayItSaysSoAndStops) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Both values are copied before the variables are removed, for the pointers from getenv must
    // not be relied on afterwards.
    const std::optional<std::string> savedDisplay = display ? std::optional<std::string>(display) : std::nullopt;
    const std::optional<std::string> savedWayland = wayland ? std::optional<std::string>(wayland) : std::nullopt;
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    ProgramOptions options;
    // If a display were found after all, the run would still end after one frame.
    options.Frames = 1;
    Platform::LogCapture capture;
    EXPECT_EQ(GameLoop::Run(options), 4);
    // The error is the only line logged, which shows that the run stopped before the start-up
    // wrote anything.
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "No display to open the window on"));
    EXPECT_FALSE(Architecture::Engine::Exists());
    // Only a variable that was set before is put back; one that was missing stays missing.
    if (savedDisplay) setenv("DISPLAY", savedDisplay->c_str(), 1);
    if (savedWayland) setenv("WAYLAND_DISPLAY", savedWayland->c_str(), 1);
}

TEST_F(GameLoopTest, AHeadlessRunLoadsNoWindowLibraryAndDecodesNoImage) {
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(ProgramOptions::TryParse({"--headless", "--frames", "30", "--age", "30"}, options, error));
    EXPECT_EQ(GameLoop::Run(options), 0);
    // On Linux this file lists what is mapped into the process, including libraries loaded at run
    // time. It covers the whole process, so a library loaded by an earlier test in the same
    // program would be found as well.
    std::ifstream maps("/proc/self/maps");
    const std::string loaded{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    // An unreadable file would give an empty text, in which no library name is found, and the
    // checks below would pass without having looked at anything.
    ASSERT_FALSE(loaded.empty());
    for (const char* library : {"libSDL2", "libidle_window_sdl", "libpng", "libfreetype"})
        EXPECT_EQ(loaded.find(library), std::string::npos) << library;
}

TEST_F(GameLoopTest, SeedAndOfflineApply) {
    ProgramOptions options;
    options.Headless = true;
    options.Frames = 0;
    options.Seed = 1234;
    options.Offline = true;
    // Network and sign-in both answer yes, so it is the Offline option that has to keep the server
    // from being asked.
    TimeManager::SetReachabilityCheck([] { return true; });
    TimeManager::SetSignedInCheck([] { return true; });
    bool asked = false;
    // The source only notes that it was called and answers at once, so no real request is made.
    TimeManager::SetServerTimeSource([&asked](const std::string&) {
        asked = true;
        return Platform::Task<Platform::Json>::FromResult(Platform::Json{{"time", 0}});
    });
    // Start-up itself draws (shop and challenge rolls), so two runs from different generator states are
    // compared: only the seed option makes them draw alike.
    auto drawsAfterRun = [&options](std::uint32_t before) {
        // The generator is put into a known state before the run. The two runs begin from 99 and
        // 5, so equal draws afterwards can only come from the seed 1234 in the options.
        Platform::Random::Seed(before);
        EXPECT_EQ(GameLoop::Run(options), 0);
        std::vector<int> drawn;
        for (int i = 0; i < 5; ++i) drawn.push_back(Platform::Random::Range(0, 1000000));
        return drawn;
    };
    const auto first = drawsAfterRun(99);
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    // The checks and the source are installed anew after the reset, so the second run meets the
    // same conditions as the first.
    TimeManager::SetReachabilityCheck([] { return true; });
    TimeManager::SetSignedInCheck([] { return true; });
    TimeManager::SetServerTimeSource([&asked](const std::string&) {
        asked = true;
        return Platform::Task<Platform::Json>::FromResult(Platform::Json{{"time", 0}});
    });
    EXPECT_EQ(drawsAfterRun(5), first);
    // The task is finished without the source having been called: offline, the server time does
    // not wait for an answer.
    EXPECT_TRUE(TimeManager::GetServerTime().IsCompleted());
    EXPECT_FALSE(asked);
}

TEST_F(GameLoopTest, TheDataFolderIsCreatedOrRefusedWithANonZeroExit) {
    const auto root =
        std::filesystem::temp_directory_path() / ("idle-runner-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::ofstream(root / "plain-file") << "x";
    struct Case {
        std::filesystem::path Folder;
        int Exit;
    };
    // Missing folders are created, even two levels deep, and an existing folder is accepted. A
    // plain file cannot serve as the folder, nor can a folder be made beneath one; both end with
    // code 2.
    const std::vector<Case> cases = {
        {root / "new" / "nested", 0},
        {root, 0},
        {root / "plain-file", 2},
        {root / "plain-file" / "below", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder.string());
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        ProgramOptions options;
        options.Headless = true;
        options.Frames = 1;
        options.DataDir = c.Folder.string();
        Platform::LogCapture capture;
        EXPECT_EQ(GameLoop::Run(options), c.Exit);
        if (c.Exit == 0) {
            EXPECT_TRUE(std::filesystem::is_directory(c.Folder));
            EXPECT_EQ(GameLoop::FramesRun(), 1);
        } else {
            // The message must name the folder as it was given. What follows the colon is left
            // open, since that text may depend on the system.
            EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error,
                                         "Cannot use the data folder '" + c.Folder.string() + "': "));
            EXPECT_FALSE(Architecture::Engine::Exists());
        }
    }
    std::filesystem::remove_all(root);
}

TEST_F(GameLoopTest, ContentWithoutARequiredRecordStopsTheStartWithItsName) {
    Platform::LogCapture capture;
    // The definitions folder exists but is empty, so the start fails for want of a record and not
    // of the folder.
    EXPECT_EQ(StartOnScratchContent(
                  [](const auto& content) { std::filesystem::create_directories(content / "definitions"); }),
              3);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "missing WorkshopDefinition \"WorkshopSettings\""));
    EXPECT_FALSE(Architecture::Engine::Exists());
}

TEST_F(GameLoopTest, AParticleEffectMissingFromTheContentStopsTheStartWithItsName) {
    std::size_t erased = 0;
    Platform::LogCapture capture;
    EXPECT_EQ(StartOnScratchContent([&erased](const auto& content) {
                  // Starts from a full copy of the normal content, so the one effect erased below
                  // is the only thing missing.
                  std::filesystem::copy(Platform::ContentFolder::Path(), content,
                                        std::filesystem::copy_options::recursive);
                  const auto file = content / "particle_effects.json";
                  std::ifstream in(file);
                  auto effects = Platform::Json::parse(in);
                  // Closed before the same file is opened again for writing, which empties it.
                  in.close();
                  erased = effects.erase("Particles_Starfall");
                  std::ofstream(file) << effects.dump();
              }),
              3);
    // Erasing by key gives the number of entries removed. A 0 would mean that the effect is no
    // longer in the content and that this test has removed nothing.
    ASSERT_EQ(erased, 1u);
    EXPECT_TRUE(capture.Contains(
        Platform::LogLevel::Error,
        "missing template \"Particles_Starfall\" (particle effect of DecorationDefinition \"StarfallBackground\")"));
    // An effect that is still in the file must not be reported along with the missing one.
    EXPECT_FALSE(capture.Contains(Platform::LogLevel::Error, "Particles_Fireflies"));
    EXPECT_FALSE(Architecture::Engine::Exists());
}

TEST_F(GameLoopTest, ConsoleLinesRunOnlyWithTheDeveloperFlagAndOnceTheWorkshopIsLoaded) {
    struct Case {
        std::vector<std::string> Args;
        bool Runs;
    };
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "30", "--dev"}, true},
        {{"--headless", "--frames", "30"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        // A new player each time, who starts with the same gold.
        auto args = c.Args;
        // Each case saves into its own folder, "dev" or "player", so the gold of the first run is
        // not loaded by the second.
        args.insert(args.end(), {"--age", "30", "--data-dir", (_dataHome / (c.Runs ? "dev" : "player")).string()});
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        int pipeEnds[2];
        // The pipe stands in for typed input. The line is written before the run and is short
        // enough to fit the pipe's buffer, so the write does not block. Closing the write end lets
        // the reader see the end of the input after that line.
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const std::string line = "AddGold 5\n";
        ASSERT_EQ(::write(pipeEnds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        ::close(pipeEnds[1]);
        Platform::DevConsole::Instance().SetInput(pipeEnds[0]);
        ProgramOptions options;
        std::string error;
        ASSERT_TRUE(ProgramOptions::TryParse(args, options, error));
        Platform::LogCapture capture;
        EXPECT_EQ(GameLoop::Run(options), 0);
        EXPECT_EQ(capture.Contains("Ran AddGold 5."), c.Runs);
        // A line that arrives during the start-up waits for it: the save's load would undo it.
        ASSERT_TRUE(Architecture::Engine::Exists());
        const int gold = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>()->GetResource(
            Inventory::ResourceType::Currency);
        // The new player has 200 gold, and AddGold 5 makes it 205. Without the flag the line has
        // no effect. A command run before the save was loaded would leave 200 in both cases.
        EXPECT_EQ(gold, c.Runs ? 205 : 200);
        EXPECT_FALSE(Platform::DevConsole::Instance().IsOpen()) << "closed again when the run ends";
        ::close(pipeEnds[0]);
    }
}

#include "game/program/game_loop.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "game/common/game_version.h"
#include "game/program/boot_sequence.h"
#include "game/program/bootstrap.h"
#include "platform/core/log.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/data_folder_lock.h"
#include "platform/runtime/game_time_clock.h"
#include "platform/runtime/runtime.h"
#include "platform/services/dev_console.h"
#include "platform/window/window.h"

namespace Architecture::Core {

namespace {
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

void GameLoop::RequestStop() { stopRequested.store(true); }

bool GameLoop::ShouldStop() {
    return stopRequested.load() || Platform::Runtime::Current().QuitRequested() || Scenes::BootSequence::Failed();
}

void GameLoop::Step(float dt) {
    // Closing the window ends the run the way a stop signal does, saving on the way out.
    if (_window && !_window->PumpEvents()) {
        RequestStop();
        return;
    }
    PollConsoleOnceRunning();
    const bool wasRunning = Bootstrap::Stage() == StartupStage::Running;
    Platform::Runtime::Current().StepFrame(dt);
    ++_framesRun;
    if (_window) _window->Draw();
    if (wasRunning) NoteFirstRunningFrame();
}

void GameLoop::NoteFirstRunningFrame() {
    if (_firstRunningFrameNoted) return;
    _firstRunningFrameNoted = true;
    // The end of the start-up, which the start-up measures wait for.
    Platform::Log::Write(Platform::LogLevel::Info,
                         fmt::format("The workshop ran its first frame by frame {}.", _framesRun));
}

void GameLoop::PollConsoleOnceRunning() {
    // Lines wait in their pipe until the workshop is loaded: the save's load would undo them.
    if (Bootstrap::Stage() == StartupStage::Running) Platform::DevConsole::Instance().Poll();
}

void GameLoop::StepFastForward(int frames) {
    PollConsoleOnceRunning();
    Platform::Runtime::Current().StepFrames(frames, FRAME_SECONDS);
    _framesRun += frames;
    // The start-up may end within the step; its frames after that ran with the workshop.
    if (Bootstrap::Stage() == StartupStage::Running) NoteFirstRunningFrame();
}

void GameLoop::RunSeconds(double seconds) {
    Platform::Runtime& runtime = Platform::Runtime::Current();
    const double end = runtime.Time() + seconds - 1e-9;
    while (runtime.Time() < end && !ShouldStop()) {
        // A window shows every frame; without one the frames that remain go in whole steps.
        if (_window) {
            Step(FRAME_SECONDS);
            continue;
        }
        const double remaining = std::ceil((end - runtime.Time()) / FRAME_SECONDS - 1e-6);
        StepFastForward(static_cast<int>(std::clamp(remaining, 1.0, static_cast<double>(FAST_FORWARD_FRAMES))));
    }
}

void GameLoop::RunInRealTime() {
    using Clock = std::chrono::steady_clock;
    Platform::Runtime& runtime = Platform::Runtime::Current();
    auto last = Clock::now();
    auto next = last;
    while (!ShouldStop()) {
        const auto now = Clock::now();
        // The window's game time follows the real clock; a long stall counts as a tenth of a second.
        float dt = FRAME_SECONDS;
        if (_window) dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, 0.1f);
        last = now;
        Step(dt);
        const int rate = runtime.TargetFrameRate > 0 ? runtime.TargetFrameRate : 60;
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        // Never catch up by running frames back to back after a stall.
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
}

std::unique_ptr<Platform::Window> GameLoop::OpenWindow(const ProgramOptions& options) {
    auto settings = Platform::Window::DefaultSettings("Idle Workshop");
    // Fixed-step runs go as fast as they can; played runs wait for the display.
    settings.VSync = !options.Frames && !options.Seconds;
    auto window = std::make_unique<Platform::Window>();
    std::string error;
    if (!window->Open(settings, error)) {
        Platform::Log::Write(Platform::LogLevel::Error, "The window could not open: " + error);
        return nullptr;
    }
    return window;
}

bool GameLoop::SaveScreenshot(const std::string& file) {
    std::string error;
    if (_window && _window->SaveScreenshot(file, error)) return true;
    Platform::Log::Write(Platform::LogLevel::Error, "The screenshot '" + file + "' could not be written: " + error);
    return false;
}

bool GameLoop::PrepareDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_directory(folder, error)) return true;
    const std::string reason = error ? error.message() : "it is not a folder";
    Platform::Log::Write(Platform::LogLevel::Error, "Cannot use the data folder '" + folder + "': " + reason);
    return false;
}

bool GameLoop::LockDataFolder(const ProgramOptions& options, Platform::DataFolderLock& lock) {
    const std::string folder = options.DataDir ? *options.DataDir : Platform::DataFolder::Resolve();
    // A folder that cannot be made is reported by the save itself.
    if (!options.DataDir && !PrepareDataFolder(folder)) return true;
    std::string error;
    switch (lock.Acquire(folder, error)) {
        case Platform::DataFolderLock::Result::Acquired: return true;
        case Platform::DataFolderLock::Result::Unavailable:
            // A folder that cannot be locked (some network file systems) is still played in.
            Platform::Log::Write(Platform::LogLevel::Warning, "The data folder could not be locked: " + error);
            return true;
        case Platform::DataFolderLock::Result::HeldElsewhere: break;
    }
    const std::string message = "The game is already running on the data folder '" + folder +
                                "'; close it before starting another, or pick another folder with --data-dir.";
    Platform::Log::Write(Platform::LogLevel::Error, message);
    if (!options.Headless && Platform::Window::DisplayAvailable() &&
        !Platform::Window::ShowMessage("Idle Workshop", message, error))
        Platform::Log::Write(Platform::LogLevel::Warning, "The message could not be shown: " + error);
    return false;
}

int GameLoop::Run(const ProgramOptions& options) {
    if (options.Help) {
        std::fputs(ProgramOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options.Version) {
        std::printf("idle-workshop %s\n", Game::GameVersion());
        return 0;
    }
    using Platform::LogLevel;
    stopRequested.store(false);
    _framesRun = 0;
    _firstRunningFrameNoted = false;
    if (options.DataDir && !PrepareDataFolder(*options.DataDir)) return 2;
    // Held to the end of the run; two games on one folder would write over each other's progress.
    Platform::DataFolderLock lock;
    if (!LockDataFolder(options, lock)) return ALREADY_RUNNING_EXIT_CODE;
    if (!options.Headless && !Platform::Window::DisplayAvailable()) {
        Platform::Log::Write(LogLevel::Error,
                             "No display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                             "run with --headless to play without one.");
        return 4;
    }
    std::unique_ptr<Platform::Window> window;
    struct WindowScope {
        ~WindowScope() { _window = nullptr; }
    } windowScope;
    try {
        // The window opens first, so the interface is laid out for its size from the start.
        if (!options.Headless) {
            window = OpenWindow(options);
            if (!window) return 5;
            _window = window.get();
        }
        // A run faster than real time lives through the time it simulates.
        if (options.Frames || options.Seconds)
            Platform::GameTimeClock::Install(options.StartTime.value_or(Platform::Clock::UtcNow()));
        Platform::Runtime& runtime = Platform::Runtime::Current();
        if (const int exitCode = Scenes::BootSequence::Begin(options); exitCode != 0) return exitCode;

        if (options.Frames) {
            for (std::int64_t i = 0; i < *options.Frames && !ShouldStop(); ++i) Step(FRAME_SECONDS);
        } else if (options.Seconds) {
            RunSeconds(*options.Seconds);
        } else {
            RunInRealTime();
        }
        if (Scenes::BootSequence::Failed()) {
            Platform::DevConsole::Instance().Clear();
            Platform::Log::Write(LogLevel::Error,
                                 "The game could not start: " + Architecture::Core::Bootstrap::FailureMessage());
            return 1;
        }
        const bool shot = !options.Screenshot || SaveScreenshot(*options.Screenshot);
        runtime.Quit();
        Platform::DevConsole::Instance().Clear();
        Platform::Log::Write(
            LogLevel::Info, fmt::format("Stopped after {} frames, {:.3f} s of game time.", _framesRun, runtime.Time()));
        return shot ? 0 : 6;
    } catch (const std::exception& e) {
        Platform::Log::Write(LogLevel::Exception, std::string("The game stopped on an error: ") + e.what());
        return 1;
    }
}

}  // namespace Architecture::Core

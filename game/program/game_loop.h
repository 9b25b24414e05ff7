#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/common/program_options.h"

namespace Platform {
class DataFolderLock;
class Window;
}  // namespace Platform

namespace Architecture::Core {

// Starts the runtime and the game's container, begins the clock and steps frames: in the window
// (drawn, with real input and sound) unless --headless asks for the null back end.
class GameLoop {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    // A headless --seconds run steps this many frames at once: every routine still wakes at its own
    // frame, while the callbacks, layout and tweens run once a step.
    static constexpr int FAST_FORWARD_FRAMES = 60;
    // Another run holds the data folder.
    static constexpr int ALREADY_RUNNING_EXIT_CODE = 7;

    // The program's exit code.
    static int Run(const ProgramOptions& options);
    // Safe from a signal handler: the loop ends after the current frame.
    static void RequestStop();
    static std::int64_t FramesRun() { return _framesRun; }
    // The open window of the current run; nothing in a headless run.
    static Platform::Window* CurrentWindow() { return _window; }
    // Writes the last frame drawn to FILE as PNG; false (logged) without a window or when it fails.
    static bool SaveScreenshot(const std::string& file);

    // Creates the folder when missing; false (logged) when it cannot be a folder.
    static bool PrepareDataFolder(const std::string& folder);

private:
    // False (said in one line, and in a message box when there is a display) when another run holds
    // the folder.
    static bool LockDataFolder(const ProgramOptions& options, Platform::DataFolderLock& lock);
    static void Step(float dt);
    static void StepFastForward(int frames);
    static void RunSeconds(double seconds);
    static bool ShouldStop();
    static void NoteFirstRunningFrame();
    static void PollConsoleOnceRunning();
    static void RunInRealTime();
    static std::unique_ptr<Platform::Window> OpenWindow(const ProgramOptions& options);

    static inline Platform::Window* _window = nullptr;
    static inline std::int64_t _framesRun = 0;
    static inline bool _firstRunningFrameNoted = false;
};

}  // namespace Architecture::Core

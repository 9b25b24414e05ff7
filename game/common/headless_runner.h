#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/common/program_options.h"

namespace Platform {
class Window;
}

namespace Architecture::Core {

// Starts the runtime and the game's container, begins the clock and steps frames: in the window
// (drawn, with real input and sound) unless --headless asks for the null back end.
class HeadlessRunner {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    // A headless --seconds run steps this many frames at once: every routine still wakes at its own
    // frame, while the callbacks, layout and tweens run once a step.
    static constexpr int FAST_FORWARD_FRAMES = 60;

    // The program's exit code.
    static int Run(const ProgramOptions& options);
    // Safe from a signal handler: the loop ends after the current frame.
    static void RequestStop();
    static std::int64_t FramesRun() { return _framesRun; }

    // Creates the folder when missing; false (logged) when it cannot be a folder.
    static bool PrepareDataFolder(const std::string& folder);

private:
    static void Step(float dt);
    static void StepFastForward(int frames);
    static void RunSeconds(double seconds);
    static bool ShouldStop();
    static void NoteFirstRunningFrame();
    static void RunInRealTime();
    static std::unique_ptr<Platform::Window> OpenWindow(const ProgramOptions& options);
    static bool SaveScreenshot(const std::string& file);

    static inline Platform::Window* _window = nullptr;
    static inline std::int64_t _framesRun = 0;
    static inline bool _firstRunningFrameNoted = false;
};

}  // namespace Architecture::Core

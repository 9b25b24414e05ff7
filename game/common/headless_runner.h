#pragma once

#include <cstdint>
#include <string>

#include "game/common/program_options.h"

namespace Architecture::Core {

// Runs the game without a window: the start-up, then frames stepped at a fixed 1/60 s.
class HeadlessRunner {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    // The program's exit code.
    static int Run(const ProgramOptions& options);
    // Safe from a signal handler: the loop ends after the current frame.
    static void RequestStop();
    static std::int64_t FramesRun() { return _framesRun; }

    // Creates the folder when missing; false (logged) when it cannot be a folder.
    static bool PrepareDataFolder(const std::string& folder);

private:
    static void Step();
    static bool ShouldStop();

    static inline std::int64_t _framesRun = 0;
};

}  // namespace Architecture::Core

#pragma once

#include "game/common/program_options.h"

namespace Scenes {

// What every run of the program does before its first frame, window or headless: applies the
// command line, checks the content and loads the boot scene, whose start-up then runs frame by
// frame.
class BootSequence {
public:
    // 0 when the start-up is under way, else the program's exit code.
    static int Begin(const Architecture::Core::ProgramOptions& options);
    // The start-up stopped on an error (already logged); the program should exit with 1.
    static bool Failed();

private:
    // The desktop forms of the device services, set from the command line.
    static void PrepareLocalServices(const Architecture::Core::ProgramOptions& options);
};

}  // namespace Scenes

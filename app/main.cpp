/*
 * Turns the command line into options, runs the game loop on them and returns the loop's result as
 * the exit code. Arguments that do not parse end the program with 2 before the loop starts.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "game/common/program_options.h"
#include "game/program/game_loop.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

namespace {
void OnStopSignal(int) { Architecture::Core::GameLoop::RequestStop(); }
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    Architecture::Core::ProgramOptions options;
    std::string error;
    if (!Architecture::Core::ProgramOptions::TryParse(args, options, error)) {
        std::fprintf(stderr, "idle-workshop: %s\n", error.c_str());
        return 2;
    }
    // Both signals only request a stop, so Run can return and the teardown below still happens.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    const int exitCode = Architecture::Core::GameLoop::Run(options);
    // Tear down scenes and static holders in order rather than leaving it to static destruction.
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    return exitCode;
}

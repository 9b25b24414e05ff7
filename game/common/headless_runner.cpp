/*
 * Takes the program from its options to an exit code: help and version answer at once; otherwise
 * it prepares the data folder, boots the game and steps fixed-length frames until a limit, a stop
 * request, a quit or a failed boot. It returns 0 for a normal end, 2 for an unusable data folder
 * and 1 for a failed start or a caught exception; a nonzero code from Begin is passed through. The
 * stop flag and frame counter are static, so each run resets them first.
 */
#include "game/common/headless_runner.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "game/architecture/bootstrap.h"
#include "game/common/game_version.h"
#include "game/scenes/boot_sequence.h"
#include "platform/core/log.h"
#include "platform/runtime/game_time_clock.h"
#include "platform/runtime/runtime.h"
#include "platform/services/dev_console.h"

namespace Architecture::Core {

namespace {
std::atomic<bool> stopRequested{false};
// A signal handler may only touch lock-free atomics; one built on a lock could deadlock with the
// thread it interrupted, so such a platform fails to build.
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

void HeadlessRunner::RequestStop() {
    stopRequested.store(true);
}

bool HeadlessRunner::ShouldStop() {
    return stopRequested.load() || Platform::Runtime::Current().QuitRequested() || Scenes::BootSequence::Failed();
}

void HeadlessRunner::Step() {
    Platform::DevConsole::Instance().Poll();
    Platform::Runtime::Current().StepFrame(FRAME_SECONDS);
    ++_framesRun;
}

bool HeadlessRunner::PrepareDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code and the type check instead.
    if (!error && std::filesystem::is_directory(folder, error)) return true;
    const std::string reason = error ? error.message() : "it is not a folder";
    Platform::Log::Write(Platform::LogLevel::Error, "Cannot use the data folder '" + folder + "': " + reason);
    return false;
}

int HeadlessRunner::Run(const ProgramOptions& options) {
    if (options.Help) {
        std::fputs(ProgramOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options.Version) {
        std::printf("idle-workshop %s\n", Game::GameVersion());
        return 0;
    }
    using Platform::LogLevel;
    // Left set by an earlier run, the flag would end this one before its first frame.
    stopRequested.store(false);
    _framesRun = 0;
    if (options.DataDir && !PrepareDataFolder(*options.DataDir)) return 2;
    try {
        if (!options.Headless) Platform::Log::Write(LogLevel::Warning, "No window yet: running headless.");
        // A run faster than real time lives through the time it simulates.
        if (options.Frames || options.Seconds)
            Platform::GameTimeClock::Install(options.StartTime.value_or(Platform::Clock::UtcNow()));
        Platform::Runtime& runtime = Platform::Runtime::Current();
        if (const int exitCode = Scenes::BootSequence::Begin(options); exitCode != 0) return exitCode;

        if (options.Frames) {
            // The test comes before the step, so a count of zero or less runs no frame.
            for (std::int64_t i = 0; i < *options.Frames && !ShouldStop(); ++i) Step();
        } else if (options.Seconds) {
            // The slack keeps a sum of rounded frame times that lands a hair under the target from
            // costing one more frame.
            const double end = runtime.Time() + *options.Seconds - 1e-9;
            while (runtime.Time() < end && !ShouldStop()) Step();
        } else {
            // Real-time pace until stopped.
            using Clock = std::chrono::steady_clock;
            auto next = Clock::now();
            const auto period =
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
            while (!ShouldStop()) {
                Step();
                // The deadline moves by a fixed period, not from the current time, so delays do
                // not add up: after a 20 ms frame it lies about 3 ms in the past, the sleep
                // returns at once and later frames catch up.
                next += period;
                std::this_thread::sleep_until(next);
            }
        }
        // A boot can also fail during the frames, after Begin returned 0; ShouldStop then ends the
        // loop and the reason is reported here.
        if (Scenes::BootSequence::Failed()) {
            Platform::DevConsole::Instance().Clear();
            Platform::Log::Write(LogLevel::Error, "The game could not start: " +
                                                      Architecture::Core::Bootstrap::FailureMessage());
            return 1;
        }
        runtime.Quit();
        Platform::DevConsole::Instance().Clear();
        Platform::Log::Write(LogLevel::Info, fmt::format("Stopped after {} frames, {:.3f} s of game time.",
                                                         _framesRun, runtime.Time()));
        return 0;
    } catch (const std::exception& e) {
        Platform::Log::Write(LogLevel::Exception, std::string("The game stopped on an error: ") + e.what());
        return 1;
    }
}

}  // namespace Architecture::Core

#include "game/common/headless_runner.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/save_on_quit.h"
#include "game/common/game_version.h"
#include "game/common/tick_manager.h"
#include "game/common/time_manager.h"
#include "game/definitions/content_check.h"
#include "game/world/cheats.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/persistence/data_folder.h"
#include "platform/runtime/game_time_clock.h"
#include "platform/runtime/runtime.h"
#include "platform/services/dev_console.h"
#include "platform/services/services.h"

namespace Architecture::Core {

namespace {
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

void HeadlessRunner::RequestStop() {
    stopRequested.store(true);
}

bool HeadlessRunner::ShouldStop() {
    return stopRequested.load() || Platform::Runtime::Current().QuitRequested();
}

void HeadlessRunner::Step() {
    Platform::DevConsole::Instance().Poll();
    Platform::Runtime::Current().StepFrame(FRAME_SECONDS);
    ++_framesRun;
}

bool HeadlessRunner::PrepareDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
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
    stopRequested.store(false);
    _framesRun = 0;
    if (options.DataDir && !PrepareDataFolder(*options.DataDir)) return 2;
    try {
        if (!options.Headless) Platform::Log::Write(LogLevel::Warning, "No window yet: running headless.");
        if (options.Seed) Platform::Random::Seed(*options.Seed);
        if (options.Frames || options.Seconds)
            Platform::GameTimeClock::Install(options.StartTime.value_or(Platform::Clock::UtcNow()));
        if (options.Offline) {
            Platform::Services::Network().SetReachable(false);
            TimeManager::SetReachabilityCheck([] { return false; });
        }
        // Fail fast on content the game cannot run without.
        const auto check = Definitions::ContentCheck::Run(DefinitionLibrary::instance()->Definitions());
        if (!check.Passed()) {
            Platform::Log::Write(LogLevel::Error, check.Message());
            return 3;
        }

        Platform::Runtime& runtime = Platform::Runtime::Current();
        if (options.DataDir) Platform::DataFolder::SetOverride(*options.DataDir);
        SaveOnQuit::LoadAndSaveOnQuit(FRAME_SECONDS);
        Engine::Interface()->GetSystem<TickManager>()->Begin();
        if (options.Dev) {
            World::Cheats().RegisterCheats();
            Platform::DevConsole::Instance().Open();
        }

        if (options.Frames) {
            for (std::int64_t i = 0; i < *options.Frames && !ShouldStop(); ++i) Step();
        } else if (options.Seconds) {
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
                next += period;
                std::this_thread::sleep_until(next);
            }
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

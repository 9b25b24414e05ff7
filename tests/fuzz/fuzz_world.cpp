/*
 * Gives the fuzz targets a repeatable world in which to run one input. StartEngine calls Reset and
 * Reset calls Initialise, so a target calls just the deepest one it needs. The folder path and the
 * manual clock sit in function-local statics that last for the process, while each Reset sets up
 * the runtime, static holders and services afresh.
 */
#include "fuzz_world.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/data_folder.h"
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"

namespace FuzzWorld {

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

std::unique_ptr<Platform::ManualClock>& Clock() {
    static std::unique_ptr<Platform::ManualClock> clock;
    return clock;
}

void Quiet() {
    Platform::Log::SetSink([](const Platform::LogEntry&) {});
}

}  // namespace

void Initialise() {
    // A non-empty path marks the set-up as done, so later calls return at once.
    if (!Folder().empty()) return;
    // The process id keeps fuzzers that run side by side out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("idle-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Folder() = folder.string();
    Quiet();
}

const std::string& DataFolder() { return Folder(); }

void Reset() {
    Initialise();
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    Quiet();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    Platform::DataFolder::SetOverride(Folder());
    Clock() = std::make_unique<Platform::ManualClock>(Platform::MakeUtc(2026, 3, 1, 12, 0, 0));
    Clock()->Install();
    Platform::Clock::SetLocalOffset(std::chrono::minutes(0));
    Platform::Random::Seed(7);
    Platform::Services::UseLocalDefaults();
    Architecture::Core::RemoteConfig::InitialiseDefaults();
}

void StartEngine() {
    Reset();
    Architecture::Core::DefinitionLibrary::instance();
    Architecture::Engine::Interface();
}

// The view borrows the fuzzer's buffer and copies nothing, so it must not outlive the current
// input.
std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Returns at least one piece even for empty text, so a caller may read pieces[0] unchecked. With
// limit 2, "a\nb\nc" gives "a" and "b\nc": the loop stops once one slot is left for the rest.
std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t limit) {
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < limit) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace FuzzWorld

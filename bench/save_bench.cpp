#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/common/definition_refs.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/station_definition.h"
#include "game/vocabulary/i_persistent.h"
#include "game/world/world_manager.h"

#include "platform/core/static_resets.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/save_serializer.h"
#include "platform/runtime/runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A data folder of its own, removed afterwards. Every static starts again first, so nothing of an
// earlier run (nor the player's own data folder) is touched.
struct BenchFolder {
    std::filesystem::path Path;
    BenchFolder() {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        Path = std::filesystem::temp_directory_path() / ("idle-save-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
        Platform::DataFolder::SetOverride(Path.string());
    }
    ~BenchFolder() {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
        std::filesystem::remove_all(Path);
    }
};

// The game's engine over the shipped content, with a staffed workshop of `stations` stations.
void BuildWorkshop(int stations) {
    auto* engine = Architecture::Engine::Interface();
    auto* world = engine->GetSystem<World::WorldManager>();
    const auto definitions = Definitions::Refs::AllEnabled<Definitions::StationDefinition>();
    if (definitions.empty()) throw std::runtime_error("no station definitions in the content");
    for (int i = 0; i < stations; ++i) {
        const auto station =
            world->AddStructure({i % 20, i / 20, 0}, definitions[static_cast<std::size_t>(i) % definitions.size()]);
        if (station) Creatures::CreatureFactory::CreateAddAndNotify(nullptr, nullptr, station);
    }
}

Architecture::Core::SaveSystem& Saves() {
    return *Architecture::Engine::Interface()->GetSystem<Architecture::Core::SaveSystem>();
}

// The floor for a save: the same bytes written, synced, renamed over the file and the folder synced.
void BareAtomicWrite(const std::string& folder, const std::vector<std::uint8_t>& bytes) {
    const std::string temporary = folder + "/bare.tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), (folder + "/bare.qmv").c_str());
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

// Levels one station and one creature up, a different pair each time, as play between two saves does.
void ChangeOneStationAndCreature(std::size_t round) {
    auto* engine = Architecture::Engine::Interface();
    const auto stations = engine->GetSystem<World::WorldManager>()->OwnedStations();
    const auto& creatures = engine->GetSystem<Creatures::CreatureManager>()->AllCreatures();
    if (!stations.empty()) ++stations[round % stations.size()]->CurrentLevel;
    if (!creatures.empty()) creatures[round % creatures.size()]->UpgradeCreature();
}

// The full save (every system's keys, the file and its backup) against the bare atomic write of the
// bytes it wrote, in the same iterations; "Ratio" is save time over bare time (goal: at most 2).
// Between two saves one station and one creature change, so the save writes changed records too.
void BM_FullSaveAgainstBareAtomicWrite(benchmark::State& state) {
    BenchFolder folder;
    BuildWorkshop(static_cast<int>(state.range(0)));
    Saves().Save();
    const auto bytes = Platform::SaveSerializer::LoadRawBytes(Saves().Settings()).value_or(std::vector<std::uint8_t>{});
    if (bytes.empty()) {
        state.SkipWithError("the workshop was not saved");
        return;
    }
    double save = 0, bare = 0;
    std::size_t round = 0;
    for (auto _ : state) {
        ChangeOneStationAndCreature(round++);
        const auto a = Clock::now();
        Saves().Save();
        const auto b = Clock::now();
        BareAtomicWrite(folder.Path.string(), bytes);
        const auto c = Clock::now();
        save += Seconds(b - a);
        bare += Seconds(c - b);
        state.SetIterationTime(Seconds(b - a));
    }
    state.counters["save_ms"] = benchmark::Counter(save * 1000.0 / static_cast<double>(state.iterations()));
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000.0 / static_cast<double>(state.iterations()));
    state.counters["Ratio"] = benchmark::Counter(bare > 0 ? save / bare : 0);
    state.counters["GoalAtMost"] = 2;
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes.size()));
}
BENCHMARK(BM_FullSaveAgainstBareAtomicWrite)
    ->Arg(25)
    ->Arg(200)
    ->Arg(3200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The full load (the file read and every system's Load) against reading the same file and parsing it
// with the plain JSON reader, which keeps no member order.
void BM_FullLoadAgainstBareReadAndParse(benchmark::State& state) {
    BenchFolder folder;
    BuildWorkshop(static_cast<int>(state.range(0)));
    Saves().Save();
    const auto settings = Saves().Settings();
    const std::string path = settings.FullPath();
    auto persistents = Architecture::Engine::Interface()->GetSystemsOfType<Architecture::IPersistent>();
    double load = 0, bare = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        Platform::SaveSerializer::ClearCache();
        Platform::SaveSerializer::CacheFile(settings);
        for (auto* persistent : persistents) persistent->Load(settings);
        const auto b = Clock::now();
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
        const auto c = Clock::now();
        load += Seconds(b - a);
        bare += Seconds(c - b);
        state.SetIterationTime(Seconds(b - a));
    }
    state.counters["load_ms"] = benchmark::Counter(load * 1000.0 / static_cast<double>(state.iterations()));
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000.0 / static_cast<double>(state.iterations()));
    state.counters["Ratio"] = benchmark::Counter(bare > 0 ? load / bare : 0);
    state.counters["GoalAtMost"] = 2;
}
BENCHMARK(BM_FullLoadAgainstBareReadAndParse)
    ->Arg(25)
    ->Arg(200)
    ->Arg(3200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

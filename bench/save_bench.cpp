#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/json.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/save_serializer.h"

namespace {

// A save of a busy workshop: many keys, each a list of small records.
Platform::Json SampleRecord(int i) {
    return {{"Guid", "creature-" + std::to_string(i)}, {"Level", i % 30}, {"Definition", 1000 + i}};
}

struct BenchFolder {
    std::filesystem::path Path;
    BenchFolder() {
        Path = std::filesystem::temp_directory_path() / ("idle-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Path);
        Platform::DataFolder::SetOverride(Path.string());
    }
    ~BenchFolder() {
        Platform::DataFolder::ClearOverride();
        std::filesystem::remove_all(Path);
    }
};

void FillSave(const Platform::SaveFileSettings& settings, int keys) {
    for (int k = 0; k < keys; ++k) {
        Platform::Json list = Platform::Json::array();
        for (int i = 0; i < 20; ++i) list.push_back(SampleRecord(i));
        Platform::SaveSerializer::SaveJson("World.Workshop_Key" + std::to_string(k), list, settings);
    }
}

void BM_SaveThroughSerializer(benchmark::State& state) {
    BenchFolder folder;
    Platform::SaveFileSettings settings{"bench_save.qmv"};
    for (auto _ : state) {
        FillSave(settings, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(Platform::SaveSerializer::StoreCachedFile(settings));
    }
    Platform::SaveSerializer::ClearCache();
}
BENCHMARK(BM_SaveThroughSerializer)->Arg(50);

// The floor the serializer is measured against: the same bytes written and fsynced once.
void BM_BareWriteAndFsync(benchmark::State& state) {
    BenchFolder folder;
    Platform::SaveFileSettings settings{"bench_bare.qmv"};
    FillSave(settings, static_cast<int>(state.range(0)));
    Platform::SaveSerializer::StoreCachedFile(settings);
    const auto bytes = Platform::SaveSerializer::LoadRawBytes(settings).value_or(std::vector<std::uint8_t>{});
    const std::string path = (folder.Path / "bare.bin").string();
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
    }
    Platform::SaveSerializer::ClearCache();
}
BENCHMARK(BM_BareWriteAndFsync)->Arg(50);

void BM_LoadThroughSerializer(benchmark::State& state) {
    BenchFolder folder;
    Platform::SaveFileSettings settings{"bench_load.qmv"};
    FillSave(settings, static_cast<int>(state.range(0)));
    Platform::SaveSerializer::StoreCachedFile(settings);
    for (auto _ : state) {
        Platform::SaveSerializer::ClearCache();
        benchmark::DoNotOptimize(Platform::SaveSerializer::CacheFile(settings));
        benchmark::DoNotOptimize(Platform::SaveSerializer::LoadJson("World.Workshop_Key0", settings));
    }
    Platform::SaveSerializer::ClearCache();
}
BENCHMARK(BM_LoadThroughSerializer)->Arg(50);

// The floor for loading: read the file and parse it, nothing else.
void BM_BareReadAndParse(benchmark::State& state) {
    BenchFolder folder;
    Platform::SaveFileSettings settings{"bench_parse.qmv"};
    FillSave(settings, static_cast<int>(state.range(0)));
    Platform::SaveSerializer::StoreCachedFile(settings);
    const std::string path = settings.FullPath();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        benchmark::DoNotOptimize(Platform::Json::parse(text.str()));
    }
    Platform::SaveSerializer::ClearCache();
}
BENCHMARK(BM_BareReadAndParse)->Arg(50);

}  // namespace

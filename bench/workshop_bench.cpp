#include <benchmark/benchmark.h>

#include <chrono>

#include "support/booted_workshop.h"

namespace {

// One frame of a booted workshop whose stations are all staffed and producing.
void BM_FrameOfLinkedWorkshop(benchmark::State& state) {
    BenchSupport::BootedWorkshop workshop(static_cast<int>(state.range(0)));
    if (!workshop.Ready()) {
        state.SkipWithError("the start-up did not reach the workshop");
        return;
    }
    for (auto _ : state) workshop.StepFrame();
    state.counters["BudgetShare"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * BenchSupport::BootedWorkshop::FRAME,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfLinkedWorkshop)->Arg(25)->Arg(200)->Arg(400)->Arg(3200)->Unit(benchmark::kMicrosecond);

// Game time a headless --seconds run gets through per second of real time, stepped as that run steps.
void BM_FastForwardOfProducingWorkshop(benchmark::State& state) {
    BenchSupport::BootedWorkshop workshop(static_cast<int>(state.range(0)));
    if (!workshop.Ready()) {
        state.SkipWithError("the start-up did not reach the workshop");
        return;
    }
    double game = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) game += workshop.StepFastForward();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.counters["Ratio"] = real > 0 ? game / real : 0;
    state.counters["GoalAtLeast"] = 10000;
}
BENCHMARK(BM_FastForwardOfProducingWorkshop)->Arg(25)->Arg(200)->Arg(3200)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

}  // namespace

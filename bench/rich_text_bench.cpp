/*
 * Times the rich-text parser on two awkward inputs. Lengths grow fourfold from 4096 to 262144
 * characters, and the library fits the timings to a linear curve.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ui/rich_text.h"

namespace {

// Label markup full of '<' that never close, and of '<' before one distant '>': both stay linear.
void BM_ParseUnmatchedOpenings(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), '<');
    for (auto _ : state) benchmark::DoNotOptimize(Platform::RichText::Parse(text));
    // Reports the length as N, the variable of the fitted curve.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseUnmatchedOpenings)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity(benchmark::oN);

void BM_ParseOpeningsBeforeOneClosing(benchmark::State& state) {
    // A range of 4 would give "<<<<>", so N counts the openings and leaves out the closing
    // bracket.
    const std::string text = std::string(static_cast<std::size_t>(state.range(0)), '<') + ">";
    for (auto _ : state) benchmark::DoNotOptimize(Platform::RichText::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseOpeningsBeforeOneClosing)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity(benchmark::oN);

}  // namespace

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "support/booted_workshop.h"

namespace {

// The process's resident size in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// A producing workshop left to run a whole day of game time, stepped as a headless --seconds run
// steps it. "Ratio" is the largest resident size after the first hour over the size at that hour
// (goal: flat within 5%). Run it in a process of its own: what other benches left behind would
// hide its growth.
void BM_MemoryOverADayOfProducingWorkshop(benchmark::State& state) {
    constexpr int HOURS = 24;
    constexpr double HOUR = 60 * 60;
    for (auto _ : state) {
        BenchSupport::BootedWorkshop workshop(static_cast<int>(state.range(0)));
        if (!workshop.Ready()) {
            state.SkipWithError("the start-up did not reach the workshop");
            return;
        }
        double firstHour = 0, largest = 0;
        for (int hour = 1; hour <= HOURS; ++hour) {
            for (double played = 0; played < HOUR;) played += workshop.StepFastForward();
            const double resident = ResidentBytes();
            if (hour == 1) firstHour = resident;
            else largest = std::max(largest, resident);
        }
        state.counters["first_hour_MB"] = firstHour / 1e6;
        state.counters["largest_MB"] = largest / 1e6;
        state.counters["Ratio"] = firstHour > 0 ? largest / firstHour : 0;
        state.counters["GoalAtMost"] = 1.05;
    }
}
BENCHMARK(BM_MemoryOverADayOfProducingWorkshop)->Arg(25)->Arg(200)->Arg(3200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

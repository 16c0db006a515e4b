/*
 * Measures what one simulated second costs with 1000 countdowns running in the shared registry.
 */
#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"

namespace {

// One simulated second in which every running countdown ticks once.
void CountdownsForOneSecond(benchmark::State& state) {
    os::dispatch::ManualClock clock;
    auto& registry = kx::KXMVCountdown::shareInstance();
    int64_t ticks = 0;
    for (int64_t row = 0; row < state.range(0); ++row) {
        registry.time(
            1e9, [&](double) { ++ticks; }, {}, "7-" + std::to_string(row));
    }
    clock.advance(os::dispatch::Seconds(0));
    // Ticks from before the timed loop are not counted as items.
    ticks = 0;

    for (auto _ : state) clock.advance(os::dispatch::Seconds(1));

    state.SetItemsProcessed(ticks);
    // The registry outlives this function, while its callbacks refer to the local counter.
    registry.cancelAllTimers();
}
BENCHMARK(CountdownsForOneSecond)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

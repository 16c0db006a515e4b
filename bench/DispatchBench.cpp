#include <benchmark/benchmark.h>

#include "os/dispatch/RunLoop.h"

namespace {

// What the SDK costs a frame in which it has nothing to do.
void IdleTick(benchmark::State& state) {
    for (auto _ : state) os::runloop::tick();
}
BENCHMARK(IdleTick);

}  // namespace

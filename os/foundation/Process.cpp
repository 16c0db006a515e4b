#include "os/foundation/Process.h"

#include <pthread.h>

#include <atomic>

namespace os::process {
namespace {

std::atomic<uint64_t> gForks = 0;

}  // namespace

uint64_t forkGeneration() {
    // Registered before anyone can have kept a value to compare with.
    [[maybe_unused]] static const int registered =
        pthread_atfork(nullptr, nullptr, [] { gForks.fetch_add(1, std::memory_order_relaxed); });
    return gForks.load(std::memory_order_relaxed);
}

}  // namespace os::process

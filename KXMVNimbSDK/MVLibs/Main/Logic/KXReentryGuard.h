#pragma once

#include <atomic>

#include "os/dispatch/Clock.h"

namespace kx {

/// Lets one call through and turns further ones away for a while. Safe on any thread.
class KXReentryGuard {
public:
    explicit KXReentryGuard(std::chrono::nanoseconds period) : period_(period) {}

    /// True when the guard was clear; it is then set for its period.
    bool enter() {
        const auto now = os::dispatch::now();
        auto until = setUntil_.load();
        return now >= until && setUntil_.compare_exchange_strong(until, now + period_);
    }

    bool isSet() const { return os::dispatch::now() < setUntil_.load(); }
    void clear() { setUntil_ = std::chrono::nanoseconds::min(); }

private:
    const std::chrono::nanoseconds period_;
    std::atomic<std::chrono::nanoseconds> setUntil_ = std::chrono::nanoseconds::min();
};

}  // namespace kx

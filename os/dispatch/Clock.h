#pragma once

#include <chrono>

namespace os::dispatch {

using Seconds = std::chrono::duration<double>;

/// Monotonic time since an arbitrary start. Every delay and timer is measured against it.
std::chrono::nanoseconds now();

/// The date and time of day.
std::chrono::system_clock::time_point wallNow();

/// Whole seconds since 1970.
long long unixTime();

/// Blocks the calling thread. Under a ManualClock it moves the time on instead of waiting.
void sleep(Seconds duration);

/// Replaces the steady clock for as long as it lives: time then only moves when it is told to.
class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    /// Fires what falls due in time order and drains the queues after each firing. Main thread only.
    void advance(Seconds duration);

    void setWallTime(std::chrono::system_clock::time_point time);

    /// The time that has passed since this clock took over, sleeps included.
    Seconds elapsed() const;

private:
    std::chrono::nanoseconds start_;
};

}  // namespace os::dispatch

#pragma once

#include <cstdint>

#include "os/dispatch/Queue.h"

namespace os::dispatch {

/// A timer source. It stops when it is cancelled, replaced or destroyed; a firing that is already
/// queued is then dropped too. Firings that find the last one still waiting or running merge with it.
class Timer {
public:
    enum class FirstTick { atOnce, afterInterval };

    [[nodiscard]] static Timer repeating(const Queue& queue, Seconds interval, FirstTick first, Task tick);
    [[nodiscard]] static Timer once(const Queue& queue, Seconds delay, Task task);

    Timer() = default;
    Timer(Timer&& other) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    void cancel();
    /// Whether the timer was started and has not been cancelled.
    explicit operator bool() const { return source_ != nullptr; }

private:
    struct Source;

    Timer(const Queue& queue, Seconds delay, std::chrono::nanoseconds interval, Task task);

    std::shared_ptr<Source> source_;
    uint64_t id_ = 0;
};

}  // namespace os::dispatch

#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "os/dispatch/Queue.h"

namespace os::dispatch::detail {

/// Rounds to the nanosecond. Negative and not-a-number give zero, absurdly long gives some decades.
std::chrono::nanoseconds toNanoseconds(Seconds duration);

/// Owns the clock and everything that waits on it.
class Scheduler {
public:
    using Time = std::chrono::nanoseconds;
    using Id = uint64_t;

    static Scheduler& shared();

    Time now();
    std::chrono::system_clock::time_point wallNow();

    /// Calls `fire` at `due` and, with an interval, again and again. It is called under the
    /// scheduler's lock, so it may do no more than queue a task.
    Id schedule(Time due, Time interval, Task fire);
    void cancel(Id id);

    void setManual(bool manual);
    bool isManual();
    void setWallTime(std::chrono::system_clock::time_point time);
    /// Moves the manual time to the next firing up to `end` and fires it. When there is none it
    /// moves to `end` and answers false.
    bool stepTowards(Time end);

private:
    struct Entry {
        Time interval;
        Task fire;
    };
    using Entries = std::map<std::pair<Time, Id>, Entry>;

    Time currentTime() const;
    bool hasDue(Time time) const;
    void fireNext();
    void watchSteadyClock();

    std::mutex mutex_;
    std::condition_variable changed_;
    Entries entries_;
    std::unordered_map<Id, Time> dueById_;
    Id lastId_ = 0;
    bool watching_ = false;
    // When the watching thread wakes by itself. An earlier entry has to wake it; a later one waits,
    // so that a time-out set and dropped for each request never disturbs it.
    Time watcherWakes_ = Time::min();

    std::optional<Time> manualTime_;
    Time manualToWall_{};
    Time steadyOffset_{};  // keeps the time from running backwards after a manual clock
};

}  // namespace os::dispatch::detail

/*
 * Keeps all timers in one map ordered by due time and fires them from whichever thread finds them
 * due: the watcher thread under the steady clock, the caller of stepTowards() under the manual
 * one, or schedule() itself when there is no delay. Both clocks share one time line, and switching
 * between them carries the current time over.
 */
#include "os/dispatch/Scheduler.h"

#include <pthread.h>

#include <algorithm>
#include <thread>

namespace os::dispatch::detail {

using std::chrono::steady_clock;
using std::chrono::system_clock;

std::chrono::nanoseconds toNanoseconds(Seconds duration) {
    constexpr Seconds kLongest{1e9};
    // Written as a negation so that NaN becomes zero too, like negative durations.
    if (!(duration.count() > 0)) return {};
    // The cap of 1e9 seconds is 1e18 nanoseconds, which still fits in 64 bits.
    return std::chrono::round<std::chrono::nanoseconds>(std::min(duration, kLongest));
}

Scheduler& Scheduler::shared() {
    static auto& scheduler = *new Scheduler;
    return scheduler;
}

Scheduler::Time Scheduler::currentTime() const {
    return manualTime_ ? *manualTime_ : steady_clock::now().time_since_epoch() + steadyOffset_;
}

Scheduler::Time Scheduler::now() {
    const std::lock_guard lock(mutex_);
    return currentTime();
}

system_clock::time_point Scheduler::wallNow() {
    const std::lock_guard lock(mutex_);
    return manualTime_ ? system_clock::time_point(*manualTime_ + manualToWall_) : system_clock::now();
}

Scheduler::Id Scheduler::schedule(Time due, Time interval, Task fire) {
    const std::lock_guard lock(mutex_);
    const auto id = ++lastId_;
    // The id in the key keeps timers with the same due time apart and fires them in the order they
    // were scheduled.
    const auto entry = entries_.emplace(std::pair(due, id), Entry{interval, std::move(fire)}).first;
    dueById_[id] = due;
    // The watcher needs waking only if it would otherwise sleep past the new timer.
    if (entry == entries_.begin() && !manualTime_ && due < watcherWakes_) changed_.notify_one();

    // No delay means "as soon as the queue gets to it", also while the manual clock stands still.
    if (const auto time = currentTime(); due <= time) {
        while (hasDue(time)) fireNext();
    }

    if (!watching_) {
        std::thread([this] { watchSteadyClock(); }).detach();
        watching_ = true;
    }
    return id;
}

void Scheduler::cancel(Id id) {
    Entries::node_type removed;  // outlives the lock: its captures may cancel timers of their own
    const std::lock_guard lock(mutex_);
    // An unknown id, or that of a one-time timer that has fired, finds nothing and changes
    // nothing.
    if (const auto due = dueById_.extract(id)) removed = entries_.extract({due.mapped(), id});
}

bool Scheduler::hasDue(Time time) const {
    return !entries_.empty() && entries_.begin()->first.first <= time;
}

// Needs mutex_ held and at least one entry. A repeating timer moves to its first grid point after
// the present: due at 100 with interval 10 and fired at 135, it is next due at 140.
void Scheduler::fireNext() {
    auto node = entries_.extract(entries_.begin());
    auto& [due, id] = node.key();
    const auto& [interval, fire] = node.mapped();
    // Runs under mutex_; a timer that queues a task takes the executor's mutex inside it.
    fire();
    if (interval == Time::zero()) {
        dueById_.erase(id);
        return;
    }
    // Stays on its grid, so it never drifts; firings that were missed are not made up for.
    due += interval * ((currentTime() - due) / interval + 1);
    dueById_[id] = due;
    entries_.insert(std::move(node));
}

void Scheduler::watchSteadyClock() {
    pthread_setname_np(pthread_self(), "kx-timer");
    std::unique_lock lock(mutex_);
    for (;;) {
        if (manualTime_ || entries_.empty()) {
            // Any timer is earlier than this, so the next one scheduled wakes the watcher.
            watcherWakes_ = Time::max();
            changed_.wait(lock);
        } else if (hasDue(currentTime())) {
            fireNext();
        } else {
            watcherWakes_ = entries_.begin()->first.first;
            // Taking the offset away turns scheduler time back into steady-clock time.
            changed_.wait_until(lock, steady_clock::time_point(watcherWakes_ - steadyOffset_));
        }
        // While awake it looks at the entries again before sleeping, so schedule() need not notify
        // it.
        watcherWakes_ = Time::min();
    }
}

void Scheduler::setManual(bool manual) {
    const std::lock_guard lock(mutex_);
    // Read before anything changes, since all three values below must start from the same moment.
    const auto time = currentTime();
    manualTime_ = manual ? std::optional(time) : std::nullopt;
    manualToWall_ = system_clock::now().time_since_epoch() - time;
    steadyOffset_ = time - steady_clock::now().time_since_epoch();
    // The watcher must stop waiting on the old clock, or work out its deadline anew.
    changed_.notify_one();
}

bool Scheduler::isManual() {
    const std::lock_guard lock(mutex_);
    return manualTime_.has_value();
}

void Scheduler::setWallTime(system_clock::time_point time) {
    const std::lock_guard lock(mutex_);
    manualToWall_ = time.time_since_epoch() - currentTime();
}

bool Scheduler::stepTowards(Time end) {
    const std::lock_guard lock(mutex_);
    const bool due = hasDue(end);
    // Time moves before the timer fires and never goes back for an overdue one. With a timer at 4
    // and an end of 10, the first step stops at 4 and returns true, the second reaches 10 and
    // returns false.
    manualTime_ = std::max(currentTime(), due ? entries_.begin()->first.first : end);
    if (due) fireNext();
    return due;
}

}  // namespace os::dispatch::detail

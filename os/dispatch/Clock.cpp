/*
 * Answers every question about time through the shared scheduler, so callers need not know whether
 * steady or manual time is in force. A ManualClock switches the scheduler over for its lifetime
 * and walks it from one due timer to the next.
 */
#include "os/dispatch/Clock.h"

#include <thread>

#include "os/dispatch/RunLoop.h"
#include "os/dispatch/Scheduler.h"

namespace os::dispatch {

using detail::Scheduler;

std::chrono::nanoseconds now() {
    return Scheduler::shared().now();
}

std::chrono::system_clock::time_point wallNow() {
    return Scheduler::shared().wallNow();
}

long long unixTime() {
    // Rounds down, also before 1970: half a second before the epoch is -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(wallNow().time_since_epoch()).count();
}

void sleep(Seconds duration) {
    auto& scheduler = Scheduler::shared();
    const auto span = detail::toNanoseconds(duration);
    if (!scheduler.isManual()) return std::this_thread::sleep_for(span);
    const auto end = scheduler.now() + span;
    // Each step fires one timer; the last finds none due and leaves the time at `end`.
    while (scheduler.stepTowards(end)) {
    }
}

ManualClock::ManualClock() {
    Scheduler::shared().setManual(true);
    start_ = now();
}

ManualClock::~ManualClock() {
    Scheduler::shared().setManual(false);
}

void ManualClock::advance(Seconds duration) {
    const auto end = now() + detail::toNanoseconds(duration);
    // Draining comes before each step, so that a timer which a queued task sets within the span
    // still fires in this call.
    do {
        runloop::drain();
    } while (Scheduler::shared().stepTowards(end));
}

void ManualClock::setWallTime(std::chrono::system_clock::time_point time) {
    Scheduler::shared().setWallTime(time);
}

Seconds ManualClock::elapsed() const {
    return now() - start_;
}

}  // namespace os::dispatch

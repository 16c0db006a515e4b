/*
 * Drives the main queue from the host's thread by alternating between waiting for a task and
 * running a turn. Each turn also makes the calling thread the main thread.
 */
#include "os/dispatch/RunLoop.h"

#include <algorithm>

#include "os/dispatch/Executor.h"
#include "os/dispatch/Scheduler.h"

namespace os::runloop {
namespace {

using dispatch::detail::Executor;
using std::chrono::steady_clock;

Executor::Deadline deadlineIn(dispatch::Seconds duration) {
    // Negative durations count as zero and huge ones are capped, so the sum can't overflow.
    return steady_clock::now() + dispatch::detail::toNanoseconds(duration);
}

}  // namespace

void tick() {
    Executor::shared().runMainTasks();
}

void adoptCurrentThread() {
    Executor::shared().adoptMainThread();
}

void runFor(dispatch::Seconds duration) {
    const auto deadline = deadlineIn(duration);
    // Turns at least once, even for a duration of zero.
    do {
        Executor::shared().waitForMainTask(deadline);
        tick();
    } while (steady_clock::now() < deadline);
}

bool runUntil(const std::function<bool()>& done, dispatch::Seconds timeout) {
    // `done` may watch something that another thread changes without queueing anything.
    constexpr std::chrono::milliseconds kRecheck{1};
    const auto deadline = deadlineIn(timeout);
    // The condition is tested before the deadline, so one that came true in the last turn still
    // counts.
    for (tick(); !done(); tick()) {
        if (steady_clock::now() >= deadline) return false;
        Executor::shared().waitForMainTask(std::min(deadline, deadlineIn(kRecheck)));
    }
    return true;
}

bool drain(dispatch::Seconds timeout) {
    return Executor::shared().runUntilIdle(false, deadlineIn(timeout));
}

bool settle(dispatch::Seconds timeout) {
    return Executor::shared().runUntilIdle(true, deadlineIn(timeout));
}

}  // namespace os::runloop

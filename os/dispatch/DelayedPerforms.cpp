#include "os/dispatch/DelayedPerforms.h"

#include <utility>

namespace os::dispatch {

void DelayedPerforms::perform(Seconds delay, Task task) {
    if (!pending_) pending_ = std::make_shared<Pending>();
    const auto id = ++lastId_;
    auto run = [weak = std::weak_ptr(pending_), id, task = std::move(task)] {
        const auto pending = weak.lock();
        if (!pending) return;
        // Off the list before it runs, so that the task may schedule or cancel again. The timer
        // outlives this call, since it holds the very task that is running.
        auto self = pending->extract(id);
        task();
    };
    pending_->emplace(id, Timer::once(mainQueue(), delay, std::move(run)));
}

void DelayedPerforms::cancelAll() {
    if (!pending_) return;
    // Cancelling may release the owner's last reference through a task's captures; let the list be
    // empty by then.
    auto cancelled = std::exchange(*pending_, {});
    cancelled.clear();
}

void DelayedPerforms::restart(Seconds delay, Task task) {
    cancelAll();
    perform(delay, std::move(task));
}

}  // namespace os::dispatch

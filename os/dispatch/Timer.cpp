#include "os/dispatch/Timer.h"

#include <algorithm>
#include <atomic>

#include "os/dispatch/CrashGuard.h"
#include "os/dispatch/Scheduler.h"

namespace os::dispatch {

using detail::Scheduler;

struct Timer::Source {
    Task task;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> queued = false;
};

Timer Timer::repeating(const Queue& queue, Seconds interval, FirstTick first, Task tick) {
    constexpr std::chrono::nanoseconds kShortest = std::chrono::milliseconds(1);
    const auto period = std::max(detail::toNanoseconds(interval), kShortest);
    return Timer(queue, first == FirstTick::atOnce ? Seconds::zero() : period, period, std::move(tick));
}

Timer Timer::once(const Queue& queue, Seconds delay, Task task) {
    return Timer(queue, delay, {}, std::move(task));
}

Timer::Timer(const Queue& queue, Seconds delay, std::chrono::nanoseconds interval, Task task)
    : source_(std::make_shared<Source>()) {
    source_->task = std::move(task);
    auto& scheduler = Scheduler::shared();
    const auto due = scheduler.now() + detail::toNanoseconds(delay);
    // The scheduler must never be the one to release the task, since it does so under its lock.
    id_ = scheduler.schedule(due, interval, [queue, weak = std::weak_ptr(source_)] {
        auto source = weak.lock();
        if (!source || source->queued.exchange(true)) return;
        queue.async([source = std::move(source)] {
            if (!source->cancelled) guarded(source->task);
            source->queued = false;
        });
    });
}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        cancel();
        source_ = std::move(other.source_);
        id_ = other.id_;
    }
    return *this;
}

void Timer::cancel() {
    const auto source = std::move(source_);
    if (!source) return;
    source->cancelled = true;
    Scheduler::shared().cancel(id_);
}

}  // namespace os::dispatch

/*
 * Gives callers queue handles and passes their tasks on to the shared executor. The kinds of queue
 * differ in one flag: a serial queue marks each task as running alone, a concurrent one only its
 * barriers. Delays go through the scheduler, which queues the task when it falls due.
 */
#include "os/dispatch/Queue.h"

#include <cstdlib>

#include "os/dispatch/Executor.h"
#include "os/dispatch/Scheduler.h"

namespace os::dispatch {

using detail::Executor;
using detail::QueueState;

Queue Queue::serial(std::string label) {
    return Queue(std::make_shared<QueueState>(std::move(label), QueueState::Kind::serial));
}

Queue Queue::concurrent(std::string label) {
    return Queue(std::make_shared<QueueState>(std::move(label), QueueState::Kind::concurrent));
}

void Queue::async(Task task) const {
    Executor::shared().submit(state_, std::move(task), state_->kind == QueueState::Kind::serial);
}

void Queue::asyncHereIfIdle(Task task) const {
    Executor::shared().runHereOrSubmit(state_, std::move(task), state_->kind == QueueState::Kind::serial);
}

void Queue::barrierAsync(Task task) const {
    Executor::shared().submit(state_, std::move(task), true);
}

void Queue::after(Seconds delay, Task task) const {
    auto& scheduler = detail::Scheduler::shared();
    // The empty interval makes it fire once, which is why the task can be moved out. The timer
    // only queues the task; the delay is thus a minimum.
    scheduler.schedule(scheduler.now() + detail::toNanoseconds(delay), {},
                       [queue = *this, task = std::move(task)]() mutable { queue.async(std::move(task)); });
}

bool Queue::isCurrent() const {
    return Executor::currentQueue() == state_.get();
}

const std::string& Queue::label() const {
    return state_->label;
}

const Queue& mainQueue() {
    static const auto& queue = *new Queue(Executor::shared().mainQueue());
    return queue;
}

const Queue& globalQueue() {
    static const auto& queue = *new Queue(Queue::concurrent("global"));
    return queue;
}

bool isMainThread() {
    return Executor::shared().isMainThread();
}

void onMain(Task task) {
    // Runs ahead of anything already waiting on the main queue, and its exceptions reach the
    // caller.
    if (isMainThread()) return task();
    mainQueue().async(std::move(task));
}

void hopToMain(Task task) {
    // One serial queue for all hops is what keeps their order.
    static const auto& detour = *new Queue(Queue::serial("hop"));
    detour.async([task = std::move(task)]() mutable { mainQueue().async(std::move(task)); });
}

Activity::Activity() {
    Executor::shared().countActivity(+1);
}

Activity::~Activity() {
    Executor::shared().countActivity(-1);
}

void stopWorkersAtExit() {
    // Exit handlers run in reverse order of registration, so this one precedes the earlier ones.
    // Registering it again does no harm, since stop() acts only once.
    std::atexit([] { Executor::shared().stop(); });
}

}  // namespace os::dispatch

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "os/dispatch/Clock.h"

namespace os::dispatch {

using Task = std::function<void()>;

namespace detail {
struct QueueState;
}

/// A cheap, copyable handle to a queue of tasks. Queued tasks keep their queue alive.
/// Every task runs inside the crash guard.
class Queue {
public:
    /// Runs its tasks one at a time, in order, on the worker threads.
    static Queue serial(std::string label);
    /// Runs its tasks side by side on the worker threads, except for barriers.
    static Queue concurrent(std::string label);

    void async(Task task) const;
    /// Like async, but when the queue is idle the task runs at once on the calling thread, as a task
    /// of this queue. For a thread that is free to wait for it; never runs a main-queue task.
    void asyncHereIfIdle(Task task) const;
    /// The task runs alone: after everything queued before it and before everything queued later.
    void barrierAsync(Task task) const;
    void after(Seconds delay, Task task) const;

    /// Whether the caller is running as a task of this queue.
    bool isCurrent() const;
    const std::string& label() const;

private:
    explicit Queue(std::shared_ptr<detail::QueueState> state) : state_(std::move(state)) {}
    friend const Queue& mainQueue();

    std::shared_ptr<detail::QueueState> state_;
};

/// Runs on the host's thread, inside os::runloop::tick().
const Queue& mainQueue();
const Queue& globalQueue();

/// The main thread is the one that ticks the run loop; until one has, the process's first thread.
bool isMainThread();

/// Runs `task` at once on the main thread; from any other thread it goes to the main queue.
void onMain(Task task);

/// Runs `task` on the main queue after a detour over a background queue. Hops keep their order.
void hopToMain(Task task);

/// Marks work that is under way outside the queues, such as a transfer, so that
/// os::runloop::settle() waits for it. Queue the result before letting go of the activity.
class Activity {
public:
    Activity();
    ~Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
};

/// Has exit() stop the background threads before it runs the exit handlers registered so far.
/// Call it after initialising a library that tasks use and that cleans up at exit.
void stopWorkersAtExit();

}  // namespace os::dispatch

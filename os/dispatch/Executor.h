#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "os/dispatch/Queue.h"

namespace os::dispatch::detail {

struct QueueState {
    enum class Kind { main, serial, concurrent };
    struct Waiting {
        Task task;
        bool runsAlone;
    };

    QueueState(std::string label, Kind kind) : label(std::move(label)), kind(kind) {}

    const std::string label;
    const Kind kind;

    // Guarded by the executor's mutex.
    std::deque<Waiting> waiting;
    int admitted = 0;
    bool exclusive = false;
};

/// Runs the tasks of every queue. One mutex covers them all, which makes "nothing is left to do"
/// a question with an exact answer.
class Executor {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    static Executor& shared();
    static const QueueState* currentQueue();

    const std::shared_ptr<QueueState>& mainQueue() const { return main_; }
    bool isMainThread() const;
    void adoptMainThread();

    void submit(const std::shared_ptr<QueueState>& queue, Task task, bool runsAlone);
    /// Runs `task` on the calling thread as a task of `queue` when the queue could start it at once,
    /// which spares waking a worker. Otherwise submits it.
    void runHereOrSubmit(const std::shared_ptr<QueueState>& queue, Task task, bool runsAlone);
    void countActivity(int change);

    /// Runs on the main thread at every turn, for an event loop that shares the thread; it must not
    /// block. While one is set, waits are cut short so that it keeps turning.
    using Pump = void (*)();
    void setMainPump(Pump pump) { pump_ = pump; }

    /// Runs the main-queue tasks that were waiting when it was called.
    void runMainTasks();
    /// Returns once a main-queue task is waiting, or at the deadline.
    void waitForMainTask(Deadline deadline);
    /// Runs main-queue tasks until no work is left anywhere. False when the deadline came first.
    bool runUntilIdle(bool awaitActivities, Deadline deadline);

    /// Starts no further background task and gives the running ones a moment to end.
    void stop();

private:
    struct Job {
        std::shared_ptr<QueueState> queue;
        Task task;
    };

    void admit(const std::shared_ptr<QueueState>& queue);
    /// Under the mutex, once a task of `queue` has run.
    void finished(const std::shared_ptr<QueueState>& queue);
    Deadline nextTurn(Deadline deadline) const;
    void work();

    const std::shared_ptr<QueueState> main_ = std::make_shared<QueueState>("main", QueueState::Kind::main);
    std::atomic<std::thread::id> mainThread_;
    std::atomic<size_t> mainBacklog_ = 0;
    std::atomic<Pump> pump_ = nullptr;

    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable progress_;
    std::deque<Job> ready_;
    size_t workers_ = 0;
    size_t running_ = 0;
    int activities_ = 0;
    bool stopped_ = false;
};

}  // namespace os::dispatch::detail

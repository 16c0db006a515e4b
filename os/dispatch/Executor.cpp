/*
 * Moves tasks from their queues to the threads that run them. A background task waits in its queue
 * until admit() puts it on the shared ready list, where up to four detached workers pick it up;
 * finished() then admits what it was holding back. Main-queue tasks skip that list and wait for
 * runMainTasks(). The counts of ready, running and outside work change under the one mutex, and
 * runUntilIdle() reads them together there.
 */
#include "os/dispatch/Executor.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "os/dispatch/CrashGuard.h"
#include "os/foundation/Process.h"

namespace os::dispatch::detail {
namespace {

constexpr size_t kMaxWorkers = 4;
constexpr std::chrono::seconds kExitGrace{2};
constexpr std::chrono::milliseconds kPumpSlice{1};

thread_local const QueueState* tCurrentQueue = nullptr;
thread_local bool tIsWorker = false;

// The thread a process starts with has the process's id. Asked once per thread, since answering costs
// two system calls, and again in a forked child.
bool isFirstThread() {
    thread_local struct {
        uint64_t generation = UINT64_MAX;
        bool first = false;
    } known;
    if (const auto generation = process::forkGeneration(); known.generation != generation) {
        known.first = gettid() == getpid();
        known.generation = generation;
    }
    return known.first;
}

// Takes the task by value: what it captured must be released before the executor locks again.
void run(const QueueState& queue, Task task) {
    // Saved and restored because tasks nest: a main task that turns the run loop runs others
    // inside itself.
    const auto* outer = std::exchange(tCurrentQueue, &queue);
    guarded(task);
    tCurrentQueue = outer;
}

}  // namespace

Executor& Executor::shared() {
    static auto& executor = *new Executor;
    return executor;
}

const QueueState* Executor::currentQueue() {
    return tCurrentQueue;
}

bool Executor::isMainThread() const {
    const auto adopted = mainThread_.load(std::memory_order_relaxed);
    // A default id means that no thread has adopted the role yet.
    return adopted == std::thread::id() ? isFirstThread() : adopted == std::this_thread::get_id();
}

void Executor::adoptMainThread() {
    mainThread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

void Executor::submit(const std::shared_ptr<QueueState>& queue, Task task, bool runsAlone) {
    if (!task) return;
    const std::lock_guard lock(mutex_);
    queue->waiting.push_back({std::move(task), runsAlone});
    if (queue != main_) return admit(queue);
    // A copy of the length that runMainTasks() can read without the lock, which keeps a turn with
    // nothing to do cheap.
    mainBacklog_ = main_->waiting.size();
    progress_.notify_all();
}

void Executor::runHereOrSubmit(const std::shared_ptr<QueueState>& queue, Task task, bool runsAlone) {
    if (!task) return;
    {
        std::unique_lock lock(mutex_);
        // The task may not overtake waiting ones, join one that runs alone, or run alone beside
        // others. After stop() nothing starts here.
        const bool startsNow =
            queue != main_ && !stopped_ && queue->waiting.empty() && !queue->exclusive && !(runsAlone && queue->admitted > 0);
        if (!startsNow) {
            lock.unlock();
            return submit(queue, std::move(task), runsAlone);
        }
        // The same bookkeeping as in admit() and work(), so that later tasks and the idle check
        // see this one as running.
        queue->exclusive = runsAlone;
        ++queue->admitted;
        ++running_;
    }
    run(*queue, std::move(task));
    const std::lock_guard lock(mutex_);
    finished(queue);
}

void Executor::finished(const std::shared_ptr<QueueState>& queue) {
    --running_;
    --queue->admitted;
    // Right for either kind of task: `exclusive` is only set while a single task is admitted, and
    // that is the one ending now.
    queue->exclusive = false;
    admit(queue);
    if (stopped_ || (running_ == 0 && ready_.empty())) progress_.notify_all();
}

void Executor::admit(const std::shared_ptr<QueueState>& queue) {
    while (!queue->waiting.empty() && !queue->exclusive && !stopped_) {
        auto& next = queue->waiting.front();
        // A task that runs alone stays at the front until the admitted ones are done, and holds
        // back everything behind it. That is what makes it a barrier.
        if (next.runsAlone && queue->admitted > 0) return;
        queue->exclusive = next.runsAlone;
        ++queue->admitted;
        ready_.push_back({queue, std::move(next.task)});
        queue->waiting.pop_front();

        // Adds a worker only when the present ones can't cover the load: with two workers, two
        // tasks running and one ready, a third starts.
        if (workers_ < kMaxWorkers && ready_.size() + running_ > workers_) {
            // Workers never end, so the count is zero just once and the exit handler is registered
            // here once.
            if (workers_ == 0) stopWorkersAtExit();
            std::thread([this] { work(); }).detach();
            ++workers_;
        }
        jobReady_.notify_one();
    }
}

void Executor::work() {
    pthread_setname_np(pthread_self(), "kx-worker");
    tIsWorker = true;
    std::unique_lock lock(mutex_);
    for (;;) {
        // After stop() the condition stays false, so idle workers sleep until the process ends.
        jobReady_.wait(lock, [&] { return !ready_.empty() && !stopped_; });
        auto job = std::move(ready_.front());
        ready_.pop_front();
        ++running_;

        lock.unlock();
        run(*job.queue, std::move(job.task));
        lock.lock();
        finished(job.queue);
    }
}

void Executor::countActivity(int change) {
    const std::lock_guard lock(mutex_);
    activities_ += change;
    if (activities_ == 0) progress_.notify_all();
}

void Executor::runMainTasks() {
    adoptMainThread();
    // Taken one at a time, so that a task which runs the loop itself keeps the order.
    for (size_t budget = mainBacklog_; budget > 0; --budget) {
        std::unique_lock lock(mutex_);
        // A nested turn of the loop may have taken the tasks this budget counted.
        if (main_->waiting.empty()) break;
        auto task = std::move(main_->waiting.front().task);
        main_->waiting.pop_front();
        mainBacklog_ = main_->waiting.size();
        lock.unlock();
        run(*main_, std::move(task));
    }
    if (const auto pump = pump_.load(std::memory_order_relaxed)) guarded(pump);
}

Executor::Deadline Executor::nextTurn(Deadline deadline) const {
    if (!pump_.load(std::memory_order_relaxed)) return deadline;
    return std::min(deadline, std::chrono::steady_clock::now() + kPumpSlice);
}

void Executor::waitForMainTask(Deadline deadline) {
    // With a pump set this returns after about a millisecond, task or not; callers loop.
    deadline = nextTurn(deadline);
    std::unique_lock lock(mutex_);
    progress_.wait_until(lock, deadline, [&] { return !main_->waiting.empty(); });
}

bool Executor::runUntilIdle(bool awaitActivities, Deadline deadline) {
    const auto backgroundIdle = [&] {
        return running_ == 0 && ready_.empty() && (activities_ == 0 || !awaitActivities);
    };
    do {
        runMainTasks();
        std::unique_lock lock(mutex_);
        progress_.wait_until(lock, nextTurn(deadline),
                             [&] { return !main_->waiting.empty() || backgroundIdle(); });
        // Checked again because the wait also ends when a pump slice or the deadline runs out.
        if (main_->waiting.empty() && backgroundIdle()) return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

void Executor::stop() {
    std::unique_lock lock(mutex_);
    if (std::exchange(stopped_, true)) return;
    // A worker that calls exit() is itself still counted as running; waiting for zero would use up
    // the whole grace period.
    const size_t own = tIsWorker ? 1 : 0;
    progress_.wait_for(lock, kExitGrace, [&] { return running_ == own; });
}

}  // namespace os::dispatch::detail

/*
 * Exercises queues, the run loop, timers and crash reports on a manual clock. Work for the main
 * queue waits until runloop::tick(), settle() or an advance of the clock runs it, while serial and
 * concurrent queues use threads of their own. Tests therefore queue work, settle, and only then
 * read what the tasks wrote. The last test alone uses the real clock.
 */
#include <atomic>
#include <future>
#include <limits>
#include <numeric>
#include <string>
#include <thread>

#include "os/dispatch/Queue.h"
#include "os/dispatch/RunLoop.h"
#include "os/dispatch/Timer.h"
#include "os/foundation/NotificationCenter.h"
#include "tests/support/AppTest.h"

namespace os::dispatch {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Dispatch = kx::test::AppTest;

TEST_F(Dispatch, ATickRunsOnlyWhatWasWaitingSoAFrameAlwaysEnds) {
    std::vector<int> ran;
    mainQueue().async([&] {
        ran.push_back(1);
        // Queued during a tick, this waits for the next one. If it ran in the same tick, a task
        // that queues itself again would keep the tick from ending.
        mainQueue().async([&] { ran.push_back(3); });
    });
    mainQueue().async([&] { ran.push_back(2); });
    EXPECT_THAT(ran, IsEmpty());

    runloop::tick();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    runloop::tick();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(Dispatch, TheThreadThatTicksIsTheMainThread) {
    EXPECT_TRUE(isMainThread());
    std::thread([] {
        bool ranOnMain = false;
        // The new thread is not yet the main one, so onMain() queues the task. The tick below
        // makes this thread the main one and runs it there, and the test's own thread loses that
        // role.
        onMain([&] { ranOnMain = isMainThread() && mainQueue().isCurrent(); });
        EXPECT_FALSE(ranOnMain);
        runloop::tick();
        EXPECT_TRUE(ranOnMain);
    }).join();
    EXPECT_FALSE(isMainThread());
}

TEST_F(Dispatch, SerialQueuesAndHopsKeepTheirOrder) {
    std::vector<int> expected(500), serial, hopped;
    std::iota(expected.begin(), expected.end(), 0);
    {
        // The handle goes out of scope while tasks may still be waiting; they must run all the
        // same, in order.
        const auto queue = Queue::serial("ordered");
        for (const int i : expected) {
            queue.async([&, i] { serial.push_back(i); });
            // A hop that ran off the main thread would leave -1 and so break the comparison.
            hopToMain([&, i] { hopped.push_back(isMainThread() ? i : -1); });
        }
    }
    settle();
    EXPECT_EQ(serial, expected);
    EXPECT_EQ(hopped, expected);
}

TEST_F(Dispatch, ATaskRunsOnTheCallingThreadOnlyWhenItsQueueIsIdle) {
    const auto queue = Queue::serial("answers");
    const auto here = std::this_thread::get_id();
    std::vector<std::string> ran;
    std::thread::id idleRun;
    queue.asyncHereIfIdle([&] {
        idleRun = std::this_thread::get_id();
        ran.push_back(queue.isCurrent() ? "idle" : "elsewhere");
    });
    EXPECT_EQ(idleRun, here);

    std::promise<void> release;
    // Holds the queue busy until the release. The worker is blocked meanwhile, so the check of ran
    // below does not race with it.
    queue.async([&, held = release.get_future().share()] {
        held.wait();
        ran.push_back("busy");
    });
    queue.asyncHereIfIdle([&] { ran.push_back(std::this_thread::get_id() == here ? "jumped" : "after"); });
    EXPECT_THAT(ran, ElementsAre("idle"));
    release.set_value();
    settle();
    EXPECT_THAT(ran, ElementsAre("idle", "busy", "after"));

    bool onMain = false;
    // The main queue does not run the task in place, even when it is idle and called from its own
    // thread: it waits for the tick.
    mainQueue().asyncHereIfIdle([&] { onMain = true; });
    EXPECT_FALSE(onMain);
    runloop::tick();
    EXPECT_TRUE(onMain);
}

TEST_F(Dispatch, ReadersRunSideBySideAndABarrierRunsAlone) {
    const auto queue = Queue::concurrent("readers");
    std::promise<void> secondStarted;
    // The first reader waits for the second, which can succeed only when both run at once. On a
    // queue that ran them one by one it would fail after 30 s.
    queue.async([&] { EXPECT_EQ(secondStarted.get_future().wait_for(30s), std::future_status::ready); });
    queue.async([&] { secondStarted.set_value(); });

    int value = 0;
    std::atomic<int> wrongReads = 0;
    for (int round = 1; round <= 100; ++round) {
        // value is a plain int: the barrier alone keeps writers and readers apart. The readers
        // queued after barrier number n must see exactly n.
        queue.barrierAsync([&] { ++value; });
        for (int reader = 0; reader < 4; ++reader) queue.async([&, round] { wrongReads += value != round; });
    }
    settle();
    EXPECT_EQ(value, 100);
    EXPECT_EQ(wrongReads, 0);
}

TEST_F(Dispatch, AdvancingFiresInTimeOrderWithWhatEachFiringStarts) {
    std::vector<std::pair<char, double>> fired;
    const auto note = [&](char name) {
        return [&, name] { fired.emplace_back(name, clock.elapsed().count()); };
    };
    // The order of queuing differs from that of firing. The negative delay fires at 0, c at 1 +
    // 0.5 = 1.5 s because it is queued by the firing at 1 s, and d and e, due together, in the
    // order they were queued. 3.001 s and infinity lie beyond the advance.
    mainQueue().after(3s, note('d'));
    mainQueue().after(3s, note('e'));
    globalQueue().after(1s, [&] {
        mainQueue().async(note('b'));
        mainQueue().after(0.5s, note('c'));
    });
    mainQueue().after(-1s, note('a'));
    mainQueue().after(3.001s, note('x'));
    mainQueue().after(Seconds(std::numeric_limits<double>::infinity()), note('x'));

    clock.advance(3s);
    EXPECT_THAT(fired, ElementsAre(std::pair('a', 0), std::pair('b', 1), std::pair('c', 1.5),
                                   std::pair('d', 3), std::pair('e', 3)));
}

TEST_F(Dispatch, TimersStartAsAskedAndStopWhenLetGo) {
    int atOnce = 0, later = 0;
    // In 1.5 s the first timer ticks at 0, 0.1 and so on to 1.5, which is 16 times; the second
    // begins at 0.1 and has 15.
    auto first = Timer::repeating(mainQueue(), 0.1s, Timer::FirstTick::atOnce, [&] { ++atOnce; });
    auto second = Timer::repeating(mainQueue(), 0.1s, Timer::FirstTick::afterInterval, [&] { ++later; });
    clock.advance(1.5s);
    EXPECT_EQ(atOnce, 16);
    EXPECT_EQ(later, 15);

    first.cancel();
    // Assigning to second cancels the timer it held. This one is replaced in turn before the queue
    // runs, so its task must not run although it is due at once.
    second = Timer::once(mainQueue(), 0s, [&] { ADD_FAILURE() << "was already queued, but cancelled"; });
    // The timer cancels itself within its own tick, and the rest of the task still runs: later
    // goes from 15 to 16 and stays there.
    second = Timer::repeating(mainQueue(), 1s, Timer::FirstTick::afterInterval, [&] {
        second.cancel();
        ++later;
    });
    clock.advance(10s);
    EXPECT_EQ(atOnce, 16);
    EXPECT_EQ(later, 16);
}

TEST_F(Dispatch, SleepingHoldsTheMainQueueAndMergesMissedTicks) {
    int ticks = 0;
    const auto timer = Timer::repeating(mainQueue(), 1s, Timer::FirstTick::afterInterval, [&] { ++ticks; });
    clock.setWallTime(std::chrono::sys_seconds(1000s));

    // Sleeping moves the clock but runs nothing on the main queue. The five ticks that fell due
    // meanwhile arrive as one.
    sleep(5s);
    EXPECT_EQ(clock.elapsed(), 5s);
    EXPECT_EQ(unixTime(), 1005);
    EXPECT_EQ(ticks, 0);
    settle();
    EXPECT_EQ(ticks, 1);
}

TEST_F(Dispatch, AnEscapedExceptionIsReportedAndEverythingGoesOn) {
    const auto queue = Queue::serial("throwing");
    bool wentOn = false;
    // A thrown value that is no std::exception is reported by its type, with an empty message.
    queue.async([] { throw 42; });
    queue.async([&] { wentOn = true; });
    settle();
    // Throws at 0 and again at 1 s, so the crash list below holds the tick twice: a throwing task
    // does not stop its timer.
    const auto timer =
        Timer::repeating(mainQueue(), 1s, Timer::FirstTick::atOnce, [] { throw std::out_of_range("tick"); });
    clock.advance(1s);

    EXPECT_TRUE(wentOn);
    EXPECT_THAT(takeCrashes(),
                ElementsAre(testing::FieldsAre("int", "", Misuse::unrecognizedMessage),
                            testing::FieldsAre("std::out_of_range", "tick", Misuse::arrayOrSet),
                            testing::FieldsAre("std::out_of_range", "tick", Misuse::arrayOrSet)));

    // When the handler itself throws, the log gets the type of the first exception but not its
    // message, which may be private.
    setCrashHandler([](const Crash&) { throw std::runtime_error("the handler too"); });
    guarded([] { throw std::logic_error("secret"); });
    EXPECT_THAT(logLines(), ElementsAre("uncaught exception: std::logic_error"));
}

TEST_F(Dispatch, ACrashIsSortedByWhatWasThrownAndWhere) {
    struct Case {
        std::function<void()> fault;
        Misuse category;
    };
    const Case cases[] = {
        {[] { (void)os::Json::object().at("missing"); }, Misuse::dictionary},
        {[] { (void)os::Json("text").get<int>(); }, Misuse::dictionary},
        {[] { (void)std::vector<int>().at(3); }, Misuse::arrayOrSet},
        {[] { (void)std::stoi("many"); }, Misuse::string},
        {[] { std::string().reserve(std::string().max_size() + 1); }, Misuse::string},
        {[] { std::function<void()>()(); }, Misuse::unrecognizedMessage},
        {[] { throw std::runtime_error("other"); }, Misuse::unrecognizedMessage},
    };
    for (const auto& [fault, category] : cases) {
        mainQueue().async(fault);
        settle();
        const auto crashes = takeCrashes();
        ASSERT_EQ(crashes.size(), 1u);
        EXPECT_EQ(crashes[0].category, category) << crashes[0].type;
    }

    // The same fault counts as arrayOrSet in the table above; thrown inside an observer, it is
    // sorted by the place instead.
    const auto observer = os::foundation::NotificationCenter::defaultCenter().addObserver(
        "note", [](const auto&) { (void)std::vector<int>().at(1); });
    os::foundation::NotificationCenter::defaultCenter().post("note");
    EXPECT_THAT(takeCrashes(), ElementsAre(testing::Field(&Crash::category, Misuse::notificationObserver)));
}

TEST_F(Dispatch, OnlySettlingWaitsForAnActivity) {
    auto activity = std::make_unique<Activity>();
    // drain() succeeds while the activity lives; settle() treats it as unfinished work and runs
    // out of time.
    EXPECT_TRUE(runloop::drain());
    EXPECT_FALSE(runloop::settle(0s));

    bool answered = false;
    const std::jthread transfer([&] {
        // The answer must be queued before the activity ends, or settle() could return between the
        // two steps without having run it.
        mainQueue().async([&] { answered = true; });
        activity.reset();
    });
    EXPECT_TRUE(runloop::settle());
    EXPECT_TRUE(answered);
}

// The one place where real time has to pass: the steady clock itself is what is under test.
TEST(SteadyClock, WakesForADeadlineEarlierThanTheOneItWaitsFor) {
    const auto start = now();
    bool fired = false;
    mainQueue().after(1h, [] {});
    // Due long before the deadline already set, so the clock has to give up its wait for the hour.
    mainQueue().after(1ms, [&] { fired = true; });
    EXPECT_TRUE(runloop::runUntil([&] { return fired; }));
    EXPECT_GE(now() - start, 1ms);
}

}  // namespace
}  // namespace os::dispatch

/*
 * Tests the shared countdown registry, which runs timers by string key and reports remaining
 * seconds and the finish through callbacks, and the two functions that write seconds as text. The
 * fixture's start() records both kinds of calls and checks that they come on the main queue. Time
 * passes in two ways: advance() moves the clock and lets due work run, while os::dispatch::sleep()
 * lets time go by with the main thread busy, so that calls pile up. timerDictionary() then tells
 * which keys are still registered.
 */
#include <cmath>
#include <thread>

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "os/dispatch/RunLoop.h"
#include "tests/support/AppTest.h"

namespace kx::test {
namespace {

using os::dispatch::Seconds;
using testing::ElementsAre;
using testing::IsEmpty;

class CountdownTest : public AppTest {
protected:
    struct Record {
        std::vector<double> ticks;
        std::vector<double> finishes;  ///< seconds after the start
    };

    // The callbacks write into the record by reference, so it has to outlive them. The key and the
    // start time are copied, because start() returns before the first callback.
    void start(Record& record, const std::string& key, double duration, double step = 1) {
        const auto startedAt = os::dispatch::now();
        registry.time(
            duration, step,
            [&record](double remaining) {
                EXPECT_TRUE(os::dispatch::mainQueue().isCurrent());
                record.ticks.push_back(remaining);
            },
            [&record, key, startedAt](const std::string& finishedKey) {
                EXPECT_TRUE(os::dispatch::mainQueue().isCurrent());
                EXPECT_EQ(finishedKey, key);
                record.finishes.push_back(Seconds(os::dispatch::now() - startedAt).count());
            },
            key);
    }

    KXMVCountdown& registry = KXMVCountdown::shareInstance();
};

TEST_F(CountdownTest, TicksDownAndFinishesOnceOnTime) {
    // A duration that is no multiple of the step finishes on the step after zero: 2.5 in steps of
    // 1 ticks at 2.5, 1.5 and 0.5 and ends after 3 s. Zero, negative and NaN durations finish at
    // once without a tick, and a step of 0 or less counts as 1.
    const struct {
        double duration, step;
        std::vector<double> ticks;
        double finish;
    } cases[] = {
        {5, 1, {5, 4, 3, 2, 1}, 5},
        {1.5, 0.1, {1.5, 1.4, 1.3, 1.2, 1.1, 1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1}, 1.5},
        {1, 0.1, {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1}, 1},
        {2.5, 1, {2.5, 1.5, 0.5}, 3},
        {0, 1, {}, 0},
        {-3, 1, {}, 0},
        {NAN, 1, {}, 0},
        {2, 0, {2, 1}, 2},
        {2, -1, {2, 1}, 2},
    };
    for (const auto& [duration, step, ticks, finish] : cases) {
        SCOPED_TRACE(testing::Message() << duration << " s in steps of " << step);
        Record record;
        start(record, "key", duration, step);
        EXPECT_THAT(record.ticks, IsEmpty()) << "callbacks never run inside the start";
        advance(10s);
        // The doubles are compared exactly. Taking 0.1 from 1.5 again and again would drift away
        // from these literals, so remaining times must not collect rounding errors.
        EXPECT_EQ(record.ticks, ticks);
        EXPECT_THAT(record.finishes, ElementsAre(finish));
        // A finished key is gone from the registry, which also lets the next case use "key"
        // afresh.
        EXPECT_THAT(registry.timerDictionary(), IsEmpty());
    }
}

TEST_F(CountdownTest, AnAbsurdDurationKeepsRunning) {
    Record record;
    // In nanoseconds this would be 9e27, far beyond 64 bits, yet it must not wrap round and finish
    // early. Two seconds bring three ticks, at 0, 1 and 2 s.
    start(record, "key", 9e18);
    advance(2s);
    EXPECT_EQ(record.ticks.size(), 3u);
    EXPECT_THAT(record.finishes, IsEmpty());
}

TEST_F(CountdownTest, LosesNoTimeWhileTheGameHoldsTheMainThread) {
    Record record;
    start(record, "key", 5);
    // The ticks of 0, 1, 2 and 3 s fall due while the thread is blocked and are delivered together
    // afterwards. The finish stays at 5 s from the start and is not pushed back by the pause.
    os::dispatch::sleep(3500ms);
    advance(0s);
    EXPECT_THAT(record.ticks, ElementsAre(5, 4, 3, 2));
    advance(10s);
    EXPECT_THAT(record.finishes, ElementsAre(5));
}

TEST_F(CountdownTest, StartingARunningKeyRearmsIt) {
    Record first, second;
    start(first, "key", 5);
    advance(1500ms);
    // The first countdown has ticked at 0 and 1 s by now. The restart takes over its key, so its
    // finish never comes, and the second one counts from its own start.
    start(second, "key", 1, 0.5);
    EXPECT_THAT(registry.timerDictionary(), ElementsAre("key"));
    advance(10s);
    EXPECT_THAT(first.ticks, ElementsAre(5, 4));
    EXPECT_THAT(first.finishes, IsEmpty());
    EXPECT_THAT(second.ticks, ElementsAre(1, 0.5));
    EXPECT_THAT(second.finishes, ElementsAre(1));
}

TEST_F(CountdownTest, WhatIsAlreadyDueIsDroppedByACancelOrARestart) {
    Record cancelled, replaced, restarted;
    start(cancelled, "a", 2);
    start(replaced, "b", 2);
    // Delivers the first tick of both keys, so that anything recorded later must come from the
    // backlog.
    advance(0s);
    os::dispatch::sleep(3s);  // a tick and the finish of both now wait for the main queue

    registry.cancelTimer("a");
    // Cancelling a key that was never started has no effect on the others.
    registry.cancelTimer("never started");
    start(restarted, "b", 2);
    EXPECT_THAT(registry.timerDictionary(), ElementsAre("b"));
    advance(10s);

    for (const auto& record : {cancelled, replaced}) {
        // Just the tick from before the sleep: the overdue tick for 1 and the finish were dropped,
        // for the cancelled key and for the restarted one alike.
        EXPECT_THAT(record.ticks, ElementsAre(2));
        EXPECT_THAT(record.finishes, IsEmpty());
    }
    EXPECT_THAT(restarted.finishes, ElementsAre(2));
}

TEST_F(CountdownTest, ATickMayCancelItsKeyInTheMiddleOfCatchingUp) {
    std::vector<double> ticks;
    registry.time(
        3,
        [&](double remaining) {
            // The cancel comes before the push, but the running callback still ends normally and
            // records 2. The tick for 1 and the finish, both long due, are dropped.
            if (remaining == 2) registry.cancelTimer("key");
            ticks.push_back(remaining);
        },
        [](const auto&) { ADD_FAILURE() << "finished"; }, "key");
    os::dispatch::sleep(10s);
    advance(0s);
    EXPECT_THAT(ticks, ElementsAre(3, 2));
}

TEST_F(CountdownTest, AFinishMayStartItsOwnKeyAgain) {
    std::vector<double> reports;
    KXMVCountdown::Finish report = [&](const std::string& key) {
        // The key is removed before its finish is called; otherwise the new countdown started
        // below would be mixed up with the old entry.
        EXPECT_THAT(registry.timerDictionary(), IsEmpty());
        reports.push_back(clock.elapsed().count());
        registry.time(60, {}, report, key);
    };
    registry.time(60, {}, report, "online_time_report");
    // 200 s hold three rounds of 60; a fourth would end at 240.
    advance(200s);
    EXPECT_THAT(reports, ElementsAre(60, 120, 180));
}

TEST_F(CountdownTest, ATickThatThrowsDoesNotStallTheCountdown) {
    bool finished = false;
    registry.time(
        2, [](double) { throw std::runtime_error("tick"); }, [&](const auto&) { finished = true; }, "key");
    advance(2s);
    EXPECT_TRUE(finished);
    // One crash for each of the two ticks, while the finish still arrives on time.
    EXPECT_EQ(takeCrashes().size(), 2u);
}

TEST_F(CountdownTest, CancellingByPrefixSparesTheFixedKeysButLogoutDoesNot) {
    Record record;
    for (const char* key : {"luck_time", "bug_time", "shop_time", "online_time_report", "active_time",
                            "7-1礼包xg", "7-2礼包xg", "17-a", "70-a"}) {
        start(record, key, 5);
    }

    // The prefix counts from the start of the key, so "17-a" stays, and so does "70-a", where the
    // dash does not follow the 7. "luck" does match luck_time, but that is one of the four fixed
    // keys.
    registry.removeTimeKeyWith("7-");
    registry.removeTimeKeyWith("luck");
    EXPECT_THAT(registry.timerDictionary(), ElementsAre("17-a", "70-a", "active_time", "bug_time",
                                                        "luck_time", "online_time_report", "shop_time"));
    // The empty prefix matches every key, which leaves just the fixed ones standing.
    registry.removeTimeKeyWith("");
    EXPECT_THAT(registry.timerDictionary(),
                ElementsAre("bug_time", "luck_time", "online_time_report", "shop_time"));
    registry.cancelAllTimers();
    EXPECT_THAT(registry.timerDictionary(), IsEmpty());

    advance(10s);
    // The main queue had no turn between the starts and the cancels, so not even the first tick
    // was delivered.
    EXPECT_THAT(record.ticks, IsEmpty());
    EXPECT_THAT(record.finishes, IsEmpty());
}

// A page that only its countdown keeps alive cancels its other keys as it goes.
TEST_F(CountdownTest, ReleasedCallbacksMayCallTheRegistry) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cancel", [&] { registry.cancelTimer("7-a"); }},
        {"prefix", [&] { registry.removeTimeKeyWith("7-"); }},
        {"all", [&] { registry.cancelAllTimers(); }},
        {"restart", [&] { registry.time(0, {}, {}, "7-a"); }},
        {"finish", [&] { advance(1s); }},
    };
    for (const auto& [name, end] : endings) {
        bool released = false;
        // The pointer is null but carries a deleter, which runs when the last copy goes. It calls
        // back into the registry, so callbacks must be released at a moment when the registry can
        // take such a call.
        std::shared_ptr<void> page(nullptr, [&](void*) {
            registry.cancelTimer("7-b");
            released = true;
        });
        // The page moves into the tick callback, leaving the test no copy that would keep it
        // alive.
        registry.time(
            1, [page = std::move(page)](double) {}, {}, "7-a");
        // With 60 s to run, this key does not finish by itself here; after a cancel, restart or
        // finish of "7-a" it goes through the deleter.
        registry.time(60, {}, {}, "7-b");
        advance(0s);
        end();
        advance(0s);
        EXPECT_TRUE(released) << name;
        EXPECT_THAT(registry.timerDictionary(), IsEmpty()) << name;
    }
}

TEST_F(CountdownTest, TheCheckAnswersInCallOrderOnTheRegistrysQueue) {
    // Guarded because the answers are written on the registry's queue and read on the test's
    // thread.
    os::Guarded<std::map<std::string, bool>> answers;
    const auto check = [&](const std::string& moment) {
        registry.checkExistTimer("key", [&, moment](bool exists) {
            EXPECT_TRUE(registry.queue().isCurrent());
            answers.with([&](auto& all) { all[moment] = exists; });
        });
    };
    // Nothing waits between these calls, yet each check has to see the state at its own place in
    // the sequence.
    check("before");
    registry.time(5, {}, {}, "key");
    check("running");
    registry.cancelTimer("key");
    check("cancelled");
    settle();
    EXPECT_EQ(answers.get(),
              (std::map<std::string, bool>{{"before", false}, {"running", true}, {"cancelled", false}}));
}

TEST_F(CountdownTest, OtherThreadsMayStartAndCancelWhileKeysAreWalkedAndFinish) {
    Record spared;
    start(spared, "luck_time", 1);
    std::atomic<bool> done = false;
    std::jthread other([&] {
        for (int i = 0; i < 2000; ++i) {
            // Durations alternate between 0 and 1 s over seven keys, but the cancel below reaches
            // five of them. The others go by finishing, by a restart or through the prefix walk on
            // the main thread.
            registry.time(i % 2, {}, {}, "7-" + std::to_string(i % 7));
            registry.cancelTimer("7-" + std::to_string(i % 5));
        }
        done = true;
    });
    while (!done) {
        registry.removeTimeKeyWith("");
        os::runloop::tick();
    }
    // Lets the remaining 1 s keys run out. luck_time is fixed, so the walks with the empty prefix
    // have spared it and it finishes on time.
    advance(1s);
    EXPECT_THAT(spared.finishes, ElementsAre(1));
    EXPECT_THAT(registry.timerDictionary(), IsEmpty());
}

TEST(CountdownTimeText, PadsEachPartAndTruncates) {
    // Fractions are cut, not rounded: 9.99 shows 09. Without hours the minutes run on, so 3725 s
    // is 01:02:05 or 62:05, and 100 hours take three digits. Negative values and NaN show as zero.
    const struct {
        double seconds;
        const char *withHours, *withoutHours;
    } cases[] = {
        {0, "00:00:00", "00:00"},      {9.99, "00:00:09", "00:09"},   {65, "00:01:05", "01:05"},
        {599, "00:09:59", "09:59"},    {600, "00:10:00", "10:00"},    {3725, "01:02:05", "62:05"},
        {35999, "09:59:59", "599:59"}, {36000, "10:00:00", "600:00"}, {360000, "100:00:00", "6000:00"},
        {-1, "00:00:00", "00:00"},     {NAN, "00:00:00", "00:00"},
    };
    for (const auto& [seconds, withHours, withoutHours] : cases) {
        EXPECT_EQ(KXMVCountdown::createTimeStingWithTime(seconds), withHours);
        EXPECT_EQ(KXMVCountdown::createMMSS(seconds), withoutHours);
    }
}

}  // namespace
}  // namespace kx::test

/*
 * Drives delayed calls with the fixture's manual clock, so that seconds pass without waiting. A
 * DelayedPerforms owns its pending calls: perform() adds one, restart() replaces what is pending,
 * and cancelAll() or the owner's destruction drops them. Besides the times of the runs, the tests
 * check when the captures of a call are released, since an owner may be kept alive by its own
 * pending call.
 */
#include <memory>
#include <optional>

#include "os/dispatch/DelayedPerforms.h"
#include "os/dispatch/Queue.h"
#include "tests/support/AppTest.h"

namespace os::dispatch {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using DelayedPerformsTest = kx::test::AppTest;

struct Burst {
    const char* name;
    std::vector<double> taps;  ///< When restart(1s, …) is called, in seconds.
    std::vector<double> runs;  ///< When the task runs.
};

class Debouncing : public DelayedPerformsTest, public testing::WithParamInterface<Burst> {};

TEST_P(Debouncing, RunsOnceASecondAfterTheLastCallOfABurst) {
    DelayedPerforms performs;
    std::vector<double> runs;
    double previous = 0;
    for (const double tap : GetParam().taps) {
        // The taps are absolute times, so the clock moves by their differences: 0, 0.4, 0.9 gives
        // steps of 0, 0.4 and 0.5, and the last restart at 0.9 runs at 1.9.
        clock.advance(Seconds(tap - previous));
        previous = tap;
        performs.restart(1s, [&] { runs.push_back(clock.elapsed().count()); });
    }
    clock.advance(10s);
    EXPECT_THAT(runs, ElementsAreArray(GetParam().runs));
    EXPECT_FALSE(performs.hasPending());
}

INSTANTIATE_TEST_SUITE_P(, Debouncing,
                         testing::Values(Burst{"one", {0}, {1}},
                                         Burst{"three_within_a_second", {0, 0.4, 0.9}, {1.9}},
                                         Burst{"five_at_once", {0, 0, 0, 0, 0}, {1}},
                                         Burst{"just_after_the_run", {0, 1.0, 1.5}, {1, 2.5}},
                                         Burst{"two_bursts", {0, 0.5, 3, 3.2}, {1.5, 4.2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedPerformsTest, PerformsOfOneOwnerRunInTimeOrderAndAreCancelledTogether) {
    DelayedPerforms first, second;
    std::vector<std::string> ran;
    first.perform(2s, [&] { ran.push_back("first, 2 s"); });
    first.perform(1s, [&] { ran.push_back("first, 1 s"); });
    second.perform(1.5s, [&] { ran.push_back("second"); });
    clock.advance(1s);
    EXPECT_THAT(ran, ElementsAre("first, 1 s"));
    EXPECT_TRUE(first.hasPending());

    first.cancelAll();
    clock.advance(5s);
    EXPECT_THAT(ran, ElementsAre("first, 1 s", "second"));
    EXPECT_FALSE(first.hasPending());
}

TEST_F(DelayedPerformsTest, WhatACallCapturedLivesUntilItHasRunOrIsCancelled) {
    DelayedPerforms performs;
    auto ranWith = std::make_shared<int>(7);
    std::weak_ptr<int> held = ranWith;
    std::optional<int> seen;
    // The pointer is moved in, so the pending call holds the only strong reference and the weak
    // one shows exactly when the call is destroyed.
    performs.perform(1s, [&seen, value = std::move(ranWith)] { seen = *value; });
    EXPECT_FALSE(held.expired());
    clock.advance(1s);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(held.expired());

    auto cancelled = std::make_shared<int>(8);
    held = cancelled;
    performs.perform(1s, [value = std::move(cancelled)] {});
    performs.cancelAll();
    EXPECT_TRUE(held.expired());
}

// An owner whose pending call holds it, as a pop-up that must stay until its action has run.
struct Owner : std::enable_shared_from_this<Owner> {
    DelayedPerforms performs;
    std::vector<double> ranAt;
    void schedule(Seconds delay) {
        // This makes a cycle of owner, performs, call and owner, which is broken when the call has
        // run or is cancelled.
        performs.restart(delay, [self = shared_from_this()] { self->ranAt.push_back(0); });
    }
};

TEST_F(DelayedPerformsTest, AnOwnerHeldOnlyByItsCallLivesUntilTheCallHasRun) {
    auto owner = std::make_shared<Owner>();
    const std::weak_ptr<Owner> weakOwner = owner;
    owner->schedule(1s);
    owner->schedule(1s);
    owner.reset();
    ASSERT_FALSE(weakOwner.expired());
    clock.advance(1s);
    EXPECT_TRUE(weakOwner.expired());

    // The call that releases the owner's last reference, by being cancelled, is its own.
    owner = std::make_shared<Owner>();
    owner->schedule(1s);
    // After the exchange the pending call holds the last reference. cancelAll() therefore destroys
    // the owner, and with it the DelayedPerforms it is running in, so raw must not be used
    // afterwards.
    auto* raw = owner.get();
    const std::weak_ptr<Owner> second = std::exchange(owner, nullptr);
    raw->performs.cancelAll();
    EXPECT_TRUE(second.expired());
}

TEST_F(DelayedPerformsTest, ACallMayScheduleAgainAndOneThatIsGoneRunsNothing) {
    DelayedPerforms repeating;
    int runs = 0;
    std::function<void()> again = [&] {
        // Runs at 1, 2 and 3 s; the third run schedules nothing, which leaves no pending call.
        if (++runs < 3) repeating.perform(1s, again);
    };
    repeating.perform(1s, again);
    clock.advance(10s);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(repeating.hasPending());

    bool ran = false;
    {
        DelayedPerforms gone;
        gone.perform(1s, [&] { ran = true; });
    }
    clock.advance(2s);
    EXPECT_FALSE(ran);
    EXPECT_THAT(takeCrashes(), IsEmpty());
}

}  // namespace
}  // namespace os::dispatch

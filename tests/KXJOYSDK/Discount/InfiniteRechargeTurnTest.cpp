/*
 * Tests three pure functions with tables, without a server, clock or view: NextState, wonAmount
 * and KXInfiniteCoinRain::coinX. NextState takes a state and an event and returns the next state
 * with the actions the caller has to carry out. A full turn runs from idle through tip, starting,
 * countingDown, tapping, ending and result back to idle. An event that does not fit the phase
 * leaves the state as it is and asks for nothing, which is what keeps late answers and double taps
 * harmless.
 */
#include <gtest/gtest.h>

#include <limits>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXInfiniteCoinRain.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXInfiniteTurn.h"

// One turn of the unlimited recharge as a table: what each event does in each phase.
namespace kx::infinite {

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand beside the type and not
// in the unnamed namespace below. Without it a failed comparison could show no more than raw
// bytes.
void PrintTo(const TurnState& state, std::ostream* out) {
    *out << "{phase " << static_cast<int>(state.phase) << ", process " << state.process << "}";
}
void PrintTo(const TurnAction& action, std::ostream* out) {
    *out << "{" << static_cast<int>(action.kind) << ", \"" << action.text << "\"}";
}

namespace {

using A = TurnAction;
using E = TurnEvent;
using os::Json;

// One row of the table: state and event go in, next and actions must come out exactly, the order
// of the actions included.
struct Case {
    const char* name;
    TurnState state;
    TurnEvent event;
    TurnState next;
    std::vector<TurnAction> actions;
};

// The process is the number of counted taps, so it starts at 0 and matters from tapping onwards.
constexpr TurnState at(Phase phase, int64_t process = 0) { return {phase, process}; }

TEST(InfiniteRechargeTurn, EachEventMovesTheTurnAndAsksForItsActions) {
    // The event's number depends on its kind: the chances left for a tap in idle, the picture for
    // a tick, the selected money for an accepted end. While tapping, a tap counts even with 0
    // chances, and process 4 becomes 5 with the text "5". When time is up, a count of 0 is sent as
    // 1, so the state moves to ending with process 1. An accepted end with 100 and "3" shows
    // "300".
    const Case cases[] = {
        {"a tap with chances opens the tip", at(Phase::idle), {E::tap, 2}, at(Phase::tip), {{A::showTip}}},
        {"a tap without chances opens the chances pop-up", at(Phase::idle), {E::tap, 0}, at(Phase::idle),
         {{A::openChances}}},
        {"a tap under the open tip does nothing", at(Phase::tip), {E::tap, 2}, at(Phase::tip), {}},
        {"closing the tip goes back without a request", at(Phase::tip), {E::tipClosed}, at(Phase::idle), {}},
        {"confirming starts", at(Phase::tip), {E::tipConfirmed}, at(Phase::starting), {{A::sendStart}}},
        {"a second confirmation spends nothing", at(Phase::starting), {E::tipConfirmed}, at(Phase::starting), {}},
        {"a late confirmation during the countdown spends nothing", at(Phase::countingDown), {E::tipConfirmed},
         at(Phase::countingDown), {}},
        {"an accepted start reloads and counts down", at(Phase::starting), {E::startAccepted},
         at(Phase::countingDown), {{A::reloadPage}, {A::startCountdown}}},
        {"a refused start resets", at(Phase::starting), {E::startRefused}, at(Phase::idle), {{A::reset}}},
        {"a tick shows its picture", at(Phase::countingDown), {E::countdownTick, 4}, at(Phase::countingDown),
         {{A::showCountdown, "4"}}},
        {"a tap during the countdown does nothing", at(Phase::countingDown), {E::tap, 1}, at(Phase::countingDown),
         {}},
        {"the countdown's end opens the taps", at(Phase::countingDown), {E::countdownDone}, at(Phase::tapping),
         {{A::startTapping}}},
        {"a tap counts", at(Phase::tapping, 4), {E::tap, 0}, at(Phase::tapping, 5), {{A::countTap, "5"}}},
        {"time up without taps ends as one", at(Phase::tapping), {E::tappingOver}, at(Phase::ending, 1),
         {{A::sendEnd, "1"}}},
        {"time up ends with the count", at(Phase::tapping, 31), {E::tappingOver}, at(Phase::ending, 31),
         {{A::sendEnd, "31"}}},
        {"a tap while ending does nothing", at(Phase::ending, 3), {E::tap, 1}, at(Phase::ending, 3), {}},
        {"an accepted end shows the amount", at(Phase::ending, 30), {E::endAccepted, 100, "3"}, at(Phase::result, 30),
         {{A::showResult, "300"}}},
        {"a refused end resets", at(Phase::ending, 9), {E::endRefused}, at(Phase::idle), {{A::reset}}},
        {"closing the result resets", at(Phase::result, 9), {E::resultClosed}, at(Phase::idle), {{A::reset}}},
        {"a stray start answer in idle does nothing", at(Phase::idle), {E::startAccepted}, at(Phase::idle), {}},
        {"a stray countdown end in idle does nothing", at(Phase::idle), {E::countdownDone}, at(Phase::idle), {}},
        {"a stray end answer while tapping does nothing", at(Phase::tapping, 2), {E::endAccepted, 100, "3"},
         at(Phase::tapping, 2), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [next, actions] = NextState(c.state, c.event);
        EXPECT_EQ(next, c.next);
        // The vectors are compared in order, so an accepted start must ask for reloadPage before
        // startCountdown.
        EXPECT_EQ(actions, c.actions);
    }
}

TEST(InfiniteRechargeTurn, OnlyTheIdleTheTipAndTheTappingTakeTaps) {
    struct Case {
        Phase phase;
        bool takesTaps;
        int64_t step;
    };
    // The tip takes taps here although NextState answers a tap there with no action. The step is 1
    // until the tapping begins and 2 from then on, for a process of 0.
    const Case cases[] = {{Phase::idle, true, 1},          {Phase::tip, true, 1},     {Phase::starting, false, 1},
                          {Phase::countingDown, false, 1}, {Phase::tapping, true, 2}, {Phase::ending, false, 2},
                          {Phase::result, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        EXPECT_EQ(at(c.phase).takesTaps(), c.takesTaps);
        EXPECT_EQ(at(c.phase).step(), c.step);
        EXPECT_EQ(at(c.phase).isStart(), c.phase != Phase::idle);
    }
    // The step depends on the count as well as on the phase: the same tapping phase gives 2 before
    // the first tap and 3 after it.
    EXPECT_EQ(at(Phase::tapping, 1).step(), 3);
}

TEST(InfiniteRechargeTurn, TheAmountIsTheSelectedMoneyTimesTheMessageWithoutOverflow) {
    constexpr auto kMax64 = std::numeric_limits<int64_t>::max();
    struct Case {
        // The amount is compared as text because the product may not fit into 64 bits.
        int64_t selectMoney;
        Json msg;
        const char* amount;
    };
    // The message may be a text or a number. A text is read as the integer it begins with, after
    // any spaces: " 2倍" is 2 and gives 200, while "三倍" has no digits and gives 0, as null and an
    // array do. A number too large for 32 bits stops at the limit, so "99999999999" times 1 gives
    // 2147483647. The kMax64 rows need about 94 bits, so the multiplication has to be wider than
    // int64_t.
    const Case cases[] = {
        {100, "3", "300"},
        {100, 3, "300"},
        {100, " 2倍", "200"},
        {100, "三倍", "0"},
        {100, Json(), "0"},
        {100, Json::array({3}), "0"},
        {100, "-2", "-200"},
        // The message is read in 32 bits, as the page always read it.
        {1, "99999999999", "2147483647"},
        {kMax64, "2147483647", "19807040619342712359383728129"},
        {kMax64, "-2147483648", "-19807040628566084396238503936"},
        {0, "7", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg.dump());
        EXPECT_EQ(wonAmount(c.selectMoney, c.msg), c.amount);
    }
}

TEST(InfiniteRechargeCoins, ACoinFallsAnywhereItFitsAndAtTheLeftWhereNoneFitsBeside) {
    struct Case {
        // The random number is passed in and not drawn inside, so each place can be worked out
        // beforehand.
        uint32_t draw;
        double screenWidth;
        double x;
    };
    // The draw is taken modulo the whole width less 31. A width of 100 leaves 69 places, 0 to 68:
    // a draw of 68 stays, 69 wraps to 0, and 500 gives 17. At 32 or 32.9 one place is left, so the
    // result is 0. Below 32 the divisor would be zero or negative, and turning NaN into an integer
    // is undefined in C++, so those widths need their own answer before the modulo.
    const Case cases[] = {
        {500, 100, 500 % 69},
        {68, 100, 68},
        {69, 100, 0},
        {std::numeric_limits<uint32_t>::max(), 667, std::numeric_limits<uint32_t>::max() % 636},
        // One point of room beside a coin leaves one place.
        {7, 32, 0},
        {7, 32.9, 0},
        // Narrower, there is no room to spread the coins over.
        {7, 31.5, 0},
        {7, 20, 0},
        {7, 0, 0},
        {7, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        EXPECT_EQ(KXInfiniteCoinRain::coinX(c.draw, c.screenWidth), c.x);
    }
}

}  // namespace
}  // namespace kx::infinite

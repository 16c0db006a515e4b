/*
 * Works a turn out as a pure function: NextState takes the old state and one event, and answers
 * with the new state and an ordered list of actions for the page to carry out. Nothing here
 * remembers a turn, so the page has to store the returned state before it feeds in the next event.
 * An event that does not belong to the current phase gives back the same state and no actions, so
 * a late or doubled answer changes nothing. wonAmount turns the end answer into the text that
 * showResult displays.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXInfiniteTurn.h"

#include <algorithm>
#include <limits>

namespace kx::infinite {

namespace {
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;
}  // namespace

int64_t TurnState::step() const {
    // tappingOver raises the count to at least 1, so ending and result read as 3 even after a turn
    // without a tap; 2 is the value while tapping has begun and nothing was hit yet.
    if (phase == Phase::tapping || phase == Phase::ending || phase == Phase::result) return process > 0 ? 3 : 2;
    return 1;
}

int32_t multiplier(const os::Json& msg) {
    if (!msg.is_number() && !msg.is_string()) return 0;
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(os::integerOf(msg), Limits::min(), Limits::max()));
}

std::string wonAmount(int64_t selectMoney, const os::Json& msg) {
    // select_money may fill 64 bits by itself, so the product is formed in 128. For 648 and a
    // "msg" of "3" it is 1944, and the loop below puts 4, 4, 9 and 1 in front of one another.
    const Int128 product = static_cast<Int128>(selectMoney) * multiplier(msg);
    const bool negative = product < 0;
    // The magnitude of an int64 times an int32 stays far below the top of 128 bits.
    UInt128 rest = negative ? static_cast<UInt128>(-product) : static_cast<UInt128>(product);
    std::string digits;
    // The body runs once even for a product of 0, which gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    return negative ? "-" + digits : digits;
}

std::pair<TurnState, std::vector<TurnAction>> NextState(const TurnState& state, const TurnEvent& event) {
    using A = TurnAction;
    const auto stay = std::pair{state, std::vector<A>{}};
    const auto idle = std::pair{TurnState{}, std::vector<A>{{A::reset}}};
    const auto to = [&](Phase phase, std::vector<A> actions) {
        auto next = state;
        next.phase = phase;
        return std::pair{next, std::move(actions)};
    };
    switch (event.kind) {
    case TurnEvent::tap:
        if (state.phase == Phase::idle) {
            // The phase stays idle, so the tile can be tapped again as soon as there are chances.
            if (event.number == 0) return {state, {{A::openChances}}};
            return to(Phase::tip, {{A::showTip}});
        }
        if (state.phase != Phase::tapping) return stay;
        {
            auto next = state;
            ++next.process;
            return {next, {{A::countTap, std::to_string(next.process)}}};
        }
    case TurnEvent::tipClosed:
        return state.phase == Phase::tip ? to(Phase::idle, {}) : stay;
    case TurnEvent::tipConfirmed:
        // Only the tip that opened this turn starts it: a second confirmation would spend a second chance.
        return state.phase == Phase::tip ? to(Phase::starting, {{A::sendStart}}) : stay;
    case TurnEvent::startAccepted:
        return state.phase == Phase::starting ? to(Phase::countingDown, {{A::reloadPage}, {A::startCountdown}})
                                              : stay;
    case TurnEvent::startRefused:
        return state.phase == Phase::starting ? idle : stay;
    case TurnEvent::countdownTick:
        return state.phase == Phase::countingDown
                   ? std::pair{state, std::vector<A>{{A::showCountdown, std::to_string(event.number)}}}
                   : stay;
    case TurnEvent::countdownDone:
        if (state.phase != Phase::countingDown) return stay;
        {
            auto next = to(Phase::tapping, {{A::startTapping}});
            next.first.process = 0;
            return next;
        }
    case TurnEvent::tappingOver:
        if (state.phase != Phase::tapping) return stay;
        {
            auto next = to(Phase::ending, {});
            // No tap still ends the turn, as one.
            next.first.process = std::max<int64_t>(state.process, 1);
            next.second.push_back({A::sendEnd, std::to_string(next.first.process)});
            return next;
        }
    case TurnEvent::endAccepted:
        return state.phase == Phase::ending ? to(Phase::result, {{A::showResult, wonAmount(event.number, event.msg)}})
                                            : stay;
    case TurnEvent::endRefused:
        return state.phase == Phase::ending ? idle : stay;
    case TurnEvent::resultClosed:
        return state.phase == Phase::result ? idle : stay;
    }
    // Reached only with a kind outside the enumerators, since each case above returns.
    return stay;
}

}  // namespace kx::infinite

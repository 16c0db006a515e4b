#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "os/foundation/Value.h"

/// One turn of the unlimited recharge, without views or requests: the page feeds it what happened and
/// carries out the actions it answers with.
namespace kx::infinite {

/// Seconds of the countdown before the tapping, and of the tapping.
inline constexpr int64_t kCountdownSeconds = 6;
inline constexpr double kTappingSeconds = 5;
/// From this tap on the bar is full.
inline constexpr int64_t kFullBarTaps = 30;

enum class Phase {
    idle,
    tip,           ///< the start tip is open
    starting,      ///< the start request is out
    countingDown,  ///< "InfiniteRecharge" runs
    tapping,       ///< taps count until the end is due
    ending,        ///< the end request is out
    result,        ///< the won amount is on show
};

struct TurnState {
    Phase phase = Phase::idle;
    int64_t process = 0;  ///< taps of this turn

    /// 1 idle, 2 tapping with no tap yet, 3 tapping with a tap.
    int64_t step() const;
    /// A turn is being confirmed, started, counted down, played or settled.
    bool isStart() const { return phase != Phase::idle; }
    /// Whether the selected tile takes touches.
    bool takesTaps() const { return phase == Phase::idle || phase == Phase::tip || phase == Phase::tapping; }

    bool operator==(const TurnState&) const = default;
};

struct TurnEvent {
    enum Kind {
        tap,             ///< on the selected tile; `number` is the chances left
        tipClosed,       ///< by its close button
        tipConfirmed,    ///< "确 定"
        startAccepted,
        startRefused,    ///< another code, or no answer
        countdownTick,   ///< `number` whole seconds are left
        countdownDone,
        tappingOver,     ///< the tapping time is up
        endAccepted,     ///< `number` is select_money, `msg` the answer's "msg"
        endRefused,
        resultClosed,
    };
    Kind kind;
    int64_t number = 0;
    os::Json msg = {};
};

struct TurnAction {
    enum Kind {
        openChances,
        showTip,
        sendStart,        ///< remark "1"
        reloadPage,       ///< event 1 with the menu number
        startCountdown,   ///< shows the countdown picture and starts "InfiniteRecharge"
        showCountdown,    ///< the picture of `text` seconds
        startTapping,     ///< hides the countdown picture and schedules the end of the tapping
        countTap,         ///< the flash, the bar at `process`, and a coin rain unless one runs
        sendEnd,          ///< remark `text`
        showResult,       ///< the amount `text`
        reset,            ///< the bar empty
    };
    Kind kind;
    std::string text = {};

    bool operator==(const TurnAction&) const = default;
};

std::pair<TurnState, std::vector<TurnAction>> NextState(const TurnState& state, const TurnEvent& event);

/// The end answer's "msg" as the page multiplies by it: its leading integer, held to 32 bits; 0 for
/// anything that is no number.
int32_t multiplier(const os::Json& msg);
/// select_money times that, in decimal, without overflow.
std::string wonAmount(int64_t selectMoney, const os::Json& msg);

}  // namespace kx::infinite

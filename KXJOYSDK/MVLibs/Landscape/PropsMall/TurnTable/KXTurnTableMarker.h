#pragma once

#include <cstdint>
#include <functional>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXPieceTurnView.h"
#include "os/dispatch/Timer.h"

namespace kx {

/// The moving marker of a wheel: a repeating timer on the main queue that moves the marked look one
/// segment clockwise per firing, from segment 0 round to segment 0. It ticks on while the player
/// touches or scrolls. Main thread only.
class KXTurnTableMarker {
public:
    using End = std::function<void()>;

    /// The two pages' runs: two whole turns a draw, three for five draws, at 0.06 s a step; the
    /// online-time turntable's four turns at 0.01 s.
    static constexpr int32_t kSingleStop = 15, kFiveStop = 23, kOnlineStop = 31;
    static constexpr os::dispatch::Seconds kWelfareInterval{0.06}, kOnlineInterval{0.01};

    /// Starts a run over `segments` that ends after the step that makes `currentTime` exceed
    /// `stopTime`; a run under way is dropped. The timer keeps what `end` holds until the run is over,
    /// so a page whose window has closed still finishes its run.
    void run(const KXPieceTurnView::Segments& segments, os::dispatch::Seconds interval, int32_t stopTime,
             End end);
    /// Drops the run without its end.
    void stop() { startTimer_.cancel(); }

    bool isRunning() const { return static_cast<bool>(startTimer_); }
    int32_t currentTime() const { return currentTime_; }
    int32_t stopTime() const { return stopTime_; }

private:
    void startAnimation(const KXPieceTurnView::Segments& segments, const End& end);

    os::dispatch::Timer startTimer_;
    int32_t currentTime_ = 0;
    int32_t stopTime_ = 0;
};

}  // namespace kx

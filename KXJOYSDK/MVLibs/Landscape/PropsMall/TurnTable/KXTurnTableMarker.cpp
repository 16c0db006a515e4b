/*
 * Moves the marked look around a wheel with a repeating timer: run resets the counters and starts
 * it, and each firing calls startAnimation, which queues one step and, after the last, the end.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableMarker.h"

namespace kx {

using os::dispatch::mainQueue;

void KXTurnTableMarker::run(const KXPieceTurnView::Segments& segments, os::dispatch::Seconds interval,
                            int32_t stopTime, End end) {
    currentTime_ = 0;
    stopTime_ = stopTime;
    startTimer_.cancel();
    if (segments.empty()) {
        mainQueue().async(std::move(end));
        return;
    }
    startTimer_ = os::dispatch::Timer::repeating(
        mainQueue(), interval, os::dispatch::Timer::FirstTick::afterInterval,
        [this, segments, end = std::move(end)] { startAnimation(segments, end); });
}

void KXTurnTableMarker::startAnimation(const KXPieceTurnView::Segments& segments, const End& end) {
    const auto count = static_cast<int32_t>(segments.size());
    const auto& from = segments[static_cast<size_t>(currentTime_ % count)];
    ++currentTime_;
    const auto& to = segments[static_cast<size_t>(currentTime_ % count)];
    mainQueue().async([from, to] { KXPieceTurnView::markerStep(*from, *to); });
    // With stopTime_ at 15, the sixteenth firing raises currentTime_ to 16 and ends the run: two
    // turns of eight segments, back on segment 0.
    if (currentTime_ > stopTime_) {
        // Past its last step the timer fires no more; the end runs after that step.
        startTimer_.cancel();
        mainQueue().async(end);
    }
}

}  // namespace kx

#include "os/ui/Animation.h"

#include "os/dispatch/Queue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace os::ui {
namespace {

const Timing* currentTiming = nullptr;

double eased(Curve curve, double t) {
    switch (curve) {
        case Curve::EaseIn:
            return t * t;
        case Curve::EaseOut:
            return t * (2 - t);
        case Curve::EaseInOut:
            return t * t * (3 - 2 * t);
        default:
            return t;
    }
}

Animation linear(Animation::Property property, std::vector<Point> keyframes, double duration,
                 double repeatCount) {
    return {property,
            std::move(keyframes),
            {.duration = duration, .curve = Curve::Linear, .repeatCount = repeatCount}};
}

std::vector<Point> onBothAxes(const std::vector<double>& values) {
    std::vector<Point> points;
    for (const double value : values) points.push_back({value, value});
    return points;
}

}  // namespace

double Timing::total() const {
    return delay + (duration > 0 ? duration * repeatCount * (autoreverses ? 2 : 1) : 0);
}

double Timing::progress(double elapsed) const {
    if (elapsed < delay) return 0;
    if (elapsed >= total()) return 1;
    const double phase = std::fmod((elapsed - delay) / duration, autoreverses ? 2 : 1);
    return eased(curve, phase > 1 ? 2 - phase : phase);
}

void animate(const Timing& timing, const std::function<void()>& changes, std::function<void()> completion) {
    struct Scope {
        const Timing* outer;
        ~Scope() { currentTiming = outer; }
    } const scope{std::exchange(currentTiming, &timing)};
    if (changes) changes();
    if (completion && std::isfinite(timing.total()))
        dispatch::mainQueue().after(dispatch::Seconds(timing.total()), std::move(completion));
}

void animate(double duration, const std::function<void()>& changes, std::function<void()> completion) {
    animate(Timing{.duration = duration}, changes, std::move(completion));
}

Animation Animation::position(Point from, Point to, double duration, double repeatCount) {
    return linear(Property::Position, {from, to}, duration, repeatCount);
}

Animation Animation::rotation(double radians, double duration, double repeatCount) {
    return linear(Property::Rotation, onBothAxes({0, radians}), duration, repeatCount);
}

Animation Animation::scale(const std::vector<double>& factors, double duration, double repeatCount) {
    return linear(Property::Scale, onBothAxes(factors), duration, repeatCount);
}

Animation Animation::opacity(const std::vector<double>& alphas, double duration, double repeatCount) {
    return linear(Property::Opacity, onBothAxes(alphas), duration, repeatCount);
}

Animation Animation::flip(Edge from, double duration) {
    const Point edgeOn = from == Edge::Right ? Point{0, 1} : Point{1, 0};
    return linear(Property::Scale, {{1, 1}, edgeOn, {1, 1}}, duration, 1);
}

Point Animation::valueAt(double elapsed) const {
    const double position = timing.progress(elapsed) * static_cast<double>(keyframes.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const Point from = keyframes[index], to = keyframes[std::min(index + 1, keyframes.size() - 1)];
    const double t = position - std::floor(position);
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

double animationTime() {
    return std::chrono::duration<double>(dispatch::now()).count();
}

const Timing* currentAnimationTiming() {
    return currentTiming;
}

}  // namespace os::ui

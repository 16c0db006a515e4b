#pragma once

#include "os/foundation/Geometry.h"

#include <functional>
#include <limits>
#include <vector>

namespace os::ui {

enum class Curve { Linear, EaseIn, EaseOut, EaseInOut };

inline constexpr double kForever = std::numeric_limits<double>::infinity();

/// Times are in seconds.
struct Timing {
    double duration = 0.25;
    double delay = 0;
    Curve curve = Curve::EaseInOut;
    double repeatCount = 1;
    bool autoreverses = false;  ///< Every repetition runs there and back.

    double total() const;
    /// How far the animation has come, 0...1, `elapsed` seconds after it was started.
    double progress(double elapsed) const;
};

/// Animates what `changes` does to the frames, bounds, centres, transforms and alphas of views.
/// The properties hold their final values at once, and hit testing uses those; only drawing shows
/// the way there. `completion` runs on the main queue when the time is up.
void animate(const Timing& timing, const std::function<void()>& changes,
             std::function<void()> completion = {});
void animate(double duration, const std::function<void()>& changes, std::function<void()> completion = {});

/// An effect for View::addAnimation(). It changes only how the view is drawn, never its properties.
struct Animation {
    enum class Property { Position, Rotation, Scale, Opacity };

    Property property;
    /// Evenly spaced in time. Rotation and Opacity use only x.
    std::vector<Point> keyframes;
    Timing timing;

    /// Moves the view's centre.
    static Animation position(Point from, Point to, double duration, double repeatCount = 1);
    /// Turns the view by `radians` from where it stands.
    static Animation rotation(double radians, double duration, double repeatCount = 1);
    static Animation scale(const std::vector<double>& factors, double duration, double repeatCount = 1);
    static Animation opacity(const std::vector<double>& alphas, double duration, double repeatCount = 1);

    enum class Edge { Right, Bottom };
    /// Turns the view over like a card.
    static Animation flip(Edge from, double duration);

    Point valueAt(double elapsed) const;
};

/// The dispatch clock in seconds.
double animationTime();

/// The timing of the animate() call whose `changes` are running, if any.
const Timing* currentAnimationTiming();

}  // namespace os::ui

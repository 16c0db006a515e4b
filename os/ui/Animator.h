#pragma once

#include "os/ui/Animation.h"
#include "os/ui/Transform.h"

#include <string>

namespace os::ui {

/// The properties of a view that can be animated.
struct Pose {
    Rect box;      ///< The frame before the transform.
    Point origin;  ///< Of the bounds.
    Point anchor{0.5, 0.5};
    Transform transform;
    double alpha = 1;

    Rect bounds() const { return {origin.x, origin.y, box.width, box.height}; }
    /// Where the anchor lies in the superview.
    Point position() const { return {box.x + anchor.x * box.width, box.y + anchor.y * box.height}; }
    void moveTo(Point position);
    Transform toSuperview() const;
    bool operator==(const Pose&) const = default;
};

/// Internal: the running animations of one view. It needs no timer, since the pose on screen is
/// worked out from the clock when the view is drawn.
class Animator {
public:
    void addChange(const Pose& from, const Pose& to, const Timing& timing);
    void addEffect(Animation animation, std::string key);
    void removeEffect(const std::string& key);
    bool hasEffect(const std::string& key) const;
    bool isRunning(double now) const;
    Pose presented(Pose pose, double now) const;

private:
    struct Change {
        Pose from, to;
        Timing timing;
        double start;
        bool isOver(double now) const { return now - start >= timing.total(); }
    };
    struct Effect {
        Animation animation;
        std::string key;
        double start;
        bool isOver(double now) const { return now - start >= animation.timing.total(); }
    };

    std::vector<Change> changes_;
    std::vector<Effect> effects_;
};

}  // namespace os::ui

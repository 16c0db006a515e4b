#include "os/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace os::ui {
namespace {

/// A transform as a scale, then a rotation, then a translation, which interpolate naturally.
struct Parts {
    double angle, scaleX, scaleY, tx, ty;

    explicit Parts(const Transform& t)
        : angle(t.angle()),
          scaleX(std::hypot(t.a, t.b)),
          scaleY(t.d * std::cos(angle) - t.c * std::sin(angle)),
          tx(t.tx),
          ty(t.ty) {}

    Transform joined() const {
        return Transform::scale(scaleX, scaleY)
            .then(Transform::rotation(angle))
            .then(Transform::translation(tx, ty));
    }
};

// Each change adds the share of its way that is still to go, so overlapping animations blend.
void holdBack(Pose& pose, const Pose& from, const Pose& to, double share) {
    const auto hold = [share](double& value, double start, double end) { value += (start - end) * share; };
    for (const auto field : {&Rect::x, &Rect::y, &Rect::width, &Rect::height})
        hold(pose.box.*field, from.box.*field, to.box.*field);
    for (const auto field : {&Point::x, &Point::y})
        hold(pose.origin.*field, from.origin.*field, to.origin.*field);
    hold(pose.alpha, from.alpha, to.alpha);
    if (from.transform == to.transform) return;

    Parts parts(pose.transform);
    const Parts start(from.transform), end(to.transform);
    parts.angle += std::remainder(start.angle - end.angle, 2 * std::numbers::pi) * share;
    for (const auto field : {&Parts::scaleX, &Parts::scaleY, &Parts::tx, &Parts::ty})
        hold(parts.*field, start.*field, end.*field);
    pose.transform = parts.joined();
}

void applyEffect(Pose& pose, Animation::Property property, Point value) {
    switch (property) {
        case Animation::Property::Position:
            pose.moveTo(value);
            break;
        case Animation::Property::Rotation:
            pose.transform = pose.transform.rotated(value.x);
            break;
        case Animation::Property::Scale:
            pose.transform = Transform::scale(value.x, value.y).then(pose.transform);
            break;
        case Animation::Property::Opacity:
            pose.alpha = value.x;
            break;
    }
}

}  // namespace

void Pose::moveTo(Point position) {
    box.x = position.x - anchor.x * box.width;
    box.y = position.y - anchor.y * box.height;
}

Transform Pose::toSuperview() const {
    if (transform.isIdentity()) return Transform::translation(box.x - origin.x, box.y - origin.y);
    return Transform::translation(-origin.x - anchor.x * box.width, -origin.y - anchor.y * box.height)
        .then(transform)
        .then(Transform::translation(position().x, position().y));
}

void Animator::addChange(const Pose& from, const Pose& to, const Timing& timing) {
    const double now = animationTime();
    std::erase_if(changes_, [&](const Change& change) { return change.isOver(now); });
    changes_.push_back({from, to, timing, now});
}

void Animator::addEffect(Animation animation, std::string key) {
    const double now = animationTime();
    std::erase_if(effects_, [&](const Effect& effect) {
        return effect.isOver(now) || (!key.empty() && effect.key == key);
    });
    if (!animation.keyframes.empty()) effects_.push_back({std::move(animation), std::move(key), now});
}

void Animator::removeEffect(const std::string& key) {
    std::erase_if(effects_, [&](const Effect& effect) { return effect.key == key; });
}

bool Animator::hasEffect(const std::string& key) const {
    return std::ranges::any_of(
        effects_, [&](const Effect& effect) { return effect.key == key && !effect.isOver(animationTime()); });
}

bool Animator::isRunning(double now) const {
    const auto running = [now](const auto& entry) { return !entry.isOver(now); };
    return std::ranges::any_of(changes_, running) || std::ranges::any_of(effects_, running);
}

Pose Animator::presented(Pose pose, double now) const {
    for (const Change& change : changes_)
        if (!change.isOver(now))
            holdBack(pose, change.from, change.to, 1 - change.timing.progress(now - change.start));
    for (const Effect& effect : effects_)
        if (!effect.isOver(now))
            applyEffect(pose, effect.animation.property, effect.animation.valueAt(now - effect.start));
    pose.alpha = std::clamp(pose.alpha, 0.0, 1.0);
    return pose;
}

}  // namespace os::ui

/*
 * Does the arithmetic of affine maps on plain values: each call returns a new map, point or
 * rectangle and changes nothing.
 */
#include "os/ui/Transform.h"

#include <algorithm>
#include <cmath>

namespace os::ui {

Transform Transform::rotation(double radians) {
    const double cos = std::cos(radians), sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Transform Transform::then(const Transform& next) const {
    // Passing this offset through next makes order count: translation(10, 0) then scale(2, 2)
    // gives tx 20, the reverse gives tx 10.
    const Point offset = next.apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            offset.x,
            offset.y};
}

std::optional<Transform> Transform::inverted() const {
    const double det = a * d - b * c;
    // A NaN or infinity in any of the three terms carries into the sum.
    if (!std::isfinite(det + tx + ty) || std::abs(det) < 1e-12) return std::nullopt;
    return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Point Transform::apply(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width}, down{c * rect.height, d * rect.height};
    // Only negative extents pull the corner back: 10 by 20 at the origin, turned a quarter, has
    // down (-20, 0), so x becomes -20 and the size 20 by 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

double Transform::angle() const {
    return std::atan2(b, a);
}

}  // namespace os::ui

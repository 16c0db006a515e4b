#pragma once

#include "os/foundation/Geometry.h"

#include <optional>

namespace os::ui {

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Positive angles turn clockwise on screen.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform rotation(double radians);
    static Transform scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Transform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    /// This transform followed by `next`.
    Transform then(const Transform& next) const;
    Transform rotated(double radians) const { return rotation(radians).then(*this); }
    /// Nothing for a transform that flattens the plane.
    std::optional<Transform> inverted() const;

    Point apply(Point point) const;
    /// The upright rectangle that encloses the transformed one.
    Rect apply(const Rect& rect) const;

    double angle() const;
    bool isIdentity() const { return *this == Transform{}; }
    bool operator==(const Transform&) const = default;
};

}  // namespace os::ui

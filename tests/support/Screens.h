#pragma once

#include <gmock/gmock.h>

#include <string>

#include "os/ui/Driver.h"

namespace os {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height;
}

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << point.x << ", " << point.y;
}

}  // namespace os

/// For tests that look at the screen.
namespace kx::test {

inline constexpr os::Size kLandscapeScreen{667, 375}, kPortraitScreen{375, 667};

/// Equal to within a hundredth of a point.
testing::Matcher<os::Rect> IsNear(os::Rect expected);

}  // namespace kx::test

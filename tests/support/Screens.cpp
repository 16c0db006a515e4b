/*
 * Builds a gmock matcher that checks a rectangle's four fields one by one, each within 0.01, so a
 * mismatch names the field.
 */
#include "tests/support/Screens.h"

namespace kx::test {

testing::Matcher<os::Rect> IsNear(os::Rect expected) {
    const auto part = [&](const char* name, double os::Rect::*member) {
        return testing::Field(name, member, testing::DoubleNear(expected.*member, 0.01));
    };
    return testing::AllOf(part("x", &os::Rect::x), part("y", &os::Rect::y), part("width", &os::Rect::width),
                          part("height", &os::Rect::height));
}

}  // namespace kx::test

#pragma once

#include <cstdint>

namespace os::ui {

/// A colour with straight alpha; every component is in 0...1. The default is transparent.
struct Color {
    double red = 0, green = 0, blue = 0, alpha = 0;

    /// From components in 0...255.
    static constexpr Color rgb(double red, double green, double blue, double alpha = 1) {
        return {red / 255, green / 255, blue / 255, alpha};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t value, double alpha = 1) {
        return rgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, alpha);
    }
    static constexpr Color gray(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color black(double alpha = 1) { return gray(0, alpha); }
    static constexpr Color white(double alpha = 1) { return gray(1, alpha); }
    static constexpr Color clear() { return {}; }
    /// The blue of links, carets and progress bars.
    static constexpr Color accent() { return rgb(0, 122, 255); }

    constexpr Color withAlpha(double value) const { return {red, green, blue, value}; }
    bool operator==(const Color&) const = default;
};

}  // namespace os::ui

#pragma once

#include <cstdint>
#include <vector>

namespace os::ui {

/// Pixels as they are drawn: premultiplied 0xAARRGGBB words, row by row without padding.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    /// A transparent bitmap.
    Bitmap(int width, int height);
    /// From R, G, B, A bytes with straight alpha.
    static Bitmap fromRgba(int width, int height, const std::uint8_t* rgba);

    /// Writes `count` pixels from index `first` on as R, G, B, A bytes with straight alpha.
    void copyRgba(std::size_t first, std::size_t count, std::uint8_t* out) const;
    std::vector<std::uint8_t> rgba() const;
};

}  // namespace os::ui

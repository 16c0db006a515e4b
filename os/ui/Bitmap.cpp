#include "os/ui/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace os::ui {

Bitmap::Bitmap(int width, int height)
    : width(width),
      height(height),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Bitmap Bitmap::fromRgba(int width, int height, const std::uint8_t* rgba) {
    Bitmap bitmap(width, height);
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = rgba[3];
        pixel = alpha << 24 | (rgba[0] * alpha + 127) / 255 << 16 | (rgba[1] * alpha + 127) / 255 << 8 |
                (rgba[2] * alpha + 127) / 255;
        rgba += 4;
    }
    return bitmap;
}

void Bitmap::copyRgba(std::size_t first, std::size_t count, std::uint8_t* out) const {
    // Neighbours are mostly alike, so the divisions are only made where the pixel changes.
    std::uint32_t previous = 0;
    std::uint8_t straight[4] = {};
    for (const std::uint32_t pixel : std::span(pixels).subspan(first, count)) {
        if (pixel != previous) {
            previous = pixel;
            const std::uint32_t alpha = pixel >> 24;
            for (int i = 0; i < 3; ++i) {
                const std::uint32_t value = pixel >> (16 - 8 * i) & 0xFF;
                straight[i] = static_cast<std::uint8_t>(
                    alpha == 255 || alpha == 0 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha));
            }
            straight[3] = static_cast<std::uint8_t>(alpha);
        }
        std::memcpy(out, straight, 4);
        out += 4;
    }
}

std::vector<std::uint8_t> Bitmap::rgba() const {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    copyRgba(0, pixels.size(), bytes.data());
    return bytes;
}

}  // namespace os::ui

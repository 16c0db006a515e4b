#include "os/ui/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

namespace os::ui {
namespace {

/// Straight values by alpha and premultiplied value.
using Unpremultiplied = std::array<std::array<std::uint8_t, 256>, 256>;

const Unpremultiplied& unpremultiplied() {
    static const auto& table = *[] {
        auto* values = new Unpremultiplied;
        for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
            for (std::uint32_t value = 0; value < 256; ++value)
                (*values)[alpha][value] = static_cast<std::uint8_t>(
                    alpha == 255 || alpha == 0 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha));
        return values;
    }();
    return table;
}

}  // namespace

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
    // Every frame converts what changed. Opaque and clear pixels only swap their bytes, four at a time;
    // translucent ones are mostly alike, so a value is only looked up where the pixel changes.
    static_assert(std::endian::native == std::endian::little);
    using Words = std::uint32_t __attribute__((vector_size(16)));
    const auto& table = unpremultiplied();
    const std::uint32_t* in = pixels.data() + first;
    const std::uint32_t* const end = in + count;
    std::uint32_t previous = 0, straight = 0;
    while (in < end) {
        if (end - in >= 4) {
            Words words;
            std::memcpy(&words, in, sizeof words);
            const Words translucent = ((words >> 24) + 1) & 0xFE;
            if ((translucent[0] | translucent[1] | translucent[2] | translucent[3]) == 0) {
                const Words swapped = (words & 0xFF00FF00) | (words >> 16 & 0xFF) | (words & 0xFF) << 16;
                std::memcpy(out, &swapped, sizeof swapped);
                in += 4;
                out += sizeof swapped;
                continue;
            }
        }
        const std::uint32_t pixel = *in++;
        if (pixel != previous) {
            previous = pixel;
            const std::uint32_t alpha = pixel >> 24;
            const auto& values = table[alpha];
            straight = values[pixel >> 16 & 0xFF] | values[pixel >> 8 & 0xFF] << 8 |
                       static_cast<std::uint32_t>(values[pixel & 0xFF]) << 16 | alpha << 24;
        }
        std::memcpy(out, &straight, 4);
        out += 4;
    }
}

std::vector<std::uint8_t> Bitmap::rgba() const {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    copyRgba(0, pixels.size(), bytes.data());
    return bytes;
}

}  // namespace os::ui

#include "os/ui/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)
#define KX_WITH_AVX2 1
/// Swaps the bytes of the leading pixels while they are opaque or clear, eight at a time, and tells how
/// many. Three times as fast as the portable way, which the compiler cannot find by itself.
__attribute__((target("avx2"))) std::size_t swapOpaqueAndClear(const std::uint32_t* in, std::size_t count,
                                                               std::uint8_t* out) {
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3,
                                           6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const __m256i opaque = _mm256_set1_epi32(0xFF);
    std::size_t done = 0;
    for (; done + 8 <= count; done += 8) {
        const __m256i words = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + done));
        const __m256i alpha = _mm256_srli_epi32(words, 24);
        const __m256i either = _mm256_or_si256(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256()),
                                               _mm256_cmpeq_epi32(alpha, opaque));
        if (_mm256_movemask_epi8(either) != -1) break;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + done * 4), _mm256_shuffle_epi8(words, order));
    }
    return done;
}

/// Writes `straight` for the leading pixels while they are `pixel`, eight at a time, and tells how many.
__attribute__((target("avx2"))) std::size_t repeat(const std::uint32_t* in, std::size_t count,
                                                   std::uint32_t pixel, std::uint32_t straight,
                                                   std::uint8_t* out) {
    const __m256i same = _mm256_set1_epi32(static_cast<int>(pixel));
    const __m256i value = _mm256_set1_epi32(static_cast<int>(straight));
    std::size_t done = 0;
    for (; done + 8 <= count; done += 8) {
        const __m256i words = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + done));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(words, same)) != -1) break;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + done * 4), value);
    }
    return done;
}

bool hasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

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
    // Every frame converts what changed. Opaque and clear pixels only swap their bytes, several at a time;
    // translucent ones are mostly alike, so a value is only looked up where the pixel changes, and a run
    // of one is written several at a time.
    static_assert(std::endian::native == std::endian::little);
    using Words = std::uint32_t __attribute__((vector_size(16)));
    const auto& table = unpremultiplied();
    const std::uint32_t* in = pixels.data() + first;
    const std::uint32_t* const end = in + count;
    std::uint32_t previous = 0, straight = 0;
#ifdef KX_WITH_AVX2
    const bool avx2 = hasAvx2();
#endif
    const std::uint32_t* stop = in;
    while (in < end) {
#ifdef KX_WITH_AVX2
        // After a translucent pixel, the next few go the portable way.
        if (avx2 && in >= stop) {
            const std::size_t done = swapOpaqueAndClear(in, static_cast<std::size_t>(end - in), out);
            in += done;
            out += done * 4;
            stop = in + 8;
            if (in == end) break;
        }
#endif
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
        const bool again = pixel == previous;
        if (!again) {
            previous = pixel;
            const std::uint32_t alpha = pixel >> 24;
            const auto& values = table[alpha];
            straight = values[pixel >> 16 & 0xFF] | values[pixel >> 8 & 0xFF] << 8 |
                       static_cast<std::uint32_t>(values[pixel & 0xFF]) << 16 | alpha << 24;
        }
        std::memcpy(out, &straight, 4);
        out += 4;
#ifdef KX_WITH_AVX2
        // A see-through cover is one value over much of the screen.
        if (avx2 && again) {
            const std::size_t done = repeat(in, static_cast<std::size_t>(end - in), pixel, straight, out);
            in += done;
            out += done * 4;
        }
#endif
    }
}

std::vector<std::uint8_t> Bitmap::rgba() const {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    copyRgba(0, pixels.size(), bytes.data());
    return bytes;
}

}  // namespace os::ui

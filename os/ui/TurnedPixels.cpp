#include "os/ui/TurnedPixels.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace os::ui {
namespace {

// cairo hands pixman its transform in 16.16 fixed point, and pixman steps along each row in it: the
// pixels come out of that arithmetic, so it is done here as they do it.
using Fixed = std::int32_t;
constexpr Fixed kOne = 1 << 16;

/// Nearest, ties to even, wrapped to 32 bits, as cairo converts.
Fixed toFixed(double value) {
    const double shifted = value + 103079215104.0;  // 1.5 * 2^36 leaves 16 bits below the point
    return static_cast<Fixed>(static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(shifted)));
}

struct FixedTransform {
    Fixed m[3][3];

    /// Rows 0 and 1 of the transform at (x, y, 1), rounded half up; none past 32 bits.
    std::optional<std::pair<std::int64_t, std::int64_t>> apply(Fixed x, Fixed y) const {
        const auto row = [&](int i) {
            return (static_cast<std::int64_t>(m[i][0]) * x + static_cast<std::int64_t>(m[i][1]) * y +
                    static_cast<std::int64_t>(m[i][2]) * kOne + 0x8000) >>
                   16;
        };
        const std::int64_t u = row(0), v = row(1);
        if (u != static_cast<Fixed>(u) || v != static_cast<Fixed>(v)) return std::nullopt;
        return std::pair{u, v};
    }
};

bool hasUnityScale(const cairo_matrix_t& m) {
    constexpr double kEpsilon = 1.0 / 256;
    const double det = m.xx * m.yy - m.yx * m.xy;
    if (!(std::fabs(det * det - 1.0) < kEpsilon)) return false;
    return (std::fabs(m.xy) < kEpsilon && std::fabs(m.yx) < kEpsilon) ||
           (std::fabs(m.xx) < kEpsilon && std::fabs(m.yy) < kEpsilon);
}

/// The integer offset that cairo takes out of the translation, which pixman adds back to every pixel.
void splitOffset(cairo_matrix_t& m, int& offsetX, int& offsetY) {
    offsetX = offsetY = 0;
    if (m.x0 == 0.0 && m.y0 == 0.0) return;
    // The offset for which the translation left over is least.
    double tx = m.x0, ty = m.y0, norm = std::max(std::fabs(tx), std::fabs(ty));
    for (int i = -1; i < 2; i += 2) {
        for (int j = -1; j < 2; j += 2) {
            double den = (m.xx + i) * (m.yy + j) - m.xy * m.yx;
            if (std::fabs(den) < DBL_EPSILON) continue;
            double x = m.y0 * m.xy - m.x0 * (m.yy + j);
            double y = m.x0 * m.yx - m.y0 * (m.xx + i);
            den = 1 / den;
            x *= den;
            y *= den;
            const double newNorm = std::max(std::fabs(x), std::fabs(y));
            if (norm > newNorm) {
                norm = newNorm;
                tx = x;
                ty = y;
            }
        }
    }
    tx = std::floor(tx);
    ty = std::floor(ty);
    offsetX = static_cast<int>(-tx);
    offsetY = static_cast<int>(-ty);
    cairo_matrix_translate(&m, tx, ty);
}

/// The fixed transform from the picture's pixels to the source's, agreeing with the exact one at
/// (centreX, centreY) as far as a few corrections bring it.
std::optional<FixedTransform> toFixed(const cairo_matrix_t& m, double centreX, double centreY) {
    constexpr double kLargest = 32767.0 + 65535.0 / 65536;
    for (const double entry : {m.xx, m.xy, m.x0, m.yx, m.yy, m.y0})
        if (!(std::fabs(entry) <= kLargest)) return std::nullopt;
    FixedTransform t{{{toFixed(m.xx), toFixed(m.xy), toFixed(m.x0)},
                      {toFixed(m.yx), toFixed(m.yy), toFixed(m.y0)},
                      {0, 0, kOne}}};
    if (hasUnityScale(m)) return t;
    cairo_matrix_t inverse = m;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return t;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const auto at = t.apply(toFixed(centreX), toFixed(centreY));
        if (!at) return t;
        double x = static_cast<double>(at->first) / 65536.0, y = static_cast<double>(at->second) / 65536.0;
        cairo_matrix_transform_point(&inverse, &x, &y);
        x -= centreX;
        y -= centreY;
        cairo_matrix_transform_distance(&m, &x, &y);
        const Fixed dx = toFixed(x), dy = toFixed(y);
        t.m[0][2] -= dx;
        t.m[1][2] -= dy;
        if (dx == 0 && dy == 0) break;
    }
    return t;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

/// The steps i in [first, last) with low <= start + i * step < high.
void narrow(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, std::int64_t& first,
            std::int64_t& last) {
    if (step < 0) {
        start = -start;
        step = -step;
        std::swap(low, high);
        low = -low + 1;
        high = -high + 1;
    }
    if (step == 0) {
        if (start < low || start >= high) last = first;
        return;
    }
    first = std::max(first, -floorDiv(start - low, step));
    last = std::min(last, floorDiv(high - 1 - start, step) + 1);
}

// pixman weighs the four pixels by 7-bit fractions widened to 8 bits, (256 - 2a)(256 - 2b) and so on,
// and keeps the integer part of each channel's sum over 2^16. The factors of two come out: the sums
// over rows fit 16 bits and the total 32, for a few SSE2 steps per pixel.
#ifdef __SSE2__
inline std::uint32_t blend(__m128i top, __m128i bottom, int distX, int distY) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i across = _mm_set1_epi32((distX << 16) | (128 - distX));
    const __m128i down = _mm_set1_epi32((distY << 16) | (128 - distY));
    const auto row = [&](__m128i pair) {
        const __m128i wide = _mm_unpacklo_epi8(pair, zero);  // left's channels, then right's
        return _mm_madd_epi16(_mm_unpacklo_epi16(wide, _mm_srli_si128(wide, 8)), across);
    };
    const __m128i upper = row(top), lower = row(bottom);
    const __m128i sums = _mm_madd_epi16(
        _mm_unpacklo_epi16(_mm_packs_epi32(upper, upper), _mm_packs_epi32(lower, lower)), down);
    const __m128i channels = _mm_packs_epi32(_mm_srli_epi32(sums, 14), zero);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, zero)));
}

/// Two pixels as blend() gives each, side by side in the low eight bytes.
inline __m128i blendTwo(__m128i top, __m128i bottom, int distX, int distY, __m128i nextTop,
                        __m128i nextBottom, int nextDistX, int nextDistY) {
    const __m128i zero = _mm_setzero_si128();
    const auto row = [&](__m128i pair, __m128i across) {
        const __m128i wide = _mm_unpacklo_epi8(pair, zero);
        return _mm_madd_epi16(_mm_unpacklo_epi16(wide, _mm_srli_si128(wide, 8)), across);
    };
    const __m128i across = _mm_set1_epi32((distX << 16) | (128 - distX));
    const __m128i nextAcross = _mm_set1_epi32((nextDistX << 16) | (128 - nextDistX));
    const __m128i upper = _mm_packs_epi32(row(top, across), row(nextTop, nextAcross));
    const __m128i lower = _mm_packs_epi32(row(bottom, across), row(nextBottom, nextAcross));
    const __m128i sums =
        _mm_madd_epi16(_mm_unpacklo_epi16(upper, lower), _mm_set1_epi32((distY << 16) | (128 - distY)));
    const __m128i nextSums = _mm_madd_epi16(_mm_unpackhi_epi16(upper, lower),
                                            _mm_set1_epi32((nextDistY << 16) | (128 - nextDistY)));
    const __m128i channels = _mm_packs_epi32(_mm_srli_epi32(sums, 14), _mm_srli_epi32(nextSums, 14));
    return _mm_packus_epi16(channels, zero);
}
#endif

std::uint32_t blend(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br, int distX,
                    int distY) {
#ifdef __SSE2__
    return blend(_mm_set_epi32(0, 0, static_cast<int>(tr), static_cast<int>(tl)),
                 _mm_set_epi32(0, 0, static_cast<int>(br), static_cast<int>(bl)), distX, distY);
#else
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const auto channel = [&](std::uint32_t pixel) { return static_cast<int>((pixel >> shift) & 0xff); };
        const int upper = channel(tl) * (128 - distX) + channel(tr) * distX;
        const int lower = channel(bl) * (128 - distX) + channel(br) * distX;
        result |= static_cast<std::uint32_t>((upper * (128 - distY) + lower * distY) >> 14) << shift;
    }
    return result;
#endif
}

}  // namespace

Rect visiblePixels(const Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* row = bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width;
        std::uint32_t any = 0;
        for (int x = 0; x < bitmap.width; ++x) any |= row[x];
        if (any == 0) continue;
        int x = 0;
        while (row[x] == 0) ++x;
        left = std::min(left, x);
        x = bitmap.width - 1;
        while (row[x] == 0) --x;
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right + 1 - left),
            static_cast<double>(bottom + 1 - top)};
}

bool paintTurnedPixels(const Bitmap& source, const Rect& visible, const Transform& toTarget, Point at,
                       double scaleX, double scaleY, cairo_surface_t* target) {
    constexpr int kLargestSide = 1 << 14;
    if (source.width <= 0 || source.height <= 0 || source.width > kLargestSide || source.height > kLargestSide ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        return false;
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return false;

    // The transform and its inverse as cairo's state keeps them through the translation and scaling.
    cairo_matrix_t transform{toTarget.a, toTarget.b, toTarget.c, toTarget.d, toTarget.tx, toTarget.ty};
    cairo_matrix_t inverse = transform;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return false;
    cairo_matrix_t step;
    cairo_matrix_init_translate(&step, at.x, at.y);
    cairo_matrix_multiply(&transform, &step, &transform);
    cairo_matrix_init_translate(&step, -at.x, -at.y);
    cairo_matrix_multiply(&inverse, &inverse, &step);
    cairo_matrix_init_scale(&step, scaleX, scaleY);
    cairo_matrix_multiply(&transform, &step, &transform);
    cairo_matrix_init_scale(&step, 1 / scaleX, 1 / scaleY);
    cairo_matrix_multiply(&inverse, &inverse, &step);
    // The smoothing filter takes over below half a pixel per pixel.
    if (!(std::hypot(transform.xx, transform.yx) >= 0.5)) return false;
    cairo_matrix_t pattern;
    cairo_matrix_init_translate(&pattern, -0.0, -0.0);
    cairo_matrix_multiply(&pattern, &inverse, &pattern);
    for (const double entry : {pattern.xx, pattern.yx, pattern.xy, pattern.yy, pattern.x0, pattern.y0})
        if (!std::isfinite(entry)) return false;

    int offsetX = 0, offsetY = 0;
    splitOffset(pattern, offsetX, offsetY);
    const auto fixed = toFixed(pattern, width / 2., height / 2.);
    // Upright or quarter turns take pixman's other paths.
    if (!fixed || fixed->m[0][0] == 0 || fixed->m[0][1] == 0 || fixed->m[1][0] == 0 || fixed->m[1][1] == 0)
        return false;
    const FixedTransform& t = *fixed;
    const auto pixelCentre = [](std::int64_t i) { return static_cast<Fixed>(i * kOne + kOne / 2); };
    // Every row is stepped from its first pixel in 32 bits: its ends must fit.
    if (std::abs(offsetX) > kLargestSide || std::abs(offsetY) > kLargestSide) return false;
    for (const int y : {0, height - 1})
        for (const int x : {0, width - 1}) {
            const auto corner = t.apply(pixelCentre(x + offsetX), pixelCentre(y + offsetY));
            if (!corner || std::max(std::abs(corner->first), std::abs(corner->second)) >= (std::int64_t{1} << 30))
                return false;
        }

    // Only pixels whose samples reach a pixel that is not clear can be anything but clear.
    if (visible.isEmpty()) return true;
    const int left = static_cast<int>(visible.x), top = static_cast<int>(visible.y);
    const int right = static_cast<int>(visible.maxX()) - 1, bottom = static_cast<int>(visible.maxY()) - 1;
    // The first of the two columns sampled, before padding, from which a pixel that is not clear is
    // within reach; padding brings in the edge's from beyond it.
    constexpr std::int64_t kFar = std::int64_t{1} << 40;
    const std::int64_t lowX = left == 0 ? -kFar : std::int64_t{left - 1} * kOne + kOne / 2;
    const std::int64_t highX = right == source.width - 1 ? kFar : std::int64_t{right + 1} * kOne + kOne / 2;
    const std::int64_t lowY = top == 0 ? -kFar : std::int64_t{top - 1} * kOne + kOne / 2;
    const std::int64_t highY = bottom == source.height - 1 ? kFar : std::int64_t{bottom + 1} * kOne + kOne / 2;

    cairo_surface_flush(target);
    auto* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const std::int64_t ux = t.m[0][0], uy = t.m[1][0];
    // Both pixels of each row sampled lie in the source.
    const auto inside = [&](int x1, int y1) {
        return x1 >= 0 && x1 < source.width - 1 && y1 >= 0 && y1 < source.height - 1;
    };
#ifdef __SSE2__
    const auto load = [](const std::uint32_t* pixels) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels));
    };
#endif
    const auto sampleAt = [&](int x, int y) {
        return source.pixels[static_cast<std::size_t>(y) * source.width + static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < height; ++y) {
        const auto start = t.apply(pixelCentre(offsetX), pixelCentre(y + offsetY));
        std::int64_t first = 0, last = width;
        narrow(start->first, ux, lowX, highX, first, last);
        narrow(start->second, uy, lowY, highY, first, last);
        if (first >= last) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        auto sx = static_cast<Fixed>(start->first + first * ux), sy = static_cast<Fixed>(start->second + first * uy);
        const auto paint = [&](std::int64_t x, Fixed sx, Fixed sy) {
            const Fixed fx = sx - kOne / 2, fy = sy - kOne / 2;
            const int distX = (fx >> 9) & 0x7f, distY = (fy >> 9) & 0x7f;
            const int x1 = fx >> 16, y1 = fy >> 16;
#ifdef __SSE2__
            if (inside(x1, y1)) {
                const std::uint32_t* upper = &source.pixels[static_cast<std::size_t>(y1) * source.width + x1];
                row[x] = blend(load(upper), load(upper + source.width), distX, distY);
                return;
            }
#endif
            const int c1 = std::clamp(x1, 0, source.width - 1), c2 = std::clamp(x1 + 1, 0, source.width - 1);
            const int r1 = std::clamp(y1, 0, source.height - 1), r2 = std::clamp(y1 + 1, 0, source.height - 1);
            row[x] = blend(sampleAt(c1, r1), sampleAt(c2, r1), sampleAt(c1, r2), sampleAt(c2, r2), distX, distY);
        };
        std::int64_t x = first;
#ifdef __SSE2__
        // Two pixels at a time share the packing steps.
        for (; x + 1 < last; x += 2, sx += static_cast<Fixed>(2 * ux), sy += static_cast<Fixed>(2 * uy)) {
            const Fixed fx = sx - kOne / 2, fy = sy - kOne / 2;
            const Fixed nextX = fx + static_cast<Fixed>(ux), nextY = fy + static_cast<Fixed>(uy);
            if (!inside(fx >> 16, fy >> 16) || !inside(nextX >> 16, nextY >> 16)) {
                paint(x, sx, sy);
                paint(x + 1, sx + static_cast<Fixed>(ux), sy + static_cast<Fixed>(uy));
                continue;
            }
            const std::uint32_t* upper =
                &source.pixels[static_cast<std::size_t>(fy >> 16) * source.width + (fx >> 16)];
            const std::uint32_t* nextUpper =
                &source.pixels[static_cast<std::size_t>(nextY >> 16) * source.width + (nextX >> 16)];
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row + x),
                             blendTwo(load(upper), load(upper + source.width), (fx >> 9) & 0x7f,
                                      (fy >> 9) & 0x7f, load(nextUpper), load(nextUpper + source.width),
                                      (nextX >> 9) & 0x7f, (nextY >> 9) & 0x7f));
        }
#endif
        for (; x < last; ++x, sx += static_cast<Fixed>(ux), sy += static_cast<Fixed>(uy)) paint(x, sx, sy);
    }
    cairo_surface_mark_dirty(target);
    return true;
}

}  // namespace os::ui

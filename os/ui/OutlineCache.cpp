/*
 * Strokes a path by keeping its antialiased coverage and blending a colour through it into the
 * target's pixels. stroke() has heldTarget() judge paint and surface, takes the path in device
 * space and builds a key from it relative to a whole pixel. A miss rasterises the outline on a
 * small A8 surface and puts it at the front of entries_; a hit moves it there; either way
 * lerpRow() then writes the rows. Whatever does not qualify goes to cairo_stroke() with the
 * context's path untouched. entries_, index_ and bytes_ describe one set and change together.
 */
#include "os/ui/OutlineCache.h"

#include "os/ui/FontLibrary.h"

#include <cairo.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace os::ui {
namespace {

constexpr std::size_t kOutlineBudgetBytes = 4 << 20;
constexpr std::size_t kLargestOutlineBytes = 256 << 10;
constexpr std::size_t kMostOutlines = 1024;
/// Points of a path are held in cairo's own unit, 1/256 of a pixel.
constexpr double kOutlineUnits = 256;
// Bounds coordinates before they are cast: 2^20 pixels times 256 units is 2^28, which fits the
// key's 32-bit integers.
constexpr double kFarthestPixel = 1 << 20;

struct PixelBox {
    int x, y, width, height;
    int maxX() const { return x + width; }
    int maxY() const { return y + height; }
};

// Boxes that lie apart give a size of 0, not a negative one: 0 to 10 and 20 to 30 give 10 - 20,
// clamped to 0.
PixelBox overlapOf(const PixelBox& a, const PixelBox& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.maxX(), b.maxX()) - x, 0),
            std::max(std::min(a.maxY(), b.maxY()) - y, 0)};
}

/// What a stroke lands on, when its pixels can be composited from held coverage.
struct StrokeTarget {
    cairo_surface_t* surface;
    int offsetX, offsetY;  ///< From device space to the surface's pixels.
    std::uint32_t pixel;   ///< The colour, premultiplied, as cairo fills with it.
    std::vector<PixelBox> clip;
};

// 0.5 becomes 32768 and then 128; 1 becomes 65535 and then 255.
std::uint32_t channelOf(double value) {
    // As cairo turns a colour into 16 bits and these into a pixel.
    const auto wide = static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * 65535.0 + 0.5);
    return wide >> 8;
}

// NaN and infinities fail too, and the bound keeps later casts to int in range.
bool isWhole(double value) {
    return std::abs(value) < kFarthestPixel && value == std::round(value);
}

/// The clip in device space as whole pixels, if it is made of them.
std::optional<std::vector<PixelBox>> wholePixelClip(cairo_t* cairo) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    // cairo gives clip rectangles in user space, so the identity makes that device space until the
    // caller's matrix is put back.
    cairo_identity_matrix(cairo);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cairo);
    cairo_set_matrix(cairo, &matrix);
    std::optional<std::vector<PixelBox>> boxes;
    // A clip that is not made of rectangles comes back with an error status, an empty one with no
    // rectangles; both leave boxes unset and the stroke to cairo.
    if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles > 0) {
        boxes.emplace();
        for (int i = 0; boxes && i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            if (isWhole(r.x) && isWhole(r.y) && isWhole(r.width) && isWhole(r.height))
                boxes->push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                  static_cast<int>(r.height)});
            else
                boxes.reset();
        }
    }
    cairo_rectangle_list_destroy(list);
    return boxes;
}

std::optional<StrokeTarget> heldTarget(cairo_t* cairo) {
    if (cairo_get_operator(cairo) != CAIRO_OPERATOR_OVER ||
        cairo_get_antialias(cairo) != CAIRO_ANTIALIAS_DEFAULT || cairo_get_dash_count(cairo) != 0 ||
        !(cairo_get_line_width(cairo) > 0))
        return std::nullopt;
    double red = 0, green = 0, blue = 0, alpha = 0;
    cairo_pattern_t* source = cairo_get_source(cairo);
    // lerpPixel() holds only for an opaque source, so a translucent colour is refused here.
    if (cairo_pattern_get_type(source) != CAIRO_PATTERN_TYPE_SOLID ||
        cairo_pattern_get_rgba(source, &red, &green, &blue, &alpha) != CAIRO_STATUS_SUCCESS || alpha < 1)
        return std::nullopt;
    cairo_surface_t* surface = cairo_get_group_target(cairo);
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return std::nullopt;
    double scaleX = 0, scaleY = 0, offsetX = 0, offsetY = 0;
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    // Held coverage can only be moved by whole pixels, so a scaled surface or a fractional offset
    // is left to cairo.
    if (scaleX != 1 || scaleY != 1 || !isWhole(offsetX) || !isWhole(offsetY)) return std::nullopt;
    auto clip = wholePixelClip(cairo);
    if (!clip) return std::nullopt;
    return StrokeTarget{surface, static_cast<int>(offsetX), static_cast<int>(offsetY),
                        0xFF000000 | channelOf(red) << 16 | channelOf(green) << 8 | channelOf(blue),
                        std::move(*clip)};
}

using PathPtr = std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)>;

/// The current path in device space, where cairo keeps it: every point is a whole number of units.
PathPtr devicePath(cairo_t* cairo) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    cairo_identity_matrix(cairo);
    PathPtr path(cairo_copy_path(cairo), cairo_path_destroy);
    cairo_set_matrix(cairo, &matrix);
    return path;
}

// Each 8-bit lane of 0x00AA00BB times `factor` / 255, rounded as cairo's span filler rounds.
std::uint32_t scaleLanes(std::uint32_t lanes, std::uint32_t factor) {
    // The lanes lie 16 bits apart, and 255 * 255 + 127 + 254 = 65406 still fits, so none carries
    // into the next. For 200 by 128: 25600 + 127 = 25727, plus 25727 >> 8 = 100 gives 25827, and
    // >> 8 gives 100.
    const std::uint32_t t = (lanes & 0xFF00FF) * factor + 0x7F007F;
    return ((t + ((t >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
}

std::uint32_t addLanesSaturated(std::uint32_t a, std::uint32_t b) {
    // A lane that passes 255 sets bit 8, which turns 0x100 into 0xFF and fills the lane: 200 + 100
    // = 0x12C, or'ed with 0xFF, masks to 255. Without a carry the 0x100 is masked away.
    std::uint32_t sum = a + b;
    sum |= 0x1000100 - ((sum >> 8) & 0xFF00FF);
    return sum & 0xFF00FF;
}

/// `source` over `dest` where `coverage` of the pixel is covered, for an opaque source: what cairo's
/// stroke of an opaque colour does, which differs from a composite through a mask.
std::uint32_t lerpPixel(std::uint32_t source, std::uint32_t coverage, std::uint32_t dest) {
    const std::uint32_t rest = 255 - coverage;
    // Red and blue are done in place, alpha and green shifted down by 8 and back. Over an opaque
    // pixel alpha stays 255: coverage 100 gives 100 + 155.
    return addLanesSaturated(scaleLanes(source, coverage), scaleLanes(dest, rest)) |
           addLanesSaturated(scaleLanes(source >> 8, coverage), scaleLanes(dest >> 8, rest)) << 8;
}

/// lerpPixel() along a row. Coverage 0 leaves the pixel and 255 gives the source, so one formula
/// serves every pixel, and SSE2, which every x86-64 has, does four at a time.
void lerpRow(std::uint32_t* dest, const std::uint8_t* coverage, int count, std::uint32_t source) {
    int column = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(0x7F), full = _mm_set1_epi16(0xFF);
    const __m128i wideSource = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source)), zero);
    // scaleLanes() in unsigned 16-bit lanes: the largest sum, 65406, fits, so the low half of the
    // product is the whole of it.
    const auto scale = [&](__m128i lanes, __m128i factor) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(lanes, factor), round);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; column + 4 <= count; column += 4) {
        std::uint32_t four = 0;
        std::memcpy(&four, coverage + column, sizeof four);
        if (four == 0) continue;
        if (four == 0xFFFFFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + column),
                             _mm_set1_epi32(static_cast<int>(source)));
            continue;
        }
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + column));
        // Repeats each coverage byte over its pixel's four channels: a b c d becomes aaaa bbbb
        // cccc dddd.
        __m128i each = _mm_cvtsi32_si128(static_cast<int>(four));
        each = _mm_unpacklo_epi8(each, each);
        each = _mm_unpacklo_epi16(each, each);
        const __m128i low = _mm_unpacklo_epi8(each, zero), high = _mm_unpackhi_epi8(each, zero);
        const __m128i mixedLow = _mm_add_epi16(
            scale(wideSource, low), scale(_mm_unpacklo_epi8(pixels, zero), _mm_sub_epi16(full, low)));
        const __m128i mixedHigh = _mm_add_epi16(
            scale(wideSource, high), scale(_mm_unpackhi_epi8(pixels, zero), _mm_sub_epi16(full, high)));
        // Packing with unsigned saturation clamps sums above 255, as addLanesSaturated() does.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + column), _mm_packus_epi16(mixedLow, mixedHigh));
    }
#endif
    // The last zero to three pixels of a row, or the whole row without SSE2.
    for (; column < count; ++column) {
        const std::uint32_t covered = coverage[column];
        if (covered == 255)
            dest[column] = source;
        else if (covered != 0)
            dest[column] = lerpPixel(source, covered, dest[column]);
    }
}

void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
}

}  // namespace

OutlineCache& OutlineCache::forThisThread() {
    thread_local OutlineCache cache;
    return cache;
}

OutlineCache::OutlineCache() : budget_(kOutlineBudgetBytes) {}

void OutlineCache::setBudget(std::size_t bytes) {
    // A smaller budget evicts at once; 0 empties the store and keeps it empty, since an entry
    // takes at least sizeof(Entry).
    budget_ = bytes;
    evictDownTo(budget_, kMostOutlines);
}

// Must give the same number when an entry is added and when it is evicted, or bytes_ drifts; so a
// held entry's path and coverage keep their sizes.
std::size_t OutlineCache::Entry::bytes() const {
    return coverage.size() + key.path.size() * sizeof(std::int32_t) + sizeof(Entry);
}

void OutlineCache::clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
}

std::list<OutlineCache::Entry>::iterator OutlineCache::find(const Key& key, std::size_t hash) {
    const auto [first, last] = index_.equal_range(hash);
    for (auto at = first; at != last; ++at)
        if (at->second->key == key) return at->second;
    return entries_.end();
}

void OutlineCache::evictDownTo(std::size_t bytes, std::size_t count) {
    while (!entries_.empty() && (bytes_ > bytes || entries_.size() > count)) {
        const auto oldest = std::prev(entries_.end());
        // Other entries may share this hash, so only the index element that points at this one is
        // erased, before its list node goes.
        const auto [first, last] = index_.equal_range(oldest->hash);
        for (auto at = first; at != last; ++at)
            if (at->second == oldest) {
                index_.erase(at);
                break;
            }
        bytes_ -= oldest->bytes();
        entries_.pop_back();
    }
}

void OutlineCache::stroke(cairo_t* cairo) {
    if (const auto fonts = FontLibrary::shared().generation(); fonts != fonts_) {
        clear();
        fonts_ = fonts;
    }
    const auto target = heldTarget(cairo);
    const PathPtr path = target ? devicePath(cairo) : PathPtr(nullptr, cairo_path_destroy);
    // The negated comparisons also turn NaN away. An empty path ends here too, and cairo_stroke()
    // clears the context's path as the end of this method does.
    if (!path || path->status != CAIRO_STATUS_SUCCESS || path->num_data < 2 ||
        path->data[0].header.type != CAIRO_PATH_MOVE_TO ||
        !(std::abs(path->data[1].point.x) < kFarthestPixel) ||
        !(std::abs(path->data[1].point.y) < kFarthestPixel))
        return cairo_stroke(cairo);

    // The pixel under the first point anchors the outline: moved by whole pixels, it is the same.
    const int anchorX = static_cast<int>(std::floor(path->data[1].point.x)),
              anchorY = static_cast<int>(std::floor(path->data[1].point.y));
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    Key key{{},
            cairo_get_line_width(cairo),
            cairo_get_miter_limit(cairo),
            cairo_get_tolerance(cairo),
            cairo_get_line_join(cairo),
            cairo_get_line_cap(cairo),
            matrix.xx,
            matrix.yx,
            matrix.xy,
            matrix.yy};
    key.path.reserve(static_cast<std::size_t>(path->num_data) * 2);
    double left = kFarthestPixel, top = kFarthestPixel, right = -kFarthestPixel, bottom = -kFarthestPixel;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& header = path->data[i];
        key.path.push_back(header.header.type);
        for (int k = 1; k < header.header.length; ++k) {
            const double x = path->data[i + k].point.x - anchorX, y = path->data[i + k].point.y - anchorY;
            if (!(std::abs(x) < kFarthestPixel && std::abs(y) < kFarthestPixel)) return cairo_stroke(cairo);
            // Control points count too: a curve lies within their hull, so the box holds it.
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            // A first point at 10.25 or at 37.25 lies 0.25 from its anchor and gives 64 both
            // times, so the same outline 27 pixels further on finds the same entry.
            key.path.push_back(static_cast<std::int32_t>(std::lround(x * kOutlineUnits)));
            key.path.push_back(static_cast<std::int32_t>(std::lround(y * kOutlineUnits)));
        }
    }
    std::size_t hash = std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(key.path.data()), key.path.size() * sizeof(std::int32_t)});
    for (const double value : {key.lineWidth, key.miterLimit, key.tolerance, key.xx, key.yx, key.xy, key.yy})
        mix(hash, std::hash<double>{}(value));
    mix(hash, static_cast<std::size_t>(key.join) << 4 | static_cast<std::size_t>(key.cap));

    // How far the line reaches from the path, in pixels, and a pixel for the smoothing.
    const double spread = std::abs(key.xx) + std::abs(key.xy) + std::abs(key.yx) + std::abs(key.yy);
    // A miter's tip lies up to the miter limit times half the line width from its corner; a square
    // cap's corner lies sqrt(2) times half the width from the line's end.
    const double joins = key.join == CAIRO_LINE_JOIN_MITER ? std::max(key.miterLimit, 1.0) : 1.0;
    const double caps = key.cap == CAIRO_LINE_CAP_SQUARE ? std::numbers::sqrt2 : 1.0;
    // For width 2, the identity matrix, miter joins with limit 10 and butt caps: 1 * 2 * 10 * 1 +
    // 2 = 22. With left 0.25 and right 50.5 the box then runs from -22 to 73, 95 pixels wide.
    const double reach = key.lineWidth / 2 * spread * joins * caps + 2;
    const int x = static_cast<int>(std::floor(left - reach)), y = static_cast<int>(std::floor(top - reach));
    const double width = std::ceil(right + reach) - x, height = std::ceil(bottom + reach) - y;
    // Cairo cuts a stroke that crosses the clip's edges before it rasterises it, which moves the
    // coverage of pixels near a cut: only an outline inside one rect of the clip gets the same.
    const PixelBox outline{anchorX + x, anchorY + y, static_cast<int>(width), static_cast<int>(height)};
    if (std::ranges::none_of(target->clip, [&](const PixelBox& clip) {
            const PixelBox inside = overlapOf(outline, clip);
            return inside.width == outline.width && inside.height == outline.height;
        }))
        return cairo_stroke(cairo);

    const Entry* entry = nullptr;
    if (const auto held = find(key, hash); held != entries_.end()) {
        // Moves the node itself, so the iterators in index_ stay valid.
        entries_.splice(entries_.begin(), entries_, held);
        entry = &*held;
    } else {
        // The same sum as Entry::bytes(), in double so that a huge box cannot wrap. Passing this
        // check keeps budget_ - made.bytes() below from going under zero.
        const double size = width * height + static_cast<double>(sizeof(Entry) + key.path.size() * 4);
        if (!(size <= static_cast<double>(std::min(kLargestOutlineBytes, budget_))))
            return cairo_stroke(cairo);
        Entry made{hash, std::move(key), x, y, static_cast<int>(width), static_cast<int>(height), {}};

        // Stroked alone in white on nothing, each pixel's alpha is its coverage, exactly.
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> alone(
            cairo_image_surface_create(CAIRO_FORMAT_A8, made.width, made.height), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> drawing(cairo_create(alone.get()),
                                                                         cairo_destroy);
        const double shiftX = anchorX + made.x, shiftY = anchorY + made.y;
        for (int i = 0; i < path->num_data; i += path->data[i].header.length)
            for (int k = 1; k < path->data[i].header.length; ++k) {
                // Only the copied path is shifted; the context keeps its own, so the fallback to
                // cairo_stroke() below still draws in place.
                path->data[i + k].point.x -= shiftX;
                path->data[i + k].point.y -= shiftY;
            }
        // Appended under the identity matrix, as the points are in device space; the matrix set
        // afterwards leaves the path alone and only shapes the line.
        cairo_append_path(drawing.get(), path.get());
        const cairo_matrix_t moved{matrix.xx, matrix.yx,          matrix.xy,
                                   matrix.yy, matrix.x0 - shiftX, matrix.y0 - shiftY};
        cairo_set_matrix(drawing.get(), &moved);
        cairo_set_line_width(drawing.get(), made.key.lineWidth);
        cairo_set_miter_limit(drawing.get(), made.key.miterLimit);
        cairo_set_tolerance(drawing.get(), made.key.tolerance);
        cairo_set_line_join(drawing.get(), static_cast<cairo_line_join_t>(made.key.join));
        cairo_set_line_cap(drawing.get(), static_cast<cairo_line_cap_t>(made.key.cap));
        cairo_set_source_rgb(drawing.get(), 1, 1, 1);
        cairo_stroke(drawing.get());
        cairo_surface_flush(alone.get());
        const unsigned char* data = cairo_image_surface_get_data(alone.get());
        const int stride = cairo_image_surface_get_stride(alone.get());
        if (cairo_status(drawing.get()) != CAIRO_STATUS_SUCCESS || !data) return cairo_stroke(cairo);
        made.coverage.resize(static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height));
        // cairo pads its rows, to 96 bytes for a width of 95, while coverage is held without gaps.
        for (int row = 0; row < made.height; ++row)
            std::copy_n(data + static_cast<std::ptrdiff_t>(row) * stride, made.width,
                        made.coverage.begin() + static_cast<std::ptrdiff_t>(row) * made.width);

        // Makes room first, one place included, so that the new entry is not itself evicted and
        // both limits hold once it is added.
        evictDownTo(budget_ - made.bytes(), kMostOutlines - 1);
        // Counted before the move below empties its vectors.
        bytes_ += made.bytes();
        entries_.push_front(std::move(made));
        index_.emplace(hash, entries_.begin());
        entry = &entries_.front();
    }

    // Composited on the target's own pixels, all inside the clip.
    cairo_surface_t* surface = target->surface;
    // cairo must finish pending drawing before the pixels are touched, and be told of the change
    // afterwards by cairo_surface_mark_dirty_rectangle().
    cairo_surface_flush(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int pitch = cairo_image_surface_get_stride(surface) / 4;
    const PixelBox placed{outline.x + target->offsetX, outline.y + target->offsetY, outline.width,
                          outline.height};
    const PixelBox area = overlapOf(
        placed, {0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    // Nothing to draw, but the path is cleared as after a stroke.
    if (area.width == 0 || area.height == 0 || !pixels) return cairo_new_path(cairo);
    for (int row = area.y; row < area.maxY(); ++row) {
        // Skips what the surface cuts off at the top and left: with placed.y at -3, row 0 reads
        // the coverage's row 3.
        const std::uint8_t* covered = entry->coverage.data() +
                                      static_cast<std::ptrdiff_t>(row - placed.y) * entry->width +
                                      (area.x - placed.x);
        lerpRow(pixels + static_cast<std::ptrdiff_t>(row) * pitch + area.x, covered, area.width,
                target->pixel);
    }
    cairo_surface_mark_dirty_rectangle(surface, area.x, area.y, area.width, area.height);
    cairo_new_path(cairo);
}

}  // namespace os::ui

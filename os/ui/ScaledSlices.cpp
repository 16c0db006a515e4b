/*
 * Keeps stretched and turned pictures per thread, so that later frames can paint them without
 * resampling. A lookup compares whole keys, moves a hit to the front of the list, and otherwise
 * has the picture drawn and evicts from the back until it fits. The total in bytes_ must change
 * with every entry added or removed, since eviction relies on it alone.
 */
#include "os/ui/ScaledSlices.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace os::ui {
namespace {

// About two full-screen panels at scale 3.
constexpr std::size_t kBudgetBytes = 24 << 20;
// 8 MiB, or 2,097,152 pixels at 4 bytes each: 1024 x 2048 just fits. One picture can thus never
// push out everything else.
constexpr std::size_t kLargestBytes = kBudgetBytes / 3;
constexpr std::size_t kSightings = 32;

// Compares ownership, not addresses, so it also works once the pixels are gone, and new pixels at
// an old address do not match.
bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

std::shared_ptr<cairo_surface_t> stretch(cairo_surface_t* source, const Rect& slice, int width, int height) {
    std::shared_ptr<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                                             cairo_surface_destroy);
    const auto part = sliceOf(source, slice);
    cairo_t* cairo = cairo_create(surface.get());
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    // The factors come from the whole target size: a slice 10 wide becomes 30 pixels at factor 3.
    paintStretched(cairo, part.get(), width / slice.width, height / slice.height, 1);
    cairo_destroy(cairo);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace

std::shared_ptr<cairo_surface_t> sliceOf(cairo_surface_t* image, const Rect& slice) {
    const auto stride = cairo_image_surface_get_stride(image);
    // Four bytes per pixel: with a stride of 400, a slice at (3, 2) starts at byte 812. The
    // image's stride is kept, so each row skips the neighbouring slices.
    const auto offset =
        static_cast<std::ptrdiff_t>(slice.y) * stride + static_cast<std::ptrdiff_t>(slice.x) * 4;
    return {cairo_image_surface_create_for_data(cairo_image_surface_get_data(image) + offset,
                                                CAIRO_FORMAT_ARGB32, static_cast<int>(slice.width),
                                                static_cast<int>(slice.height), stride),
            cairo_surface_destroy};
}

// Leaves its scale and source on the context. The paint reaches as far as the clip, so a caller
// with a larger target has to clip first.
void paintStretched(cairo_t* cairo, cairo_surface_t* part, double scaleX, double scaleY, double alpha) {
    cairo_scale(cairo, scaleX, scaleY);
    cairo_set_source_surface(cairo, part, 0, 0);
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cairo, &dx, &dy);
    // The slow filter only pays where bilinear sampling would skip pixels.
    cairo_pattern_set_filter(cairo_get_source(cairo),
                             std::hypot(dx, dy) < 0.5 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    // Repeats the edge pixels, as otherwise the borders would blend with transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cairo, alpha);
}

bool ScaledSlices::Key::operator==(const Key& other) const {
    return sameOwner(pixels, other.pixels) && capInsets == other.capInsets && scale == other.scale &&
           frame == other.frame && source == other.source && width == other.width && height == other.height &&
           turn == other.turn && alpha == other.alpha;
}

ScaledSlices& ScaledSlices::forThisThread() {
    thread_local ScaledSlices slices;
    return slices;
}

// For a key without a turn, the list owns the result; the pointer holds until a later call evicts
// it.
cairo_surface_t* ScaledSlices::find(const Key& key, cairo_surface_t* source) {
    return find(key, [&] { return stretch(source, key.source, key.width, key.height); }).get();
}

std::shared_ptr<cairo_surface_t> ScaledSlices::find(const Key& key, const Draw& draw) {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.key == key; });
    if (found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
        return found->surface;
    }
    const auto bytes = static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4;
    if (bytes > kLargestBytes) return nullptr;
    // The first sighting is drawn but only its key is noted; the second moves on to be held. A
    // 33rd noted key drops the oldest.
    if (key.turn) {
        const auto seen = std::ranges::find(seenOnce_, key);
        if (seen == seenOnce_.end()) {
            seenOnce_.push_front(key);
            if (seenOnce_.size() > kSightings) seenOnce_.pop_back();
            return draw();
        }
        seenOnce_.erase(seen);
    }
    // Slices of images that are gone can never be asked for again.
    std::erase_if(entries_, [&](const Entry& entry) {
        const bool gone = entry.key.pixels.expired();
        if (gone) bytes_ -= entry.bytes;
        return gone;
    });
    // Cannot wrap below zero, as larger pictures have returned above.
    evictDownTo(kBudgetBytes - bytes);
    entries_.push_front({key, draw(), bytes});
    bytes_ += bytes;
    return entries_.front().surface;
}

void ScaledSlices::evictDownTo(std::size_t bytes) {
    while (bytes_ > bytes && !entries_.empty()) {
        bytes_ -= entries_.back().bytes;
        entries_.pop_back();
    }
}

}  // namespace os::ui

#include "os/ui/Canvas.h"

#include <cairo.h>
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

#include "os/ui/ScaledSlices.h"
#include "os/ui/TurnedPixels.h"

namespace os::ui {
namespace {

/// The edges of the three slices along one axis, in source pixels and in target points.
struct Slices {
    std::array<double, 4> source, target;
};

Slices slice(int pixels, double scale, double leadingCap, double trailingCap, double start, double length) {
    // Caps that meet still leave one pixel to stretch.
    const double leading = std::clamp(std::floor(leadingCap * scale), 0.0, pixels - 1.0);
    const double trailing = std::clamp(std::floor(trailingCap * scale), 0.0, pixels - 1.0 - leading);
    const double pointsPerPixel = std::min(1 / scale, length / std::max(leading + trailing, 1.0));
    return {{0, leading, pixels - trailing, static_cast<double>(pixels)},
            {start, start + leading * pointsPerPixel, start + length - trailing * pointsPerPixel,
             start + length}};
}

/// Whether the pixels of `slice` within `rings` of its edge are all clear.
bool clearEdges(const Bitmap& bitmap, const Rect& slice, int rings) {
    const int left = static_cast<int>(slice.x), top = static_cast<int>(slice.y);
    const int right = static_cast<int>(slice.maxX()), bottom = static_cast<int>(slice.maxY());
    if (right - left <= 2 * rings || bottom - top <= 2 * rings) return false;
    const auto clear = [&](int x, int y) {
        return (bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] >> 24) == 0;
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int x = left; x < right; ++x)
            if (!clear(x, top + ring) || !clear(x, bottom - 1 - ring)) return false;
        for (int y = top; y < bottom; ++y)
            if (!clear(left + ring, y) || !clear(right - 1 - ring, y)) return false;
    }
    return true;
}

/// The rows of a stretched slice, the first of them opaque throughout up to the last, worked out at its
/// first use and kept with it: a panel's picture is opaque but for its rounded corners.
std::pair<int, int> opaqueRows(cairo_surface_t* stretched) {
    static const cairo_user_data_key_t kRows{};
    if (const auto* known = static_cast<const std::pair<int, int>*>(cairo_surface_get_user_data(stretched, &kRows)))
        return *known;
    const unsigned char* data = cairo_image_surface_get_data(stretched);
    const int width = cairo_image_surface_get_width(stretched), height = cairo_image_surface_get_height(stretched);
    const int stride = cairo_image_surface_get_stride(stretched);
    const auto opaque = [&](int y) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        return std::all_of(pixels, pixels + width, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    };
    int first = 0;
    while (data && first < height && !opaque(first)) ++first;
    int last = first;
    while (data && last < height && opaque(last)) ++last;
    auto* rows = new std::pair<int, int>(first, last);
    cairo_surface_set_user_data(stretched, &kRows, rows, [](void* held) { delete static_cast<std::pair<int, int>*>(held); });
    return *rows;
}

}  // namespace

std::shared_ptr<cairo_surface_t> surfaceOver(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                bitmap.width * 4),
            cairo_surface_destroy};
}

Canvas::Canvas(Bitmap& target) : cairo_(cairo_create(surfaceOver(target).get()), cairo_destroy) {}

// Upright edges go to whole pixels: they stay sharp, neighbours meet without a seam, and cairo
// takes its fast paths.
Rect Canvas::snapped(const Rect& rect) const {
    cairo_matrix_t m;
    cairo_get_matrix(native(), &m);
    if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) return rect;
    const auto snap = [](double start, double length, double scale, double offset) {
        const double first = std::round(start * scale + offset),
                     last = std::round((start + length) * scale + offset);
        return std::pair{(first - offset) / scale, std::max(last - first, 1.0) / scale};
    };
    const auto [x, width] = snap(rect.x, rect.width, m.xx, m.x0);
    const auto [y, height] = snap(rect.y, rect.height, m.yy, m.y0);
    return {x, y, width, height};
}

void Canvas::addPath(const RoundedRect& shape) {
    if (shape.rect.isEmpty()) return;
    const Rect rect = snapped(shape.rect);
    const double radius = std::min({shape.radius, rect.width / 2, rect.height / 2});
    if (!(radius > 0)) return cairo_rectangle(native(), rect.x, rect.y, rect.width, rect.height);

    constexpr double kQuarter = std::numbers::pi / 2;
    const auto corner = [&](bool rounded, Point at, Point inwards, int quarter) {
        if (!rounded) return cairo_line_to(native(), at.x, at.y);
        cairo_arc(native(), at.x + inwards.x * radius, at.y + inwards.y * radius, radius, quarter * kQuarter,
                  (quarter + 1) * kQuarter);
    };
    cairo_new_sub_path(native());
    corner(shape.corners.bottomRight, {rect.maxX(), rect.maxY()}, {-1, -1}, 0);
    corner(shape.corners.bottomLeft, {rect.x, rect.maxY()}, {1, -1}, 1);
    corner(shape.corners.topLeft, {rect.x, rect.y}, {1, 1}, 2);
    corner(shape.corners.topRight, {rect.maxX(), rect.y}, {-1, 1}, 3);
    cairo_close_path(native());
}

void Canvas::fill(const RoundedRect& shape, Color color) {
    if (color.alpha <= 0) return;
    // Over cleared pixels, a box of whole pixels in a see-through colour gives the colour itself: filled
    // in their place, it costs a store instead of a blend, as a pop-up's cover over the screen does.
    cairo_matrix_t m;
    cairo_get_matrix(cairo_.get(), &m);
    const bool replaces = std::exchange(cleared_, std::nullopt) && color.alpha < 1 && !(shape.radius > 0) &&
                          m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0 &&
                          (!clip_.bounded || clipsToWholePixels());
    if (replaces) cairo_set_operator(cairo_.get(), CAIRO_OPERATOR_SOURCE);
    setColor(color);
    addPath(shape);
    cairo_fill(native());
    if (replaces) cairo_set_operator(cairo_.get(), CAIRO_OPERATOR_OVER);
}

void Canvas::strokeInside(const RoundedRect& shape, Color color, double lineWidth) {
    if (color.alpha <= 0 || lineWidth <= 0) return;
    setColor(color);
    addPath(shape);
    addPath({shape.rect.inset(lineWidth, lineWidth), shape.radius - lineWidth, shape.corners});
    cairo_set_fill_rule(native(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(native());
    cairo_set_fill_rule(native(), CAIRO_FILL_RULE_WINDING);
}

void Canvas::drawImage(const ImagePtr& image, const Rect& rect, std::size_t frame, double alpha) {
    if (!image || rect.isEmpty() || image->bitmap(frame).pixels.empty()) return;
    if (!drawTurned(image, rect, frame, alpha)) drawSlices(image, rect, frame, alpha);
}

Rect Canvas::opaqueArea(const Image& image, const Rect& rect, std::size_t frame, double pixelsPerPoint) {
    const Bitmap& bitmap = image.bitmap(frame);
    const Rect opaque = image.opaquePixels(frame);
    if (opaque.isEmpty() || rect.isEmpty() || !(pixelsPerPoint > 0)) return {};
    // Only the middle slice: the centre's opaque block mostly lies in it.
    const EdgeInsets caps = image.capInsets().value_or(EdgeInsets{});
    const Slices columns = slice(bitmap.width, image.scale(), caps.left, caps.right, rect.x, rect.width);
    const Slices rows = slice(bitmap.height, image.scale(), caps.top, caps.bottom, rect.y, rect.height);
    // Along one axis: the opaque source pixels of the middle slice, less the filter's reach unless they
    // reach the slice's edge, which is padded with its own pixels; then where they land.
    const auto along = [&](const Slices& slices, double first, double last) -> std::pair<double, double> {
        const double start = slices.source[1], end = slices.source[2];
        const double targetStart = slices.target[1], targetEnd = slices.target[2];
        if (!(end > start) || !(targetEnd > targetStart)) return {0, 0};
        const double perPixel = (targetEnd - targetStart) / (end - start);  // points per source pixel
        // Source pixels that one pixel of the target may draw on, and one for the snapped edges.
        const double reach = 2 + std::ceil(2 / (perPixel * pixelsPerPoint));
        const double from = std::max(first, start), to = std::min(last, end);
        const double inFrom = from <= start ? start : from + reach, inTo = to >= end ? end : to - reach;
        if (!(inTo > inFrom)) return {0, 0};
        return {targetStart + (inFrom - start) * perPixel, targetStart + (inTo - start) * perPixel};
    };
    const auto [left, right] = along(columns, opaque.x, opaque.maxX());
    const auto [top, bottom] = along(rows, opaque.y, opaque.maxY());
    return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
}

void Canvas::drawSlices(const ImagePtr& image, const Rect& rect, std::size_t frame, double alpha) {
    const Bitmap& bitmap = image->bitmap(frame);
    const auto surface = surfaceOver(bitmap);
    const EdgeInsets caps = image->capInsets().value_or(EdgeInsets{});
    const Slices columns = slice(bitmap.width, image->scale(), caps.left, caps.right, rect.x, rect.width);
    const Slices rows = slice(bitmap.height, image->scale(), caps.top, caps.bottom, rect.y, rect.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            drawSlice(image, frame, surface.get(), cell(columns.source, rows.source),
                      cell(columns.target, rows.target), alpha);
        }
    }
}

// A turned image is resampled at every pixel, the dearest draw of all. Drawn before at the same turn
// and the same fraction of a pixel, it is the same picture, and only needs compositing. It is always
// drawn through a picture of its own, held or not, so that every frame gets the same pixels.
bool Canvas::drawTurned(const ImagePtr& image, const Rect& rect, std::size_t frame, double alpha) {
    cairo_matrix_t m;
    cairo_get_matrix(native(), &m);
    if ((m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0) || !clipsToWholePixels()) return false;
    const Transform toPixels{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    const Rect exact = toPixels.apply(rect);
    const double x = std::floor(exact.x), y = std::floor(exact.y);
    const double width = std::ceil(exact.maxX()) - x, height = std::ceil(exact.maxY()) - y;
    constexpr double kFarthest = 1 << 20;
    if (!(std::max({std::abs(x), std::abs(y), width, height}) < kFarthest) || width < 1 || height < 1)
        return false;
    const Transform placing = toPixels.then(Transform::translation(-x, -y));
    const ScaledSlices::Key key{image,   frame, rect, static_cast<int>(width), static_cast<int>(height),
                                placing, alpha};
    const auto picture = ScaledSlices::forThisThread().find(key, [&] {
        std::shared_ptr<cairo_surface_t> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, key.width, key.height), cairo_surface_destroy);
        Canvas turned(std::shared_ptr<cairo_t>(cairo_create(surface.get()), cairo_destroy));
        turned.onClearPicture_ = true;
        turned.setTransform(placing);
        turned.drawSlices(image, rect, frame, alpha);
        cairo_surface_flush(surface.get());
        return surface;
    });
    if (!picture) return false;
    save();
    cairo_identity_matrix(native());
    cairo_set_source_surface(native(), picture.get(), x, y);
    cairo_paint(native());
    restore();
    return true;
}

// Only then does a picture composited inside the clip get the pixels that drawing inside it would.
// Told by the clips made since, as asking cairo costs more than compositing the picture.
bool Canvas::clipsToWholePixels() const {
    const bool whole = clip_.bounded && clip_.wholePixels;
    // Where cairo finds nothing left to draw it may say yes to a clip told no, which draws nothing.
    assert(!whole || clipListsWholePixels());
    return whole;
}

void Canvas::clipped(bool toWholePixels) {
    clip_.wholePixels = toWholePixels && (!clip_.bounded || clip_.wholePixels);
    clip_.bounded = true;
}

bool Canvas::clipListsWholePixels() const {
    cairo_save(native());
    cairo_identity_matrix(native());
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(native());
    cairo_restore(native());
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        for (const double edge : {r.x, r.y, r.width, r.height}) whole = whole && edge == std::round(edge);
    }
    cairo_rectangle_list_destroy(list);
    return whole;
}

std::optional<Canvas::Pixels> Canvas::wholePixels(const Rect& rect) const {
    cairo_matrix_t m;
    cairo_get_matrix(native(), &m);
    if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) return std::nullopt;
    const double edges[] = {rect.x * m.xx + m.x0, rect.y * m.yy + m.y0, rect.maxX() * m.xx + m.x0,
                            rect.maxY() * m.yy + m.y0};
    constexpr double kNear = 1e-6;
    constexpr double kFarthest = 1 << 20;
    for (const double edge : edges)
        if (!(std::abs(edge) < kFarthest) || std::abs(edge - std::round(edge)) > kNear) return std::nullopt;
    const auto x = static_cast<int>(std::round(edges[0])), y = static_cast<int>(std::round(edges[1]));
    const auto width = static_cast<int>(std::round(edges[2])) - x,
               height = static_cast<int>(std::round(edges[3])) - y;
    if (width <= 0 || height <= 0) return std::nullopt;
    return Pixels{x, y, width, height};
}

void Canvas::drawSlice(const ImagePtr& image, std::size_t frame, cairo_surface_t* surface, const Rect& source,
                       const Rect& target, double alpha) {
    if (source.isEmpty() || !(std::min(target.width, target.height) > 0.01)) return;
    // Only the first slice drawn finds the picture clear.
    const bool clearPicture = std::exchange(onClearPicture_, false);
    const Rect area = snapped(target);
    // On whole pixels, a slice stretched once before is the same picture, and only needs a copy.
    if (const auto pixels = wholePixels(area)) {
        auto& slices = ScaledSlices::forThisThread();
        if (auto* stretched = slices.find({image, frame, source, pixels->width, pixels->height}, surface)) {
            // Opaque pixels over anything are themselves: inside a clip of whole pixels, rows of them are
            // copied, which is much cheaper than blending.
            const auto [top, bottom] = opaqueRows(stretched);
            const bool copies = alpha >= 1 && bottom > top && (!clip_.bounded || clipsToWholePixels());
            const auto paint = [&](int from, int to, bool copy) {
                if (to <= from) return;
                save();
                cairo_identity_matrix(native());
                cairo_rectangle(native(), pixels->x, pixels->y + from, pixels->width, to - from);
                cairo_clip(native());
                cairo_set_source_surface(native(), stretched, pixels->x, pixels->y);
                if (copy) cairo_set_operator(native(), CAIRO_OPERATOR_SOURCE);
                cairo_paint_with_alpha(native(), alpha);
                restore();
            };
            if (!copies) return paint(0, pixels->height, false);
            paint(0, top, false);
            paint(top, bottom, true);
            paint(bottom, pixels->height, false);
            return;
        }
    }
    const bool clearEdges = turnedClearOfItsEdges(image->bitmap(frame), source, area);
    // The whole of a turned image on a clear picture of its own: resampled here, as cairo would.
    const Bitmap& bitmap = image->bitmap(frame);
    if (clearPicture && alpha == 1 &&
        source == Rect{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}) {
        cairo_matrix_t m;
        cairo_get_matrix(native(), &m);
        const Transform toTarget{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
        const Point at{area.x, area.y};
        const double scaleX = area.width / source.width, scaleY = area.height / source.height;
        if (clearEdges && paintTurnedPixels(bitmap, image->visiblePixels(frame), toTarget, at, scaleX, scaleY,
                                            cairo_get_target(native())))
            return;
        // Edges that are not clear keep their smoothed clip, laid over the same pixels resampled by hand:
        // cairo resamples a clipped turn row by row through its slowest path, as a rotating glow is drawn.
        if (!clearEdges &&
            paintClippedTurn(bitmap, image->visiblePixels(frame), toTarget, area, scaleX, scaleY))
            return;
    }
    const auto part = sliceOf(surface, source);
    save();
    if (!clearEdges) {
        cairo_rectangle(native(), area.x, area.y, area.width, area.height);
        cairo_clip(native());
    }
    cairo_translate(native(), area.x, area.y);
    paintStretched(native(), part.get(), area.width / source.width, area.height / source.height, alpha);
    restore();
}

// A turned slice is clipped to its edges with a smoothed path, which costs more than resampling it.
// Where the pixels along its edges are clear, the padded picture is clear beyond them, and the pixels
// that the smoothed edge cuts sample only clear ones: the clip changes nothing.
bool Canvas::turnedClearOfItsEdges(const Bitmap& bitmap, const Rect& source, const Rect& target) const {
    cairo_matrix_t m;
    cairo_get_matrix(native(), &m);
    if (m.xy == 0 && m.yx == 0) return false;
    cairo_matrix_scale(&m, target.width / source.width, target.height / source.height);
    // Bilinear sampling only, as paintStretched() picks it.
    if (!(std::hypot(m.xx, m.yx) >= 0.5) || cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return false;
    // A target pixel cut by the edge lies within half a diagonal of it; its sample reaches half a
    // source pixel further in.
    const double reach = std::numbers::sqrt2 / 2 * std::max(std::hypot(m.xx, m.xy), std::hypot(m.yx, m.yy));
    if (!(reach < 8)) return false;
    return clearEdges(bitmap, source, static_cast<int>(std::floor(reach + 0.5)) + 1);
}

bool Canvas::paintClippedTurn(const Bitmap& bitmap, const Rect& visible, const Transform& toTarget,
                              const Rect& area, double scaleX, double scaleY) {
    cairo_surface_t* target = cairo_get_target(native());
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    cairo_surface_flush(target);
    // cairo takes another way, rounded otherwise, onto a picture it knows to be clear than the one it
    // turns on: laid through a picture over the same pixels, the resampled ones take the turn's.
    const std::shared_ptr<cairo_surface_t> over(
        cairo_image_surface_create_for_data(cairo_image_surface_get_data(target), CAIRO_FORMAT_ARGB32, width,
                                            height, cairo_image_surface_get_stride(target)),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> cairo(cairo_create(over.get()), cairo_destroy);
    const cairo_matrix_t matrix{toTarget.a, toTarget.b, toTarget.c, toTarget.d, toTarget.tx, toTarget.ty};
    cairo_set_matrix(cairo.get(), &matrix);
    cairo_rectangle(cairo.get(), area.x, area.y, area.width, area.height);
    cairo_clip(cairo.get());
    cairo_identity_matrix(cairo.get());
    // cairo turns about the middle of what the clip leaves of the picture, and by hand about the
    // picture's middle: they must be the same.
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cairo.get(), &left, &top, &right, &bottom);
    if (std::max(left, 0.0) != 0 || std::max(top, 0.0) != 0 || std::min(right, double(width)) != width ||
        std::min(bottom, double(height)) != height)
        return false;
    const std::shared_ptr<cairo_surface_t> resampled(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(resampled.get()) != CAIRO_STATUS_SUCCESS ||
        !paintTurnedPixels(bitmap, visible, toTarget, {area.x, area.y}, scaleX, scaleY, resampled.get()))
        return false;
    cairo_set_source_surface(cairo.get(), resampled.get(), 0, 0);
    cairo_paint(cairo.get());
    cairo_surface_flush(over.get());
    cairo_surface_mark_dirty(target);
    return true;
}

// These draw nothing, and leave the cleared pixels known.
void Canvas::save() {
    cairo_save(cairo_.get());
    savedClips_.push_back(clip_);
}

void Canvas::restore() {
    cairo_restore(cairo_.get());
    if (savedClips_.empty()) return cleared_.reset();
    clip_ = savedClips_.back();
    savedClips_.pop_back();
    // Out of the state it was made in, the clip may take in pixels that were not cleared.
    if (cleared_ && savedClips_.size() < *cleared_) cleared_.reset();
}

void Canvas::setTransform(const Transform& toPixels) {
    const cairo_matrix_t matrix{toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.tx, toPixels.ty};
    cairo_set_matrix(cairo_.get(), &matrix);
}

void Canvas::clip(const RoundedRect& shape) {
    addPath(shape);
    cairo_clip(native());
    // addPath() puts an upright rect on whole pixels.
    cairo_matrix_t m;
    cairo_get_matrix(native(), &m);
    const bool upright = m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0;
    clipped(shape.rect.isEmpty() ||
            (upright && !(std::min({shape.radius, shape.rect.width / 2, shape.rect.height / 2}) > 0)));
}

void Canvas::clipToPixels(std::span<const Rect> rects) {
    cairo_matrix_t matrix;
    cairo_get_matrix(native(), &matrix);
    cairo_identity_matrix(native());
    cairo_new_path(native());
    bool whole = true;
    for (const Rect& rect : rects) {
        cairo_rectangle(native(), rect.x, rect.y, rect.width, rect.height);
        for (const double edge : {rect.x, rect.y, rect.width, rect.height})
            whole = whole && edge == std::round(edge);
    }
    cairo_clip(native());
    cairo_set_matrix(native(), &matrix);
    clipped(whole);
}

Rect Canvas::clipBounds() const {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(native(), &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

void Canvas::erase() {
    cairo_set_operator(native(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(native());
    cairo_set_operator(native(), CAIRO_OPERATOR_OVER);
    cleared_ = savedClips_.size();
}

void Canvas::beginGroup() {
    cairo_push_group(native());
}

void Canvas::endGroup(double alpha) {
    cairo_pop_group_to_source(native());
    cairo_paint_with_alpha(native(), alpha);
}

void Canvas::setColor(Color color) {
    cairo_set_source_rgba(native(), color.red, color.green, color.blue, color.alpha);
}

bool Canvas::setPattern(const ImagePtr& image) {
    if (!image || image->bitmap().pixels.empty()) return false;
    cairo_set_source_surface(native(), surfaceOver(image->bitmap()).get(), 0, 0);
    cairo_matrix_t toPixels;
    cairo_matrix_init_scale(&toPixels, image->scale(), image->scale());
    cairo_pattern_set_matrix(cairo_get_source(native()), &toPixels);
    cairo_pattern_set_extend(cairo_get_source(native()), CAIRO_EXTEND_REPEAT);
    return true;
}

}  // namespace os::ui

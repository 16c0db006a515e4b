#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "os/ui/Canvas.h"

namespace os::ui {
namespace {

/// A disc of two colours, clear for `margin` pixels inside its square, or up to its edge.
ImagePtr coin(int side, int margin) {
    Bitmap bitmap(side, side);
    const double centre = side / 2.0, radius = side / 2.0 - margin;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
            if (margin > 0 && dx * dx + dy * dy > radius * radius) continue;
            bitmap.pixels[static_cast<std::size_t>(y * side + x)] = x < side / 2 ? 0xFFE0B020 : 0x80402000;
        }
    return Image::fromBitmap(std::move(bitmap));
}

/// The image drawn the plain way: clipped to its rect, its pixels padded outwards and sampled bilinearly,
/// into a picture on whole pixels that is then laid on the target, as every turned image is drawn.
Bitmap clippedDraw(const ImagePtr& image, const Transform& toPixels, const Rect& rect, int width,
                   int height) {
    const Rect exact = toPixels.apply(rect);
    const double x = std::floor(exact.x), y = std::floor(exact.y);
    const Transform placing = toPixels.then(Transform::translation(-x, -y));
    Bitmap turned(static_cast<int>(std::ceil(exact.maxX()) - x),
                  static_cast<int>(std::ceil(exact.maxY()) - y));
    const auto picture = surfaceOver(turned);
    cairo_t* cairo = cairo_create(picture.get());
    const cairo_matrix_t matrix{placing.a, placing.b, placing.c, placing.d, placing.tx, placing.ty};
    cairo_set_matrix(cairo, &matrix);
    cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cairo);
    cairo_translate(cairo, rect.x, rect.y);
    const Bitmap& pixels = image->bitmap();
    cairo_scale(cairo, rect.width / pixels.width, rect.height / pixels.height);
    cairo_set_source_surface(cairo, surfaceOver(pixels).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(picture.get());

    Bitmap target(width, height);
    const auto surface = surfaceOver(target);
    cairo = cairo_create(surface.get());
    cairo_set_source_surface(cairo, picture.get(), x, y);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(surface.get());
    return target;
}

// A turned picture is painted without its clip where its edges are clear: it must get the pixels that
// the clip would give, at every turn, size and fraction of a pixel; where they are not, the clip is laid over
// pixels resampled by hand, and must give cairo's pixels too.
TEST(TurnedImage, DrawsWhatItsClipWouldWhetherOrNotItsEdgesAreClear) {
    const struct {
        const char* name;
        int side, margin;
        double turn, pixelsPerPoint, x, y;
    } cases[] = {
        {"a coin turned a little", 60, 2, 0.01, 2, 40.25, 30.5},
        {"a coin turned an eighth", 60, 2, std::numbers::pi / 4, 2, 40, 30},
        {"a coin turned back", 60, 2, -0.6, 2, 41.7, 29.1},
        {"a coin past a quarter", 60, 2, 1.9, 2, 40.5, 30.125},
        {"a coin enlarged", 60, 2, 0.3, 3.5, 10.3, 8.6},
        {"a coin shrunk to about half", 60, 2, 0.7, 1.05, 70.4, 60.2},
        {"a coin clear for one pixel only", 60, 1, 0.4, 2, 40.3, 30.7},
        {"a square with no clear edge", 40, 0, 0.5, 2, 40.6, 30.2},
        {"a square with no clear edge, to scale", 62, 0, 0.9, 2, 40.3, 30.6},
        {"a square with no clear edge, to scale, turned back", 62, 0, -2.2, 2, 41.55, 29.25},
        {"a square with no clear edge, to scale, past a half turn", 62, 0, 3.6, 2, 40.125, 30.875},
        {"a square with no clear edge, enlarged", 40, 0, 1.2, 3, 10.2, 9.9},
        {"a square with no clear edge, shrunk", 60, 0, -0.4, 1.5, 60.7, 50.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImagePtr image = coin(c.side, c.margin);
        const Rect rect{0, 0, 31, 31};
        const Transform toPixels = Transform::rotation(c.turn)
                                       .then(Transform::translation(c.x, c.y))
                                       .then(Transform::scale(c.pixelsPerPoint, c.pixelsPerPoint));
        Bitmap drawn(200, 180);
        {
            Canvas canvas(drawn);
            const Rect whole{0, 0, 200, 180};
            canvas.clipToPixels({&whole, 1});
            canvas.setTransform(toPixels);
            canvas.drawImage(image, rect);
        }
        const Bitmap expected = clippedDraw(image, toPixels, rect, 200, 180);
        EXPECT_TRUE(std::ranges::equal(drawn.pixels, expected.pixels));
        EXPECT_NE(std::ranges::count(drawn.pixels, 0U), static_cast<long>(drawn.pixels.size()));
    }
}

}  // namespace
}  // namespace os::ui

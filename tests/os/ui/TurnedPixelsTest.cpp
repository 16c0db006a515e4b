#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "os/ui/Canvas.h"
#include "os/ui/TurnedPixels.h"

namespace os::ui {
namespace {

/// Premultiplied noise, every channel at every value, clear for `margin` pixels inside its edges.
Bitmap noise(int width, int height, int margin, unsigned seed) {
    Bitmap bitmap(width, height);
    std::mt19937 random(seed);
    for (int y = margin; y < height - margin; ++y)
        for (int x = margin; x < width - margin; ++x) {
            const std::uint32_t alpha = random() % 256;
            std::uint32_t pixel = alpha << 24;
            for (const int shift : {0, 8, 16}) pixel |= (alpha == 0 ? 0 : random() % (alpha + 1)) << shift;
            bitmap.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    return bitmap;
}

struct Painted {
    Bitmap pixels;
    bool byHand = false;
};

/// `source` painted on a clear picture as a stretched slice is, by cairo or by hand.
Painted paint(const Bitmap& source, const Transform& toTarget, Point at, double scaleX, double scaleY, int width,
              int height, bool byHand) {
    Painted painted{Bitmap(width, height)};
    const auto surface = surfaceOver(painted.pixels);
    if (byHand) {
        painted.byHand =
            paintTurnedPixels(source, visiblePixels(source), toTarget, at, scaleX, scaleY, surface.get());
        if (painted.byHand) return painted;
    }
    cairo_t* cairo = cairo_create(surface.get());
    const cairo_matrix_t matrix{toTarget.a, toTarget.b, toTarget.c, toTarget.d, toTarget.tx, toTarget.ty};
    cairo_set_matrix(cairo, &matrix);
    cairo_translate(cairo, at.x, at.y);
    cairo_scale(cairo, scaleX, scaleY);
    cairo_set_source_surface(cairo, surfaceOver(source).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(surface.get());
    return painted;
}

// Every frame of a turning coin is resampled by hand: each pixel must be cairo's, at every turn,
// fraction of a pixel, size and scale, and the cases it does not promise must be left to cairo.
TEST(TurnedPixels, PaintsThePixelsThatCairoPaints) {
    const struct {
        const char* name;
        int width, height, margin;
        double pixelsPerPoint;  // the source is drawn over width / 2 x height / 2 points
        double x, y;
    } shapes[] = {
        {"a coin at scale 2", 62, 62, 2, 2, 40.25, 30.5},
        {"a coin far from the origin", 62, 62, 2, 2, 1210.7, 690.35},
        {"a coin enlarged", 62, 62, 3, 3.5, 10.3, 8.6},
        {"a coin shrunk to about half", 62, 62, 2, 1.05, 70.4, 60.2},
        {"a tall strip", 9, 80, 1, 2, 33.125, 12.875},
        {"a picture without a clear edge", 23, 17, 0, 2, 14.6, 20.2},
        {"a single pixel", 1, 1, 0, 2.5, 5.5, 5.25},
    };
    constexpr double kQuarter = std::numbers::pi / 2;
    const double turns[] = {0.001, 0.01, 0.05, 0.3, 0.7, kQuarter / 2, 1.2, kQuarter - 0.001, kQuarter + 0.002,
                            2.1, 2.9, std::numbers::pi - 0.003, 3.6, 4.4, 5.0, 5.9, -0.2, -1.3, 0.3 * std::numbers::pi};
    unsigned seed = 1;
    for (const auto& shape : shapes) {
        const Bitmap source = noise(shape.width, shape.height, shape.margin, seed++);
        const Rect rect{0, 0, shape.width / 2.0, shape.height / 2.0};
        for (const double turn : turns) {
            SCOPED_TRACE(testing::Message() << shape.name << " turned " << turn);
            // As a turned image is placed: turned about its rect's corner, moved, scaled, then put on
            // whole pixels of its own picture.
            const Transform toPixels = Transform::rotation(turn)
                                           .then(Transform::translation(shape.x, shape.y))
                                           .then(Transform::scale(shape.pixelsPerPoint, shape.pixelsPerPoint));
            const Rect exact = toPixels.apply(rect);
            const double left = std::floor(exact.x), top = std::floor(exact.y);
            const Transform placing = toPixels.then(Transform::translation(-left, -top));
            const int width = static_cast<int>(std::ceil(exact.maxX()) - left),
                      height = static_cast<int>(std::ceil(exact.maxY()) - top);
            const double scale = rect.width / shape.width;
            const Painted byCairo = paint(source, placing, {rect.x, rect.y}, scale, scale, width, height, false);
            const Painted byHand = paint(source, placing, {rect.x, rect.y}, scale, scale, width, height, true);
            EXPECT_TRUE(byHand.byHand);
            EXPECT_TRUE(std::ranges::equal(byHand.pixels.pixels, byCairo.pixels.pixels));
        }
    }

    // Upright, quarter turns and shrinking past half a pixel take cairo's other paths.
    const Bitmap source = noise(20, 20, 1, 99);
    const struct {
        const char* name;
        Transform toTarget;
        double scale;
    } others[] = {
        {"upright", Transform::translation(3.5, 4.25), 1},
        {"a quarter turn", Transform::rotation(kQuarter).then(Transform::translation(30, 2)), 1},
        {"a half turn", Transform::rotation(std::numbers::pi).then(Transform::translation(30, 30)), 1},
        {"shrunk below half", Transform::rotation(0.4).then(Transform::translation(10, 2)), 0.3},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        Bitmap target(40, 40);
        EXPECT_FALSE(paintTurnedPixels(source, visiblePixels(source), other.toTarget, {0, 0}, other.scale,
                                       other.scale, surfaceOver(target).get()));
        EXPECT_EQ(std::ranges::count(target.pixels, 0U), static_cast<long>(target.pixels.size()));
    }
}

}  // namespace
}  // namespace os::ui

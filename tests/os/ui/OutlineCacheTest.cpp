/*
 * Draws outlined text with the outline cache on and off, and checks that the pixels agree and that
 * the cache holds the expected number of outlines. Text goes through a TextLayout onto a Canvas,
 * and the thread's cache fills as a side effect, so tests read its size after drawing. The cache
 * outlives a test, so the fixture empties it before each one and puts the budget back after.
 */
#include "os/ui/Canvas.h"
#include "os/ui/OutlineCache.h"
#include "os/ui/TextLayout.h"
#include "tests/os/ui/UiTest.h"

namespace os::ui {
namespace {

class OutlineCacheTest : public UiTest {
protected:
    static constexpr Color kBrown = Color::rgb(191, 94, 29);

    void SetUp() override {
        UiTest::SetUp();
        outlines.clear();
    }
    void TearDown() override {
        // The budget belongs to the thread's cache, not to the fixture, so a small one left here
        // would reach the next test on this thread.
        outlines.setBudget(4 << 20);
        UiTest::TearDown();
    }

    // A case names just the fields it varies. The sign of the width matters: at -2 the fill is
    // drawn along with the outline, at 3 the outline alone.
    struct Outlined {
        std::string text = "领取奖励";
        double size = 20;
        Color outline = kBrown;
        double width = -2;
        Color fill = Color::white();
    };

    static TextLayout layoutOf(const Outlined& text) {
        return {AttributedText(text.text, {.font = Font::system(text.size),
                                           .color = text.fill,
                                           .stroke = TextStroke{text.outline, text.width}}),
                {}};
    }

    /// Draws `text` at each of `places` on 200 x 100 points at `scale`, inside whole-pixel `clip`.
    static void drawAt(Bitmap& bitmap, const Outlined& text, std::span<const Point> places, double scale = 2,
                       std::span<const Rect> clip = {}) {
        Canvas canvas(bitmap);
        const Rect whole{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
        // Set before the scale, so the rects are in bitmap pixels. `whole` is a local that the
        // span points into while drawing.
        canvas.clipToPixels(clip.empty() ? std::span<const Rect>(&whole, 1) : clip);
        canvas.setTransform(Transform::scale(scale, scale));
        const TextLayout layout = layoutOf(text);
        for (const Point place : places) layout.draw(canvas, place);
    }

    OutlineCache& outlines = OutlineCache::forThisThread();
};

TEST_F(OutlineCacheTest, HeldOutlinesDrawThePixelsThatStrokingDraws) {
    // The second place is a whole number of pixels from the first; the third is not.
    constexpr Point kPlaces[] = {{10.25, 5}, {110.25, 40}, {10.6, 55.3}};
    // Around the first two, and through the third.
    const Rect rects[] = {{0, 0, 200, 75}, {200, 75, 200, 70}, {0, 75, 100, 125}, {100, 150, 100, 50}};
    // Cuts at pixel 100: the first and third texts start near 20 and run past it, and the second
    // starts at 220.5, outside.
    const Rect through[] = {{0, 0, 100, 200}};
    const struct {
        const char* name;
        Color background;
        std::span<const Rect> clip;
        bool group = false;
        Color outline = kBrown;
        double width = -2;
        // At scale 2 the three places fall on pixels (20.5, 10), (220.5, 80) and (21.2, 110.6).
        // The first two share the fraction (0.5, 0) and so one outline; the third needs its own,
        // which makes 2. An outline that the clip cuts is not held.
        std::size_t held = 2;
    } cases[] = {
        {"on nothing", Color::clear(), {}},
        {"over an opaque colour", Color::rgb(40, 120, 200), {}},
        {"over a see-through colour", Color::rgb(40, 120, 200).withAlpha(0.5), {}},
        {"in a clip of several rects", Color::rgb(40, 120, 200), rects, false, kBrown, -2, 1},
        {"cut by the clip", Color::rgb(40, 120, 200), through, false, kBrown, -2, 0},
        {"inside a translucent group", Color::rgb(90, 20, 60), {}, true},
        {"an outline without a fill", Color::rgb(90, 20, 60), {}, false, kBrown, 3},
        {"a colour that rounds up", Color::clear(), {}, false, Color{0.1234567, 0.5000001, 0.9999, 1}},
        {"a see-through outline is not held", Color::clear(), {}, false, kBrown.withAlpha(0.6), -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](std::size_t budget) {
            outlines.clear();
            outlines.setBudget(budget);
            Bitmap bitmap(400, 200);
            {
                Canvas canvas(bitmap);
                canvas.fill({{0, 0, 400, 200}}, c.background);
            }
            if (c.group) {
                Canvas canvas(bitmap);
                canvas.clip({{10, 10, 380, 180}});
                canvas.beginGroup();
                canvas.setTransform(Transform::scale(2, 2));
                const TextLayout layout = layoutOf({.outline = c.outline, .width = c.width});
                for (const Point place : kPlaces) layout.draw(canvas, place);
                canvas.endGroup(0.7);
            } else {
                drawAt(bitmap, {.outline = c.outline, .width = c.width}, kPlaces, 2, c.clip);
            }
            return bitmap;
        };
        // With a budget of 0 nothing is held, so this run is the stroked reference.
        const Bitmap stroked = draw(0);
        EXPECT_EQ(outlines.size(), 0U);
        const Bitmap held = draw(4 << 20);
        EXPECT_EQ(outlines.size(), c.held);
        EXPECT_TRUE(held.pixels == stroked.pixels);
        // Two blank bitmaps would be equal too, so some pixel must differ from the first.
        EXPECT_NE(std::ranges::count(held.pixels, held.pixels.front()), std::ssize(held.pixels));
    }
}

// Each case draws the default text at pixel (20, 10), then a variant: the count stays 1 if the
// held outline serves both, else it becomes 2. At scale 2, 30.5 lands on pixel 61, a whole step,
// but 10.125 on 20.25.
TEST_F(OutlineCacheTest, OnlyTheSameOutlineAtTheSameFractionOfAPixelIsShared) {
    constexpr Point kFirst[] = {{10, 5}};
    const struct {
        const char* name;
        Outlined text;
        double scale;
        Point place;
        bool shared;
    } cases[] = {
        {"the same a whole pixel further", {}, 2, {30.5, 7}, true},
        // The coverage of a pixel does not depend on the colour it is filled with.
        {"another outline colour", {.outline = Color::rgb(121, 94, 24)}, 2, {10, 5}, true},
        {"another fill", {.fill = Color::black()}, 2, {10, 5}, true},
        {"another text", {.text = "领取礼包"}, 2, {10, 5}, false},
        {"another size", {.size = 21}, 2, {10, 5}, false},
        {"another outline width", {.width = -3}, 2, {10, 5}, false},
        {"another scale", {}, 3, {10, 5}, false},
        {"a quarter of a pixel further", {}, 2, {10.125, 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outlines.clear();
        Bitmap bitmap(400, 200);
        drawAt(bitmap, {}, kFirst);
        ASSERT_EQ(outlines.size(), 1U);
        drawAt(bitmap, c.text, {&c.place, 1}, c.scale);
        EXPECT_EQ(outlines.size(), c.shared ? 1U : 2U);
    }
}

TEST_F(OutlineCacheTest, HoldsNoMoreThanItsBudgetAndEmptiesWhenAFontIsAdded) {
    outlines.setBudget(64 << 10);
    Bitmap bitmap(400, 200);
    constexpr Point kPlace[] = {{10, 5}};
    for (int i = 0; i < 100; ++i) drawAt(bitmap, {.text = "礼包 " + std::to_string(i)}, kPlace);
    EXPECT_LE(outlines.bytes(), 64U << 10);
    // A cache that held nothing would also keep to the limit above, so several outlines must
    // remain; fewer than 100 shows that some were dropped.
    EXPECT_GT(outlines.size(), 1U);
    EXPECT_LT(outlines.size(), 100U);

    // The newest stay.
    const std::size_t held = outlines.size();
    drawAt(bitmap, {.text = "礼包 99"}, kPlace);
    EXPECT_EQ(outlines.size(), held);

    const std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!exists(font)) GTEST_SKIP() << "needs fonts-dejavu-core";
    ASSERT_TRUE(Font::addFile(font));
    drawAt(bitmap, {.text = "礼包 99"}, kPlace);
    // The held outlines went when the font was added, so the one counted is the text just drawn.
    EXPECT_EQ(outlines.size(), 1U);
}

}  // namespace
}  // namespace os::ui

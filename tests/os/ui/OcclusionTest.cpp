/*
 * Checks that leaving out hidden views does not change what is seen. Each test builds layers over
 * an almost opaque green screen and reads pixels from a new renderer, which has no earlier frame
 * to lean on. The fixture's own renderer lives through a whole test, so comparing its frames with
 * those of a new one also checks partial redrawing.
 */
#include <numbers>

#include "os/ui/ImageView.h"
#include "os/ui/ListCell.h"
#include "tests/os/ui/UiTest.h"

namespace os::ui {
namespace {

// What lies under an opaque view is not drawn where it hides it. These draw a green screen under views
// that hide only a part of it, or nothing, and look for green where it must show. The green itself
// is not quite opaque, so that it hides nothing.
class OcclusionTest : public UiTest {
protected:
    // Red, green, blue and alpha from the high byte down. The alpha is 0.9 x 255, rounded to 230
    // or 0xE6.
    static constexpr std::uint32_t kGreen = 0x00FF00E6;

    // Runs before the body of a test, so the green lies under whatever the test adds.
    OcclusionTest() { addBox(app.keyWindow()->bounds(), Color::hex(0x00FF00, 0.9)); }

    /// In a first frame, where nothing drawn before can stand in for what is not drawn.
    static bool greenAt(int x, int y) {
        // At scale 1 a point is one pixel, so view coordinates can be used as they are. Pixels
        // have four bytes, and the second is green.
        Renderer first(1);
        const auto frame = first.render();
        return frame.rgba[static_cast<std::size_t>(y * frame.width + x) * 4 + 1] > 0;
    }

    /// Red where `opaque(x, y)`, and clear or half see-through elsewhere.
    static ImagePtr picture(int width, int height, const std::function<bool(int, int)>& opaque,
                            std::uint32_t elsewhere = 0) {
        // Bitmap pixels have alpha in the high byte and colours multiplied by it, unlike the
        // frame, where alpha is the last byte.
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.pixels[static_cast<std::size_t>(y * width + x)] =
                    opaque(x, y) ? 0xFFFF0000 : elsewhere;
        return Image::fromBitmap(std::move(bitmap));
    }
};

TEST_F(OcclusionTest, OnlyWhatSurelyCoversWithOpaquePixelsHidesWhatIsUnder) {
    const Rect screen = app.keyWindow()->bounds();
    // Green must show at the shown point and must not at the hidden one. A hidden point of (0, 0)
    // means that the case hides nothing and has no such check.
    const struct {
        const char* name;
        std::function<ViewPtr()> show;
        Point hidden, shown;
    } cases[] = {
        {"a see-through colour", [&] { return addBox(screen, Color::hex(0xFF0000, 0.5)); }, {}, {300, 200}},
        {"an opaque view in a see-through one",
         [&] {
             // The child is opaque by itself; its superview's alpha of 0.5 is what lets the green
             // through.
             const auto faded = window->add<View>(screen);
             faded->add<View>(screen)->setBackgroundColor(Color::hex(0xFF0000));
             faded->setAlpha(0.5);
             return faded;
         },
         {},
         {300, 200}},
        {"an opaque view clipped by its superview",
         [&] {
             // The child is as large as the screen but is cut to 400 x 300, so it hides nothing at
             // (500, 340).
             const auto frame = window->add<View>(Rect{0, 0, 400, 300});
             frame->setClipsToBounds(true);
             frame->add<View>(screen)->setBackgroundColor(Color::hex(0xFF0000));
             return frame;
         },
         {200, 150},
         {500, 340}},
        {"rounded corners",
         [&] {
             // (4, 4) is about 107 from the corner's centre at (80, 80), outside the radius of 80.
             const auto box = addBox(screen);
             box->setCornerRadius(80);
             return box;
         },
         {300, 200},
         {4, 4}},
        {"a masked view",
         [&] {
             const auto box = addBox(screen);
             box->setMask(RoundedRect{{0, 0, 400, 375}});
             return box;
         },
         {200, 200},
         {500, 200}},
        {"a turned view",
         [&] {
             // Turning by 0.3 about the centre swings the box away from its own corner at (100,
             // 50), so its frame no longer tells what it covers.
             const auto box = addBox({100, 50, 467, 275});
             box->setTransform(Transform::rotation(0.3));
             return box;
         },
         {333, 187},
         {100, 50}},
        {"a picture's clear rim",
         [&] {
             return window->add<ImageView>(screen, picture(667, 375, [](int x, int y) {
                                               return x >= 20 && y >= 20 && x < 647 && y < 355;
                                           }));
         },
         {333, 187},
         {10, 187}},
        {"a clear hole beside a picture's centre",
         [&] {
             // The centre and the edges are opaque, so looking at those alone would miss the hole.
             return window->add<ImageView>(screen, picture(667, 375, [](int x, int y) {
                                               return !(x >= 400 && x < 420 && y >= 100 && y < 120);
                                           }));
         },
         {333, 187},
         {410, 110}},
        {"a picture's see-through pixels",
         [&] {
             return window->add<ImageView>(screen,
                                           picture(
                                               667, 375, [](int x, int) { return x < 300; }, 0x80800000));
         },
         {100, 187},
         {500, 187}},
        {"a small picture stretched smooth over its clear rim",
         [&] {
             // One source pixel becomes about 42 on screen. x = 50 falls in the first opaque
             // pixel, but smoothing still mixes in the clear rim up to that pixel's middle, near
             // 63.
             return window->add<ImageView>(
                 screen, picture(16, 10, [](int x, int y) { return x > 0 && y > 0 && x < 15 && y < 9; }));
         },
         {333, 187},
         {50, 187}},
        {"a picture with a see-through view over it",
         [&] {
             const auto view =
                 window->add<ImageView>(screen, picture(667, 375, [](int, int) { return true; }));
             // The pixels are opaque throughout, but the view's alpha of 0.8 lets green through
             // everywhere, so there is no hidden point.
             view->setAlpha(0.8);
             return view;
         },
         {},
         {300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = c.show();
        EXPECT_TRUE(greenAt(static_cast<int>(c.shown.x), static_cast<int>(c.shown.y)));
        if (c.hidden != Point{}) {
            EXPECT_FALSE(greenAt(static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y)));
        }
        view->removeFromSuperview();
        // This goes through the fixture's renderer, which must bring the green back once the view
        // is gone. It also leaves a plain screen for the next case.
        EXPECT_EQ(pixelAt(300, 200), kGreen);
    }
}

// Rows of opaque pictures over an opaque panel, as a list's cells over a page: each hides the panel
// where it is opaque, and only there.
TEST_F(OcclusionTest, RowsOverAPanelHideItWhereTheyAreOpaqueOnly) {
    const Rect screen = app.keyWindow()->bounds();
    // These are frame pixels, with alpha last: red for the panel and blue for the rows. The same
    // number 0xFF0000FF in the row's bitmap below has alpha first and is therefore blue.
    constexpr std::uint32_t kPanel = 0xFF0000FF, kRow = 0x0000FFFF;
    window->add<ImageView>(
        screen, picture(667, 375, [](int x, int y) { return x >= 8 && y >= 8 && x < 659 && y < 367; }));
    const auto holder = window->add<View>(screen);
    // The hole of a row starts at (280, 125), so on screen it is at x = 310 to 350, and at y = 145
    // to 165 in the first row and 325 to 345 in the second. The panel must show there.
    for (const double top : {20.0, 200.0}) {
        Bitmap row(600, 150);
        for (int y = 0; y < row.height; ++y)
            for (int x = 0; x < row.width; ++x)
                row.pixels[static_cast<std::size_t>(y * row.width + x)] =
                    x >= 280 && x < 320 && y >= 125 && y < 145 ? 0 : 0xFF0000FF;
        holder->add<ImageView>(Rect{30, top, 600, 150}, Image::fromBitmap(std::move(row)));
    }
    // Over a corner of both rows, blending them.
    addBox({600, 100, 50, 200}, Color::hex(0xFFFFFF, 0.5));
    const struct {
        const char* name;
        double alpha;
        Point row, hole;
    } cases[] = {{"opaque", 1, {100, 100}, {330, 155}},
                 {"in a see-through holder", 0.5, {100, 250}, {330, 335}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        holder->setAlpha(c.alpha);
        Renderer first(1);
        const auto frame = first.render();
        // Packs the four bytes with red highest and alpha lowest, the order that kPanel and kRow
        // use.
        const auto at = [&](Point point) {
            std::uint32_t pixel = 0;
            for (const std::uint8_t byte :
                 frame.rgba.subspan(static_cast<std::size_t>(point.y * frame.width + point.x) * 4, 4))
                pixel = pixel << 8 | byte;
            return pixel;
        };
        EXPECT_EQ(at(c.hole), kPanel);
        // An opaque row hides the red panel completely. At half alpha both colours must be
        // present, so red and blue are each compared with a quarter of full strength.
        if (c.alpha == 1) {
            EXPECT_EQ(at(c.row), kRow);
        } else {
            // The panel shows through the faded row.
            EXPECT_GT(at(c.row) >> 24, 0x40U);
            EXPECT_GT(at(c.row) >> 8 & 0xFF, 0x40U);
        }
        // x = 4 lies in the panel's clear rim of 8 pixels, where the green has to stay at full
        // strength.
        EXPECT_EQ(at({4, 187}) >> 16 & 0xFF, 0xFFU);
        // The fixture's renderer has drawn the case before, so this also covers a change of alpha
        // on the holder between frames.
        EXPECT_TRUE(std::ranges::equal(frame.rgba, renderer.render().rgba));
    }
}

// A window of the props center: a see-through cover, a picture with an opaque middle and a clear rim,
// and pages swapped on it. Every frame shows what drawing it whole does.
TEST_F(OcclusionTest, PagesSwappedOnAnOpaquePictureRedrawWhatAFullFrameDraws) {
    const Rect screen = app.keyWindow()->bounds();
    addBox(screen, Color::black(0.5));
    const auto back = window->add<ImageView>(
        screen,
        picture(
            667, 375, [](int x, int y) { return x >= 8 && y >= 8 && x < 659 && y < 367; }, 0x40400000));
    back->setBorder(2, Color::hex(0x0000FF));
    const auto tab = back->add<View>(Rect{20, 100, 60, 30});
    tab->setBackgroundColor(Color::hex(0x0000FF, 0.5));
    std::shared_ptr<ListCell> page;
    // The old page goes before the new one is added, so one page at most is on the picture. The
    // page has no colour of its own; its strip and its small picture cover part of it.
    const auto showPage = [&](Rect frame, Color color) {
        if (page) page->removeFromSuperview();
        page = back->add<ListCell>(frame);
        page->add<View>(Rect{0, 0, frame.width, 40})->setBackgroundColor(color);
        page->add<ImageView>(Rect{10, 50, 200, 100}, twoTone(20, 10));
    };
    // The steps build on each other. The second keeps the page's frame and changes the colour, the
    // third grows it over the tab and the rim, and the last three change the picture that holds it
    // all.
    const std::function<void()> steps[] = {
        [&] {
            showPage({100, 20, 567, 340}, Color::hex(0x00FFFF));
        },
        [&] {
            showPage({100, 20, 567, 340}, Color::hex(0xFFFF00));
        },
        [&] {
            showPage({0, 0, 667, 375}, Color::hex(0xFF00FF));
        },
        [&] { tab->setBackgroundColor(Color::hex(0x0000FF)); },
        [&] { back->setAlpha(0.9); },
        [&] { back->setAlpha(1); },
        [&] { back->setTransform(Transform::rotation(std::numbers::pi / 90)); },
    };
    // Gives the fixture's renderer a frame to start from. Without it the first step would compare
    // two complete drawings and say nothing about redrawing a part.
    renderer.render();
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step();
        // One side updates the frame before the step, the other draws from nothing; they have to
        // agree in each byte.
        EXPECT_TRUE(std::ranges::equal(renderer.render().rgba, Renderer(1).render().rgba));
        // (4, 187) stays in the see-through rim through every step, even when the page covers the
        // screen or the picture is turned by 2 degrees. Green missing here would mean that the rim
        // was taken for opaque.
        EXPECT_TRUE(greenAt(4, 187));
    }
}

}  // namespace
}  // namespace os::ui

/*
 * Builds small view trees or bitmaps, draws them and checks the resulting pixels, the areas
 * reported as dirty and the text dump. Expected pixels are either written out or come from a
 * second way of drawing the same thing. For redraws that second way is a fresh Renderer(1): it has
 * no earlier frame to build on, while the fixture's `renderer` carries its state from frame to
 * frame, so equal bytes mean that nothing stale was left. Many tests change one tree step by step,
 * so the order of their steps and cases matters.
 */
#include <numbers>

#include "os/ui/BlurView.h"
#include "os/ui/Canvas.h"
#include "os/ui/Dump.h"
#include "os/ui/ListCell.h"
#include "os/ui/ScrollView.h"
#include "tests/os/ui/UiTest.h"

namespace os::ui {
namespace {

using RenderTest = UiTest;

TEST_F(RenderTest, DialogWithChineseTextAsPngAndDump) {
    const auto panel = addBox({100, 50, 300, 200}, Color::white());
    panel->setCornerRadius(10);
    const auto title = panel->add<Label>(Rect{0, 0, 300, 50});
    title->setText("用户协议与隐私政策");
    title->setFont(Font::named("FZCuYuan-M03S", 17));
    title->setTextAlignment(TextAlignment::Center);
    const auto agree = panel->add<Button>(Rect{100, 150.5, 100, 35});
    agree->setTitle("同意");
    agree->setBackgroundColor(Color::rgb(56, 57, 61));
    // No such picture exists; the name still shows in the dump, and drawing the button puts it in
    // the list of missing images read at the end.
    agree->setBackgroundImageNamed("Shop.bundle/missing");
    agree->setEnabled(false);
    agree->setTag(7);
    panel->add<BlurView>()->setHidden(true);

    EXPECT_EQ(dump(*panel),
              "View (100, 50, 300, 200)\n"
              "  Label (0, 0, 300, 50) \"用户协议与隐私政策\"\n"
              "  Button (100, 150.5, 100, 35) \"同意\" image=Shop.bundle/missing tag=7 disabled\n"
              "    ButtonTitle (0, 0, 100, 35)\n"
              "  BlurView (0, 0, 0, 0) hidden\n");

    ASSERT_TRUE(Renderer(2).writePng(dataPath() / "dialog.png"));
    const ImagePtr png = Image::fromFile(dataPath() / "dialog.png");
    ASSERT_TRUE(png);
    ASSERT_EQ(png->size(), (Size{1334, 750}));
    // The picture is 1334 pixels wide at scale 2, so rows 100 to 199 are points 50 to 100, where
    // the title stands. Opaque black pixels there are the title's text; the first pixel of the
    // picture lies outside the panel and stays clear.
    const auto titleBand = std::span(png->bitmap().pixels).subspan(100 * 1334, 100 * 1334);
    EXPECT_GT(std::ranges::count(titleBand, 0xFF000000), 500);
    EXPECT_EQ(png->bitmap().pixels.front(), 0U);
    EXPECT_THAT(takeMissingImages(), ElementsAre("Shop.bundle/missing"));
}

// Pixels read here are RGBA with straight alpha: half-faded red is 0xFF000080, not a darkened red.
// The blue child hides the red box before the fade is applied. Were each view faded by itself, red
// would show through the blue and the alpha at (60, 10) would be about 0.75 instead of 0.5.
TEST_F(RenderTest, OverlayHasStraightAlphaAndFadesATreeAsOnePicture) {
    const auto box = addBox({0, 0, 100, 100});
    box->add<View>(Rect{50, 0, 50, 100})->setBackgroundColor(Color::hex(0x0000FF));
    box->setAlpha(0.5);
    EXPECT_EQ(pixelAt(10, 10), 0xFF000080);
    EXPECT_EQ(pixelAt(60, 10), 0x0000FF80U);
    EXPECT_EQ(pixelAt(110, 10), 0U);
}

TEST_F(RenderTest, EveryKindOfPixelComesOutStraightWhereverItStands) {
    // Opaque and clear ones are converted several at a time, translucent ones one by one unless they
    // repeat, as a see-through cover does.
    constexpr std::uint32_t kOpaque = 0xFF102030, kHalf = 0x80402010, kQuarter = 0x40201008;
    std::vector<std::uint32_t> premultiplied{kOpaque, 0,       kHalf, kOpaque, kOpaque, kOpaque,
                                             kOpaque, kOpaque, kHalf, kHalf,   0,       kOpaque};
    // Adds 19 pixels in which those at 0, 3, 6 and so on up to 18 are clear and the rest opaque,
    // so that short mixed groups occur.
    for (int i = 0; i < 19; ++i) premultiplied.push_back(i % 3 ? kOpaque : 0);
    // Runs of one translucent pixel, broken by another, by an opaque one and by a clear one.
    for (const std::uint32_t breaker : {kQuarter, kHalf, kOpaque, 0U, kQuarter}) {
        // The run must differ from the pixel that ends it, so a kHalf breaker follows a run of
        // kQuarter and the others follow kHalf.
        premultiplied.insert(premultiplied.end(), 13, breaker == kHalf ? kQuarter : kHalf);
        premultiplied.push_back(breaker);
    }
    premultiplied.push_back(kHalf);
    premultiplied.insert(premultiplied.end(), 9, kOpaque);
    // Bitmap pixels are premultiplied ARGB, the output is straight RGBA bytes. For kHalf, red is
    // 0x40 = 64 at alpha 128, and 64 * 255 / 128 = 127.5 rounds to 128. kQuarter has half of each
    // channel at half the alpha, so its colour comes out the same.
    const auto straight = [](std::uint32_t pixel) -> std::vector<std::uint8_t> {
        if (pixel == kOpaque) return {0x10, 0x20, 0x30, 255};
        if (pixel == kHalf) return {128, 64, 32, 128};
        if (pixel == kQuarter) return {128, 64, 32, 64};
        return {0, 0, 0, 0};
    };
    Bitmap bitmap(static_cast<int>(premultiplied.size()), 1);
    bitmap.pixels = premultiplied;
    // Starting at pixels 0 to 7 shifts the runs against the groups that are converted together, so
    // a run's start and end fall at different positions in a group.
    for (std::size_t first = 0; first < 8; ++first) {
        std::vector<std::uint8_t> expected, out((premultiplied.size() - first) * 4);
        for (std::size_t i = first; i < premultiplied.size(); ++i)
            std::ranges::copy(straight(premultiplied[i]), std::back_inserter(expected));
        bitmap.copyRgba(first, premultiplied.size() - first, out.data());
        EXPECT_EQ(out, expected) << first;
    }
}

TEST_F(RenderTest, ClippingAndMasks) {
    const auto frame = window->add<View>(Rect{0, 0, 100, 100});
    frame->add<View>(Rect{0, 0, 200, 100})->setBackgroundColor(Color::hex(0xFF0000));
    frame->setCornerRadius(30);
    EXPECT_EQ(pixelAt(150, 50), kRed);
    frame->setClipsToBounds(true);
    EXPECT_EQ(pixelAt(150, 50), 0U);
    // With radius 30 the top right corner is centred on (70, 30). The point (97, 2) is about 38.9
    // away from it, so it is cut off.
    EXPECT_EQ(pixelAt(97, 2), 0U);
    // Clipping goes off so that the mask alone decides what shows. Its top right corner is square,
    // which brings (97, 2) back, while (2, 2) stays outside the rounded top left one.
    frame->setClipsToBounds(false);
    frame->setMask(RoundedRect{frame->bounds(), 30, {.topRight = false}});
    EXPECT_EQ(pixelAt(2, 2), 0U);
    EXPECT_EQ(pixelAt(97, 2), kRed);
}

TEST_F(RenderTest, IdleFramesAskForNothingAndAChangeDirtiesOnlyItsArea) {
    const auto box = addBox({10, 10, 20, 20});
    const auto spinner = addBox({300, 10, 20, 20});
    // The animation never ends, so it would ask for frames forever if the view were not hidden.
    spinner->addAnimation(Animation::rotation(1, 1, kForever));
    spinner->setHidden(true);
    EXPECT_EQ(renderer.render().dirty.width, 667);

    // Three things that must not ask for a frame: setting the frame a view already has, changing a
    // label outside the window, and time passing for a hidden animation.
    box->setFrame(box->frame());
    make<Label>()->setText("not in a window");
    advance(1s);
    EXPECT_FALSE(renderer.needsRender());

    box->setX(20);
    EXPECT_TRUE(renderer.needsRender());
    const auto dirty = renderer.render().dirty;
    // The old place spans x 10 to 30 and the new one 20 to 40, together 30 x 20 = 600. The limit
    // of 1200 leaves room for a margin but not for the whole window.
    EXPECT_LT(dirty.width * dirty.height, 40 * 30);

    Screen::main().setSize({375, 667});
    EXPECT_TRUE(renderer.needsRender());
    EXPECT_EQ(renderer.render().dirty.height, 667);
}

// A list's cell of its own class, as the mall's pages are: swapping it for another redraws the pixels
// its views paint, not the whole page.
TEST_F(RenderTest, ASwappedCellRedrawsOnlyWhatItsViewsPaint) {
    struct Page : ListCell {
        using ListCell::ListCell;
    };
    const auto showPage = [&](Color color) {
        auto page = window->add<Page>(Rect{0, 0, 400, 300});
        page->add<View>(Rect{10, 10, 40, 20})->setBackgroundColor(color);
        page->add<ImageView>(Rect{60, 40, 20, 10}, twoTone(20, 10));
        page->add<ImageView>(Rect{200, 200, 100, 80});  // without a picture
        return page;
    };
    auto page = showPage(Color::hex(0xFF0000));
    renderer.render();

    page->removeFromSuperview();
    page = showPage(Color::hex(0x0000FF));
    const auto dirty = renderer.render().dirty;
    // The views that paint reach to x = 50 and y = 30, and to x = 80 and y = 50; 2 more are
    // allowed for edges. The image view without a picture, at (200, 200), must not widen the area,
    // nor must the page's own 400 x 300 frame.
    EXPECT_LE(dirty.x + dirty.width, 82);
    EXPECT_LE(dirty.y + dirty.height, 52);
    EXPECT_EQ(pixelAt(20, 20), kBlue);
    EXPECT_EQ(pixelAt(65, 45), kRed);

    // With a background the page itself paints, so now its full width has to be redrawn.
    page->setBackgroundColor(Color::black());
    EXPECT_GE(renderer.render().dirty.width, 400);
}

// Each step changes the tree that the step before left, asks for a frame, and compares the partly
// redrawn frame with a full one. Several views paint outside their own frames, so a dirty area
// taken from the frame alone would leave old pixels behind.
TEST_F(RenderTest, PartialRedrawsLeaveWhatAFullOneDraws) {
    const auto scroller = window->add<ScrollView>(Rect{20, 20, 120, 80});
    const auto label = scroller->add<Label>(Rect{5, 30, 100, 4});
    // The holder is 10 x 10, but its picture starts at (20, 20) inside it, so all of the picture
    // lies outside the holder's bounds. Clipping the holder later makes it vanish.
    const auto holder = window->add<View>(Rect{200, 20, 10, 10});
    // Set by one step and used by the next, which is why the steps capture by reference and cannot
    // be reordered.
    ViewPtr twin;
    const auto picture = holder->add<ImageView>(Rect{20, 20, 30, 60}, twoTone(20, 10));
    const auto cover = addBox({210, 30, 80, 40}, Color::black(0.5));
    const auto button = window->add<Button>(Rect{20, 150, 150, 30});
    const auto turned = window->add<ImageView>(Rect{220, 100, 60, 80}, twoTone(20, 10)->resizableAtCenter());
    turned->setTransform(Transform::rotation(std::numbers::pi / 4));
    // Changes apart from each other, more than a frame keeps rects for: they are merged.
    std::vector<ViewPtr> dots;
    // The remainders scatter the dots in a fixed pattern: dot 6 stands at x = 3 + 318 % 310 = 11
    // and y = 3 + 222 % 190 = 35.
    for (int i = 0; i < 30; ++i)
        dots.push_back(addBox({3.0 + (i * 53) % 310, 3.0 + (i * 37) % 190, 4, 4}, Color::hex(0x00C0FF)));
    const std::function<void()> steps[] = {
        [&] {
            // Moving by 1.5 puts the edges between pixels at scale 1, so partly covered edge
            // pixels have to be redrawn too.
            for (const auto& dot : dots) dot->setX(dot->frame().x + 1.5);
        },
        [&] {
            for (std::size_t i = 0; i < dots.size(); i += 3) dots[i]->setY(dots[i]->frame().y + 7);
        },
        [&] {
            label->setAttributedText(
                AttributedText("领取 gift", {.shadow = TextShadow{Color::black(), {6, 9}, 2}}));
        },
        [&] {
            scroller->setContentOffset({10, 25});
        },
        [&] { label->setText("短"); },
        [&] { picture->setContentMode(ContentMode::AspectFill); },
        [&] { window->bringSubviewToFront(holder); },
        [&] { animate(1, [&] { holder->setAlpha(0.3); }); },
        [&] { advance(0.5s); },
        [&] { advance(1s); },
        [&] { holder->setClipsToBounds(true); },
        [&] {
            holder->setMask(RoundedRect{{0, 0, 40, 40}, 8});
        },
        [&] { twin = window->add<View>(holder->frame()); },
        // To a superview that has not changed, in the same place.
        [&] { twin->addSubview(picture); },
        [&] { cover->setTransform(Transform::scale(0, 0)); },
        [&] { button->setImage(twoTone(20, 20)), button->setTitle("a"); },
        [&] { button->setTitle("a longer title"); },
        [&] { scroller->removeFromSuperview(); },
        [&] { turned->setImage(twoTone(10, 20)); },
        [&] { turned->setImage(twoTone(20, 10)); },
        [&] { turned->setTransform(Transform::rotation(1)); },
    };
    Screen::main().setSize({320, 200});
    // Gives `renderer` a complete first frame; without it the first step would be drawn in full
    // and would test no partial redraw.
    renderer.render();
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step();
        EXPECT_TRUE(renderer.needsRender());
        EXPECT_TRUE(std::ranges::equal(renderer.render().rgba, Renderer(1).render().rgba));
    }
}

// Views that change every frame over others that do not, as coins falling over a page: the back is
// drawn once and copied where the front is redrawn. Whatever changes, and wherever, each frame must
// show what a full redraw does.
TEST_F(RenderTest, FramesOverAnUnchangedBackLeaveWhatAFullRedrawDraws) {
    const auto page = window->add<View>(Rect{10, 10, 300, 180});
    page->setBackgroundColor(Color::hex(0x204060));
    const auto label = page->add<Label>(Rect{10, 10, 200, 20});
    label->setText("背景 back");
    page->add<ImageView>(Rect{20, 40, 80, 40}, twoTone(20, 10));
    const auto stripe = page->add<View>(Rect{0, 110, 300, 10});
    stripe->setBackgroundColor(Color::hex(0x00FF00));
    const auto framed = page->add<View>(Rect{150, 60, 100, 100});
    framed->setBorder(3, Color::white());
    const auto faded = page->add<View>(Rect{30, 100, 100, 70});
    faded->setAlpha(0.6);
    faded->setBackgroundColor(Color::black());
    // One with clear edges, as a coin's picture has.
    Bitmap disc(16, 16);
    for (int y = 3; y < 13; ++y)
        for (int x = 3; x < 13; ++x) disc.pixels[static_cast<std::size_t>(y * 16 + x)] = 0xFFE0B020;
    const ImagePtr pictures[] = {twoTone(12, 12), Image::fromBitmap(std::move(disc))};
    int made = 0;
    // Makes a view that turns without end, so it differs in each frame. The two pictures
    // alternate, with and without clear edges.
    const auto turning = [&](const ViewPtr& parent, Rect frame) {
        const auto coin = parent->add<ImageView>(frame, pictures[made++ % 2]);
        coin->addAnimation(Animation::rotation(3, 1, kForever));
        return coin;
    };
    // These two overlap at x 220 to 230 and y 30 to 50 of the page, so their order is tested as
    // well.
    turning(page, {200, 20, 30, 30});
    turning(page, {220, 30, 30, 30});
    // It starts 10 to the left of `framed` and so crosses that view's 3 point border. The border
    // has to be drawn again over the coin, although it belongs to a view that does not change.
    const auto bordered = turning(framed, {-10, 40, 30, 30});  // under its superview's border
    ViewPtr added;
    // The cases build on one another: `added` is made in the second and removed in a later one,
    // and a coin that stops turning stays still from then on.
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"nothing at the back", [] {}},
        {"a view added over the back",
         [&] {
             added = turning(page, {60, 20, 25, 25});
         }},
        {"a turning view in a see-through one",
         [&] {
             turning(faded, {10, 10, 30, 30});
         }},
        {"the back's text", [&] { label->setText("另一个"); }},
        {"a view at the back moved", [&] { stripe->setY(115); }},
        // The back grows by the views up to the next one that turns, and loses one.
        {"the first turning view still", [&] { bordered->removeAllAnimations(); }},
        {"a view at the back gone", [&] { stripe->removeFromSuperview(); }},
        {"a view over the back gone", [&] { added->removeFromSuperview(); }},
        {"the back faded", [&] { page->setAlpha(0.8); }},
    };
    Screen::main().setSize({320, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // The first frame shows the change itself. In the later ones only the turning views
        // differ, so the back can be reused, and an outdated one would show there.
        for (int frame = 0; frame < 4; ++frame) {
            advance(20ms);
            EXPECT_TRUE(std::ranges::equal(renderer.render().rgba, Renderer(1).render().rgba)) << frame;
        }
    }
}

// A back that shows nothing, as the window under a center, is not copied: the frame is drawn over
// transparency, and what moved away must be gone.
TEST_F(RenderTest, FramesOverABackThatShowsNothingLeaveWhatAFullRedrawDraws) {
    // The holder has no background and `mover` is its first child, so nothing is painted behind
    // the view that moves.
    const auto holder = window->add<View>(Rect{0, 0, 320, 200});
    const auto mover = holder->add<View>(Rect{0, 90, 30, 30});
    mover->setBackgroundColor(Color::hex(0xE0B020, 0.8));
    const auto panel = holder->add<View>(Rect{40, 20, 240, 160});
    panel->setBackgroundColor(Color::hex(0x204060));
    holder->add<View>(Rect{0, 0, 320, 200})->setBackgroundColor(Color::black(0.4));
    Screen::main().setSize({320, 200});
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        // Steps of 50 exceed the mover's width of 30, so its old and new places never overlap. In
        // frame 0 it shows at x 0 to 30; in frame 1, at 50 to 80, it is hidden by the opaque
        // panel, and the place it left must be clear of it.
        mover->setX(frame * 50);
        EXPECT_TRUE(std::ranges::equal(renderer.render().rgba, Renderer(1).render().rgba));
    }
    // Now the back does show something, in a see-through colour. If it were blended over what the
    // last frame left, instead of replacing it, the blue would build up with each frame.
    holder->setBackgroundColor(Color::hex(0x0000FF, 0.3));
    for (int frame = 0; frame < 3; ++frame) {
        mover->setX(frame * 40);
        EXPECT_TRUE(std::ranges::equal(renderer.render().rgba, Renderer(1).render().rgba)) << frame;
    }
}

TEST_F(RenderTest, ContentModesAndCapInsets) {
    // The view covers 100 to 200 both ways. Fitting scales 20 x 10 by 5 to 100 x 50, at y 125 to
    // 175, so y = 110 is margin. Filling scales it by 10 to 200 x 100, at x 50 to 250, so x = 60
    // shows picture outside the view. Centred, it covers just 140 to 160 by 145 to 155. Stretched
    // evenly, red would reach x = 150; with the caps kept it has ended by 111.
    const struct {
        const char* name;
        ImagePtr image;
        ContentMode mode;
        int x, y;
        std::uint32_t expected;
    } cases[] = {
        {"stretched", twoTone(20, 10), ContentMode::ScaleToFill, 130, 102, kRed},
        {"fit leaves a margin", twoTone(20, 10), ContentMode::AspectFit, 130, 110, 0},
        {"fit reaches the side", twoTone(20, 10), ContentMode::AspectFit, 198, 150, kBlue},
        {"fill overflows", twoTone(20, 10), ContentMode::AspectFill, 60, 102, kRed},
        {"centred", twoTone(20, 10), ContentMode::Center, 130, 150, 0},
        {"the cap keeps its width", twoTone(20, 10)->resizableAtCenter(), ContentMode::ScaleToFill, 111, 150,
         kBlue},
        {"the cap is drawn", twoTone(20, 10)->resizableAtCenter(), ContentMode::ScaleToFill, 109, 150, kRed},
    };
    const auto view = window->add<ImageView>(Rect{100, 100, 100, 100});
    for (const auto& c : cases) {
        view->setImage(c.image);
        view->setContentMode(c.mode);
        EXPECT_EQ(pixelAt(c.x, c.y), c.expected) << c.name;
    }
}

// Stretched pixels may be kept for later draws, so they must be told apart by picture and by size.
// The second picture has the same size but swapped colours; then the first returns at 50 x 50,
// where the colours meet at x = 125.
TEST_F(RenderTest, AnImageStretchedLikeOneDrawnBeforeShowsItsOwnPixels) {
    const auto view = window->add<ImageView>(Rect{100, 100, 100, 100}, twoTone(20, 10));
    EXPECT_EQ(pixelAt(130, 150), kRed);
    view->setImage(twoTone(20, 10, true));
    EXPECT_EQ(pixelAt(130, 150), kBlue);
    view->setImage(twoTone(20, 10));
    view->setFrame({100, 100, 50, 50});
    EXPECT_EQ(pixelAt(110, 120), kRed);
    EXPECT_EQ(pixelAt(140, 120), kBlue);
}

// The opaque rows of a stretched picture are copied rather than blended, which must change no pixel:
// beside it, the same picture with a clear pixel at the start of every row is blended.
TEST_F(RenderTest, AnOpaquePictureShowsWhatABlendedOneDoes) {
    Bitmap solid(20, 10);
    std::ranges::fill(solid.pixels, 0xFF3060A0);
    // Copied before `solid` is moved from below. The two differ in one clear pixel per row.
    Bitmap holed = solid;
    for (int y = 0; y < holed.height; ++y) holed.pixels[static_cast<std::size_t>(y * holed.width)] = 0;
    const ImagePtr pictures[] = {Image::fromBitmap(std::move(solid)), Image::fromBitmap(std::move(holed))};
    const struct {
        const char* name;
        std::function<void(View& holder, View& picture)> set;
    } cases[] = {
        {"upright", [](View&, View&) {}},
        {"in rounded corners",
         [](View& holder, View&) {
             holder.setCornerRadius(7);
             holder.setClipsToBounds(true);
         }},
        {"masked", [](View& holder, View&) { holder.setMask(RoundedRect{{1.5, 1.5, 30, 20}, 6}); }},
        {"faded", [](View&, View& picture) { picture.setAlpha(0.5); }},
        {"in a faded holder", [](View& holder, View&) { holder.setAlpha(0.7); }},
    };
    Screen::main().setSize({200, 60});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->removeAllSubviews();
        addBox({0, 0, 200, 60}, Color::hex(0x00FF00, 0.5));
        // The same holder twice, exactly 100 apart, so each pixel of the left one has its
        // counterpart 100 to the right. The picture sticks out by 2 on each side, which gives the
        // clips and masks something to cut.
        for (int i = 0; i < 2; ++i) {
            const auto holder = window->add<View>(Rect{10.0 + 100 * i, 10, 40, 30});
            const auto picture = holder->add<ImageView>(Rect{-2, -2, 44, 34}, pictures[i]);
            c.set(*holder, *picture);
        }
        const auto frame = renderer.render();
        // Away from the clear pixels' reach, both show the same.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) {
                // The picture starts at x = 10 - 2 = 8 and each of its pixels is 44 / 20 = 2.2
                // wide, so the clear one covers 8 to 10.2. Smoothing spreads it a little further,
                // and the skipped columns 6 to 15 take that in.
                if (x >= 6 && x < 16) continue;
                const auto at = [&](int dx) {
                    return frame.rgba.subspan(static_cast<std::size_t>(y * frame.width + x + dx) * 4, 4);
                };
                ASSERT_TRUE(std::ranges::equal(at(0), at(100))) << x << "," << y;
            }
    }
}

// A fill in a see-through colour on pixels that erase() cleared is stored rather than blended. Each of
// these draws over an old picture twice: once erasing a part of it, once with that part cleared by hand
// and no erase(); what follows must give the same pixels either way.
TEST_F(RenderTest, FillsAfterAnEraseShowWhatFillsOnClearPixelsDo) {
    const Rect whole{0, 0, 40, 20}, part{0, 0, 30, 20};
    const ImagePtr picture = twoTone(10, 10);
    const Color red = Color::hex(0xFF0000, 0.5), dark = Color::black(0.3);
    const struct {
        const char* name;
        std::function<void(Canvas&)> inside, after;
    } cases[] = {
        {"a cover and one over it", [&](Canvas& c) { c.fill({whole}, red), c.fill({whole}, dark); }, {}},
        {"a cover on whole points",
         [&](Canvas& c) {
             // Scaled by 2, the box covers x 1 to 41 and y 0 to 20: whole pixels, though its x is
             // a fraction in points.
             c.setTransform(Transform::scale(2, 2));
             c.fill({{0.5, 0, 20, 10}}, red);
         },
         {}},
        {"a picture first",
         [&](Canvas& c) {
             // The fill now meets pixels that are no longer clear. Storing it there would wipe out
             // the picture.
             c.drawImage(picture, {5, 5, 10, 10}), c.fill({whole}, red);
         },
         {}},
        {"a rounded box",
         [&](Canvas& c) {
             c.fill({whole, 4}, red);
         },
         {}},
        {"a box off whole pixels",
         [&](Canvas& c) {
             // Its edges cover half a pixel, so those pixels take a part of the colour and not the
             // full value.
             c.fill({{2.5, 2.5, 20, 10}}, red);
         },
         {}},
        {"a turned box",
         [&](Canvas& c) {
             c.setTransform(Transform::rotation(0.2));
             c.fill({whole}, red);
         },
         {}},
        {"a rounded clip",
         [&](Canvas& c) {
             c.clip({part, 6}), c.fill({whole}, red);
         },
         {}},
        {"out of the erased clip", {}, [&](Canvas& c) { c.fill({whole}, red); }},
        {"in a nested state",
         [&](Canvas& c) {
             // The inner restore must bring back the outer clip, still on erased pixels, before
             // the fill.
             c.save();
             c.clipToPixels(std::span(&part, 1));
             c.restore();
             c.fill({whole}, red);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](bool erasing) {
            Bitmap bitmap(40, 20);
            std::ranges::fill(bitmap.pixels, 0xFF2040C0);
            // Clears the first 30 of the 40 pixels in each row, the same part that erase() clears
            // under the clip. The last 10 columns keep the old picture in both runs.
            if (!erasing)
                for (int y = 0; y < 20; ++y) std::fill_n(bitmap.pixels.begin() + y * 40, 30, 0U);
            Canvas canvas(bitmap);
            canvas.save();
            canvas.clipToPixels(std::span(&part, 1));
            if (erasing) canvas.erase();
            if (c.inside) c.inside(canvas);
            // Takes the clip off, so a fill in `after` reaches the old picture at x 30 to 40 and
            // has to be blended there.
            canvas.restore();
            if (c.after) c.after(canvas);
            return bitmap.pixels;
        };
        EXPECT_EQ(draw(true), draw(false));
    }
}

TEST_F(RenderTest, ATurnedImageDrawnBeforeShowsItsOwnPixels) {
    const auto view = window->add<ImageView>(Rect{100, 100, 100, 100}, twoTone(20, 10));
    // A quarter turn about the centre (150, 150) brings the red left half to the top and the blue
    // right half to the bottom.
    view->setTransform(Transform::rotation(std::numbers::pi / 2));
    // Drawn again under a box that comes and goes, it is kept.
    const auto over = addBox({140, 120, 20, 20}, Color::white());
    EXPECT_EQ(pixelAt(150, 170), kBlue);
    over->setHidden(true);
    EXPECT_EQ(pixelAt(150, 130), kRed);
    over->setHidden(false);
    renderer.render();
    over->setHidden(true);
    EXPECT_EQ(pixelAt(150, 130), kRed);
    // Same size and same turn, but swapped colours: pixels kept from the first picture would show
    // red at the top.
    view->setImage(twoTone(20, 10, true));
    EXPECT_EQ(pixelAt(150, 130), kBlue);
    EXPECT_EQ(pixelAt(150, 170), kRed);

    // Inside a rounded clip it is drawn in place, and the corners stay clear.
    const auto rounded = window->add<View>(Rect{300, 100, 100, 100});
    rounded->setCornerRadius(40);
    rounded->setClipsToBounds(true);
    rounded->add<ImageView>(Rect{0, 0, 100, 100}, twoTone(20, 10))->setTransform(Transform::rotation(0.1));
    // The corner is centred on (340, 140) with radius 40, and (302, 102) is about 53.7 away, so it
    // must be clear.
    EXPECT_EQ(pixelAt(302, 102), 0U);
    // Compares the alpha byte alone; the point lies close to the line where the two colours meet.
    EXPECT_EQ(pixelAt(350, 120) & 0xFF, 0xFFU);
}

// The scroll view is in no window, and its position (40, 40) does not shift the picture. Scrolled
// by 100, it shows the red child in its upper 5 points; the lower 5 have nothing painted and come
// out opaque black. Here the pixels are ARGB, so red is 0xFFFF0000.
TEST_F(RenderTest, SnapshotOfAViewIsOpaqueAndShowsItsBounds) {
    const auto scroller = make<ScrollView>(Rect{40, 40, 10, 10});
    scroller->add<View>(Rect{0, 100, 10, 5})->setBackgroundColor(Color::hex(0xFF0000));
    scroller->setContentOffset({0, 100});
    const ImagePtr image = scroller->imageForViewWithScale(2);
    EXPECT_EQ(image->bitmap().width, 20);
    EXPECT_EQ(image->bitmap().pixels.front(), 0xFFFF0000);
    EXPECT_EQ(image->bitmap().pixels.back(), 0xFF000000);
}

}  // namespace
}  // namespace os::ui

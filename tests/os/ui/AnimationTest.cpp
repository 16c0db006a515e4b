/*
 * Checks that an animated change sets a view's own values at once while the drawing follows over
 * time. The tests start an animation, move the clock with advance() and compare the pixels or
 * presentation() with the values expected at that moment. The clock moves by exact steps, so the
 * moments just before and at an end can be told apart.
 */
#include "os/ui/ProgressBar.h"
#include "tests/os/ui/UiTest.h"

namespace os::ui {
namespace {

using AnimationTest = UiTest;

TEST_F(AnimationTest, DrawingShowsTheWayAndTheCompletionComesOnTime) {
    const auto box = addBox({0, 0, 20, 20});
    animate(
        0.5, [&] { box->setX(200); }, [&] { events.push_back("done"); });
    EXPECT_EQ(box->x(), 200);
    EXPECT_EQ(pixelAt(10, 10), kRed);

    // Halfway through the 0.5 seconds the box is drawn near x = 100, so it covers 110 and has left
    // 10.
    advance(250ms);
    EXPECT_EQ(pixelAt(110, 10), kRed);
    EXPECT_EQ(pixelAt(10, 10), 0U);
    advance(249ms);
    EXPECT_THAT(events, IsEmpty());
    advance(1ms);
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_EQ(pixelAt(219, 10), kRed);
    advance(1s);
    EXPECT_FALSE(renderer.needsRender());
}

TEST_F(AnimationTest, SecondAnimationBlendsInWithoutAJump) {
    const auto box = addBox({0, 0, 20, 20});
    const Timing second{.duration = 1, .curve = Curve::Linear};
    animate(second, [&] { box->setX(100), box->setTransform(Transform::rotation(1)); });
    advance(500ms);
    // The first animation is half done, at x = 50 and angle 0.5. Starting the second must leave
    // both where they are, then end at the new centre (10, 110), a box at (0, 100).
    animate(second, [&] { box->setCenter({10, 110}); });
    EXPECT_THAT(box->presentation().box, IsRect(50, 0, 20, 20));
    EXPECT_NEAR(box->presentation().transform.angle(), 0.5, 1e-6);
    advance(1s);
    EXPECT_THAT(box->presentation().box, IsRect(0, 100, 20, 20));
}

TEST_F(AnimationTest, TimingCases) {
    // Progress leaves out the delay: (2 - 1) / 2 = 0.5. With autoreverses a repeat is a way out
    // and a way back, so 7.25 is a quarter into the eighth leg, which runs backwards: 1 - 0.25 =
    // 0.75. A zero duration counts as finished, even when repeated forever.
    const struct {
        Timing timing;
        double elapsed, progress;
    } cases[] = {
        {{.duration = 2, .delay = 1, .curve = Curve::Linear}, 0.5, 0},
        {{.duration = 2, .delay = 1, .curve = Curve::Linear}, 2, 0.5},
        {{.duration = 1, .curve = Curve::Linear, .repeatCount = kForever}, 1000.25, 0.25},
        {{.duration = 1, .curve = Curve::Linear, .repeatCount = 4, .autoreverses = true}, 7.25, 0.75},
        {{.duration = 0, .repeatCount = kForever}, 0, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.timing.progress(c.elapsed), c.progress, 1e-9) << &c - cases;
}

TEST_F(AnimationTest, NamedEffectsReplaceEachOtherAndLeaveTheViewAsItWas) {
    const auto box = addBox({0, 0, 20, 20});
    box->addAnimation(Animation::scale({1, 0.8, 1}, 0.6, kForever), "pulse");
    box->addAnimation(Animation::scale({1, 0.8, 1}, 0.6, kForever), "pulse");
    box->addAnimation(Animation::position({10, 10}, {110, 10}, 0.25, 5), "shuffle");
    // 900 ms is one and a half pulses, so the scale is at its middle value 0.8; two pulses stacked
    // would give 0.64. The shuffle is 3.6 rounds in: 10 + 0.6 x 100 = 70.
    advance(900ms);
    EXPECT_NEAR(box->presentation().transform.a, 0.8, 1e-6);
    EXPECT_NEAR(box->presentation().position().x, 70, 1e-3);
    EXPECT_EQ(box->frame(), (Rect{0, 0, 20, 20}));

    advance(1s);
    EXPECT_FALSE(box->hasAnimation("shuffle"));
    EXPECT_TRUE(box->isAnimating());
    box->removeAnimation("pulse");
    EXPECT_FALSE(box->isAnimating());
}

TEST_F(AnimationTest, ProgressBarGrowsButResetsAtOnce) {
    const auto bar = window->add<ProgressBar>(Rect{0, 0, 100, 2});
    bar->setTrackColor(Color::clear());
    // 7 is clamped to 1, so the fill heads for 100 pixels and shows 50 on the way. The counted
    // strip is 200 wide, so ink past the bar's end would show up too.
    bar->setProgress(7, true);
    advance(125ms);
    EXPECT_EQ(inkIn({0, 0, 200, 1}), 50);
    bar->setProgress(0.1);
    EXPECT_EQ(inkIn({0, 0, 200, 1}), 10);
}

}  // namespace
}  // namespace os::ui

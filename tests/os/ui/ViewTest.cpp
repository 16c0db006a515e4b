/*
 * Checks how views place themselves, convert rectangles, keep their tree, lay out and scroll,
 * mostly through geometry and with little drawing. The tests share the fixture of UiTest, where
 * work put off by a setter runs at settle(), at a render or as advance() moves time on. Expected
 * numbers follow from a view's centre, anchor point and transform, from which its frame is
 * derived.
 */
#include "os/device/Device.h"
#include "os/ui/ScrollView.h"
#include "tests/os/ui/UiTest.h"

#include <numbers>

namespace os::ui {
namespace {

using ViewTest = UiTest;
constexpr double kQuarterTurn = std::numbers::pi / 2;

TEST_F(ViewTest, GeometrySettersChangeOnlyTheirOwnPart) {
    // Each case starts from {10, 20, 30, 40}, whose centre is (25, 40). New bounds grow about that
    // centre: 50 wide gives x = 25 - 25 = 0. An anchor at the bottom edge puts that edge at y =
    // 40, so the top moves to 0. A quarter turn swaps the sides to 40 x 30 about the centre,
    // giving y = 40 - 15 = 25, and setX then moves the turned frame.
    const std::pair<std::function<void(View&)>, Rect> cases[] = {
        {[](View& v) { v.setRight(100); }, {70, 20, 30, 40}},
        {[](View& v) { v.setBottom(100); }, {10, 60, 30, 40}},
        {[](View& v) { v.setCenterX(100); }, {85, 20, 30, 40}},
        {[](View& v) { v.setWidth(50); }, {10, 20, 50, 40}},
        {[](View& v) {
             v.setBounds({0, 0, 50, 40});
         },
         {0, 20, 50, 40}},
        {[](View& v) {
             v.setFramePreservingHeight({1, 2, 3, 4});
         },
         {1, 2, 3, 40}},
        {[](View& v) {
             v.setAnchorPoint({0.5, 1});
         },
         {10, 0, 30, 40}},
        {[](View& v) { v.setTransform(Transform::rotation(kQuarterTurn)), v.setX(0); }, {0, 25, 40, 30}},
    };
    for (const auto& [change, expected] : cases) {
        const auto view = make<View>(Rect{10, 20, 30, 40});
        change(*view);
        EXPECT_THAT(view->frame(), IsRect(expected.x, expected.y, expected.width, expected.height));
    }
}

TEST_F(ViewTest, ConvertsThroughATurnedSegment) {
    const auto wheel = window->add<View>(Rect{100, 100, 200, 200});
    const auto segment = wheel->add<View>(Rect{0, 0, 40, 100});
    segment->setAnchorPoint({0.5, 1});
    segment->setCenter({100, 100});
    segment->setTransform(Transform::rotation(kQuarterTurn));
    const auto icon = segment->add<View>(Rect{10, 0, 20, 10});

    // Relative to the segment's anchor (20, 100) the icon spans x -10 to 10 and y -100 to -90. The
    // quarter turn maps (x, y) to (-y, x), so it spans x 90 to 100 and y -10 to 10. Adding the
    // centre (100, 100) and the wheel's origin (100, 100) gives {290, 190, 10, 20}.
    EXPECT_THAT(icon->convertTo(icon->bounds(), window.get()), IsRect(290, 190, 10, 20));
    EXPECT_THAT(icon->convertFrom(Rect{290, 190, 10, 20}, nullptr), IsRect(0, 0, 20, 10));
    segment->setTransform(Transform::rotation(kQuarterTurn / 2));
    // At an eighth of a turn the result is the box around the turned icon: (20 + 10) / √2, about
    // 21.2 wide.
    EXPECT_NEAR(icon->convertTo(icon->bounds(), wheel.get()).width, 30 / std::sqrt(2), 1e-6);
    EXPECT_EQ(icon->convertTo(icon->bounds(), segment.get()), icon->frame());
}

TEST_F(ViewTest, TreeKeepsOneParentAndNoCycles) {
    auto parent = make<View>();
    const auto first = parent->add<View>(), second = parent->add<View>();
    const auto label = first->add<Label>();
    label->setTag(5);
    // Adding a child again moves it to the end of the list and does not list it twice.
    parent->addSubview(first);
    EXPECT_THAT(parent->subviews(), ElementsAre(second, first));
    second->addSubview(label);
    EXPECT_THAT(first->subviews(), IsEmpty());
    // The search goes below the direct children, and the type must match as well as the tag.
    EXPECT_EQ(parent->viewWithTag<Label>(5), label);
    EXPECT_EQ(parent->viewWithTag<Button>(5), nullptr);
    // The label sits below parent by way of second, so this would close a cycle.
    EXPECT_THROW(label->addSubview(parent), std::invalid_argument);

    const auto callback = weakAction(parent.get(), [] { FAIL(); });
    // The callback must not keep parent alive, nor run once it is gone. first survives through the
    // test's own pointer and must lose its link to the parent.
    parent.reset();
    callback();
    EXPECT_EQ(first->superview(), nullptr);
}

TEST_F(ViewTest, LayoutRunsOncePerTurnAndOnlyWhenNeeded) {
    struct Counting : View {
        int layouts = 0;
        void layoutSubviews() override {
            // Adding a subview during layout must not ask for another pass, or the count would go
            // beyond one per turn.
            ++layouts;
            add<View>();
        }
    };
    const auto view = window->add<Counting>();
    view->setWidth(10);
    view->setHeight(10);
    settle();
    EXPECT_EQ(view->layouts, 1);
    // Moving a view leaves its size alone, so no layout is due.
    view->setX(5);
    settle();
    EXPECT_EQ(view->layouts, 1);
    view->setWidth(20);
    // Rendering runs a pending layout by itself, without settle().
    renderer.render();
    EXPECT_EQ(view->layouts, 2);
}

TEST_F(ViewTest, DefaultWindowFollowsTheScreen) {
    EXPECT_TRUE(app.isLandscape());
    device::update([](auto& device) { device.screenSize = {375, 812}; });
    Screen::main().setSafeAreaInsets({44, 0, 34, 0});
    EXPECT_EQ(app.statusBarOrientation(), Orientation::Portrait);
    const ViewPtr root = app.keyWindow()->rootViewController()->view();
    EXPECT_EQ(root->frame(), (Rect{0, 0, 375, 812}));
    EXPECT_EQ(root->safeAreaInsets(), (EdgeInsets{44, 0, 34, 0}));
    // Only the part of an inset that overlaps the view counts: at the top 44 - 30 = 14, while the
    // bottom edge at 130 is far above 812 - 34 = 778.
    EXPECT_EQ(root->add<View>(Rect{0, 30, 100, 100})->safeAreaInsets(), (EdgeInsets{14, 0, 0, 0}));
}

TEST_F(ViewTest, ButtonShowsItsStateAndFallsBackToNormal) {
    const auto button = window->add<Button>(Rect{0, 0, 100, 40});
    button->setTitle("领取");
    button->setBackgroundImageNamed("normal");
    button->setBackgroundImageNamed("pressed", ControlState::Highlighted);
    button->setAttributedTitle(AttributedText("已领取"), ControlState::Disabled);
    button->setImageNamed("tick", ControlState::Selected);

    app.pointerDown({50, 20});
    EXPECT_THAT(button->imageNames(), ElementsAre("pressed"));
    app.pointerUp({50, 20});
    button->setSelected(true);
    // Selected has an image but no background of its own, so the normal background shows beneath
    // the tick.
    EXPECT_THAT(button->imageNames(), ElementsAre("normal", "tick"));
    EXPECT_EQ(button->titleLabel()->text(), "领取");
    button->setEnabled(false);
    EXPECT_THAT(driver::texts(), ElementsAre("已领取"));
    EXPECT_EQ(button->titleLabel()->text(), "已领取");
    takeMissingImages();  // the images are names only
}

TEST_F(ViewTest, AnimatedOffsetGlidesUntilAnotherOffsetIsSet) {
    const auto scroller = window->add<ScrollView>(Rect{0, 0, 100, 100});
    scroller->setContentSize({0, 400});
    scroller->setContentOffset({0, 58}, true);
    advance(150ms);
    // Half way through the 300 ms glide the offset is about half of 58.
    EXPECT_NEAR(scroller->contentOffset().y, 29, 1);
    advance(150ms);
    EXPECT_EQ(scroller->contentOffset().y, 58);

    scroller->setContentOffset({0, 0}, true);
    // An offset set without animation must end the glide under way, or the glide would carry on
    // towards 0 and overwrite 350.
    scroller->setContentOffset({0, 350});
    advance(1s);
    EXPECT_EQ(scroller->contentOffset().y, 350);
    scroller->setContentSize({0, 120});
    // Shrinking the content pulls the offset back to the furthest still allowed: 120 - 100 = 20.
    EXPECT_EQ(scroller->contentOffset().y, 20);
}

}  // namespace
}  // namespace os::ui

/*
 * Follows presses from the pointer down to button actions, gesture recognisers, scroll views and
 * stacked windows. Buttons and recognisers write to `events`, so its contents tell who received a
 * touch, while the result of a driver call tells whether the touch was consumed. Views are built
 * straight in the fixture's window, and several tests remove them, or interrupt the touch, before
 * it has ended.
 */
#include "os/ui/GestureRecognizer.h"
#include "os/ui/ScrollView.h"
#include "tests/os/ui/UiTest.h"

#include <numbers>

namespace os::ui {
namespace {

class TouchTest : public UiTest {
protected:
    // The first action takes the default event. Logging both outcomes lets a test tell a touch
    // lifted outside from one that was taken away, which logs neither.
    std::shared_ptr<Button> addButton(View& parent, Rect frame) {
        auto button = parent.add<Button>(frame);
        button->addAction([this] { events.push_back("inside"); });
        button->addAction([this] { events.push_back("outside"); }, ControlEvent::TouchUpOutside);
        return button;
    }

    void recordTaps(View& view) {
        view.addGestureRecognizer(
            std::make_shared<TapGestureRecognizer>([this](auto&) { events.push_back("parent"); }));
    }
};

TEST_F(TouchTest, HitTesting) {
    using Arrange = std::function<void(View & parent, Button & button)>;
    const Arrange asIs = [](View&, Button&) {};
    const Arrange turned = [](View&, Button& button) {
        button.setTransform(Transform::rotation(std::numbers::pi / 2));
    };
    // Moves the button to 250 to 350 in the window, across the parent's right edge at 300. The
    // part beyond the edge is drawn over no parent and must not be hit.
    const Arrange overhanging = [](View&, Button& button) { button.setX(150); };
    // The button covers 150 to 250 by 190 to 210 in the window. Turned a quarter about its centre
    // it covers 190 to 210 by 150 to 250, so {200, 240} is now on it and {240, 200} is not.
    // Without `up` the finger lifts where it went down. A disabled button still swallows the
    // touch, while one that takes no touches lets the parent have it.
    const struct {
        const char* name;
        Arrange arrange;
        Point down;
        std::optional<Point> up;
        std::vector<std::string> expected;
        bool consumed = true;
    } cases[] = {
        {"plain", asIs, {200, 200}, {}, {"inside"}},
        {"beside the button", asIs, {200, 120}, {}, {"parent"}},
        {"beside everything", asIs, {20, 20}, {}, {}, false},
        {"covered by a view", [](View& p, Button&) { p.add<View>(p.bounds()); }, {200, 200}, {}, {"parent"}},
        {"covered by a button", [](View& p, Button&) { p.add<Button>(p.bounds()); }, {200, 200}, {}, {}},
        {"covered by a label and an image",
         [](View& p, Button&) { p.add<Label>(p.bounds()), p.add<ImageView>(p.bounds()); },
         {200, 200},
         {},
         {"inside"}},
        {"hidden parent", [](View& p, Button&) { p.setHidden(true); }, {200, 200}, {}, {}, false},
        {"transparent parent", [](View& p, Button&) { p.setAlpha(0); }, {200, 200}, {}, {}, false},
        {"parent takes no touches",
         [](View& p, Button&) { p.setUserInteractionEnabled(false); },
         {200, 200},
         {},
         {},
         false},
        {"button takes no touches",
         [](View&, Button& b) { b.setUserInteractionEnabled(false); },
         {200, 200},
         {},
         {"parent"}},
        {"overhanging, within the parent", overhanging, {290, 200}, {}, {"inside"}},
        {"overhanging, outside the parent", overhanging, {310, 200}, {}, {}, false},
        {"turned, where it lies now", turned, {200, 240}, {}, {"inside"}},
        {"turned, where it lay before", turned, {240, 200}, {}, {"parent"}},
        {"scaled to nothing",
         [](View&, Button& b) { b.setTransform(Transform::scale(0, 0)); },
         {200, 200},
         {},
         {"parent"}},
        {"disabled", [](View&, Button& b) { b.setEnabled(false); }, {200, 200}, {}, {}},
        {"lifted outside", asIs, {200, 200}, Point{200, 280}, {"outside"}},
        {"slid, lifted inside", asIs, {160, 200}, Point{240, 200}, {"inside"}},
        {"slid onto the button", asIs, {200, 120}, Point{200, 200}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        const auto parent = window->add<View>(Rect{100, 100, 200, 200});
        recordTaps(*parent);
        // The button is added before `arrange` runs, so whatever that adds to the parent lies on
        // top of it.
        c.arrange(*parent, *addButton(*parent, {50, 90, 100, 20}));
        EXPECT_EQ(driver::drag(c.down, c.up.value_or(c.down)), c.consumed);
        EXPECT_EQ(events, c.expected);
        parent->removeFromSuperview();
    }
}

TEST_F(TouchTest, PanTakesTheTouchFromTheButtonUnderIt) {
    const auto badge = window->add<View>(Rect{100, 100, 60, 60});
    const auto button = addButton(*badge, badge->bounds());
    std::vector<GestureState> states;
    badge->addGestureRecognizer(std::make_shared<PanGestureRecognizer>([&](PanGestureRecognizer& pan) {
        states.push_back(pan.state());
        // The location is taken in the superview, because coordinates in the badge itself would
        // shift as it moves.
        badge->setCenter(pan.locationIn(badge->superview()));
    }));

    // This slide is 5 long (4 across, 3 down), too short to start a pan, so it still counts as a
    // press of the button.
    driver::drag({130, 130}, {134, 133});
    EXPECT_THAT(events, ElementsAre("inside"));
    EXPECT_THAT(states, IsEmpty());

    using enum GestureState;
    driver::drag({130, 130}, {330, 230});
    EXPECT_THAT(states, ElementsAre(Began, Changed, Changed, Changed, Ended));
    EXPECT_EQ(badge->center(), (Point{330, 230}));
    // Still the single entry from the short slide: once the pan begins, the button fires neither
    // of its actions.
    EXPECT_THAT(events, ElementsAre("inside"));
    EXPECT_FALSE(button->isHighlighted());

    states.clear();
    app.pointerDown({330, 230});
    app.pointerMove({300, 230});
    // Leaving the active state in mid-gesture must end the pan as cancelled, without waiting for
    // the finger to lift.
    app.setState(Application::State::Inactive);
    EXPECT_THAT(states, ElementsAre(Began, Cancelled));
}

TEST_F(TouchTest, DragGoesToTheInnermostScrollViewWithRoomInItsDirection) {
    const auto page = window->add<ScrollView>(Rect{0, 0, 200, 200});
    page->setContentSize({0, 500});
    const auto strip = page->add<ScrollView>(Rect{0, 100, 200, 100});
    strip->setContentSize({260, 100});
    const auto button = addButton(*strip, {100, 0, 100, 100});

    driver::drag({190, 150}, {10, 140});
    // The strip's content is 60 wider than the strip, so a drag of 180 stops there. The 10 of
    // upward movement does not reach the page.
    EXPECT_EQ(strip->contentOffset(), (Point{60, 0}));
    driver::drag({100, 150}, {100, 70});
    // The strip has no room to move vertically, so the page around it takes this drag. Both drags
    // start on the button, and neither fires it.
    EXPECT_EQ(page->contentOffset(), (Point{0, 80}));
    EXPECT_THAT(events, IsEmpty());

    // Across, 100 + 50 less the strip's 60 gives 90. Down, 100 + 50 less the page's 80 gives 70.
    // Tapping there proves that hit testing follows both offsets.
    EXPECT_EQ(driver::centerOf(*button), (Point{90, 70}));
    EXPECT_TRUE(driver::tap(button));
    EXPECT_THAT(events, ElementsAre("inside"));
}

TEST_F(TouchTest, DialogOutlivesTheEventThatRemovesIt) {
    // A raw pointer, so that the test itself does not keep the dialog alive.
    View* dialog = window->add<View>(Rect{0, 0, 100, 100}).get();
    const std::weak_ptr<View> watcher = weak(dialog);
    dialog->add<Button>(dialog->bounds())->addAction([&] {
        dialog->removeAllSubviews();
        dialog->removeFromSuperview();
        // The handler has just removed its own button and the dialog, yet both are still in use by
        // the running event. They may go once it has been delivered.
        events.push_back(watcher.expired() ? "gone" : "alive");
    });
    driver::tapAt({50, 50});
    EXPECT_THAT(events, ElementsAre("alive"));
    EXPECT_TRUE(watcher.expired());
}

TEST_F(TouchTest, ButtonRemovedWhilePressedDoesNotFire) {
    const auto button = addButton(*window, {0, 0, 100, 100});
    app.pointerDown({50, 50});
    button->removeFromSuperview();
    // The press was already accepted, so its release counts as consumed even though the button has
    // left the window.
    EXPECT_TRUE(app.pointerUp({50, 50}));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(TouchTest, ThrowingActionGoesToTheCrashGuard) {
    const auto button = window->add<Button>(Rect{0, 0, 100, 100});
    button->addAction([] { throw std::runtime_error("broken"); });
    button->addAction([this] { events.push_back("next"); });
    driver::tap(button);
    // The exception must stop neither the event nor the second action, and it is recorded once.
    EXPECT_EQ(takeCrashes().size(), 1U);
    EXPECT_THAT(events, ElementsAre("next"));
}

TEST_F(TouchTest, WindowsTakeTouchesByLevelAndClearOnesLetThemThrough) {
    addButton(*window, {0, 0, 100, 100});
    const auto upper = make<Window>();
    upper->setRootViewController(make<ViewController>());
    upper->setWindowLevel(Window::kStatusBarLevel + 1);
    upper->makeKeyAndVisible();
    // The upper window is key but has no background, so the tap below passes through it to the
    // button.
    EXPECT_EQ(app.keyWindow(), upper);
    driver::tapAt({50, 50});
    EXPECT_EQ(events.size(), 1U);

    upper->setBackgroundColor(Color::white());
    window->makeKeyAndVisible();
    // Making the lower window key does not lift it over one of a higher level. The upper one is
    // now opaque, so it consumes the next tap and the button stays silent.
    EXPECT_THAT(app.windows(), ElementsAre(window, upper));
    EXPECT_TRUE(driver::tapAt({50, 50}));
    EXPECT_EQ(events.size(), 1U);

    // Hiding a window that is key must hand that role back to one still visible, so the upper one
    // is made key first.
    upper->makeKeyAndVisible();
    upper->setHidden(true);
    EXPECT_EQ(app.keyWindow(), window);
    EXPECT_THAT(app.windows(), ElementsAre(window));
}

}  // namespace
}  // namespace os::ui

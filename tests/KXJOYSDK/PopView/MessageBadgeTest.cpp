/*
 * Checks the floating badge that announces new messages: its count, its slide to the right edge,
 * dragging, the tap that opens the notices, and its pulse. The badge is one shared instance that
 * is shown again and again, so a test waits until it is at rest before it measures. Model frames
 * give where the badge ends up, and presentation values give where an animation has it at the
 * moment.
 */
#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/System.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"

namespace kx::test {
namespace {

using namespace testing;

/// The badge at rest on a landscape screen, with or without the insets of a notched phone.
class MessageBadge : public PopTest {
protected:
    static constexpr os::EdgeInsets kNotch{0, 44, 21, 44};

    MessageBadge() {
        // Replaces the opener of menus with a recorder. It reads the stored notice value at the
        // moment of the call, so the event also tells what was stored when the menu opened.
        KXMVTool::sharedInstance().openers().openMenuid = [this](int64_t menu, std::function<void(bool)>) {
            events.push_back("open " + std::to_string(menu) + " with the notices " +
                             os::textOf(os::foundation::UserDefaults::standard().get(KXMVMessageNoticeView::kMessageCenterKey)));
        };
    }

    KXMVMessageNoticeView& showAtRest(int64_t count = 1) {
        badge.show(count);
        // One second outlasts the slide, so the frame read afterwards is the resting one.
        advance(1s);
        return badge;
    }

    /// How small the pulse makes the badge, over one beat.
    double smallestScale() {
        // Twelve steps of 50 ms sample 600 ms. The scale is read from the presentation, since the
        // pulse is an animation.
        double smallest = 1;
        for (int step = 0; step < 12; ++step) {
            clock.advance(50ms);
            smallest = std::min(smallest, badge.presentation().transform.a);
        }
        return smallest;
    }

    KXMVMessageNoticeView& badge = KXMVMessageNoticeView::sharedInstance();
};

TEST_F(MessageBadge, TheBubbleShowsTheCountUpTo99) {
    // The count is cut off from 100 on, and only the longer "99+" widens the bubble beyond 20.
    const std::tuple<int64_t, std::string, bool> cases[] = {{1, "1", false}, {99, "99", false}, {100, "99+", true}};
    for (const auto& [count, text, wider] : cases) {
        showAtRest(count);
        EXPECT_EQ(badge.countLabel()->text(), text);
        EXPECT_EQ(badge.countLabel()->width() > 20, wider) << text;
        EXPECT_DOUBLE_EQ(badge.countLabel()->x(), -5) << "it grows to the right";
    }
}

TEST_F(MessageBadge, ItSlidesInAtTheRightEdgeWithTheMessageSound) {
    badge.show(1);
    EXPECT_DOUBLE_EQ(badge.y(), 100);
    EXPECT_THAT(os::ui::system::playedSounds(), ElementsAre("sms-received1"));
    EXPECT_EQ(badge.superview(), window.get());
    advance(1s);
    EXPECT_THAT(badge.frame(), IsNear({667 - 36, 100, 36, 36}));
    EXPECT_LT(smallestScale(), 0.85) << "it pulses";

    os::ui::Screen::main().setSafeAreaInsets(kNotch);
    showAtRest();
    // The inset of the notch moves the resting place inwards: 667 - 36 - 44 = 587.
    EXPECT_DOUBLE_EQ(badge.x(), 667 - 36 - 44);
}

TEST_F(MessageBadge, ADragSnapsToTheNearerSide) {
    struct Case {
        os::EdgeInsets insets;
        os::Point to;
        os::Rect rest;
    };
    // The finger holds the badge by its centre, 18 from each edge. Dropped at 657, 187.5 its left
    // edge would be at 639, so it is kept at 631, with its top at 169.5. Dropped at 200, 370 it
    // goes left, because 200 is under half of 667, and its top of 352 is held to 375 - 36 = 339.
    const Case cases[] = {
        {{}, {10, 10}, {0, 0, 36, 36}},
        {kNotch, {10, 10}, {44, 0, 36, 36}},
        {{}, {657, 187.5}, {631, 169.5, 36, 36}},
        {kNotch, {657, 187.5}, {587, 169.5, 36, 36}},
        {{}, {200, 370}, {0, 339, 36, 36}},
    };
    for (const auto& [insets, to, rest] : cases) {
        os::ui::Screen::main().setSafeAreaInsets(insets);
        showAtRest();
        EXPECT_TRUE(driver::drag(driver::centerOf(badge), to));
        advance(1s);
        EXPECT_THAT(badge.frame(), IsNear(rest)) << to.x << ", " << to.y << " inset " << insets.left;
    }

    // A drag that the game's window takes back stays where the finger was.
    os::ui::Screen::main().setSafeAreaInsets({});
    showAtRest();
    auto& app = os::ui::Application::shared();
    app.pointerDown(driver::centerOf(badge));
    app.pointerMove({500, 150});
    app.pointerMove({300, 200});
    // A cancelled touch ends without the snap, so the centre stays at 300, 200 and the origin at
    // 282, 182.
    app.pointerCancel();
    advance(1s);
    EXPECT_THAT(badge.frame(), IsNear({282, 182, 36, 36}));
}

TEST_F(MessageBadge, ATapOpensTheNoticesAndTheBadgeLeavesByTheNearerEdge) {
    showAtRest();
    EXPECT_TRUE(driver::tap(badge.button()));
    settle();
    EXPECT_THAT(events, ElementsAre("open 22 with the notices 1"));
    advance(1s);
    EXPECT_FALSE(badge.superview());
    EXPECT_FALSE(badge.hasAnimation("shake"));

    // From the left side it leaves to the left, and a new showing is not taken away by the old one.
    showAtRest();
    EXPECT_TRUE(driver::drag(driver::centerOf(badge), {10, 200}));
    advance(1s);
    badge.dissmiss();
    advance(100ms);
    EXPECT_LT(badge.presentation().box.x, 0);
    // The badge is still sliding out at this point. The end of that slide must not remove the
    // badge that has just been shown again.
    badge.show(1);
    advance(1s);
    EXPECT_EQ(badge.superview(), window.get());
}

TEST_F(MessageBadge, ShowingItAgainKeepsOnePulse) {
    for (int show = 0; show < 10; ++show) {
        badge.show(1);
        advance(6s);
    }
    // Pulses piling up over the ten showings would shrink the badge further than the 0.8 of a
    // single one. The sound, in contrast, plays for each showing.
    EXPECT_NEAR(smallestScale(), 0.8, 0.02);
    EXPECT_EQ(os::ui::system::playedSounds().size(), 10u);
}

}  // namespace
}  // namespace kx::test

/*
 * Tests the two floating badges, their placement and dragging, and the notice that the age badge
 * fetches. Settings are written first and then read when the badges are shown, so a changed
 * setting needs a hide and a new show. Taps and drags go through the driver, and the results are
 * read from frames, picture names, opened addresses and server requests. The clock is moved by
 * hand to check the drag animation and the two-second wait of the age badge.
 */
#include "KXMVNimbSDK/MVLibs/Main/Manager/KXSuspendManager.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVNoticeView.h"
#include "os/dispatch/RunLoop.h"
#include "tests/KXMVNimbSDK/PopView/DialogTest.h"

namespace kx::test {
namespace {

using os::ui::Screen;

constexpr char kNoticePath[] = "/notice/index";
constexpr double kAgeHeight = 76.135;

class BadgesTest : public DialogTest {
protected:
    BadgesTest() {
        configure(kGoodSettings);
        manager.setPlatform_id("77");
    }

    void show() {
        manager.showFloatBallIcp();
        manager.showFloatBallAge();
    }
    void hide() {
        manager.hiddenFloatBallIcp();
        manager.hiddenFloatBallAge();
    }
    // Hides first because a badge on show keeps its old look. Writing the good settings before the
    // changes undoes the previous case, so each case differs from them only in what it names.
    void showAnew(const os::Json& changes) {
        hide();
        configure(kGoodSettings);
        configure(changes);
        show();
    }
    static auto icp() { return driver::find<KXFloatBallIcp>(); }
    static auto age() { return driver::find<KXFloatBallAge>(); }

    // A position holds a corner and two distances. Corners run clockwise from the top left: 0, 1,
    // 2, 3.
    const os::Json kGoodSettings{{"icp_position", "0,10,20"},
                                 {"icp_title_content", "ICP备案,示例ICP备0001号"},
                                 {"age_position", "2,10,10"},
                                 {"age", "12"}};
    KXSuspendManager& manager = KXSuspendManager::sharedInstance();
};

TEST_F(BadgesTest, FloatOverTheGameWithoutBlockingIt) {
    inBothOrientations([&] {
        showAnew(os::Json::object());
        EXPECT_TRUE(driver::findImage("icp_bg", icp()));
        EXPECT_THAT(driver::texts(icp()), ElementsAre("ICP备案", "示例ICP备0001号"));
        EXPECT_TRUE(driver::findImage("age12", age()));
    });
}

TEST_F(BadgesTest, StandAtTheConfiguredCornerInUnscaledPoints) {
    // The expected values follow from this size: 812 - 59 - 10 = 743 from the right, 400 - 59 - 20
    // = 321 from the bottom. Spaces after the commas are accepted, and the unknown corner 7 puts
    // the badge at the origin, ignoring its distances.
    Screen::main().setSize({812, 400});
    const struct {
        std::string position;
        double x, icpY, ageY;
    } cases[] = {
        {"0,10,20", 10, 20, 20},
        {"1,10,20", 743, 20, 20},
        {"2,10,20", 743, 321, 380 - kAgeHeight},
        {"3, 10.5, 20", 10.5, 321, 380 - kAgeHeight},
        {"7,10,20", 0, 0, 0},
    };
    for (const auto& [position, x, icpY, ageY] : cases) {
        SCOPED_TRACE(position);
        showAnew({{"icp_position", position}, {"age_position", position}});
        expectFrames({{icp(), {x, icpY, 59, 59}}, {age(), {x, ageY, 59, kAgeHeight}}});
    }
}

TEST_F(BadgesTest, TheSettingsDecideWhichAreShown) {
    // A position without exactly three parts, or a title without exactly two, hides its badge. An
    // empty age hides the badge too, but a missing one shows the picture for 16, as 18 does.
    const struct {
        std::string key;
        os::Json value;
        std::vector<std::string> pictures;
    } cases[] = {
        {"icp_position", "1,10", {"age12"}},
        {"icp_position", nullptr, {"age12"}},
        {"icp_title_content", "no comma", {"age12"}},
        {"icp_title_content", "a,b,c", {"age12"}},
        {"age_position", "1,2,3,4", {"icp_bg"}},
        {"age", "", {"icp_bg"}},
        {"age", 8, {"icp_bg", "age8"}},
        {"age", "18", {"icp_bg", "age16"}},
        {"age", nullptr, {"icp_bg", "age16"}},
    };
    for (const auto& [key, value, pictures] : cases) {
        showAnew({{key, value}});
        std::vector<std::string> shown;
        // Cuts the folder off each picture name. A name without a slash stays whole, because npos
        // + 1 wraps to 0.
        for (const auto& view : driver::shownViews())
            for (const auto& name : view->imageNames()) shown.push_back(name.substr(name.find('/') + 1));
        EXPECT_EQ(shown, pictures) << key << " = " << value;
    }
}

TEST_F(BadgesTest, ShowingAgainLeavesShownBadgesAsTheyAre) {
    show();
    const auto first = driver::findAll<KXFloatBall>();
    configure({{"icp_position", "1,0,0"}, {"age", "8"}});
    show();
    // Compares the view objects themselves, so badges rebuilt with the same look would fail.
    EXPECT_EQ(driver::findAll<KXFloatBall>(), first);

    hide();
    EXPECT_THAT(driver::findAll<KXFloatBall>(), IsEmpty());
}

TEST_F(BadgesTest, StayBelowDialogsUnlessTheWindowHasNoRootController) {
    const auto notice = make<KXMVNoticeView>();
    notice->show();
    show();
    // The tap can't reach the badge because the dialog lies over it.
    EXPECT_FALSE(driver::tap(icp()));

    // With no root controller there is no view to sit in, so the badge is attached to the window
    // itself.
    window->setRootViewController(nullptr);
    showAnew(os::Json::object());
    EXPECT_EQ(icp()->superview(), window.get());
}

TEST_F(BadgesTest, SnapToTheNearerSideAfterADrag) {
    const os::EdgeInsets none, notched{.top = 30, .left = 44, .bottom = 34, .right = 50};
    // Points are badge centres, rests are top left corners: releasing at y 200 gives 200 - 29.5 =
    // 170.5. The exact middle, 333.5, goes right. On a notched screen the limits lie 20 points
    // inside the unsafe edge: 44 - 20 = 24 on the left, 30 - 20 = 10 at the top.
    const struct {
        os::EdgeInsets unsafe;
        os::Point release, rest;
    } cases[] = {
        {none, {100, 200}, {0, 170.5}},    {none, {100, 10}, {0, 0}},      {none, {333.5, 100}, {608, 70.5}},
        {none, {600, 370}, {608, 316}},    {notched, {100, 35}, {24, 10}}, {notched, {600, 335}, {578, 302}},
        {notched, {600, 45}, {578, 15.5}},
    };
    for (const auto& [unsafe, release, rest] : cases) {
        SCOPED_TRACE(testing::Message() << release.x << ", " << release.y);
        Screen::main().setSafeAreaInsets(unsafe);
        showAnew(os::Json::object());
        driver::drag(driver::centerOf(*icp()), release);
        EXPECT_EQ(icp()->presentation().position(), release);
        advance(500ms);
        expectFrames({{icp(), {rest.x, rest.y, 59, 59}}});
    }

    // The notched insets of the last case still apply. The lower limit is 375 - 34 + 20 = 361,
    // less the badge's height.
    driver::drag(driver::centerOf(*age()), {200, 374});
    expectFrames({{age(), {24, 361 - kAgeHeight, 59, kAgeHeight}}});
    settle();
    EXPECT_THAT(openedUrls, IsEmpty()) << "a drag is no tap";
    EXPECT_THAT(requestedPaths(), IsEmpty());
}

TEST_F(BadgesTest, MayBeHiddenDuringADragOrARequest) {
    auto& app = os::ui::Application::shared();
    show();
    // Starts the notice request, so hiding meets a pending answer and an unfinished drag together.
    // The notice must still appear without its badge.
    driver::tap(age());
    app.pointerDown(driver::centerOf(*icp()));
    app.pointerMove({200, 200});
    hide();
    app.pointerUp({220, 220});

    advance(2s);
    EXPECT_THAT(driver::findAll<KXFloatBall>(), IsEmpty());
    EXPECT_TRUE(driver::find<KXMVNoticeView>());
}

TEST_F(BadgesTest, TheIcpBadgeOpensTheFilingSiteIfItCanBeOpened) {
    show();
    EXPECT_TRUE(driver::tapAt(driver::centerOf(*driver::findText("ICP备案"))));
    configure({{"icp_site_url", "unknown://site"}});
    driver::tap(icp());
    EXPECT_THAT(openedUrls, ElementsAre(setting("icp_site_url")));
}

TEST_F(BadgesTest, TheAgeBadgeFetchesTheNoticeAndShowsIt) {
    const auto notice = server.fixture("notice");
    inBothOrientations([&] {
        showAnew(os::Json::object());
        EXPECT_TRUE(driver::tap(age()));
        settle();
        // The whole target is compared; 77 is the platform id that the constructor set.
        EXPECT_EQ(lastRequest().target, "/notice/index?game_id=" + setting("game_id") + "&platform_id=77");

        const auto dialog = driver::find<KXMVNoticeView>();
        ASSERT_TRUE(dialog);
        expectModal(*dialog, {435, 360}, {360, 520});
        EXPECT_THAT(driver::texts(dialog),
                    ElementsAre(os::textOf(notice, "title"), os::textOf(notice, "content")));
        EXPECT_TRUE(driver::findImage(design::pick("gifts/bg_notice", "portrait/bg_notice"), dialog));

        EXPECT_TRUE(driver::tap(dialog->closeBtn()));
        expectGameIsFree();
        EXPECT_TRUE(age()->isUserInteractionEnabled());
    });
}

TEST_F(BadgesTest, ALongNoticeScrolls) {
    // Forty line breaks make the text taller than its view, or there would be nothing to scroll.
    server.patchFixture("notice", {{"content", std::string(40, '\n') + "end"}});
    show();
    driver::tap(age());
    settle();
    const auto text = driver::find<os::ui::TextView>();
    driver::dragBy(text, {0, -100});
    EXPECT_GT(text->contentOffset().y, 0);
}

TEST_F(BadgesTest, AFailedNoticeShowsNothingAndWakesTheBadgeAtOnce) {
    using sandbox::Fault;
    show();
    for (const auto& fault : {Fault::refusal("没有公告"), Fault::notJson(), Fault::cutMidBody()}) {
        server.inject(kNoticePath, fault);
        // From the second fault on, this tap also proves that the previous failure left the badge
        // responsive.
        EXPECT_TRUE(driver::tap(age()));
        expectGameIsFree();
        EXPECT_TRUE(age()->isUserInteractionEnabled());
    }
    // Even the refusal, which carries a message, shows the player nothing.
    EXPECT_THAT(hudMessages(), IsEmpty());
}

TEST_F(BadgesTest, TheAgeBadgeWaitsTwoSecondsAtMostForItsNotice) {
    server.inject(kNoticePath, sandbox::Fault::stall());
    show();
    driver::tap(age());
    awaitRequest(kNoticePath);
    // Moved only once the request has arrived. The tap at 1.9 seconds is ignored, the one at 2.0
    // sends the second request.
    clock.advance(1900ms);
    driver::tap(age());
    clock.advance(100ms);
    driver::tap(age());
    awaitRequest(kNoticePath, 2);

    server.restore();
    server.release();
    settle();
    // Both held answers still open a notice, the first one long after its wait ended. A third
    // would mean that the early tap had counted.
    EXPECT_EQ(driver::findAll<KXMVNoticeView>().size(), 2u);
}

}  // namespace
}  // namespace kx::test

/*
 * Runs the behaviour shared by the welfare, super and online-time turntables, menus 12, 13 and 15,
 * in landscape and portrait. EveryPage puts each page in a bare page host and follows a draw from
 * the tap through the request and marker run to the reload event and the pop-up, along with
 * refusals, timeouts and missing prizes. InTheMall opens the real mall window instead, for
 * behaviour that depends on the window around the page. Server data is patched before the open or
 * reload that is meant to show it.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsMallRightBaseController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugTurnTableCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXSuperTurnTableCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXWelfareTurnTableCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallContentController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/TurnTable/KXPorBugTurnTableCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/TurnTable/KXPorSuperTurnTableCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/TurnTable/KXPorWelfareTurnTableCell.h"
#include "tests/KXJOYSDK/TurnTable/TurnTablePages.h"

namespace kx::test {
namespace {

using os::Json;
using sandbox::Fault;

// Each page in each layout.
struct PageCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    const char* menu;
    bool landscape;
};

class EveryPage : public TurnTablePages, public testing::WithParamInterface<PageCase> {
protected:
    // Done in the constructor so that the layout is settled before a test body calls open().
    EveryPage() { useLayout(GetParam().landscape); }
    const std::string menu = GetParam().menu;
};

const PageCase kPages[] = {{"welfare_landscape", "12", true}, {"welfare_portrait", "12", false},
                           {"super_landscape", "13", true},   {"super_portrait", "13", false},
                           {"online_landscape", "15", true},  {"online_portrait", "15", false}};

INSTANTIATE_TEST_SUITE_P(, EveryPage, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EveryPage, ADrawRunsTheMarkerRoundToSegmentZeroAndThenShowsTheServersPrizes) {
    open(menu);
    // Menus 12 and 13 draw twice, once and then five times, which uses up the six chances the base
    // fixture gives menu 13; menu 15 has one button.
    for (const auto& draw : draws(menu)) {
        SCOPED_TRACE(draw.button);
        const auto before = server.requests(drawPath(menu)).size();
        const auto chancesBefore = chancesShown();
        ASSERT_TRUE(tapDraw(draw.button));
        settle();
        ASSERT_EQ(server.requests(drawPath(menu)).size(), before + 1);
        const auto request = lastRequest(drawPath(menu));
        EXPECT_EQ(request.field("remarks"), draw.remarks);
        EXPECT_EQ(request.field("menu_id"), menu);
        const auto won = os::field(os::field(request.answer, "data"), "list");
        ASSERT_FALSE(won.empty()) << request.answer.dump();

        // tapDraw() is already false when the tap sends nothing, which ends the expression. The
        // right side settles once more and would catch a request beyond the one counted above.
        EXPECT_FALSE(tapDraw(draw.button) && (settle(), server.requests(drawPath(menu)).size() > before + 1))
            << "the buttons ignore taps during the run";
        // Returns once the pop-up is up, so the checks below see the finished run.
        const auto run = runMarker();
        EXPECT_EQ(run.steps, draw.steps);
        EXPECT_THAT(markedSegments(), ElementsAre(0u));
        // This is the page's request to reload, and the fixture answers it by binding fresh menu
        // data.
        EXPECT_THAT(events, ElementsAre("1 " + menu)) << "once, before the pop-up";
        EXPECT_FALSE(resultWasUpAtEvent);
        ASSERT_NE(result(), nullptr);
        EXPECT_EQ(resultNames(), expectedNames(menu, won));
        EXPECT_NE(chancesShown(), chancesBefore) << "the reload shows the spent chances";
        closeResult();
        // The next draw again expects exactly one event.
        events.clear();
    }
}

TEST_P(EveryPage, ARefusedDrawShowsItsMessageAndGivesTheButtonsBack) {
    // The chances go before the page opens, yet the button still sends its request: the refusal
    // comes from the server, not from the page.
    spendAllChances(menu);
    open(menu);
    const auto button = draws(menu).front().button;
    ASSERT_TRUE(tapDraw(button));
    settle();
    EXPECT_EQ(hudMessages().back(), "抽奖次数不足");
    // Gives a run or pop-up that should not have started the time to show itself.
    advance(2s);
    EXPECT_EQ(result(), nullptr);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(markedSegments(), ElementsAre(0u));
    ASSERT_TRUE(tapDraw(button));
    settle();
    // The second draw is refused as well; what counts is that its request went out, so the buttons
    // were working again.
    EXPECT_EQ(server.requests(drawPath(menu)).size(), 2u) << "the page took the second tap";
}

TEST_P(EveryPage, ADrawThatTimesOutShowsTheRequestLayersText) {
    open(menu);
    server.inject(drawPath(menu), Fault::stall(), 1);
    const auto button = draws(menu).front().button;
    // Tapped directly because tapDraw() settles, and here the answer has to stay outstanding while
    // the clock moves.
    driver::tap(wheel().drawButtons().at(button));
    awaitRequest(drawPath(menu));
    // Moves the clock only after the request has reached the server, far enough for the request
    // layer to give up on it.
    clock.advance(10s);
    server.release();
    settle();
    EXPECT_EQ(hudMessages().back(), "网络请求超时，请稍后重试！");
    EXPECT_EQ(result(), nullptr);
    // The stall was injected for one request, so this one is answered normally.
    ASSERT_TRUE(tapDraw(button));
    settle();
    EXPECT_EQ(server.requests(drawPath(menu)).size(), 2u);
}

TEST_P(EveryPage, ADrawThatWinsNothingGivesTheButtonsBackAndReloads) {
    // Scripts a draw that succeeds but holds no rows, which is a different path from a refusal.
    server.patchFixture("props_draws", {{menu, {Json::array()}}});
    open(menu);
    const auto button = draws(menu).front().button;
    ASSERT_TRUE(tapDraw(button));
    settle();
    advance(2s);
    EXPECT_EQ(result(), nullptr);
    EXPECT_THAT(events, ElementsAre("1 " + menu));
    EXPECT_THAT(markedSegments(), ElementsAre(0u)) << "no marker ran";
    // Segment zero is also where a full run ends, so the marker's time has to be zero too to show
    // that none took place.
    EXPECT_EQ(wheel().marker().currentTime(), 0);
    ASSERT_TRUE(tapDraw(button));
    settle();
    EXPECT_EQ(server.requests(drawPath(menu)).size(), 2u);
}

TEST_P(EveryPage, APageWithoutPrizesShowsTheEndedEventAndAReloadWithPrizesHidesIt) {
    // A copy taken before the patch, so that the prizes can be put back further down.
    const auto prizes = server.fixture("props_menus")[menu];
    server.patchFixture("props_menus",
                        {{menu,
                          {{"menu_info", menu == "15" ? Json{{"list", {{"items", Json::array()}}}}
                                                      : Json{{"items", Json::array()}}}}}});
    open(menu);
    EXPECT_NE(driver::findText("此活动为限时活动，活动时间已结束。"), nullptr);
    // Without prizes the tap sends no request at all.
    EXPECT_EQ(tapDraw(draws(menu).front().button), false);
    server.patchFixture("props_menus", {{menu, prizes}});
    reload();
    EXPECT_EQ(driver::findText("此活动为限时活动，活动时间已结束。"), nullptr);
    EXPECT_TRUE(tapDraw(draws(menu).front().button));
}

TEST_P(EveryPage, SevenPrizesLeaveTheSegmentsAsTheyWere) {
    open(menu);
    // The first prize is the one removed below, so a wheel that took the seven rows would show a
    // different name here.
    const auto first = wheel().welfarecellArray()[0]->item()->name;
    auto items = server.fixture("props_menus")[menu]["menu_info"];
    // Refers into the local copy, so the erase reaches the server only through the patch that
    // follows. Menu 15 keeps its prizes one level deeper, under list.
    auto& rows = menu == "15" ? items["list"]["items"] : items["items"];
    rows.erase(rows.begin());
    server.patchFixture("props_menus", {{menu, {{"menu_info", items}}}});
    reload();
    EXPECT_EQ(wheel().welfarecellArray()[0]->item()->name, first);
    EXPECT_TRUE(tapDraw(draws(menu).front().button));
}

TEST_P(EveryPage, TheCentrePrizeShowsItsTooltipInThePage) {
    open(menu);
    const auto centre = wheel().centerImg();
    ASSERT_TRUE(driver::tap(centre));
    const auto tips = page()->template subviewsOfType<KXFloatTipView>();
    ASSERT_EQ(tips.size(), 1u);
    const double s = kit::scaleOf(kit::Canvas::current);
    // The tooltip is a child of the page, so the centre picture's place is converted to the page's
    // coordinates before comparing.
    const auto at = centre->convertTo(centre->bounds(), page().get());
    EXPECT_NEAR(tips[0]->x(), at.x + 55 * s, 1e-6);
    // The tooltip may move up to keep its lower edge within 367 canvas units, so the test checks a
    // limit and not an exact height.
    EXPECT_LE(tips[0]->frame().maxY(), 367 * s + 1e-6);
    advance(3s);
    EXPECT_THAT(page()->template subviewsOfType<KXFloatTipView>(), IsEmpty());
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

TEST_P(EveryPage, ATouchThatSlidesOffADrawButtonDrawsExceptOnTheLandscapeOnlineTimeTurntable) {
    open(menu);
    const auto button = wheel().drawButtons().front();
    const auto from = driver::centerOf(*button);
    // Presses at the button's centre and lets go 60 points higher.
    driver::drag(from, {from.x, from.y - 60});
    settle();
    // False only for menu 15 in landscape, where the slide must send nothing; the other five cases
    // send one request.
    const bool draws = menu != "15" || !GetParam().landscape;
    EXPECT_EQ(server.requests(drawPath(menu)).size(), draws ? 1u : 0u);
}

}  // namespace
}  // namespace kx::test

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMallView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorPropsMallView.h"

namespace kx::test {
namespace {

// The mall builds its own page host and open() is not called here, so the base's host stays null.
// Tests must reach the page through the mall, not through page(), wheel() or tapDraw().
class InTheMall : public TurnTablePages, public testing::WithParamInterface<bool> {
protected:
    InTheMall() { useLayout(GetParam()); }

    /// The mall window on the welfare turntable, as the props center opens it.
    std::shared_ptr<KXMallWindow> openMall() {
        std::shared_ptr<KXMallWindow> mall;
        if (GetParam())
            mall = make<KXMVPropsMallView>();
        else
            mall = make<KXPorPropsMallView>();
        mall->setUserInfo(player());
        // Index 0 below picks the first entry, so the welfare turntable has to stay at the front.
        mall->setMenuHallInfo({{.menu_id = "12", .menu_name = "福利转盘"}, {.menu_id = "13", .menu_name = "超级转盘"}});
        mall->showWithIndex(0);
        settle();
        return mall;
    }
    KXTurnTableWheelPage& shownWheel(KXMallWindow& mall) {
        // Casting to a reference throws when the page on show is not a turntable.
        return dynamic_cast<KXTurnTableWheelPage&>(*mall.pageHost().page());
    }
};

INSTANTIATE_TEST_SUITE_P(, InTheMall, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

TEST_P(InTheMall, ASegmentsTooltipGoesIntoThePageInLandscapeAndIntoTheMallWindowInPortrait) {
    const auto mall = openMall();
    const auto& segment = shownWheel(*mall).welfarecellArray().at(3);
    ASSERT_TRUE(driver::tap(segment->tipsBtn()));
    const auto page = mall->pageHost().page();
    // The view expected to hold the tooltip, which also fixes the coordinates used below. It hides
    // the fixture's member of the same name.
    os::ui::View& host = GetParam() ? static_cast<os::ui::View&>(*page) : *mall;
    const auto tips = host.subviewsOfType<KXFloatTipView>();
    ASSERT_EQ(tips.size(), 1u);
    const auto& tip = *tips[0];
    EXPECT_EQ(tip.titleLabel()->text(), segment->item()->name + " * " + std::to_string(segment->item()->amount));
    const double s = kit::scaleOf(kit::Canvas::current);
    const auto at = segment->tipsBtn()->convertTo(segment->tipsBtn()->bounds(), &host);
    // Landscape shifts the tooltip right and limits only its height. At scale 1, a button at y 300
    // and a tooltip 80 high give min(300, 287), so y is 287.
    if (GetParam()) {
        EXPECT_NEAR(tip.x(), at.x + 55 * s, 1e-6);
        EXPECT_NEAR(tip.y(), std::min(at.y, 367 * s - tip.height()), 1e-6);
    } else {
        // Portrait limits first and then shifts by 20. At scale 1, a button at x 300 and a tooltip
        // 100 wide give min(300, 275) - 20, so x is 255.
        EXPECT_NEAR(tip.x(), std::min(at.x, 375 * s - tip.width()) - 20 * s, 1e-6);
        EXPECT_NEAR(tip.y(), std::min(at.y, 667 * s - tip.height()) - 20 * s, 1e-6);
    }
    advance(3s);
    EXPECT_THAT(host.subviewsOfType<KXFloatTipView>(), IsEmpty());
}

TEST_P(InTheMall, ARunOutlivesTheClosedMallAndStillShowsItsResult) {
    const auto mall = openMall();
    ASSERT_TRUE(driver::tapText("点击单抽"));
    settle();
    // Leaves the marker part of the way through its run when the mall closes.
    advance(0.3s);
    mall->dissmiss();
    settle();
    advance(1s);
    // The pop-up is searched for on screen and not through the mall, so it can be found after the
    // window has gone.
    ASSERT_NE(result(), nullptr);
    EXPECT_FALSE(resultNames().empty());
}

}  // namespace
}  // namespace kx::test

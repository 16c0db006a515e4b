/*
 * Opens the mall against the sandbox server and checks what it requests, what it shows, how it
 * buys and what it leaves behind on closing. Tests act through taps, page events or notifications,
 * let the loop or the clock run, and then compare the recorded requests, orders and open reports.
 * Requests accumulate, so a test clears them before the step it wants to count. A stalled answer
 * is held until server.release(), which lets a test look at the state in between. The countdowns,
 * the popup queue and the tool are shared instances, reached by the window and the tests alike.
 */
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/BlurView.h"
#include "tests/KXMVNimbSDK/Mall/MallTest.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
namespace driver = os::ui::driver;

/// What the shown page sends as a buy of the sandbox's first cabinet.
const Json kCabinet = {{"id", "111"}, {"title", "金币柜"}, {"money", "30"}};

// Keeps order and repeats, so one ElementsAre checks which menus were asked for and how often.
std::vector<std::string> menusAsked(const std::vector<sandbox::Request>& requests) {
    std::vector<std::string> menus;
    for (const auto& request : requests) menus.push_back(request.field("menu_id"));
    return menus;
}

class Mall : public MallTest {
protected:
    size_t count(std::string_view path) const { return server.requests(path).size(); }

    // Needs an open mall, because page() goes through the window. It also settles, so tests that
    // need two events in one turn, or a request still pending, call page()->sendEvent themselves.
    void sendEvent(KXSubviewEventType type, const Json& object) {
        page()->sendEvent(type, object);
        settle();
    }

    static std::vector<std::string> countdowns() { return KXMVCountdown::shareInstance().timerDictionary(); }
    // The callbacks are empty because the tests look only at which keys are still registered.
    static void startCountdown(const std::string& key) {
        KXMVCountdown::shareInstance().time(
            600, [](double) {}, [](const std::string&) {}, key);
    }
};

TEST_F(Mall, OpeningAsksForTheFirstPageTwiceAndForTheDotsOnceAndShowsIt) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        open(landscape);
        const auto window = mall();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(landscape, dynamic_cast<KXMVPropsMallView*>(window.get()) != nullptr);
        const auto pages = server.requests("/newmenu/index");
        ASSERT_EQ(pages.size(), 2u);
        for (const auto& request : pages) {
            EXPECT_EQ(request.field("menu_id"), "11");
            // The server is given the superrole_id under the name role_id; the game's own role id
            // appears only in the order handed to the platform.
            EXPECT_EQ(request.field("role_id"), core.roleModel()->superrole_id);
            EXPECT_EQ(request.field("server_id"), "12");
        }
        EXPECT_EQ(count("/boot/redlist"), 1u);
        EXPECT_THAT(takeIsopen(), ElementsAre("1"));
        EXPECT_EQ(shownMenu(), "11");
        // The portrait strip shows the first three tabs, and scrolls to the others.
        for (const auto* caption : kCaptions) {
            // These compare pointers, not text, which works because caption is itself an element
            // of kCaptions.
            if (landscape || (caption != kCaptions[3] && caption != kCaptions[4])) {
                EXPECT_TRUE(shows(caption)) << caption;
            }
        }
        // Over the game, behind a cover.
        const auto& root = *app.delegateWindow()->rootViewController()->view();
        // The last subview is drawn on top, so the window must come last with its cover directly
        // beneath it.
        EXPECT_EQ(root.subviews().back(), window);
        EXPECT_EQ(root.subviews().end()[-2], window->coverView());
        EXPECT_TRUE(shows("V2.4.3"));

        // The second layout needs the first window gone and the request list empty, or the exact
        // counts above would not hold again.
        window->closeClick();
        advance(2s);
        server.clearRequests();
    }
}

TEST_F(Mall, OpensAtTheAskedMenuAndMarksItsTab) {
    // 15 is a menu number, not a position. The entries run 11, 15, 12, 13, 14, so it stands at
    // index 1, and the tab row must agree.
    open(true, 15);
    EXPECT_EQ(shownMenu(), "15");
    EXPECT_EQ(mall()->index(), 1);
    auto& menu = static_cast<KXMVPropsMallView&>(*mall()).menu();
    ASSERT_TRUE(menu.tableView().selectedPath());
    EXPECT_EQ(menu.tableView().selectedPath()->row, 1u);
}

TEST_F(Mall, ATapLoadsTheTabsPageAndCancelsTheOldPagesCountdownsAtOnce) {
    open();
    // One key carries the open page's menu number as its prefix, one carries another page's, and
    // one has no number at all. Only the first may disappear on leaving page 11.
    startCountdown("11-row111");
    startCountdown("12-wheel");
    startCountdown("luck_time");
    server.clearRequests();
    server.inject("/newmenu/index", Fault::stall());
    tapTab("超级转盘");
    awaitRequest("/newmenu/index");
    // The answer has not come, and the old page's keys are gone already.
    EXPECT_THAT(countdowns(), AllOf(Not(Contains("11-row111")), Contains("12-wheel"), Contains("luck_time")));
    // The last menu changes when the answer arrives, not on the tap, although the dots have been
    // asked for already.
    EXPECT_EQ(shownMenu(), "11");
    EXPECT_EQ(count("/boot/redlist"), 1u);

    // The stall is replaced before the release, so that requests made from here on are answered
    // normally.
    server.inject("/newmenu/index", Fault{});
    server.release();
    settle();
    EXPECT_EQ(shownMenu(), "13");
}

TEST_F(Mall, ALateAnswerForATabThePlayerLeftShowsNothing) {
    open();
    server.clearRequests();
    // Only one request is held. The second tap's request gets its answer first, and the answer for
    // page 11 arrives when page 14 is already up.
    server.inject("/newmenu/index", Fault::stall(), 1);
    tapTab("资源商城");
    awaitRequest("/newmenu/index");
    tapTab("赞助道具");
    EXPECT_TRUE(os::runloop::runUntil([this] { return shownMenu() == "14"; }));
    server.release();
    settle();
    EXPECT_EQ(shownMenu(), "14");
    // The background is checked as well, since a late answer could change the look without
    // changing the menu number.
    EXPECT_TRUE(
        driver::showsImage(*static_cast<KXMVPropsMallView&>(*mall()).backBgView(), "bgcon_sponsovipr"));
}

TEST_F(Mall, AReloadEventLoadsThePageAtOnceAndAgainWithTheDotsASecondLater) {
    open();
    tapTab("超级转盘");
    settle();
    // The tap has asked for the page and the dots itself; without this the counts below would
    // include them.
    server.clearRequests();
    sendEvent(KXSubviewEventType::reload, "13");
    EXPECT_THAT(menusAsked(server.requests("/newmenu/index")), ElementsAre("13"));
    EXPECT_EQ(count("/boot/redlist"), 0u);
    // The event causes two loads: one at once without dots, then one after a second together with
    // the dots.
    advance(1s);
    EXPECT_THAT(menusAsked(server.requests("/newmenu/index")), ElementsAre("13", "13"));
    EXPECT_EQ(count("/boot/redlist"), 1u);
    EXPECT_EQ(shownMenu(), "13");
}

TEST_F(Mall, APaymentOrTheAppComingBackReloadsOnlyTheShownPage) {
    open();
    tapTab("福利转盘");
    settle();
    for (const auto& reason : {"payment", "activation"}) {
        SCOPED_TRACE(reason);
        server.clearRequests();
        // Made a std::string because comparing two char pointers would compare addresses.
        if (std::string(reason) == "payment") {
            os::foundation::NotificationCenter::defaultCenter().post(KXPROPSPAYSUCCESSNotification);
        } else {
            // The app must leave the active state first, so that the next line is a real return.
            app.setState(os::ui::Application::State::Background);
            app.setState(os::ui::Application::State::Active);
        }
        settle();
        EXPECT_THAT(menusAsked(server.requests("/newmenu/index")), ElementsAre("12"));
        EXPECT_EQ(count("/boot/redlist"), 0u);
    }
}

TEST_F(Mall, OtherEventsChangeNothing) {
    open();
    server.clearRequests();
    for (const auto type :
         {KXSubviewEventType::order, KXSubviewEventType::recharge, KXSubviewEventType::close})
        sendEvent(type, kCabinet);
    // Outlasts the one-second delay of a reload, so a postponed request would be seen too. The
    // close event does not close the window either.
    advance(2s);
    EXPECT_EQ(server.requests().size(), 0u);
    EXPECT_NE(mall(), nullptr);
}

// Buying

TEST_F(Mall, ABuyPlacesAPropsOrderAndHandsItToThePlatformWhichPaysIt) {
    open();
    server.clearRequests();
    advance(2s);
    sendEvent(KXSubviewEventType::buy, kCabinet);
    const auto propsOrder = lastRequest("/neworder/index");
    // The props order carries the item's id twice, as good_id and as remarks, along with the menu
    // of the page that sold it.
    EXPECT_EQ(propsOrder.field("good_id"), "111");
    EXPECT_EQ(propsOrder.field("remarks"), "111");
    EXPECT_EQ(propsOrder.field("menu_id"), "11");

    ASSERT_EQ(orders.size(), 1u);
    EXPECT_TRUE(orders[0].onMainThread);
    const auto text = os::parseJson(orders[0].text);
    // Compares the whole object, so an added or missing key fails as well. The props order's
    // number 700001 becomes the game_order_sn and, with a prefix, the remark; role_id is the
    // game's own id here.
    EXPECT_EQ(text, (Json{{"super_user_id", core.super_user_id()},
                          {"good_id", "111"},
                          {"good_name", "金币柜"},
                          {"game_order_sn", "700001"},
                          {"money", "30"},
                          {"service_id", "12"},
                          {"service_name", "青龙&一区"},
                          {"role_id", "game-role-7"},
                          {"role_name", "雪见"},
                          {"remark", "props-700001"}}));
    // The platform's order carries the props order, and so does the channel's payment.
    const auto platformOrder = lastRequest("/order/index");
    EXPECT_EQ(platformOrder.field("game_order_sn"), "700001");
    EXPECT_EQ(platformOrder.field("good_id"), "111");
    EXPECT_FALSE(channel.calls("payOrderInfo").empty());
    // The payment's success reloads the page once.
    EXPECT_THAT(menusAsked(server.requests("/newmenu/index")), ElementsAre("11"));
}

TEST_F(Mall, AnOrderNamesThePageThatAskedEvenWhenTheTabMovedOn) {
    open();
    server.inject("/newmenu/index", Fault::stall());
    tapTab("赞助道具");
    // Opening made two index requests, so the third is the one from the tapped tab. Its answer is
    // held, and page() is still the page of menu 11.
    awaitRequest("/newmenu/index", 3);
    page()->sendEvent(KXSubviewEventType::buy, kCabinet);
    awaitRequest("/neworder/index");
    EXPECT_EQ(lastRequest("/neworder/index").field("menu_id"), "11");
    server.inject("/newmenu/index", Fault{});
    server.release();
    settle();
}

TEST_F(Mall, TwoBuysInOneFrameMakeOneOrder) {
    open();
    page()->sendEvent(KXSubviewEventType::buy, kCabinet);
    // Sent before the loop runs, while the first order has no answer yet; the second event must be
    // dropped, not queued.
    page()->sendEvent(KXSubviewEventType::buy, kCabinet);
    settle();
    EXPECT_EQ(count("/neworder/index"), 1u);
    // Once it is answered the next buy goes out.
    advance(2s);
    sendEvent(KXSubviewEventType::buy, kCabinet);
    EXPECT_EQ(count("/neworder/index"), 2u);
}

// A way for the server to fail. The name ends up in the test's name, so it may hold only letters,
// digits and underscores.
struct Broken {
    const char* name;
    Fault fault;
};

// Runs each of its tests once per fault, so both tests have to hold for a refusal, a time-out,
// unreadable text and a lost connection.
class BrokenAnswers : public Mall, public WithParamInterface<Broken> {
protected:
    // Brings the request to its end whatever the fault. It must reach the server before the clock
    // moves, or its time-out would not be running yet. The release comes after the time-out, so a
    // stalled answer arrives late and must change nothing.
    void wait(std::string_view path) {
        awaitRequest(path);
        // Time-outs run on the clock.
        clock.advance(120s);
        server.release();
        settle();
    }
};

TEST_P(BrokenAnswers, ToAnOrderPlaceNothingAndLeaveTheNextBuyFree) {
    open();
    // Breaks only the first order, so the second buy tests whether the mall accepts orders again.
    server.inject("/neworder/index", GetParam().fault, 1);
    page()->sendEvent(KXSubviewEventType::buy, kCabinet);
    wait("/neworder/index");
    EXPECT_THAT(orders, IsEmpty());
    EXPECT_EQ(count("/order/index"), 0u);
    EXPECT_NE(mall(), nullptr);

    advance(2s);
    sendEvent(KXSubviewEventType::buy, kCabinet);
    // Both buys reached the server, but only the answered one became an order for the platform.
    EXPECT_EQ(count("/neworder/index"), 2u);
    EXPECT_EQ(orders.size(), 1u);
}

TEST_P(BrokenAnswers, ToTheMenuDataLeaveThePageAsItWas) {
    open();
    const auto shown = page();
    server.inject("/newmenu/index", GetParam().fault);
    server.clearRequests();
    tapTab("福利转盘");
    wait("/newmenu/index");
    EXPECT_EQ(shownMenu(), "11");
    // The same page object, not a rebuilt one with the same content.
    EXPECT_EQ(page(), shown);
    // The chosen entry moves with the tap, while the last menu stays with the page that loaded.
    // After a failed load the two differ: 12 against 11.
    EXPECT_EQ(mall()->currentItem()->menu_id, "12");
}

INSTANTIATE_TEST_SUITE_P(, BrokenAnswers,
                         Values(Broken{"refused", Fault::refusal("订单创建失败")},
                                Broken{"stalled", Fault::stall()}, Broken{"notJson", Fault::notJson()},
                                Broken{"dropped", Fault::drop()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing

class Closing : public Mall {
protected:
    // Replaces the lucky gift's opener with a counter, so that serving the queue can be seen
    // without a real dialog.
    Closing() {
        tool.openers().showLuckyGift = [this](KXMVPopOpeners::Block) {
            ++luckyGifts;
            return true;
        };
    }

    // Opens the mall with seven extra countdowns, one queue entry and a counted close block. The
    // opening's own report is taken away here, so later takes see only what closing reports.
    void openWithCountdowns() {
        open();
        for (const auto* key : {"11-row", "12-wheel", "active_time", "luck_time", "bug_time", "shop_time",
                                "online_time_report"})
            startCountdown(key);
        KXPopQueue::setEntries({"1"});
        takeIsopen();
        const auto window = mall();
        window->setCloseBlock([this] { ++closeBlocks; });
    }

    KXMVTool& tool = KXMVTool::sharedInstance();
    int luckyGifts = 0;
    int closeBlocks = 0;
};

TEST_F(Closing, TheCloseButtonCancelsTheCountdownsGoesATurnLaterAndServesTheQueueASecondLater) {
    openWithCountdowns();
    // A weak pointer, because a shared one would itself keep the window alive and hide whether
    // closing frees it.
    const std::weak_ptr<KXMallWindow> window = mall();
    ASSERT_TRUE(driver::tap(static_cast<KXMVPropsMallView&>(*mall()).closeButton()));
    // The close block and the cancelling happen within the tap; the report and the removal wait
    // for the next turn of the loop.
    EXPECT_EQ(closeBlocks, 1);
    // Of the seven keys, those with a menu number and active_time are gone, and so are any the
    // page started itself. The four left are not tied to a page.
    EXPECT_THAT(countdowns(),
                UnorderedElementsAre("luck_time", "bug_time", "shop_time", "online_time_report"));
    EXPECT_THAT(takeIsopen(), IsEmpty());
    settle();
    EXPECT_THAT(takeIsopen(), ElementsAre("0"));
    EXPECT_EQ(mall(), nullptr);
    EXPECT_EQ(driver::find<os::ui::BlurView>(), nullptr);
    EXPECT_TRUE(window.expired());

    // Brackets the delay: nothing at 0.9 seconds, one gift at 1.0.
    clock.advance(900ms);
    EXPECT_EQ(luckyGifts, 0);
    advance(100ms);
    EXPECT_EQ(luckyGifts, 1);
}

TEST_F(Closing, HappensOnceAndFromOutsideServesNothing) {
    openWithCountdowns();
    const auto window = mall();
    // The first call decides. Because it is not the close button, the queue stays unserved, and
    // the closeClick that follows can't change that.
    window->dissmiss();
    window->dissmiss();
    window->closeClick();
    advance(2s);
    EXPECT_EQ(closeBlocks, 1);
    EXPECT_THAT(takeIsopen(), ElementsAre("0"));
    EXPECT_EQ(luckyGifts, 0);
    EXPECT_EQ(mall(), nullptr);
    // A closed mall no longer follows payments.
    server.clearRequests();
    os::foundation::NotificationCenter::defaultCenter().post(KXPROPSPAYSUCCESSNotification);
    settle();
    EXPECT_EQ(count("/newmenu/index"), 0u);
}

TEST_F(Closing, FreesTheMallForTheNextOpening) {
    open();
    ASSERT_TRUE(props.isOpenProps("2"));
    mall()->closeClick();
    settle();
    EXPECT_FALSE(props.isOpenProps("2"));
    // Lets the delayed work of the first closing run out before the mall is opened again.
    advance(3s);
    props.props_openResourceStore();
    settle();
    EXPECT_NE(mall(), nullptr);
}

TEST_F(Closing, APendingOrderLetsTheWindowGoAndStillGoesOutAfterTheClose) {
    // The order is answered, or times out.
    for (const bool answered : {true, false}) {
        // Orders accumulate over both rounds, and the count at the end expects only this round's.
        orders.clear();
        open();
        const std::weak_ptr<KXMallWindow> window = mall();
        server.inject("/neworder/index", Fault::stall());
        page()->sendEvent(KXSubviewEventType::buy, kCabinet);
        awaitRequest("/neworder/index");
        mall()->dissmiss();
        // Runs the waiting work without answering the held request, so the window must go while
        // the order is still pending.
        os::runloop::drain();
        EXPECT_EQ(mall(), nullptr);
        // The stalled request holds nothing of the window, which goes with the close, on the main thread.
        EXPECT_TRUE(window.expired()) << answered;
        // Passes the order's time-out, so the release below comes too late and no order is placed.
        // In the other round the answer still produces one, although the mall has closed.
        if (!answered) clock.advance(10s);
        server.release();
        settle();
        EXPECT_EQ(orders.size(), answered ? 1u : 0u);
        server.restore("/neworder/index");
        advance(3s);
    }
}

TEST_F(Closing, TheCoresRemovalOfPropsViewsTakesTheMall) {
    open();
    takeIsopen();
    props.removeKxSubviews();
    settle();
    EXPECT_EQ(mall(), nullptr);
    EXPECT_THAT(takeIsopen(), ElementsAre("0"));
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Looks by page

TEST_F(Mall, TheLandscapeBackgroundFollowsThePage) {
    open();
    const auto& view = static_cast<KXMVPropsMallView&>(*mall());
    // Pages 11 and 13 share a picture. They stand first and last, so the final tap has to bring it
    // back after two others.
    const std::pair<const char*, const char*> looks[] = {{"资源商城", "bgcon_supermall"},
                                                         {"赞助道具", "bgcon_sponsovipr"},
                                                         {"在线转盘", "bgcon_bugturnable"},
                                                         {"超级转盘", "bgcon_supermall"}};
    for (const auto& [tab, image] : looks) {
        tapTab(tab);
        settle();
        EXPECT_TRUE(driver::showsImage(*view.backBgView(), image)) << tab;
    }
}

TEST_F(Mall, ThePortraitTitleAndTipFollowThePageAndAMissingTipShowsNone) {
    // Takes away the tip of menu 12 before the mall opens, as the data is fetched then.
    server.patchFixture("props_menus", {{"12", {{"rule_1", nullptr}}}});
    open(false);
    const auto& view = static_cast<KXPorPropsMallView&>(*mall());
    EXPECT_EQ(view.topTipLabel()->attributedText().string(), server.fixture("props_menus")["11"]["rule_1"]);
    EXPECT_TRUE(driver::showsImage(*view.titleBg(), "por_shoptitlebg"));

    tapTab("福利转盘");
    settle();
    // Must be empty, not the tip left over from page 11.
    EXPECT_EQ(view.topTipLabel()->attributedText().string(), "");
    tapTab("在线转盘");
    settle();
    EXPECT_TRUE(driver::showsImage(*view.titleBg(), "por_bugtitlebg"));

    // The privilege title belongs to the sponsor items alone.
    for (const auto& [menu, image] : {std::pair(13, "por_shoptitlebg"), std::pair(14, "por_tqtitlebg")}) {
        // Each menu is opened afresh, so the title is tested on the first page shown rather than
        // after a tap.
        mall()->dissmiss();
        advance(3s);
        open(false, menu);
        EXPECT_TRUE(driver::showsImage(*static_cast<KXPorPropsMallView&>(*mall()).titleBg(), image)) << menu;
    }
}

TEST_F(Mall, AnIndexOutsideTheListShowsTheFirstEntryAndAnEmptyListOpensNothing) {
    reportRole();
    // Built by hand instead of through open(), which leaves the test free to choose the list and
    // the index.
    const auto window = os::ui::make<KXMVPropsMallView>();
    window->setUserInfo(*core.roleModel());
    window->setMenuHallInfo(
        {{.menu_id = "12", .menu_name = "福利转盘"}, {.menu_id = "13", .menu_name = "超级转盘"}});
    // With two entries the valid indexes are 0 and 1; 9 falls back to the first, menu 12.
    window->showWithIndex(9);
    settle();
    EXPECT_EQ(shownMenu(), "12");
    window->dissmiss();
    settle();
    // Discards the first window's reports, so that the last check speaks for the empty one alone.
    takeIsopen();

    int closed = 0;
    // Gets no menu list. Its close block still runs once, so a caller waiting for it is not left
    // hanging, but neither an opening nor a closing is reported.
    const auto empty = os::ui::make<KXPorPropsMallView>();
    empty->setCloseBlock([&] { ++closed; });
    empty->showWithIndex(0);
    settle();
    EXPECT_EQ(mall(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(takeIsopen(), IsEmpty());
}

}  // namespace
}  // namespace kx::test

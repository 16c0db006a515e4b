/*
 * Drives a whole gift center against the sandbox server and checks what it requests, shows, orders
 * and leaves behind. The tests follow its life from opening through loading and closing to the
 * events its pages send, and end with the landscape drop-down. They act through taps, page events,
 * notifications or the core, let the work run with settle() or move time with advance(), and then
 * read the logs. Calls to takeLoads(), takeIsopen() and heard() whose result is dropped empty a
 * log, so that the next reading belongs to the act under test.
 */
#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "os/dispatch/RunLoop.h"
#include "os/net/HttpClient.h"
#include "os/ui/BlurView.h"
#include "os/ui/Screen.h"
#include "tests/support/Screens.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/Application.h"
#include "tests/KXMVNimbSDK/Gifts/GiftCenterTest.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
namespace driver = os::ui::driver;

const char* layoutName(bool landscape) {
    return landscape ? "landscape" : "portrait";
}

// Adds nothing to its base; it gives the tests without a parameter a suite of their own.
class GiftCenter : public GiftCenterTest {};

// Opening

struct Opening {
    const char* name;
    // Menu ids in the order of the list. The index below is a place in this order: with 8, 22, 9
    // and index 2, menu 9 opens.
    std::vector<const char*> menus;
    int64_t index;
    int64_t subIndex;
    std::string shownMenu;
    // Expected both of the page and of the center's lastindex(), which has to agree with it.
    int64_t shownSubPage;
};

class GiftCenterOpening : public GiftCenterTest, public WithParamInterface<Opening> {};

TEST_P(GiftCenterOpening, LoadsTheEntryTwiceAndShowsItAtTheAskedSubPage) {
    const auto& opening = GetParam();
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        std::vector<KXMVMenuItem> list;
        for (const auto* menu : opening.menus) list.push_back(entries({menu}).front());
        open(landscape, list, opening.index, opening.subIndex);
        // Stops the test here, since the checks below dereference the center.
        ASSERT_NE(center(), nullptr);
        EXPECT_EQ(landscape, landscapeCenter() != nullptr);
        // Once at the opening, once at the menu's report of the entry.
        EXPECT_THAT(takeLoads(), ElementsAre(opening.shownMenu, opening.shownMenu));
        EXPECT_EQ(shownMenu(), opening.shownMenu);
        EXPECT_EQ(shownSubPage(), opening.shownSubPage);
        EXPECT_EQ(center()->lastindex(), opening.shownSubPage);
        EXPECT_THAT(takeIsopen(), ElementsAre("1"));
        EXPECT_TRUE(shows("V2.4.3"));
        // Over the game, behind a cover.
        const auto& root = *app.delegateWindow()->rootViewController()->view();
        EXPECT_EQ(root.subviews().back(), center());
        // The view one below the topmost, so nothing may lie between the center and its cover.
        EXPECT_EQ(root.subviews().end()[-2], center()->coverView());

        center()->closeClick();
        // Time passes before the check, and the second layout starts only after the first center
        // has been looked for and found gone.
        advance(2s);
        EXPECT_EQ(center(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , GiftCenterOpening,
    Values(
        // The sub-page asked for holds at the first entry too, where the menu's first report would
        // have reset it: callers open menu 9's questionnaire there.
        Opening{"firstEntryKeepsItsSubPage", {"9", "8", "22"}, 0, 1, "9", 1},
        Opening{"laterEntryKeepsItsSubPage", {"8", "22", "9"}, 2, 1, "9", 1},
        Opening{"plainEntry", {"8", "22"}, 1, 0, "22", 0},
        Opening{"plainFirstEntry", {"8", "22"}, 0, 0, "8", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftCenter, AnIndexOutsideTheListShowsTheMenuAndLoadsNothing) {
    // With two entries the valid places are 0 and 1, so these are one before the first, one past
    // the last and one far past it.
    for (const int64_t index : {-1, 2, 99}) {
        SCOPED_TRACE(index);
        open(true, entries({"8", "22"}), index);
        ASSERT_NE(center(), nullptr);
        EXPECT_THAT(takeLoads(), IsEmpty());
        EXPECT_EQ(shownMenu(), "");
        EXPECT_EQ(center()->currentItem(), std::nullopt);
        // The first entry is the one a reload falls back to.
        center()->refreshData();
        settle();
        EXPECT_EQ(shownMenu(), "8");
        center()->closeClick();
        advance(2s);
    }
}

TEST_F(GiftCenter, AnEmptyListOpensNothingAndFreesItsOpener) {
    open(true, {});
    EXPECT_EQ(center(), nullptr);
    EXPECT_THAT(takeLoads(), IsEmpty());
    // Flag 0 is also what an ordinary close reports, so an opener that waits for the close is
    // released although no center appeared.
    EXPECT_THAT(closes, ElementsAre(0));
}

TEST_F(GiftCenter, TheCoreOpensItAtTheAskedMenuInEitherLayout) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        // Here 22 is the menu's id, unlike the index that open() takes.
        openThroughCore(landscape, 22);
        ASSERT_NE(center(), nullptr);
        EXPECT_EQ(landscape, landscapeCenter() != nullptr);
        EXPECT_EQ(shownMenu(), "22");
        center()->closeClick();
        advance(2s);
    }
}

TEST_F(GiftCenter, TheMessageBadgesWayInOpensTheCustomerServicePage) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        // The badge offers no argument for the layout; the screen's size decides it and so is set
        // before the tap.
        os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
        reportRoleAndRecord();
        auto& badge = KXMVMessageNoticeView::sharedInstance();
        badge.show(1);
        settle();
        ASSERT_TRUE(driver::tap(os::ui::shared(&badge)));
        advance(1s);
        ASSERT_NE(center(), nullptr);
        EXPECT_EQ(landscape, landscapeCenter() != nullptr);
        EXPECT_EQ(shownMenu(), "22");
        center()->closeClick();
        advance(2s);
    }
}

// Loading

TEST_F(GiftCenter, ASwitchCancelsTheOldPagesCountdownsAtOnceAndOnlyTheLatestAnswerBinds) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        open(landscape, entries({"8", "22", "10"}));
        // One key begins with the id of the page being left, one with the id of the page being
        // entered, and one with no menu id. The switch from 8 to 22 may cancel only the first.
        startCountdown("8-row");
        startCountdown("22-x");
        startCountdown("luck_time");
        takeLoads();
        // The first switch's answer is held back until after the second's.
        server.inject("/newmenu/index", Fault::stall(), 1);
        tapEntry("客服中心");
        // Now the request is out and its answer is not in. Checking the countdowns in this gap
        // shows that cancelling does not wait for the answer.
        awaitRequest("/newmenu/index");
        EXPECT_THAT(countdowns(), AllOf(Not(Contains("8-row")), Contains("22-x"), Contains("luck_time")));
        tapEntry("节日福利");
        // Page 10 has to be bound before the stalled answer is released; only then does the older
        // answer arrive last and get its chance to replace the newer page.
        EXPECT_TRUE(os::runloop::runUntil([] { return shownMenu() == "10"; }));
        server.release();
        settle();
        EXPECT_EQ(shownMenu(), "10");
        EXPECT_EQ(center()->currentItem()->menu_id, "10");
        center()->closeClick();
        advance(2s);
        // Takes the fault off the path before the other layout has its round.
        server.inject("/newmenu/index", Fault{});
    }
}

TEST_F(GiftCenter, AFailedOrRefusedLoadLeavesThePageAsItWas) {
    open(true, entries({"8", "22"}));
    // A refusal by the server, a body that cannot be parsed, an HTTP error and a lost connection
    // all have to end the same way.
    for (const auto& fault : {Fault::refusal("活动未开启"), Fault::notJson(), Fault::status(500), Fault::drop()}) {
        server.inject("/newmenu/index", fault);
        tapEntry("客服中心");
        settle();
        EXPECT_EQ(shownMenu(), "8");
        // The selection and the page part here: the tap has moved the current entry to 22 while
        // the page of 8 is still bound.
        EXPECT_EQ(center()->currentItem()->menu_id, "22");
        // Goes back to entry 8, so that each fault meets a switch from 8 to 22.
        tapEntry("在线福利");
        settle();
    }
    // Even the refusal's message stays off the screen, unlike that of a refused order in
    // GiftCenterFailedOrders.
    EXPECT_THAT(hudMessages(), IsEmpty());
}

TEST_F(GiftCenter, PaymentAndForegroundReloadAtTheRememberedSubPageButNotTheCustomerServicePage) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        // The drop-down of 9 covers the entries below it.
        open(landscape, entries({"8", "22", "9"}), 2, 1);
        takeLoads();
        os::foundation::NotificationCenter::defaultCenter().post(KXPROPSPAYSUCCESSNotification, {});
        settle();
        EXPECT_THAT(takeLoads(), ElementsAre("9"));
        // The notification names no sub-page, so the 1 must come from what the center remembered
        // since its opening.
        EXPECT_EQ(shownSubPage(), 1);

        // Going to the background first makes the change to Active a return to the foreground.
        app.setState(os::ui::Application::State::Background);
        app.setState(os::ui::Application::State::Active);
        settle();
        EXPECT_THAT(takeLoads(), ElementsAre("9"));

        tapEntry("客服中心");
        settle();
        // Drops the load that the tap itself caused; left in the log, it would break the check for
        // none below.
        takeLoads();
        app.setState(os::ui::Application::State::Background);
        app.setState(os::ui::Application::State::Active);
        settle();
        EXPECT_THAT(takeLoads(), IsEmpty());

        center()->closeClick();
        advance(2s);
        // A closed center hears neither.
        os::foundation::NotificationCenter::defaultCenter().post(KXPROPSPAYSUCCESSNotification, {});
        settle();
        EXPECT_THAT(takeLoads(), IsEmpty());
    }
}

TEST_F(GiftCenter, AReloadEventLoadsAtOnceAndRebindsTheMenuASecondLaterEachTime) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        open(landscape, entries({"8", "22"}), 1);
        startCountdown("22-x");
        startCountdown("bug_time");
        takeLoads();
        // Sent twice without waiting in between: the events are not merged, and each brings its
        // own load and, a second later, its own rebind.
        sendEvent(KXSubviewEventType::reload, "22");
        sendEvent(KXSubviewEventType::reload, "22");
        settle();
        EXPECT_THAT(takeLoads(), ElementsAre("22", "22"));
        EXPECT_THAT(countdowns(), AllOf(Not(Contains("22-x")), Contains("bug_time")));
        // No request for the dots yet, which shows that the load does not wait for the rebind.
        EXPECT_EQ(server.requests("/boot/redlist").size(), 0u);
        advance(1s);
        settle();
        // Each rebind asks for the dots and reports the entry: twice in the landscape column.
        EXPECT_EQ(server.requests("/boot/redlist").size(), landscape ? 4u : 2u);
        // Pins which entry the rebinds load, not how often.
        EXPECT_THAT(takeLoads(), Each(Eq("22")));
        EXPECT_EQ(shownMenu(), "22");
        center()->closeClick();
        advance(2s);
    }
}

// Closing

TEST_F(GiftCenter, ClosingRunsTheBlockCancelsAllButTheGlobalKeysThenPostsAndLeaves) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        open(landscape, entries({"8", "22"}));
        takeIsopen();
        closes.clear();
        // The first three keys must be cancelled: a menu's row, active_time and QuestionAire. The
        // last four are the global ones, which keep running after the close.
        for (const auto* key : {"8-row", "active_time", "QuestionAire", "luck_time", "bug_time", "shop_time",
                                "online_time_report"})
            startCountdown(key);
        std::vector<std::string> atTheBlock;
        // Reading the log inside the block catches the order of events: whatever had been posted
        // before the block ran would be found in atTheBlock. The block refers to locals of this
        // round, and the center is gone before they are.
        center()->setPropsCloseBlock([&](int64_t flag) {
            closes.push_back(flag);
            atTheBlock = takeIsopen();
        });
        // Called twice on purpose. The second call must not run the block again, so closes holds a
        // single 0.
        center()->dissmiss();
        center()->dissmiss();
        EXPECT_THAT(closes, ElementsAre(0));
        EXPECT_THAT(atTheBlock, IsEmpty());
        EXPECT_THAT(countdowns(),
                    UnorderedElementsAre("luck_time", "bug_time", "shop_time", "online_time_report"));
        // Still nothing right after the close; the "0" is posted later, while settle() runs.
        EXPECT_THAT(takeIsopen(), IsEmpty());
        settle();
        EXPECT_THAT(takeIsopen(), ElementsAre("0"));
        EXPECT_EQ(center(), nullptr);
        EXPECT_FALSE(driver::find<os::ui::BlurView>());
        // The global keys survive the close and would otherwise still run in the next round, whose
        // check lists the remaining keys exactly.
        KXMVCountdown::shareInstance().cancelAllTimers();
    }
}

// Events

struct EventCase {
    const char* name;
    // The first menu is the one opened; its id also forms the countdown key that the test watches.
    std::vector<const char*> menus;
    KXSubviewEventType type;
    Json object;
    /// The order request's good and remarks, when one goes out.
    std::optional<std::pair<std::string, std::string>> ordered;
    /// What the game's order carries of the page's object.
    Json order;
    // The flag the close block must receive; without a value the center has to stay open.
    std::optional<int64_t> closedWith;
};

class GiftCenterEvents : public GiftCenterTest, public WithParamInterface<EventCase> {};

TEST_P(GiftCenterEvents, AsTheContainerStatesThem) {
    const auto& event = GetParam();
    std::vector<KXMVMenuItem> list;
    for (const auto* menu : event.menus) list.push_back(entries({menu}).front());
    // The sandbox refuses an order without a good; the server of a menu without goods does not.
    if (event.ordered && (event.ordered->first.empty() || event.ordered->second.empty()))
        server.inject("/neworder/index",
                      Fault::answer(sandbox::Response::success({{"order_id", "o-empty"}, {"remark", "r-empty"}})));
    open(true, list);
    // The key carries the open menu's id, so an ordinary close cancels it and a close for recharge
    // leaves it running.
    startCountdown(event.menus.front() + std::string("-row"));
    takeIsopen();
    heard();
    sendEvent(event.type, event.object);
    settle();

    if (!event.ordered) {
        EXPECT_THAT(server.requests("/neworder/index"), IsEmpty());
        EXPECT_THAT(orders, IsEmpty());
    } else {
        expectOneOrder(event.menus.front(), event.ordered->first, event.ordered->second, event.order);
    }
    if (event.closedWith) {
        EXPECT_THAT(closes, ElementsAre(*event.closedWith));
        EXPECT_EQ(center(), nullptr);
        // The close for recharge keeps the countdowns and posts nothing; the other cancels and posts.
        const bool recharge = *event.closedWith == 1;
        // Compares two truths: the countdown must still be there exactly when the center closed
        // for recharge.
        EXPECT_EQ(recharge, std::ranges::count(countdowns(), event.menus.front() + std::string("-row")) == 1);
        EXPECT_EQ(takeIsopen(), recharge ? std::vector<std::string>{} : std::vector<std::string>{"0"});
    } else {
        EXPECT_THAT(closes, IsEmpty());
        EXPECT_NE(center(), nullptr);
    }
    // Whatever the event left running is stopped here, so that it does not reach the next case.
    KXMVCountdown::shareInstance().cancelAllTimers();
}

// A case that ends after its object expects no order and an open center; the two closing cases
// pass empty order fields to reach the flag. A privilege order carries its level under the menu's
// id. For menu 3 the level's id serves as both good and remarks, so 32 gives 32 and 32, while the
// same shape from menu 6 gives an order with an empty good.
INSTANTIATE_TEST_SUITE_P(
    , GiftCenterEvents,
    Values(EventCase{"order",
                     {"8", "22"},
                     KXSubviewEventType::order,
                     {{"good_id", "G"}, {"remarks", "R|1|2"}, {"title", "T"}, {"money", "6"}},
                     std::pair{"G", "R|1|2"},
                     {{"good_id", "G"}, {"good_name", "T"}, {"money", "6"}}},
           EventCase{"orderWithMissingFields",
                     {"8"},
                     KXSubviewEventType::order,
                     {{"good_id", "G"}},
                     std::pair{"G", ""},
                     {{"good_id", "G"}, {"good_name", ""}, {"money", ""}}},
           EventCase{"privilegeLevel",
                     {"3", "8"},
                     KXSubviewEventType::privilegeOrder,
                     {{"3", {{"id", "32"}, {"title", "VIP2"}, {"total_money", "328"}}}},
                     std::pair{"32", "32"},
                     {{"good_id", "32"}, {"good_name", "VIP2"}, {"money", "328"}}},
           EventCase{"privilegeOrderOfAnotherMenuIsAnEmptyGood",
                     {"6", "8"},
                     KXSubviewEventType::privilegeOrder,
                     {{"6", {{"id", "61"}, {"title", "单日累充"}, {"total_money", "30"}}}},
                     std::pair{"", ""},
                     {{"good_id", ""}, {"good_name", ""}, {"money", ""}, {"remark", "r-empty"}}},
           EventCase{"rechargeClosesWithFlag1", {"8"}, KXSubviewEventType::recharge, "charge", {}, {}, 1},
           EventCase{"closeClosesWithFlag0", {"22"}, KXSubviewEventType::close, "close", {}, {}, 0},
           EventCase{"buyIsNotTheGiftCenters", {"8"}, KXSubviewEventType::buy, {{"id", "111"}}},
           EventCase{"seasonPassOrderIsNotTheGiftCenters",
                     {"8"},
                     KXSubviewEventType::seasonPassOrder,
                     {{"good_id", "1"}, {"remark", "1"}, {"money", "6"}, {"title", "T"}}},
           EventCase{"unknownCode", {"8"}, static_cast<KXSubviewEventType>(42), "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftCenter, TheCloseForRechargeAsksTheGameForItsRechargeScreen) {
    openThroughCore(false, 22);
    heard();
    sendEvent(KXSubviewEventType::recharge, "charge");
    EXPECT_THAT(heard(), Contains(Heard{"recharge", "openChargeView"}));
    // Checked without a settle() in between, so the center must already be gone once the event has
    // been handled.
    EXPECT_EQ(center(), nullptr);
    // The core's guard is free: the center opens again.
    props.getShowMenuDatasWithType("1", 22);
    settle();
    EXPECT_NE(center(), nullptr);
}

TEST_F(GiftCenter, EventsFromTheAnswerQueueAreActedOnOnTheMainQueue) {
    open(true, entries({"8", "22"}));
    takeLoads();
    const auto page = center()->pageHost().page();
    // The block runs later on another queue, so it takes its own copy of the page variable instead
    // of a reference to this scope.
    os::net::HttpClient::callbackQueue().async([page] { page->sendEvent(KXSubviewEventType::reload, "8"); });
    settle();
    EXPECT_THAT(takeLoads(), ElementsAre("8"));
}

TEST_F(GiftCenter, ADoubleTapIsOneOrder) {
    open(true, entries({"8"}));
    const Json buy = {{"good_id", "G"}, {"remarks", "G"}, {"title", "T"}, {"money", "6"}};
    sendEvent(KXSubviewEventType::order, buy);
    // Follows without a settle(), so it comes while the first order's answer is still awaited and
    // must be swallowed.
    sendEvent(KXSubviewEventType::order, buy);
    settle();
    EXPECT_EQ(server.requests("/neworder/index").size(), 1u);
    EXPECT_EQ(orders.size(), 1u);
    // Once its answer is in, the next order goes out.
    sendEvent(KXSubviewEventType::order, buy);
    settle();
    // A total over the whole test: one from the double tap and one from this event.
    EXPECT_EQ(orders.size(), 2u);
}

struct FailedOrder {
    const char* name;
    Fault fault;
    // The message the player must see; an empty list means that none may appear.
    std::vector<std::string> hud;
};

class GiftCenterFailedOrders : public GiftCenterTest, public WithParamInterface<FailedOrder> {};

TEST_P(GiftCenterFailedOrders, ReachNoGameAndFreeTheNextOrder) {
    open(true, entries({"8"}));
    // Only the first order meets the fault, so the one sent at the end can succeed.
    server.inject("/neworder/index", GetParam().fault, 1);
    const Json buy = {{"good_id", "G"}, {"remarks", "G"}, {"title", "T"}, {"money", "6"}};
    sendEvent(KXSubviewEventType::order, buy);
    if (GetParam().fault.delivery == sandbox::Delivery::stall) {
        // The request has to be out before the clock moves. The ten seconds then end it by
        // timeout, and the server is released only afterwards, so a late answer cannot decide the
        // case.
        awaitRequest("/neworder/index");
        clock.advance(10s);
        server.release();
    }
    settle();
    EXPECT_THAT(orders, IsEmpty());
    // The request layer and the order request each show a refusal's message, the second over the first.
    if (GetParam().hud.empty())
        EXPECT_THAT(hudMessages(), IsEmpty());
    else
        EXPECT_THAT(hudMessages(), Each(Eq(GetParam().hud.front())));
    EXPECT_NE(center(), nullptr);
    // Goes through only if the failure released the guard that swallows an order while another is
    // under way.
    sendEvent(KXSubviewEventType::order, buy);
    settle();
    EXPECT_EQ(orders.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, GiftCenterFailedOrders,
                         Values(FailedOrder{"refused", Fault::refusal("库存不足"), {"库存不足"}},
                                FailedOrder{"notJson", Fault::notJson(), {}},
                                FailedOrder{"timedOut", Fault::stall(), {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The landscape drop-down

class GiftCenterDropDown : public GiftCenterTest {
protected:
    // The window keeps the image view even when the drop-down is taken away, so its parent tells
    // whether it is in place. A hidden drop-down is still returned, and a caller who cares must
    // ask isHidden(). Needs an open landscape center.
    std::shared_ptr<os::ui::ImageView> dropDown() {
        const auto window = landscapeCenter();
        const auto& background = window->bgImage();
        return background->superview() == window.get() ? background : nullptr;
    }
    // Counts the rows in the data given to the sub-menu, not the cells on the screen.
    size_t dropDownRows() { return landscapeCenter()->subMenuView().menuInfo().list.size(); }
};

TEST_F(GiftCenterDropDown, OpensUnderTheEntryAtOpeningWithItsRows) {
    open(true, entries({"8", "3", "22"}), 1);
    const auto background = dropDown();
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->isHidden());
    EXPECT_EQ(dropDownRows(), 2u);
    EXPECT_TRUE(driver::showsImage(*background, "bg_expand"));
    const auto& item = *center()->currentItem();
    ASSERT_TRUE(item.isExpand);
    // Turns layout units into screen units, taking the sub-menu as 78 wide. At a width of 156, s
    // is 2: the drop-down begins 10 above the entry's lower edge, and its two rows are 2 x 30 x 2
    // = 120 high.
    const double s = landscapeCenter()->subMenuView().width() / 78;
    EXPECT_NEAR(background->frame().y, item.touchRect.maxY() - 5 * s, 0.01);
    EXPECT_NEAR(background->height(), 2 * 30 * s, 0.01);
    EXPECT_NE(driver::findText("VIP2", background), nullptr);
}

TEST_F(GiftCenterDropDown, UnderALowEntryEndsAtThePanelsBottomEdge) {
    // Six levels under the last of six entries make a drop-down too long for the room below its
    // entry, which forces it to end at the panel's edge.
    auto levels = Json::array();
    for (int level = 1; level <= 6; ++level)
        levels.push_back({{"id", std::to_string(30 + level)}, {"title", "VIP" + std::to_string(level)}, {"is_open", 1}});
    server.patchFixture("props_menus", {{"3", {{"menu_info", {{"list", levels}}}}}});
    open(true, entries({"8", "9", "10", "19", "22", "3"}), 5);
    const auto background = dropDown();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(dropDownRows(), 6u);
    EXPECT_NEAR(background->frame().maxY(), landscapeCenter()->height(), 0.01);
    // A drop-down squeezed to no height at the bottom edge would pass the check above.
    EXPECT_GT(background->height(), 0);
}

TEST_F(GiftCenterDropDown, APickRebindsFromTheCacheWithoutARequestOrCancellingCountdowns) {
    open(true, entries({"3", "8"}));
    startCountdown("3-level");
    takeLoads();
    // The search is limited to the drop-down, so the same text on the page itself cannot be tapped
    // instead.
    ASSERT_TRUE(driver::tapText("VIP2", dropDown()));
    settle();
    EXPECT_THAT(takeLoads(), IsEmpty());
    EXPECT_THAT(countdowns(), Contains("3-level"));
    // VIP2 is the second row, and sub-pages count from 0.
    EXPECT_EQ(shownSubPage(), 1);
    EXPECT_EQ(center()->lastindex(), 1);
    // A reload keeps the picked level.
    sendEvent(KXSubviewEventType::reload, "3");
    settle();
    EXPECT_EQ(shownSubPage(), 1);
    KXMVCountdown::shareInstance().cancelAllTimers();
}

TEST_F(GiftCenterDropDown, AStalledLoadThatAPickOvertookBindsNothing) {
    open(true, entries({"3", "8"}));
    // Set after the opening, so that the one stalled request is the reload's and not one of the
    // opening's loads.
    server.inject("/newmenu/index", Fault::stall(), 1);
    sendEvent(KXSubviewEventType::reload, "3");
    awaitRequest("/newmenu/index");
    ASSERT_TRUE(driver::tapText("VIP2", dropDown()));
    // Read right after the tap, while the reload still hangs: the pick does not wait for it.
    EXPECT_EQ(shownSubPage(), 1);
    // Another answer through the server first, as a player's further taps would bring.
    const auto dots = server.requests("/boot/redlist").size();
    landscapeCenter()->propsMenuVC().refreshRedList();
    EXPECT_TRUE(os::runloop::runUntil([&] { return server.requests("/boot/redlist").size() > dots; }));
    server.release();
    settle();
    // The reload went out while sub-page 0 was shown; its late answer must not move the page off
    // the picked 1.
    EXPECT_EQ(shownSubPage(), 1);
}

TEST_F(GiftCenterDropDown, LeavingADropDownMenuTakesItAwayAndForgetsTheSubPage) {
    open(true, entries({"8", "3"}), 1);
    ASSERT_TRUE(driver::tapText("VIP2", dropDown()));
    settle();
    tapEntry("在线福利");
    settle();
    EXPECT_EQ(dropDown(), nullptr);
    // Menu 8 must not inherit the 1 that was picked in menu 3.
    EXPECT_EQ(center()->lastindex(), 0);
    EXPECT_EQ(shownSubPage(), 0);
}

TEST_F(GiftCenterDropDown, TappingTheOpenEntryClosesItsDropDownAndAgainOpensIt) {
    open(true, entries({"3", "8"}));
    tapEntry("特权礼包");
    settle();
    // Closing by a tap only hides the drop-down: it stays in the window, whereas leaving the menu
    // takes it out, as the test before shows.
    ASSERT_NE(dropDown(), nullptr);
    EXPECT_TRUE(dropDown()->isHidden());
    tapEntry("特权礼包");
    settle();
    ASSERT_NE(dropDown(), nullptr);
    EXPECT_FALSE(dropDown()->isHidden());
}

TEST_F(GiftCenterDropDown, APrivilegeMenuKeepsItsRowsOnARebindAndMenu9TakesTheBootIndexsAgain) {
    open(true, entries({"9", "3"}), 1);
    // The server has one level more now; the open drop-down keeps its own.
    server.patchFixture("props_menus", {{"3", {{"menu_info", {{"list", {{{"id", "31"}, {"title", "VIP1"}, {"is_open", 1}},
                                                                          {{"id", "32"}, {"title", "VIP2"}, {"is_open", 1}},
                                                                          {{"id", "33"}, {"title", "VIP3"}, {"is_open", 1}}}}}}}}});
    sendEvent(KXSubviewEventType::reload, "3");
    settle();
    // The reload has brought three levels by now, yet the two rows from the opening remain.
    EXPECT_EQ(dropDownRows(), 2u);

    tapEntry("每日福利");
    settle();
    const auto dayRows = dropDownRows();
    EXPECT_GT(dayRows, 0u);
    auto& defaults = os::foundation::UserDefaults::standard();
    // Replaces the stored rows of menu 9 with a single one while its drop-down is open.
    defaults.set(KXMVTool::kExtraMenuKey, Json::array({{{"menu_id", "9"}, {"id", "211"}, {"title", "每日福利"}}}));
    sendEvent(KXSubviewEventType::reload, "9");
    // Menu 9's rows are renewed by the rebind, which follows the event a second later, so settle()
    // alone would be too early.
    advance(1s);
    settle();
    EXPECT_EQ(dropDownRows(), 1u);
}

TEST_F(GiftCenterDropDown, AMenuWhoseSubPagesAreGoneTakesAwayTheDropDownBefore) {
    open(true, entries({"4", "3"}), 1);
    ASSERT_NE(dropDown(), nullptr);
    // Patched after menu 3 has opened and before the tap, so the load of menu 4 is the first to
    // find no sub-pages.
    server.patchFixture("props_menus", {{"4", {{"menu_info", {{"list", Json::array()}}}}}});
    tapEntry("尊享特权");
    settle();
    EXPECT_EQ(shownMenu(), "4");
    // The drop-down seen at the start belonged to menu 3; with no rows to take its place, it must
    // go instead of staying under the new page.
    EXPECT_EQ(dropDown(), nullptr);
    EXPECT_EQ(center()->lastindex(), 0);
}

}  // namespace
}  // namespace kx::test

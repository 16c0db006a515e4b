/*
 * Drives the discount center as a player would, by taps, page events and closes, and checks what
 * it shows, requests and reports. Most tests run once in each layout within one fixture, so
 * records such as `orders` are cleared wherever a round would see the last one's entries. Time
 * moves only when a test advances it, and sandbox faults are set before the action that should
 * meet them. The take... helpers hand over what was recorded and start afresh, so a call without a
 * check just discards earlier entries.
 */
#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "TaVexSdk/TaVexSimulator.h"
#include "os/dispatch/RunLoop.h"
#include "os/net/HttpClient.h"
#include "os/ui/Application.h"
#include "os/ui/BlurView.h"
#include "tests/KXMVNimbSDK/Discount/DiscountCenterTest.h"
#include "tests/support/Screens.h"

// The discount center in both layouts against the sandbox: opening, loads, the drop-down, page events
// and orders, faults of its four routes, countdowns and the closes.
namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
namespace driver = os::ui::driver;

constexpr char kWarOrderList[] = "/api/v1/privileges/warOrder/list";

// Adds to the shared fixture a channel that holds payments back and a pop-up queue that only
// counts how often it is served.
class DiscountCenter : public DiscountCenterTest {
protected:
    DiscountCenter() {
        // The channel's server tells the platform's server of each payment, as a real one does.
        auto channelPlist = server.channelSettings();
        channelPlist.update(server.channelNoticeSettings());
        writePlist("TaVexPLIST.plist", channelPlist);
        // Payments wait for the test, so that a pack ordered in one layout is still for sale in the next.
        channel.hold(tavex::Request::payment);
        // The queue's first pop-up stands for it being served.
        auto& slot = KXMVTool::sharedInstance().openers().showActiveImage;
        // The openers belong to a shared instance that outlives the test, so the real one is kept
        // here and put back by the destructor.
        realActiveImage_ = slot;
        slot = [this](KXMVPopOpeners::Block) {
            ++queueServed;
            return false;
        };
    }
    ~DiscountCenter() override { KXMVTool::sharedInstance().openers().showActiveImage = realActiveImage_; }

    // Tests that loop over both layouts set this back to 0 after each round.
    int queueServed = 0;

    // The drop-down's background while it is attached to the window, else null. A background that
    // is hidden but attached still counts, so tests check isHidden() separately. The landscape
    // center must be open, as the window is used without a check.
    std::shared_ptr<os::ui::ImageView> dropDown() {
        const auto window = landscapeCenter();
        const auto& background = window->bgImage();
        return background->superview() == window.get() ? background : nullptr;
    }

private:
    std::function<bool(KXMVPopOpeners::Block)> realActiveImage_;
};

// Opening

TEST_F(DiscountCenter, OpeningLoadsTheEntryAtOnceAndAtEachReportAndTheLastAnswerBinds) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        // The last argument is the entry to open, counted from 0: 1 is menu 18 here, not the first
        // entry, 19.
        open(landscape, entries({"19", "18", "20"}), 1);
        ASSERT_NE(center(), nullptr);
        EXPECT_EQ(landscape, landscapeCenter() != nullptr);
        // The landscape column reports the entry and then taps it; the portrait strip reports it once.
        EXPECT_EQ(takeLoads(), std::vector<std::string>(landscape ? 3 : 2, "18"));
        EXPECT_EQ(shownMenu(), "18");
        EXPECT_EQ(shownPacks(), 3u);
        EXPECT_THAT(takeIsopen(), ElementsAre("1"));
        EXPECT_TRUE(shows("V2.4.3"));
        const auto& root = *app.delegateWindow()->rootViewController()->view();
        // The last subview is drawn on top, so the center must be last and its cover directly
        // beneath it.
        EXPECT_EQ(root.subviews().back(), center());
        EXPECT_EQ(root.subviews().end()[-2], center()->coverView());
        closeAndSettle();
        EXPECT_EQ(center(), nullptr);
    }
}

TEST_F(DiscountCenter, TheCoreOpensItForADiscountMenuInEitherLayout) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        // The size has to be set first, because the layout that the core opens follows from it.
        os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
        reportRoleAndRecord();
        props.getShowMenuDatasWithType("3", 18);
        settle();
        ASSERT_NE(center(), nullptr);
        EXPECT_EQ(landscape, landscapeCenter() != nullptr);
        EXPECT_EQ(shownMenu(), "18");
        closeAndSettle();
    }
}

// Loads and sub-pages

TEST_F(DiscountCenter, ASwitchResetsTheLevelAndTheSameEntryKeepsIt) {
    open(true, entries({"4", "18"}));
    ASSERT_NE(dropDown(), nullptr);
    // The drop-down's second level is sub-page 1, as they count from 0.
    ASSERT_TRUE(driver::tapText("黄金赞助", dropDown()));
    settle();
    EXPECT_EQ(shownSubPage(), 1);
    // The same entry again collapses its drop-down and keeps the level.
    tapEntry("尊享特权");
    settle();
    EXPECT_EQ(center()->lastindex(), 1);
    EXPECT_EQ(shownSubPage(), 1);
    // Going to another entry and back must not bring the old level back: both the index and the
    // page start again at 0.
    tapEntry("大额福利");
    settle();
    EXPECT_EQ(center()->lastindex(), 0);
    EXPECT_EQ(dropDown(), nullptr);
    tapEntry("尊享特权");
    settle();
    EXPECT_EQ(shownSubPage(), 0);
    closeAndSettle();
}

TEST_F(DiscountCenter, TheSeasonPassLoadsByEditionAndItsReloadsKeepTheEdition) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        open(landscape, entries({"23", "18"}));
        // A season pass load is noted as menu/edition. The edition counts from 1 and the sub-page
        // from 0, so sub-page 1 loads "23/2".
        EXPECT_THAT(takeLoads(), Each(Eq("23/1")));
        EXPECT_EQ(shownMenu(), "23");
        // This countdown only serves as a marker: whether it is still there after the pick tells
        // whether the page's timers were cancelled.
        startCountdown("23-level");
        if (landscape) {
            // A drop-down pick loads the edition and keeps the page's countdowns.
            ASSERT_TRUE(driver::tapText("第二季", dropDown()));
            settle();
            EXPECT_THAT(countdowns(), Contains("23-level"));
        } else {
            // The portrait page's own menu; the page's countdowns go first.
            center()->pageHost().page()->selectBlock()(1);
            settle();
            EXPECT_THAT(countdowns(), Not(Contains("23-level")));
        }
        EXPECT_THAT(takeLoads(), ElementsAre("23/2"));
        EXPECT_EQ(shownSubPage(), 1);
        // Three causes of a reload follow: the page's event, a payment notice and the return from
        // the background. Each must give one load of edition 2, hence the three entries below.
        // Falling back to edition 1 would show as "23/1".
        sendEvent(KXSubviewEventType::reload, {{"menu_id", "23"}});
        os::foundation::NotificationCenter::defaultCenter().post(KXPROPSPAYSUCCESSNotification, {});
        app.setState(os::ui::Application::State::Background);
        app.setState(os::ui::Application::State::Active);
        settle();
        EXPECT_THAT(takeLoads(), AllOf(SizeIs(3), Each(Eq("23/2"))));
        EXPECT_EQ(shownSubPage(), 1);
        closeAndSettle();
    }
}

TEST_F(DiscountCenter, MenuTwentyHasItsOwnBackground) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        open(landscape, entries({"20", "18"}));
        EXPECT_TRUE(driver::showsImage(*center()->backBgView(), "bg_infiniterecharge"));
        tapEntry("大额福利");
        settle();
        // Away from menu 20 each layout goes back to a background of its own.
        EXPECT_TRUE(driver::showsImage(*center()->backBgView(), landscape ? "bg_superdiscount" : "bg_supergifts_dis"));
        closeAndSettle();
    }
}

// The landscape drop-down

TEST_F(DiscountCenter, TheDropDownTakesTheLevelsOfEveryBindAndStaysAsItWasAcrossAReload) {
    open(true, entries({"4", "18"}));
    ASSERT_NE(dropDown(), nullptr);
    EXPECT_TRUE(driver::showsImage(*dropDown(), "bg_dis_expand"));
    EXPECT_EQ(landscapeCenter()->subMenuView().menuInfo().list.size(), 5u);
    // The list shrinks from five levels to three, so the reload must replace the old ones. Level
    // 43 is not open but is counted all the same.
    server.patchFixture("props_menus", {{"4", {{"menu_info", {{"list", {{{"id", "41"}, {"title", "VIP1"}, {"is_open", 1}},
                                                                          {{"id", "42"}, {"title", "VIP2"}, {"is_open", 1}},
                                                                          {{"id", "43"}, {"title", "VIP3"}, {"is_open", 0}}}}}}}}});
    // A reload may name its menu as a bare text, as here, or as an object with "menu_id", as the
    // season pass does.
    sendEvent(KXSubviewEventType::reload, "4");
    advance(1s);
    settle();
    EXPECT_EQ(landscapeCenter()->subMenuView().menuInfo().list.size(), 3u);
    ASSERT_NE(dropDown(), nullptr);
    EXPECT_FALSE(dropDown()->isHidden());
    // Closed, it stays closed.
    tapEntry("尊享特权");
    settle();
    // A closed drop-down is hidden but stays attached to the window, so dropDown() still finds it.
    // Only a menu without levels detaches it, which is the null further down.
    ASSERT_TRUE(dropDown()->isHidden());
    sendEvent(KXSubviewEventType::reload, "4");
    advance(1s);
    settle();
    EXPECT_TRUE(dropDown()->isHidden());
    // Without levels there is no drop-down, and its height is never below 0.
    server.patchFixture("props_menus", {{"4", {{"menu_info", {{"list", Json::array()}}}}}});
    sendEvent(KXSubviewEventType::reload, "4");
    settle();
    EXPECT_EQ(dropDown(), nullptr);
    EXPECT_EQ(center()->lastindex(), 0);
    closeAndSettle();
}

TEST_F(DiscountCenter, TheDropDownOfMenuThreeHasItsOwnBackground) {
    // Index 1 opens menu 3, whose drop-down uses "bg_expand" where menu 4 has "bg_dis_expand".
    open(true, entries({"18", "3"}), 1);
    ASSERT_NE(dropDown(), nullptr);
    EXPECT_TRUE(driver::showsImage(*dropDown(), "bg_expand"));
    EXPECT_GE(dropDown()->height(), 0);
    closeAndSettle();
}

// Page events and orders

struct EventCase {
    const char* name;
    bool landscape;
    // The entries to open the center with. The first one is shown, gives the countdown its key and
    // is the menu that the order must name.
    std::vector<const char*> menus;
    KXSubviewEventType type;
    // What the page sends along with the event: an object for the orders, a bare text for others.
    Json object;
    /// The order request's good and remarks, when one goes out.
    std::optional<std::pair<std::string, std::string>> ordered;
    /// What the game's order carries of the page's object.
    Json order;
    // The flag that the close must report. When empty, the center must stay open and report no
    // close.
    std::optional<int64_t> closedWith;
};

class DiscountCenterEvents : public DiscountCenterTest, public WithParamInterface<EventCase> {};

// Opens the center, sends one event as the page would and compares orders, closes and countdowns
// with the case. A case that leaves out the last fields expects that nothing happens.
TEST_P(DiscountCenterEvents, AsTheContainerStatesThem) {
    const auto& event = GetParam();
    std::vector<KXMVMenuItem> list;
    for (const auto* menu : event.menus) list.push_back(entries({menu}).front());
    // The sandbox refuses an order without a good or remarks; the server of a menu without goods does not.
    if (event.ordered && (event.ordered->first.empty() || event.ordered->second.empty()))
        server.inject("/neworder/index",
                      Fault::answer(sandbox::Response::success({{"order_id", "o-empty"}, {"remark", "r-empty"}})));
    open(event.landscape, list);
    const auto key = event.menus.front() + std::string("-row");
    startCountdown(key);
    // Drops what the opening posted, so that the check after a close sees only what the close
    // itself posts.
    takeIsopen();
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
        // The close for recharge keeps the countdowns and posts nothing.
        EXPECT_THAT(countdowns(), Contains(key));
        EXPECT_THAT(takeIsopen(), IsEmpty());
    } else {
        EXPECT_THAT(closes, IsEmpty());
        EXPECT_NE(center(), nullptr);
    }
    // The timers belong to a shared instance and would run on into the next test, above all after
    // the recharge close, which leaves them running.
    KXMVCountdown::shareInstance().cancelAllTimers();
}

const Json kPack = {{"good_id", "182"}, {"remarks", "182"}, {"title", "豪华礼包"}, {"money", "328"}};

// The empty first argument means that the tests get no prefix, and the lambda names each one after
// its case. A privilege order carries its level under the menu's id. Under "4" it is read; under
// "18" it is not, although the fields are there, and the order goes out with an empty good.
// "r-empty" is the remark from the answer injected for orders that lack a good or remarks.
INSTANTIATE_TEST_SUITE_P(
    , DiscountCenterEvents,
    Values(EventCase{"packLandscape", true, {"18", "19"}, KXSubviewEventType::order, kPack, std::pair{"182", "182"},
                     {{"good_id", "182"}, {"good_name", "豪华礼包"}, {"money", "328"}}},
           EventCase{"packPortrait", false, {"18"}, KXSubviewEventType::order, kPack, std::pair{"182", "182"},
                     {{"good_id", "182"}, {"good_name", "豪华礼包"}, {"money", "328"}}},
           EventCase{"orderWithMissingFields", true, {"19"}, KXSubviewEventType::order, {{"good_id", "191"}},
                     std::pair{"191", ""}, {{"good_id", "191"}, {"good_name", ""}, {"money", ""}, {"remark", "r-empty"}}},
           EventCase{"privilegeLevel",
                     false,
                     {"4", "18"},
                     KXSubviewEventType::privilegeOrder,
                     {{"4", {{"id", "31"}, {"title", "VIP1"}, {"total_money", "98"}}}},
                     std::pair{"31", "31"},
                     {{"good_id", "31"}, {"good_name", "VIP1"}, {"money", "98"}}},
           EventCase{"privilegeOrderOfAnotherMenuIsAnEmptyGood",
                     true,
                     {"18"},
                     KXSubviewEventType::privilegeOrder,
                     {{"18", {{"id", "182"}, {"title", "豪华礼包"}, {"total_money", "328"}}}},
                     std::pair{"", ""},
                     {{"good_id", ""}, {"good_name", ""}, {"money", ""}, {"remark", "r-empty"}}},
           EventCase{"seasonPass",
                     true,
                     {"23"},
                     KXSubviewEventType::seasonPassOrder,
                     {{"good_id", "2301"}, {"remark", "2301"}, {"title", "进阶战令"}, {"money", "30"}, {"editionNumber", "1"}},
                     std::pair{"2301", "2301"},
                     {{"good_id", "2301"}, {"good_name", "进阶战令"}, {"money", "30"}}},
           EventCase{"rechargeClosesThePortraitCenterWithFlag1", false, {"18"}, KXSubviewEventType::recharge, "charge",
                     {}, {}, 1},
           EventCase{"rechargeIsNotTheLandscapeCenters", true, {"18"}, KXSubviewEventType::recharge, "charge"},
           EventCase{"closeIsNotTheDiscountCenters", false, {"18"}, KXSubviewEventType::close, "close"},
           EventCase{"buyIsNotTheDiscountCenters", true, {"18"}, KXSubviewEventType::buy, {{"id", "182"}}},
           EventCase{"unknownCode", true, {"18"}, static_cast<KXSubviewEventType>(42), "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiscountCenter, APaidPackReadsBoughtInBothLayouts) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        // Both rounds share one fixture, so without this the second would count the first one's
        // order.
        orders.clear();
        server.clearRequests();
        open(landscape, entries({"18"}));
        ASSERT_EQ(shownPacks(), 3u);
        // A pack on sale in each layout: the first stays bought.
        const size_t row = landscape ? 1 : 2;
        // Ends the test when the list is too short, as the index below is not checked.
        ASSERT_GT(packs().size(), row);
        const auto pack = packs()[row];
        ASSERT_EQ(pack->getBtn()->currentTitle(), "购买");
        EXPECT_TRUE(driver::tap(pack->getBtn()));
        settle();
        ASSERT_EQ(orders.size(), 1u);
        // The channel's server tells the platform's server of the payment before the game hears of it.
        EXPECT_THAT(server.requests(sandbox::Sandbox::kChannelNoticePath), IsEmpty());
        // An order alone does not make the pack bought. The payment is still held by the channel
        // until deliver() lets it go.
        EXPECT_EQ(packs()[row]->getBtn()->currentTitle(), "购买");
        EXPECT_TRUE(channel.deliver(tavex::Request::payment));
        advance(2s);
        // The notice goes from the channel's own queue.
        EXPECT_EQ(awaitRequest(sandbox::Sandbox::kChannelNoticePath).answer.at("code"), 200);
        advance(2s);
        EXPECT_EQ(packs()[row]->getBtn()->currentTitle(), "已购买");
        // The title is not enough: the button must also take no more taps, or the pack could be
        // ordered again.
        EXPECT_FALSE(packs()[row]->getBtn()->isUserInteractionEnabled());
        closeAndSettle();
    }
}

// Faults of the four routes

struct RouteFault {
    const char* name;
    Fault fault;
};

// The parameters are the route, its fault and whether the layout is landscape. Four routes, five
// faults and two layouts make 40 tests.
class DiscountCenterFaults : public DiscountCenterTest,
                             public WithParamInterface<std::tuple<const char*, RouteFault, bool>> {
protected:
    /// Until `letItFail`: the client tries a dropped request again.
    void inject(const std::string& path) { server.inject(path, std::get<1>(GetParam()).fault); }
    /// Runs the time-out of a stalled answer, or lets the others arrive.
    void letItFail(const std::string& path) {
        // A stalled answer does not come by itself. The request must have reached the server
        // before the clock moves, so that its own time-out of 30 seconds runs out; only then is
        // the held answer released.
        if (std::get<1>(GetParam()).fault.delivery == sandbox::Delivery::stall) {
            awaitRequest(path);
            clock.advance(30s);
            server.release();
        }
        settle();
        // An empty fault takes the old one away, so that a later try can succeed.
        server.inject(path, Fault{});
    }
};

TEST_P(DiscountCenterFaults, LeaveThePageAsItWasAndCrashNothing) {
    // As a std::string the route is compared by its characters below; two `const char*` would
    // compare by address.
    const std::string route = std::get<0>(GetParam());
    {
        const bool landscape = std::get<2>(GetParam());
        open(landscape, entries({"18", "19", "23"}));
        ASSERT_EQ(shownPacks(), 3u);
        server.clearRequests();
        inject(route);
        // Each route has its own trigger: an ordinary entry, the season pass entry, a pack's
        // button or the day gift.
        if (route == "/newmenu/index") {
            tapEntry("幸运翻牌");
        } else if (route == kWarOrderList) {
            tapEntry("战令");
        } else if (route == "/neworder/index") {
            EXPECT_TRUE(driver::tap(packs()[1]->getBtn()));
        } else {
            EXPECT_TRUE(driver::tap(center()->pageHost().page()->dayGiftImage()));
        }
        letItFail(route);
        // The checks are the same for all four routes. A failed switch must leave menu 18 and its
        // three packs, a failed order must not reach the game, and a failed day gift must open no
        // pop-up.
        EXPECT_EQ(shownMenu(), "18");
        EXPECT_EQ(shownPacks(), 3u);
        EXPECT_THAT(orders, IsEmpty());
        EXPECT_EQ(driver::find<KXCommonGiftView>(), nullptr);
        EXPECT_TRUE(driver::showsImage(*center()->pageHost().page()->dayGiftImage(), "img_float_gift"));
        // The next try goes through.
        if (route == "/neworder/index") {
            EXPECT_TRUE(driver::tap(packs()[1]->getBtn()));
            settle();
            EXPECT_EQ(orders.size(), 1u);
        }
        closeAndSettle();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DiscountCenterFaults,
    Combine(Values("/newmenu/index", kWarOrderList, "/neworder/index", "/getprop/daymenu"),
            Values(RouteFault{"timeOut", Fault::stall()}, RouteFault{"drop", Fault::drop()},
                   RouteFault{"notJson", Fault::notJson()}, RouteFault{"refused", Fault::refusal("活动未开启")},
                   RouteFault{"wrongTypes",
                              Fault::answer(sandbox::Response::json({{"code", Json::array({200})}, {"data", 5}}))}),
            Bool()),
    [](const auto& info) {
        std::string route = std::get<0>(info.param);
        // GoogleTest allows only letters, digits and underscores in names, so "/newmenu/index"
        // becomes "newmenuindex". The cast is needed because isalnum is undefined for negative
        // values.
        std::erase_if(route, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return route + "_" + std::get<1>(info.param).name + "_" + layoutName(std::get<2>(info.param));
    });

TEST_F(DiscountCenter, AnEmptyListShowsItsNoticeAndAListAgainHidesIt) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        // Set again in each round, since the first round ends with a list of one pack.
        server.patchFixture("props_menus", {{"18", {{"menu_info", {{"list", Json::array()}}}}}});
        open(landscape, entries({"18"}));
        EXPECT_EQ(shownPacks(), 0u);
        EXPECT_TRUE(shows("暂无礼包。"));
        server.patchFixture("props_menus", {{"18", {{"menu_info", {{"list", {{{"id", "181"}, {"title", "至尊礼包"}}}}}}}}});
        sendEvent(KXSubviewEventType::reload, "18");
        settle();
        EXPECT_EQ(shownPacks(), 1u);
        EXPECT_FALSE(shows("暂无礼包。"));
        closeAndSettle();
    }
}

TEST_F(DiscountCenter, ARefusedOrderShowsItsMessageAndTheNextBuyOrdersAgain) {
    open(true, entries({"18"}));
    // The final 1 limits the refusal to one request, which is why the second tap succeeds without
    // the fault being removed.
    server.inject("/neworder/index", Fault::refusal("库存不足"), 1);
    EXPECT_TRUE(driver::tap(packs()[1]->getBtn()));
    settle();
    EXPECT_THAT(orders, IsEmpty());
    EXPECT_THAT(hudMessages(), Contains("库存不足"));
    EXPECT_TRUE(driver::tap(packs()[1]->getBtn()));
    settle();
    EXPECT_EQ(orders.size(), 1u);
    closeAndSettle();
}

// The decisions

TEST_F(DiscountCenter, AStalledAnswerOfThePageLeftNeverBinds) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        open(landscape, entries({"18", "19"}));
        // Only one request stalls: the reload of 18. The load of 19 must go through while that
        // answer is still on its way.
        server.inject("/newmenu/index", Fault::stall(), 1);
        sendEvent(KXSubviewEventType::reload, "18");
        // The reload has to be at the server before the tap, or the load of 19 could meet the
        // stall instead.
        awaitRequest("/newmenu/index");
        tapEntry("幸运翻牌");
        EXPECT_TRUE(os::runloop::runUntil([] { return shownMenu() == "19"; }));
        // The late answer for 18 arrives when 19 is already shown. If it were bound, the page
        // would jump back to the menu that was left.
        server.release();
        settle();
        EXPECT_EQ(shownMenu(), "19");
        closeAndSettle();
    }
}

TEST_F(DiscountCenter, ADoubleBuyIsOneOrder) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        orders.clear();
        open(landscape, entries({"18"}));
        // The button is fetched once and tapped twice with no settling in between, so the second
        // tap comes before the first order has been dealt with.
        const auto buy = packs()[1]->getBtn();
        EXPECT_TRUE(driver::tap(buy));
        EXPECT_TRUE(driver::tap(buy));
        settle();
        EXPECT_EQ(server.requests("/neworder/index").size(), 1u);
        EXPECT_EQ(orders.size(), 1u);
        closeAndSettle();
    }
}

TEST_F(DiscountCenter, ASwitchWhoseLoadFailedLeavesTheOldPageWhoseBuyOrdersNothing) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        open(landscape, entries({"18", "19"}));
        server.inject("/newmenu/index", Fault::refusal("活动未开启"), 1);
        tapEntry("幸运翻牌");
        settle();
        EXPECT_EQ(shownMenu(), "18");
        // The selection has moved on to 19 while the page still shows 18. A buy from that page
        // must send nothing, as its pack does not belong to the selected menu.
        EXPECT_EQ(center()->currentItem()->menu_id, "19");
        EXPECT_TRUE(driver::tap(packs()[1]->getBtn()));
        settle();
        EXPECT_THAT(server.requests("/neworder/index"), IsEmpty());
        EXPECT_THAT(orders, IsEmpty());
        closeAndSettle();
    }
}

TEST_F(DiscountCenter, ADoubleCloseClosesOnceAndServesThePopUpQueueOneSecondLater) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        open(landscape, entries({"18"}));
        closes.clear();
        takeIsopen();
        KXPopQueue::setEntries({"1_1"});
        server.clearRequests();
        // Fetched once, so that all three calls reach the same window even after the first has
        // begun to close it.
        const auto window = center();
        window->closeClick();
        window->closeClick();
        window->dissmiss();
        KXPopQueue::setEntries({"1_1"});
        EXPECT_THAT(closes, ElementsAre(0));
        // Splitting the wait pins the delay: nothing is served at 999 ms and one pop-up at 1000
        // ms. The two seconds after that show that the repeated close did not put a second one in
        // line.
        advance(999ms);
        EXPECT_THAT(takeIsopen(), ElementsAre("0"));
        EXPECT_EQ(center(), nullptr);
        EXPECT_FALSE(driver::find<os::ui::BlurView>());
        EXPECT_EQ(queueServed, 0);
        advance(1ms);
        EXPECT_EQ(queueServed, 1);
        advance(2s);
        EXPECT_EQ(queueServed, 1);
        queueServed = 0;
    }
}

TEST_F(DiscountCenter, OnlyThePortraitCenterClosedFromOutsideServesThePopUpQueue) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        open(landscape, entries({"18"}));
        closes.clear();
        KXPopQueue::setEntries({"1_1"});
        server.clearRequests();
        // Called directly, without closeClick(). Both layouts report flag 0, but only portrait
        // goes on to serve the queue, whereas after closeClick() both do.
        center()->dissmiss();
        advance(2s);
        EXPECT_THAT(closes, ElementsAre(0));
        EXPECT_EQ(center(), nullptr);
        EXPECT_EQ(queueServed, landscape ? 0 : 1);
        queueServed = 0;
    }
}

TEST_F(DiscountCenter, PageEventsFromTheAnswerQueueAreActedOnOnTheMainQueue) {
    open(true, entries({"18"}));
    // Drops the loads of the opening, so that the single "18" below can only come from the page's
    // event.
    takeLoads();
    const auto page = center()->pageHost().page();
    // Sends the event from the queue on which network answers arrive. The reload must still
    // happen, and exactly once.
    os::net::HttpClient::callbackQueue().async([page] { page->sendEvent(KXSubviewEventType::reload, "18"); });
    settle();
    EXPECT_THAT(takeLoads(), ElementsAre("18"));
    closeAndSettle();
}

// Countdowns

TEST_F(DiscountCenter, ASwitchCancelsTheOldPagesKeysAndTheCloseAllButTheGlobalOnes) {
    // The drop-down under 4 covers the entries below it.
    open(true, entries({"18", "4"}), 1);
    // The keys stand for three groups: those that begin with a menu's id, "InfiniteRecharge", and
    // the four global ones that outlive the center.
    for (const auto* key :
         {"4-level", "18-x", "InfiniteRecharge", "luck_time", "bug_time", "shop_time", "online_time_report"})
        startCountdown(key);
    // Leaving menu 4 cancels "4-level" alone of the keys checked; "18-x" and "InfiniteRecharge"
    // run on until the close.
    tapEntry("大额福利");
    settle();
    EXPECT_THAT(countdowns(), AllOf(Not(Contains("4-level")), Contains("18-x"), Contains("InfiniteRecharge")));
    center()->closeClick();
    // Checked before anything settles, so the close must cancel the keys at once and not when its
    // animation ends.
    EXPECT_THAT(countdowns(), UnorderedElementsAre("luck_time", "bug_time", "shop_time", "online_time_report"));
    closeAndSettle();
}

}  // namespace
}  // namespace kx::test

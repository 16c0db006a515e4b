/*
 * Places orders and checks that each ends in the right report to the game, made up of a listener
 * call and a notification. An order needs a role report, is sent to the platform for an id, and is
 * then paid through the channel or on a web sheet, depending on a switch in the order's answer; on
 * the test platform a chooser comes first. Tests hold back, lose or distort the answers along that
 * way. The web tests at the end load the payment pages in a real engine and look at the addresses
 * that are opened.
 */
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVPayView.h"
#include "os/foundation/Text.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/WebEngine.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
using sandbox::Response;
namespace driver = os::ui::driver;

constexpr char kChooser[] = "选择客户端支付回调";

class Orders : public RoadTest {
protected:
    /// The platform's id of the order.
    std::string place(const std::string& number) {
        // A second has to pass or the guard against quick repeats would drop the order. The id is
        // empty when the platform refused the order or gave none.
        advance(1s);
        core.kxmv_superOrder(order(number));
        settle();
        return core.payModel().value().superOrderID;
    }

    /// The listener's call and then the props center's notification.
    static std::vector<Heard> outcome(const std::string& name, const std::string& orderId,
                                      const std::string& cpOrder) {
        // Any name other than "paid" and "failed" gets the cancel notification. Comparing the
        // whole vector also fixes the order of the two reports and rules out a third.
        const auto* notification = name == "paid"     ? KXPROPSPAYSUCCESSNotification
                                   : name == "failed" ? KXPROPSPAYFAILNotification
                                                      : KXPROPSPAYCANCELNotification;
        return {{name, {{"order_id", orderId}, {"cpOrder", cpOrder}}}, {notification, nullptr}};
    }

    // The sheet asks whether the payment went through once the app returns from the background, so
    // both state changes must come before the tap. The tap is only the player's claim; the order
    // check decides.
    void comeBackAndClaimToHavePaid() {
        app.setState(os::ui::Application::State::Background);
        app.setState(os::ui::Application::State::Active);
        tap("已支付");
    }
};

TEST_F(Orders, AnOrderIsSignedAndHandedToTheChannelUnderThePlatformsId) {
    reportRole();
    auto fromProps = order();
    // Values that the game sends for these three must not win: the request below carries the real
    // bundle, the reported role and the logged-in user.
    fromProps.update({{"package", "com.other"}, {"role_id", "other"}, {"super_user_id", "other"}});
    props.delegate()->props_order(fromProps.dump(2));
    EXPECT_EQ(heard(), outcome("paid", "900002", "cp-order-1"));

    auto request = lastRequest("/order/index");
    // These two are only checked to be present, one each, and removed so that the rest can be
    // compared as a whole.
    EXPECT_EQ(request.fields.erase("random") + request.fields.erase("sign"), 2u);
    EXPECT_EQ(request.fields, (sandbox::Fields{{"good_id", "gold-pack"},
                                               {"good_name", "60元宝"},
                                               {"platform_id", "40061"},
                                               {"game_id", "1001"},
                                               {"game_order_sn", "cp-order-1"},
                                               {"package", kBundleIdentifier},
                                               {"super_user_id", "100002"},
                                               {"power_value", "8800"},
                                               {"money", "6"},
                                               {"service_id", "12"},
                                               {"service_name", "青龙&一区"},
                                               {"role_id", "game-role-7"},
                                               {"role_name", "雪见"},
                                               {"remark", ""},
                                               {"os_type", "2"}}));
    const auto payment = channel.calls("payOrderInfo").at(0).arguments;
    // The channel knows the order by the platform's id, not by the game's cp-order-1, and its
    // results are matched by that id later.
    EXPECT_EQ(payment["orderInfo"]["cpOrderID"], "900002");
    EXPECT_EQ(payment["orderInfo"]["amount"], 6);
    // The channel is given a different role id from the one the platform got above.
    EXPECT_EQ(payment["roleInfo"]["gameRoleID"], "500002");
}

TEST_F(Orders, EachResultIsReportedAgainstItsOwnOrderHoweverLate) {
    reportRole();
    channel.hold(tavex::Request::payment);
    // All four are open at once, so a report that simply used the latest order would name the
    // wrong one.
    const auto first = place("cp-order-1"), second = place("cp-order-2"), third = place("cp-order-3"),
               fourth = place("cp-order-4");
    EXPECT_THAT(heard(), IsEmpty());

    channel.deliverPayment(second, tavex::kPayFailed);
    EXPECT_EQ(heard(), outcome("failed", second, "cp-order-2"));
    channel.deliverPayment(first);
    EXPECT_EQ(heard(), outcome("paid", first, "cp-order-1"));
    channel.deliverPayment(third, tavex::kNoCode);
    EXPECT_EQ(heard(), outcome("paid", third, "cp-order-3")) << "without a code";
    // A code that cannot be understood is neither success nor failure, so the game hears nothing.
    channel.deliverPayment(fourth, "garbled");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Orders, AResultForAnOrderThatThePlatformNeverIssuedGoesToTheLastOrderAnswer) {
    reportRole();
    channel.hold(tavex::Request::payment);
    const auto first = place("cp-order-1"), second = place("cp-order-2");
    const auto cancelNaming = [&](const Json& id) {
        Json userInfo = {{tavex::kTaVexSDKKeyError, tavex::kPayCancelled}};
        // Null stands for a notification that leaves the id out altogether.
        if (!id.is_null()) userInfo["cpOrderId"] = id;
        channel.post(tavex::kTaVexSDKNotiRecharge, userInfo);
        return heard();
    };
    EXPECT_EQ(cancelNaming("never-issued"), outcome("cancelled", second, "cp-order-2"));
    EXPECT_EQ(cancelNaming(nullptr), outcome("cancelled", second, "cp-order-2"));
    // An id that is known wins over the last order, even for an older one.
    EXPECT_EQ(cancelNaming(first), outcome("cancelled", first, "cp-order-1"));

    server.inject("/order/index", Fault::refusal("限购", 500));
    place("cp-order-3");
    // Discards the report of the refusal, so that the next check sees only the cancellation.
    heard();
    // The refused order is now the last one answered. It has no platform id, so the report carries
    // an empty one with the game's own number.
    EXPECT_EQ(cancelNaming("never-issued"), outcome("cancelled", "", "cp-order-3"));

    core.kxmv_logout();
    heard();
    // Logging out forgets the orders: even an id that was known before is reported with both
    // numbers empty.
    for (const auto& id : {Json(first), Json(nullptr)})
        EXPECT_EQ(cancelNaming(id), outcome("cancelled", "", ""));
}

TEST_F(Orders, AnOrderThatIsRefusedOrGetsNoIdFailsWithoutAPayment) {
    reportRole();
    // An id of the wrong type is no id: the game must not get its printed form.
    for (const auto& answer :
         {Response::refusal("商品已下架", 500), Response::success(),
          Response::success({{"order_id", {"a", "b"}}}), Response::success({{"order_id", {{"id", 1}}}})}) {
        server.route("/order/index", answer);
        place("cp-order-1");
        EXPECT_EQ(heard(), outcome("failed", "", "cp-order-1"));
    }
    server.inject("/order/index", Fault::drop());
    place("cp-order-2");
    // A lost answer is not a refusal, so there is no report, and the four messages below all
    // belong to the earlier answers.
    EXPECT_THAT(heard(), IsEmpty());
    // The refusal shows its own text; the three accepted answers without a usable id show the
    // general one.
    EXPECT_THAT(hudMessages(), ElementsAre("商品已下架", "服务器异常！", "服务器异常！", "服务器异常！"));
    EXPECT_THAT(channel.calls("payOrderInfo"), IsEmpty());
}

TEST_F(Orders, NeedARoleReport) {
    // Logged in but without a role report, the order stops before any request.
    logIn();
    core.kxmv_superOrder(order());
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(hudMessages(), ElementsAre("role_id为空"));
    EXPECT_THAT(requestedPaths(), IsEmpty());
}

TEST_F(Orders, OnlyAnOrderThatWasSentHoldsTheNextOneBackForASecond) {
    reportRole();
    // The order without a number is turned away first and does not start the wait, so the next one
    // goes out at once.
    core.kxmv_superOrder(order(""));
    core.kxmv_superOrder(order("cp-order-1"));
    // At 999 ms the second order is dropped without a message. At 1000 ms the third is sent, so
    // the dropped one did not restart the second, and the requests are the first and the third.
    advance(999ms);
    core.kxmv_superOrder(order("cp-order-2"));
    advance(1ms);
    core.kxmv_superOrder(order("cp-order-3"));
    settle();

    EXPECT_THAT(hudMessages(), ElementsAre("订单号为空"));
    const auto sent = server.requests("/order/index");
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[1].field("game_order_sn"), "cp-order-3");
}

TEST_F(Orders, OnTheTestPlatformTheChooserDecidesAndOnlySuccessSends) {
    reportRole();
    core.setPlatform_id("1");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"pay Fail", "failed", ""}, {"取消", "cancelled", ""}, {"pay Success", "paid", "900002"}};
    for (const auto& [button, name, orderId] : cases) {
        core.kxmv_superOrder(order());
        settle();
        EXPECT_TRUE(shows(kChooser));
        // The chooser has a window of its own, which must be gone again after the choice or it
        // would go on taking the game's touches.
        EXPECT_NE(app.keyWindow(), app.delegateWindow());
        EXPECT_THAT(requestedPaths(), IsEmpty());

        tap(button);
        EXPECT_EQ(heard(), outcome(name, orderId, "cp-order-1"));
        EXPECT_THAT(app.windows(), ElementsAre(app.delegateWindow()));
    }
    // Of the three rounds only the success reached the platform, and sending that order used up
    // the pass.
    EXPECT_THAT(requestedPaths(), ElementsAre("/order/index"));
    EXPECT_FALSE(core.isTestSuccess());
}

TEST_F(Orders, AnUnusedTestPassOutlivesOnlyTheChannelsLogout) {
    reportRole();
    core.setPlatform_id("1");
    // The first pass is used by its order. The second order comes within a second and is not sent,
    // so its pass is left over.
    for (int i = 0; i < 2; ++i) {  // the guard stops the second order
        core.kxmv_superOrder(order());
        tap("pay Success");
    }
    channel.logOutOnItsOwn();
    settle();
    // A logout that the channel starts leaves the pass in place; the one that the game asks for,
    // below, clears it.
    EXPECT_TRUE(core.isTestSuccess());
    core.kxmv_logout();
    EXPECT_FALSE(core.isTestSuccess());
    settle();
}

TEST_F(Orders, TheWebSheetReportsWhatTheOrderCheckFinds) {
    reportRole();
    // This switch in the order's answer opens the web sheet in place of the channel's payment.
    server.patchFixture("payment", {{"extend_status", 1}});
    for (const bool paid : {true, false}) {
        const auto id = place("cp-order-1");
        const auto sheet = driver::find<KXMVPayView>();
        ASSERT_TRUE(sheet && shows("60元宝") && shows("6元"));
        EXPECT_TRUE(driver::tap(driver::findAll<os::ui::ImageView>(sheet).at(0)));
        settle();
        EXPECT_EQ(lastRequest("/pay/index").field("order_id"), id);
        // The list is emptied as it is read, so the second round cannot match the address opened
        // in the first.
        EXPECT_THAT(std::exchange(openedUrls, {}), ElementsAre(StartsWith("weixin://")));

        // Set only after the payment page was opened. In the second round the player claims to
        // have paid and the order is still reported as failed, because the check says so.
        server.setOrderPaid(id, paid);
        comeBackAndClaimToHavePaid();
        EXPECT_EQ(heard(), outcome(paid ? "paid" : "failed", id, "cp-order-1"));
        EXPECT_FALSE(driver::find<KXMVPayView>());
    }
    EXPECT_THAT(channel.calls("payOrderInfo"), IsEmpty());
}

TEST_F(Orders, AWebPaymentKeepsItsOrderAndHasOneOutcomeDespiteALostCheck) {
    reportRole();
    server.patchFixture("payment", {{"extend_status", "1"}});
    const auto id = place("cp-order-1");
    // The second order goes to the channel and is paid while the first sheet is still open. The
    // sheet must go on using its own order and not the latest one.
    server.patchFixture("payment", {{"extend_status", "2"}});
    const auto other = place("cp-order-2");
    EXPECT_EQ(heard(), outcome("paid", other, "cp-order-2"));

    server.setOrderPaid(id);
    // The first check fails, which says nothing about the payment, so nothing is reported and the
    // player can claim again.
    server.inject("/checkorder/index", Fault::status(500), 1);
    comeBackAndClaimToHavePaid();
    EXPECT_THAT(heard(), IsEmpty());
    comeBackAndClaimToHavePaid();
    EXPECT_EQ(heard(), outcome("paid", id, "cp-order-1"));
}

/// The web payment on the web engine, against the sandbox's payment pages.
class WebPayments : public Orders {
protected:
    void SetUp() override {
        useWebEngine();
        // If the engine cannot be used, the rest of the set-up is left out as well; the skip
        // itself does not leave this method.
        if (IsSkipped() || HasFailure()) return;
        // Without the lucky gift and the message badge, which would come up over the sheet while a test
        // lets time pass.
        auto menus = server.fixture("boot")["menu_list"];
        // Works on a copy of the fixture's list, which is then patched back without the entries
        // whose menu_id is 1.
        menus.erase(std::remove_if(menus.begin(), menus.end(),
                                   [](const os::Json& menu) { return os::textOf(menu, "menu_id") == "1"; }),
                    menus.end());
        server.patchFixture("boot", {{"menu_list", menus}});
        server.patchFixture("push", {{"10001", nullptr}});
        reportRole();
        server.patchFixture("payment", {{"extend_status", 1}});
    }

    /// Places an order and taps the icon of the sheet that it opens. A stalled page is awaited,
    /// not settled.
    std::string payWith(size_t icon, const std::string& hop, bool stalled = false) {
        // The hop chooses how the payment page leads on, by redirects or by script. Icon 0 is
        // WeChat and icon 1 is Alipay.
        server.patchFixture("payment", {{"web_hop", hop}});
        const auto id = place("cp-order-1");
        // Earlier addresses are dropped, so a test can compare the list with what this one payment
        // opened.
        openedUrls.clear();
        const auto sheet = driver::find<KXMVPayView>();
        EXPECT_TRUE(sheet && driver::tap(driver::findAll<os::ui::ImageView>(sheet).at(icon)));
        if (stalled)
            awaitRequest("/pay/index");
        else
            settle();
        return id;
    }
};

TEST_F(WebPayments, WeChatIsReachedByRedirectsAndByScriptAndTheCheckReportsOnce) {
    for (const auto* hop : {"redirects", "script"}) {
        SCOPED_TRACE(hop);
        const auto id = payWith(0, hop);
        // The order's id in the address shows that the sheet of this round opened it, not the one
        // before.
        EXPECT_THAT(openedUrls, ElementsAre("weixin://wap/pay?prepayid=" + id));
        const auto checkPage = lastRequest("/cgi-bin/mmpayweb-bin/checkmweb");
        EXPECT_THAT(checkPage.target, EndsWith("&package=1&redirect_url=127.0.0.1"));
        EXPECT_EQ(checkPage.header("Referer"), server.url());
        expectPicture(std::string("web-payment-wechat-") + hop);

        server.setOrderPaid(id);
        comeBackAndClaimToHavePaid();
        EXPECT_EQ(heard(), outcome("paid", id, "cp-order-1"));
        // A second return to the game after the outcome must neither ask again nor report again.
        app.setState(os::ui::Application::State::Background);
        app.setState(os::ui::Application::State::Active);
        EXPECT_FALSE(shows("您是否成功支付?"));
        EXPECT_THAT(heard(), IsEmpty());
    }
}

TEST_F(WebPayments, AlipayIsToldToReturnToTheGame) {
    const auto id = payWith(1, "script");
    ASSERT_THAT(openedUrls, ElementsAre(StartsWith("alipay://alipayclient/?")));
    // Everything after the fixed beginning is percent-encoded, so it is decoded before its parts
    // can be compared.
    const auto handOff = os::text::percentDecode(openedUrls[0].substr(std::string_view("alipay://alipayclient/?").size()));
    EXPECT_THAT(handOff, StartsWith("127.0.0.1://platformapi/startapp?appId=20000125&orderSuffix="));
    // The return scheme must be the same one that the decoded address begins with.
    EXPECT_THAT(handOff, HasSubstr("\"fromAppUrlScheme\":\"127.0.0.1\""));
    EXPECT_THAT(handOff, HasSubstr("out_trade_no=" + id));
    expectPicture("web-payment-alipay");

    // The order was never marked as paid, so the claim ends in a failure.
    comeBackAndClaimToHavePaid();
    EXPECT_EQ(heard(), outcome("failed", id, "cp-order-1"));
}

TEST_F(WebPayments, APageThatLeadsNowhereLeavesItToThePlayer) {
    // The script calls a function that the page does not define, so it stops with an error and no
    // payment app is opened.
    server.route("/pay/cashier", Response::html("<script>startPayment();</script>"));
    auto id = payWith(0, "script");
    EXPECT_THAT(openedUrls, IsEmpty());
    expectPicture("web-payment-script-error");
    comeBackAndClaimToHavePaid();
    EXPECT_EQ(heard(), outcome("failed", id, "cp-order-1"));

    // The first payment also requested this page; without clearing, the wait for the stalled
    // request could be met by the old one.
    server.clearRequests();
    server.inject("/pay/index", Fault::stall());
    id = payWith(0, "redirects", true);
    clock.advance(60s);
    settle();
    EXPECT_THAT(openedUrls, IsEmpty());
    // After a minute without an answer the sheet is still there and has not closed or reported by
    // itself.
    EXPECT_TRUE(shows("充值中心"));
    expectPicture("web-payment-never-loads");
    // The stalled request is let go before the player claims to have paid; the order is paid by
    // then, so the check reports success although the page never loaded.
    server.release();
    server.setOrderPaid(id);
    comeBackAndClaimToHavePaid();
    EXPECT_EQ(heard(), outcome("paid", id, "cp-order-1"));
}

}  // namespace
}  // namespace kx::test

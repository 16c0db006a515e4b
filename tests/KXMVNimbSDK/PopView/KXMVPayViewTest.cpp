#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVPayView.h"

#include <set>

#include "os/foundation/Text.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "os/ui/System.h"
#include "os/web/PageDriver.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/Screens.h"

namespace kx {
namespace {

using namespace os::ui;
using namespace std::chrono_literals;
using sandbox::Fault;
using sandbox::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

constexpr char kOrder[] = "900001";
constexpr char kPayPage[] = "/pay/index";
constexpr char kCheckPage[] = "/cgi-bin/mmpayweb-bin/checkmweb";
constexpr char kOrderCheck[] = "/checkorder/index";
constexpr char kQuestion[] = "您是否成功支付?";
constexpr size_t kWeChat = 0, kAlipay = 1;

class KXMVPayViewTest : public test::SandboxTest {
protected:
    KXMVPayViewTest() {
        os::ui::system::setURLHandlers(
            [this](const std::string& url) {
                opened.push_back(url);
                return true;
            },
            [this](const std::string& url) { return apps.contains(url); });
    }

    /// Like the platform core, it leaves the sheet to the window.
    void open(const std::string& orderId = kOrder) {
        const auto view = make<KXMVPayView>();
        view->binGoodname("60元宝", "6", orderId);
        view->setPayBlock([this](const std::string& outcome) { outcomes.push_back(outcome); });
        view->show();
        sheet = view;
        settle();
        server.clearRequests();
        outcomes.clear();
    }

    std::shared_ptr<ImageView> icon(size_t which) {
        return driver::findAll<ImageView>(sheet.lock()).at(which);
    }
    void pay(size_t which) {
        opened.clear();
        server.clearRequests();
        EXPECT_TRUE(driver::tap(icon(which)));
        settle();
    }
    void tap(std::string_view text) {
        EXPECT_TRUE(driver::tapText(text)) << text;
        settle();
    }
    void comeBack(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Application::shared().setState(Application::State::Background);
            Application::shared().setState(Application::State::Active);
        }
        settle();
    }
    static auto questions() { return std::ranges::count(driver::texts(), kQuestion); }
    /// Released, and nothing is left over the game.
    bool isGone() { return sheet.expired() && !Application::shared().hitTest({5, 5}); }

    std::weak_ptr<KXMVPayView> sheet;
    std::set<std::string> apps{"weixin://", "alipay:"};
    std::vector<std::string> opened, outcomes;
};

TEST_F(KXMVPayViewTest, ShowsTheOrderInBothOrientations) {
    for (const os::Size screen : {os::Size{896, 414}, os::Size{414, 896}}) {
        SCOPED_TRACE(screen.width);
        Screen::main().setSize(screen);
        open();
        EXPECT_NEAR(sheet.lock()->width(), 320 * 414.0 / 375, 1e-6);
        EXPECT_THAT(driver::texts(), testing::IsSupersetOf({"充值中心", "购买道具:", "60元宝", "应付金额:",
                                                            "6元", "支付方式:", "微信", "支付宝"}));
        EXPECT_THAT(icon(kWeChat)->imageName(), HasSubstr("wechat"));
        EXPECT_THAT(icon(kAlipay)->imageName(), HasSubstr("alipay"));
        comeBack();
        EXPECT_EQ(questions(), 1);
        tap("未支付");
        tap("x");
    }
}

TEST_F(KXMVPayViewTest, WeChatIsReachedThroughTheRewrittenCheckPageAtEveryTap) {
    server.inject("/images/*", Fault::status(404));  // an empty icon still takes taps
    open();
    for (const auto* app : {"weixin://", "Whatapp://"}) {
        apps = {app};
        pay(kWeChat);
        EXPECT_THAT(requestedPaths(), ElementsAre(kPayPage, kCheckPage));
        EXPECT_THAT(lastRequest(kPayPage).target,
                    MatchesRegex(".*\\?order_id=900001&pay_type=2&random=[0-9]{5}&sign=[0-9a-f]{32}"));
        EXPECT_EQ(lastRequest(kPayPage).header("devicesInfo"), std::nullopt);
        EXPECT_EQ(lastRequest(kCheckPage).header("Referer"), server.url());
        EXPECT_THAT(opened, ElementsAre("weixin://wap/pay?prepayid=900001"));
    }
    EXPECT_EQ(os::web::PageDriver(driver::find<os::web::WebView>()).lastRequest().timeout, 30s);
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(KXMVPayViewTest, TheCheckPageEndsInTheReturnSchemeAndStaysWellFormed) {
    open();
    const std::pair<std::string, std::string> cases[] = {
        {"?a=1&redirect_url=http%3A%2F%2Fx.test&b=2", "?a=1&"},
        {"?a=1", "?a=1&"},
        {"", "?"},
        {"?a=1&#top", "?a=1&"},
        {"?a=x%26b%3D%25%23&my_redirect_url=2", "?a=x%26b%3D%25%23&my_redirect_url=2&"},
        {"?a=1&redirect_url=127.0.0.1", "?a=1&"},
    };
    for (const auto& [given, kept] : cases) {
        server.route(kPayPage, Response::redirect(server.paymentUrl(kCheckPage) + given));
        pay(kWeChat);
        ASSERT_THAT(server.requests(kCheckPage), SizeIs(1)) << given;
        EXPECT_EQ(lastRequest(kCheckPage).target, kCheckPage + kept + "redirect_url=127.0.0.1");
    }
}

TEST_F(KXMVPayViewTest, ACheckPageThatRedirectsToItselfComesToAnEnd) {
    open();
    server.route(kCheckPage, Response::redirect(server.paymentUrl(kCheckPage) + "?redirect_url=other"));
    pay(kWeChat);
    EXPECT_FALSE(driver::find<os::web::WebView>()->isLoading());
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(KXMVPayViewTest, AlipayIsToldToReturnToTheGame) {
    open();
    pay(kAlipay);
    ASSERT_THAT(opened, ElementsAre(MatchesRegex("alipay://alipayclient/\\?[-_.%0-9A-Za-z]+")));
    const auto handOff = os::parseJson(os::text::percentDecode(os::net::Url(opened[0]).query()));
    EXPECT_EQ(os::textOf(handOff, "fromAppUrlScheme"), "127.0.0.1");
    EXPECT_EQ(os::textOf(handOff, "dataString"), "out_trade_no=900001");

    const std::string withoutReturnScheme = "alipays://platformapi/start?a=%7B1%7D";
    server.route(kPayPage, Response::redirect(withoutReturnScheme));
    pay(kAlipay);
    EXPECT_THAT(opened, ElementsAre(withoutReturnScheme));
}

TEST_F(KXMVPayViewTest, WithoutTheAppsWeChatIsRefusedAndAlipayGoesToTheBrowser) {
    apps.clear();
    open();
    pay(kAlipay);
    EXPECT_THAT(requestedPaths(), IsEmpty());
    ASSERT_THAT(opened, SizeIs(1));
    const auto page = os::net::HttpClient::sendAndWait({.url = opened[0], .followRedirects = false});
    EXPECT_THAT(page.redirectUrl().value_or(""), testing::StartsWith("alipay://"));

    pay(kWeChat);
    EXPECT_THAT(hudMessages(), ElementsAre("您暂未安装微信"));
    EXPECT_THAT(requestedPaths(), IsEmpty());
    EXPECT_FALSE(isGone());
}

TEST_F(KXMVPayViewTest, FollowsEveryWebPageAndRefusesOtherSchemes) {
    open();
    sandbox::Sandbox gateway;
    const struct {
        std::string target;
        bool followed;
        std::vector<std::string> opened;
    } cases[] = {
        {gateway.url("/pages/paid.html?order=900001"), true, {}},
        {gateway.url(kCheckPage), true, {}},
        {server.paymentUrl("/pages/paid.html"), true, {}},
        {gateway.url("/?next=alipays://pay"), false, {gateway.url("/?next=alipays://pay")}},
        {"notalipay://pay", false, {}},
        {"file:///etc/passwd#alipay://", false, {}},
        {"data:text/html,alipay://", false, {}},
        {"javascript:alert(1)", false, {}},
    };
    for (const auto& [target, followed, apps] : cases) {
        SCOPED_TRACE(target);
        gateway.clearRequests();
        server.route(kPayPage, Response::redirect(target));
        pay(kWeChat);
        EXPECT_EQ(requestedPaths().size() + gateway.requests().size(), followed ? 2u : 1u);
        EXPECT_EQ(opened, apps);
    }
    EXPECT_THAT(logLines(), Contains(HasSubstr("may not lead to file:")));
    EXPECT_THAT(logLines(), Not(Contains(HasSubstr(kOrder))));
}

TEST_F(KXMVPayViewTest, TheOrderCheckDecidesTheOutcome) {
    // An id that would add a field if it were not escaped.
    const std::string orderId = "订单 1&pay_type=1%41";
    server.patchFixture("orders", {{orderId, {{"paid", false}}}});
    for (const bool paid : {true, false}) {
        server.setOrderPaid(orderId, paid);
        open(orderId);
        pay(kWeChat);
        EXPECT_THAT(opened, ElementsAre("weixin://wap/pay?prepayid=" + os::text::percentEncode(orderId)));
        comeBack();
        tap("已支付");
        EXPECT_THAT(outcomes, ElementsAre(paid ? "1" : "0"));
        EXPECT_TRUE(isGone());
    }
}

TEST_F(KXMVPayViewTest, EachReturnAsksAndClosingWithoutACheckReportsNothing) {
    open();
    comeBack(3);
    for (int left = 3; left > 0; --left) {
        EXPECT_EQ(questions(), left);
        tap("未支付");
    }
    tap("x");
    comeBack();
    EXPECT_TRUE(isGone());
    EXPECT_THAT(requestedPaths(), IsEmpty());
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(KXMVPayViewTest, OverlappingChecksReportOnceAndPaidWins) {
    const struct {
        std::vector<Fault> answers;
        std::string outcome;
    } cases[] = {
        {{Fault::answer(Response::success()), Fault::answer(Response::success())}, "1"},
        {{Fault::refusal("no"), Fault::answer(Response::success())}, "1"},
        {{Fault::answer(Response::success()), Fault::refusal("no")}, "1"},
        {{Fault::refusal("no"), Fault::status(500)}, "0"},
    };
    for (const auto& [answers, outcome] : cases) {
        open();
        comeBack(3);
        for (const auto& answer : answers) server.inject(kOrderCheck, answer, 1);
        EXPECT_TRUE(driver::tapText("已支付"));
        tap("已支付");
        EXPECT_THAT(server.requests(kOrderCheck), SizeIs(2));
        EXPECT_THAT(outcomes, ElementsAre(outcome));
        EXPECT_EQ(questions(), 0);
        advance(10s);
        EXPECT_TRUE(isGone());
    }
}

TEST_F(KXMVPayViewTest, ACheckWithoutAnAnswerIsAFailureOnlyOnceThePlayerGivesUp) {
    server.setOrderPaid(kOrder);
    const struct {
        Fault fault;
        std::string text;
        bool triesAgain;
    } cases[] = {
        {Fault::status(500), "服务器异常！", true},
        {Fault::notJson(), "网络请求发生未知错误，请稍后再试！", true},
        {Fault::cutMidBody(), "连接丢失，请稍后重试！", false},
    };
    for (const auto& [fault, text, triesAgain] : cases) {
        SCOPED_TRACE(text);
        open();
        server.inject(kOrderCheck, fault, 1);
        comeBack();
        tap("已支付");
        ASSERT_THAT(hudMessages(), Not(IsEmpty()));
        EXPECT_EQ(hudMessages().back(), text);
        EXPECT_THAT(outcomes, IsEmpty());

        advance(10s);
        if (triesAgain) comeBack();
        tap(triesAgain ? "已支付" : "x");
        EXPECT_THAT(outcomes, ElementsAre(triesAgain ? "1" : "0"));
        EXPECT_TRUE(isGone());
    }
}

TEST_F(KXMVPayViewTest, ACheckInFlightOutlivesTheSheetButAPaymentPageDoesNot) {
    server.setOrderPaid(kOrder);
    for (const bool answered : {true, false}) {
        server.restore();
        open();
        server.inject("*", Fault::stall());
        comeBack();
        EXPECT_TRUE(driver::tapText("已支付"));
        EXPECT_TRUE(driver::tap(icon(kAlipay)));
        awaitRequest(kOrderCheck);
        awaitRequest(kPayPage);
        EXPECT_TRUE(driver::tapText("x"));
        EXPECT_FALSE(driver::find<os::web::WebView>()->isLoading());
        clock.advance(1s);
        EXPECT_THAT(outcomes, IsEmpty());

        if (answered)
            server.release();
        else
            clock.advance(2s);
        settle();
        EXPECT_THAT(outcomes, ElementsAre(answered ? "1" : "0"));
        EXPECT_THAT(opened, IsEmpty());
        EXPECT_TRUE(isGone());
    }
}

}  // namespace
}  // namespace kx

#include "libKXMVNimbChannel/libKXMVNimbChannel.h"

#include "TaVexSdk/TaVexSimulator.h"
#include "os/ui/Application.h"
#include "tests/support/AppTest.h"

namespace kx {
namespace {

using namespace std::chrono_literals;
using os::Json;
using tavex::Request;
using testing::IsEmpty;
using testing::SizeIs;

Json heard(const std::string& callback, const Json& argument, bool onMainThread) {
    return {{"callback", callback}, {"argument", argument}, {"onMainThread", onMainThread}};
}

class Listener : public KXMVNimbChannelDelegate {
public:
    /// The callbacks since the last call.
    Json take() {
        return callbacks_.with([](auto& callbacks) { return std::exchange(callbacks, {}); });
    }

private:
    void kxmvChannel_NimbGetChannelLoginCallBack(const Json& login) override { note("login", login); }
    void kxmvChannel_getUpdateRoleCallBack(const Json& result) override { note("role", result); }
    void kxmvChannel_getPaySuccessCallBack(const Json& result) override { note("paid", result); }
    void kxmvChannel_getPayFailCallBack(const Json& result) override { note("failed", result); }
    void kxmvChannel_getPayCancelCallBack(const Json& result) override { note("cancelled", result); }
    void kxmvChannel_logOutCallBack(const std::string& result) override { note("logout", result); }

    void note(const std::string& callback, const Json& argument) {
        callbacks_.with(
            [&](auto& all) { all.push_back(heard(callback, argument, os::dispatch::isMainThread())); });
    }

    os::Guarded<std::vector<Json>> callbacks_;
};

Json nothing() {
    return Json::array();
}

Json only(const std::string& callback, const Json& argument, bool onMainThread) {
    return Json::array({heard(callback, argument, onMainThread)});
}

Json payResult(const std::string& orderId) {
    return {{"status", "success"}, {"order_id", orderId}};
}

KXMVChannelRoleInfo role() {
    return {.serviceId = "secret-s1",
            .serviceName = "secret-server",
            .roleId = "secret-r9",
            .roleName = "secret-hero",
            .roleLevel = "37",
            .powerValue = "9000"};
}

KXMVChannelOrderInfo order(std::string id = "secret-o1") {
    return {.goodID = "secret-g1",
            .payMoney = "6",
            .goodName = "secret-gems",
            .gameOrderSn = std::move(id),
            .serviceId = "secret-s2",
            .serviceName = "secret-shop",
            .roleId = "secret-r8",
            .roleName = "secret-buyer",
            .powerValue = "1"};
}

class ChannelBridgeTest : public test::AppTest {
protected:
    ChannelBridgeTest() { bridge.kxmvChannel_setStartLoginListener(listener); }

    void launch() {
        EXPECT_TRUE(bridge.didFinishLaunchingWithOptions(os::ui::Application::shared(), {{"from", "icon"}}));
        settle();
    }

    Json callbacks() {
        settle();
        return listener->take();
    }

    /// The arguments of the latest call of this name, which must have come on the main thread.
    Json lastCall(std::string_view name) {
        settle();
        const auto calls = channel.calls(name);
        EXPECT_TRUE(!calls.empty() && calls.back().onMainThread) << name;
        return calls.empty() ? Json() : calls.back().arguments;
    }

    libKXMVNimbChannel& bridge = libKXMVNimbChannel::sharedInstance();
    tavex::TaVexSimulator& channel = tavex::TaVexSimulator::sharedInstance();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(ChannelBridgeTest, TheAddressesFollowTheConfiguredServer) {
    configure({{"sdk_server_url", "https://sdk.example/"}});
    EXPECT_EQ(bridge.loginUrl(), "https://sdk.example/login/index");
    EXPECT_EQ(bridge.orderUrl(), "https://sdk.example/order/index");
}

TEST_F(ChannelBridgeTest, AFailedStartIsRepeatedByALoginCallThatDoesNotLogIn) {
    channel.answer(Request::start, -1);
    launch();
    EXPECT_EQ(lastCall("initWithConfig")["gameid"], "(null)");

    writePlist("TaVexPLIST.plist", {{"gameid", 4711}});
    channel.answer(Request::start, tavex::kSuccess);
    bridge.kxmvChannel_nimbLoginStart();
    advance(5s);
    EXPECT_EQ(lastCall("initWithConfig"), Json({{"gameid", "4711"}, {"launchOptions", {{"from", "icon"}}}}));
    EXPECT_THAT(channel.calls("login"), IsEmpty());

    bridge.kxmvChannel_nimbLoginStart();
    settle();
    EXPECT_THAT(channel.calls("login"), SizeIs(1));
}

TEST_F(ChannelBridgeTest, ALoginCallDuringAPendingStartLogsInAtTheFirstPollAfterTheStart) {
    channel.hold(Request::start);
    launch();
    bridge.kxmvChannel_nimbLoginStart();
    advance(3250ms);
    EXPECT_THAT(channel.calls("login"), IsEmpty());
    ASSERT_TRUE(channel.deliver(Request::start));
    settle();
    EXPECT_THAT(channel.calls("login"), IsEmpty());

    advance(750ms);
    EXPECT_THAT(channel.calls("login"), SizeIs(1));
    EXPECT_THAT(callbacks(), SizeIs(1));
    advance(10s);
    EXPECT_THAT(channel.calls("login"), SizeIs(1)) << "the polling ends with the login";
}

TEST_F(ChannelBridgeTest, ALoginCallJustAfterTheStartDoesNotWaitForAnEarlierPoll) {
    channel.hold(Request::start);
    launch();
    bridge.kxmvChannel_nimbLoginStart();
    advance(250ms);
    ASSERT_TRUE(channel.deliver(Request::start));
    settle();
    bridge.kxmvChannel_nimbLoginStart();
    settle();
    EXPECT_THAT(channel.calls("login"), SizeIs(1));
    EXPECT_THAT(callbacks(), SizeIs(1));
}

TEST_F(ChannelBridgeTest, APollThatFindsTheStartFailedStartsAgainAndEnds) {
    channel.hold(Request::start);
    launch();
    bridge.kxmvChannel_nimbLoginStart();
    ASSERT_TRUE(channel.deliver(Request::start, -1));
    advance(1s);
    EXPECT_EQ(bridge.initSign(), 0);

    ASSERT_TRUE(channel.deliver(Request::start));
    advance(10s);
    EXPECT_THAT(channel.calls("initWithConfig"), SizeIs(2));
    EXPECT_THAT(channel.calls("login"), IsEmpty());
}

TEST_F(ChannelBridgeTest, ALoginReachesTheDelegateAsTextsOnTheMainThread) {
    channel.setAccount({.uid = "u7", .token = "token-7", .loginTime = "1234"});
    launch();
    bridge.kxmvChannel_nimbLoginStart();
    EXPECT_THAT(channel.calls("login"), IsEmpty()) << "the channel is called later";
    lastCall("login");
    EXPECT_EQ(callbacks(),
              only("login", {{"token", "token-7"}, {"uid", "u7"}, {"channel_code", "1234"}}, true));

    channel.post(tavex::kTaVexSDKNotiLogin, {{"user_token", "t"}, {"user_logintime", 99}});
    EXPECT_EQ(callbacks(), only("login", {{"token", "t"}, {"uid", "(null)"}, {"channel_code", "99"}}, true));
}

TEST_F(ChannelBridgeTest, AMissingCodeOrZeroIsASuccessAndAGarbledCodeIsNone) {
    launch();
    const std::pair<Json, bool> cases[] = {
        {0, true},     {"0", true},    {tavex::kNoCode, true}, {-1, false},  {"", false},
        {"ok", false}, {"0x1", false}, {false, false},         {0.5, false}, {1LL << 32, false},
    };
    for (const auto& [code, success] : cases) {
        SCOPED_TRACE(code.dump());
        for (const auto request : {Request::login, Request::payment, Request::logout})
            channel.answer(request, code);
        tavex::TaVexSDK::defaultInstance().login();
        bridge.kxmvChannel_superOrder(order());
        bridge.kxmvChannel_logout();
        EXPECT_THAT(callbacks(), SizeIs(success ? 3 : 0));

        channel.answer(Request::start, code);
        launch();
        EXPECT_EQ(bridge.initSign(), success ? 1 : -1);
    }
}

TEST_F(ChannelBridgeTest, ARoleReportIsANewRoleOnlyForCreaterole) {
    launch();
    clock.setWallTime(std::chrono::system_clock::time_point(1700000123900ms));
    const std::pair<Json, bool> cases[] = {
        {{{"role_type", "createrole"}}, true},
        {{{"role_type", "levelup"}}, false},
        {nullptr, false},
    };
    for (const auto& [params, isCreate] : cases) {
        SCOPED_TRACE(params.dump());
        auto report = role();
        report.params = params;
        bridge.kxmvChannel_superRoleUpdate(report);

        const Json roleInfo = {{"gameRoleID", "secret-r9"},
                               {"serverId", "secret-s1"},
                               {"serverName", "secret-server"},
                               {"gameRoleName", "secret-hero"},
                               {"gameUserLevel", "37"},
                               {"vipLevel", "37"},
                               {"partyName", "ios"},
                               {"fightPower", "9000"},
                               {"gameUserBalance", "0"},
                               {"creatTime", isCreate ? "1700000123" : "0"}};
        EXPECT_EQ(lastCall("updateRoleInfoWith"), Json({{"roleInfo", roleInfo}, {"isCreate", isCreate}}));
        EXPECT_EQ(callbacks(), only("role", {{"status", "success"}}, true));
    }
}

TEST_F(ChannelBridgeTest, APaymentCarriesTheOrderAndTheLastReportedLevelEvenAfterALogout) {
    launch();
    bridge.kxmvChannel_superOrder(order());
    EXPECT_EQ(lastCall("payOrderInfo")["roleInfo"]["gameUserLevel"], "");

    bridge.kxmvChannel_superRoleUpdate(role());
    bridge.kxmvChannel_logout();
    const Json roleInfo = {{"gameRoleID", "secret-r8"},   {"serverId", "secret-s2"},
                           {"serverName", "secret-shop"}, {"gameRoleName", "secret-buyer"},
                           {"gameUserLevel", "37"},       {"vipLevel", "37"},
                           {"partyName", "ios"},          {"fightPower", ""},
                           {"gameUserBalance", "0"},      {"creatTime", ""}};
    const std::pair<const char*, float> amounts[] = {{"6", 6.0f}, {"0.01", 0.01f}, {"free", 0.0f}};
    for (const auto& [payMoney, amount] : amounts) {
        auto payment = order();
        payment.payMoney = payMoney;
        bridge.kxmvChannel_superOrder(payment);

        const Json orderInfo = {{"goodsID", "secret-g1"},
                                {"productName", "secret-gems"},
                                {"cpOrderID", "secret-o1"},
                                {"amount", amount},
                                {"count", 1}};
        EXPECT_EQ(lastCall("payOrderInfo"), Json({{"orderInfo", orderInfo}, {"roleInfo", roleInfo}}));
    }
}

TEST_F(ChannelBridgeTest, EachPaymentResultNamesItsOwnOrderWhateverWasOrderedSince) {
    launch();
    channel.hold(Request::payment);
    for (const auto* id : {"A", "B", "C"}) bridge.kxmvChannel_superOrder(order(id));
    EXPECT_EQ(callbacks(), nothing());

    const std::tuple<const char*, int, const char*> cases[] = {
        {"B", -401, "cancelled"}, {"C", -400, "failed"}, {"A", 0, "paid"}};
    for (const auto& [id, code, callback] : cases) {
        ASSERT_TRUE(channel.deliverPayment(id, code));
        EXPECT_EQ(callbacks(), only(callback, payResult(id), false));
    }
    EXPECT_FALSE(channel.deliver(Request::payment));

    channel.post(tavex::kTaVexSDKNotiRecharge, {{tavex::kTaVexSDKKeyError, "-400"}});
    EXPECT_EQ(callbacks(), only("failed", {{"status", "success"}}, false));
}

TEST_F(ChannelBridgeTest, ALogoutIsReportedWhoeverStartedItUntilTheDelegateIsGone) {
    launch();
    bridge.kxmvChannel_logout();
    EXPECT_THAT(channel.calls("logout"), SizeIs(1)) << "the channel is called at once";
    EXPECT_EQ(callbacks(), only("logout", "success", false));
    channel.logOutOnItsOwn();
    EXPECT_EQ(callbacks(), only("logout", "success", false));

    listener.reset();
    EXPECT_EQ(bridge.delegate(), nullptr);
    channel.logOutOnItsOwn();
    settle();
}

TEST_F(ChannelBridgeTest, TheLogTellsWhatHappenedWithoutAnyPlayerData) {
    writePlist("TaVexPLIST.plist", {{"gameid", "4711"}});
    channel.setAccount({.uid = "secret-uid", .token = "secret-token", .loginTime = "secret-time"});
    launch();
    bridge.kxmvChannel_nimbLoginStart();
    bridge.kxmvChannel_superRoleUpdate(role());
    for (const int code : {0, -400, -401}) {
        channel.answer(Request::payment, code);
        bridge.kxmvChannel_superOrder(order());
        settle();
    }
    bridge.kxmvChannel_logout();
    channel.answer(Request::logout, -1);
    bridge.kxmvChannel_logout();
    channel.answer(Request::start, -1);
    launch();

    EXPECT_THAT(logLines(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
    EXPECT_THAT(
        logLines(),
        testing::IsSupersetOf(
            {"tarovin_new - initSDK", "tarovin_new - initSDK gameid 4711", "tarovin_new - SDK 初始化成功",
             "tarovin_new - SDK 初始化失败", "tarovin_new - kxmvChannel_nimbLoginStart",
             "tarovin_new - 支付成功", "tarovin_new - 支付失败", "tarovin_new - SDK 支付取消",
             "tarovin_new - kxmvChannel_logout", "tarovin_new - 注销登录成功", "tarovin_new - 注销失败"}));
}

}  // namespace
}  // namespace kx

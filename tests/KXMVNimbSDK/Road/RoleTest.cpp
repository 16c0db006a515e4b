#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBall.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Renderer.h"
#include "tests/KXMVNimbSDK/Props/StandInContainers.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
using sandbox::Response;
namespace driver = os::ui::driver;

using ServerEntry = RoadTest;
using RoleReport = RoadTest;

TEST_F(ServerEntry, TheFirstBlankValueEndsTheCheck) {
    launch();
    core.kxmv_canEnterGameWithServiceID(" ", "");
    core.kxmv_canEnterGameWithServiceID("12", "NULL");
    core.kxmv_canEnterGameWithServiceID("12", "青龙");
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(hudMessages(), ElementsAre("区服ID为空", "区服名为空", "未检测到您的登录信息"));
    EXPECT_THAT(requestedPaths(), IsEmpty());
}

TEST_F(ServerEntry, OnlyAnAcceptanceLetsThePlayerIn) {
    logIn();
    const std::pair<Fault, const char*> cases[] = {
        {Fault(), "1"}, {Fault::refusal("区服已满", 403), "0"}, {Fault::drop(), "0"}};
    for (const auto& [fault, mayEnter] : cases) {
        server.inject("/login/enter", fault, 1);
        core.kxmv_canEnterGameWithServiceID("12", "青龙");
        EXPECT_THAT(heard(), ElementsAre(Heard{"enter", mayEnter, false}));
    }
    EXPECT_THAT(hudMessages(), ElementsAre("区服已满"));
}

// The game reports its role from the background callback while the overlay is drawn: the SDK's work
// must still happen on the main thread (the sanitizer build sees any race).
TEST_F(ServerEntry, TheGameMayReportItsRoleFromTheBackgroundCallback) {
    struct Game : MVLCoreEntityDelegate {
        std::atomic<bool> reported = false;
        std::atomic<bool> onMain = true;
        void canEnterListenCallBack(const std::string&) override {
            MVLCoreEntity::sharedInstance().kxmv_superRoleUpdate(RoadTest::role());
            MVLCoreEntity::sharedInstance().kxmv_openGmShop();
        }
        void getUpdateRoleCallBack(const Json&) override {
            onMain = onMain && os::dispatch::isMainThread();
            reported = true;
        }
    };
    configure({{"icp_position", "0,10,10"}, {"icp_title_content", "ICP,备案"}});
    logIn();
    const auto game = std::make_shared<Game>();
    core.kxmv_setStartLoginListener(game);
    core.kxmv_canEnterGameWithServiceID("12", "青龙");

    os::ui::Renderer overlay(2);
    EXPECT_TRUE(os::runloop::runUntil([&] {
        if (overlay.needsRender()) overlay.render();
        return game->reported.load();
    }));
    EXPECT_TRUE(game->onMain);
    EXPECT_EQ(lastRequest("/role/index").fields.at("role_name"), "雪见");
    EXPECT_THAT(driver::findAll<KXFloatBall>(), IsEmpty());
}

TEST_F(RoleReport, ReachesTheServerThePropsCenterTheChannelAndTheGame) {
    configure({{"icp_position", "0,10,10"}, {"icp_title_content", "ICP,备案"}, {"age_position", "2,10,10"}});
    logIn();
    EXPECT_THAT(driver::findAll<KXFloatBall>(), SizeIs(2));

    core.kxmv_superRoleUpdate(
        role({{"super_user_id", "someone"}, {"game_id", "9"}, {"money", "abc"}, {"experience", 0}}).dump());
    EXPECT_THAT(driver::findAll<KXFloatBall>(), IsEmpty());
    const auto calls = heard();

    auto request = lastRequest("/role/index");
    EXPECT_EQ(request.fields.erase("random") + request.fields.erase("sign"), 2u);
    EXPECT_EQ(request.fields, (sandbox::Fields{{"super_user_id", "100002"},
                                               {"game_id", "1001"},
                                               {"service_id", "12"},
                                               {"service_name", "青龙&一区"},
                                               {"role_id", "game-role-7"},
                                               {"role_name", "雪见"},
                                               {"role_level", "35"},
                                               {"power_value", "8800"},
                                               {"describe", ""},
                                               {"money", "1"},
                                               {"experience", "1"},
                                               {"os_type", "2"}}));
    EXPECT_EQ(request.answer["code"], 200);
    EXPECT_THAT(calls, ElementsAre(Heard{"role", request.answer}));

    ASSERT_TRUE(core.roleModel());
    EXPECT_EQ(core.roleModel()->superrole_id, "500002");
    EXPECT_EQ(core.roleLevel(), "35");
    EXPECT_EQ(props.roleModel(), core.roleModel());
    const auto toChannel = channel.calls("updateRoleInfoWith").at(0).arguments;
    EXPECT_EQ(toChannel["roleInfo"]["gameRoleID"], "500002");
    EXPECT_EQ(toChannel["roleInfo"]["fightPower"], "8800");
    EXPECT_EQ(toChannel["isCreate"], false);

    advance(1s);
    core.kxmv_superRoleUpdate(role({{"role_type", "createrole"}}));
    settle();
    EXPECT_EQ(channel.calls("updateRoleInfoWith").at(1).arguments["isCreate"], true);
}

TEST_F(RoleReport, AFailedCheckSendsNothingButStillHoldsTheGuard) {
    logIn();
    core.kxmv_superRoleUpdate("[1, 2]");
    core.kxmv_superRoleUpdate(role());
    advance(1s);
    core.kxmv_superRoleUpdate(role({{"role_name", nullptr}}));
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(hudMessages(), ElementsAre("未检测到您的登录信息", "角色名为空"));
    EXPECT_THAT(requestedPaths(), IsEmpty());
}

TEST_F(RoleReport, ARepeatWithinASecondIsIgnored) {
    logIn();
    const std::pair<std::chrono::milliseconds, size_t> cases[] = {{0ms, 1}, {900ms, 1}, {200ms, 2}};
    for (const auto& [pause, sent] : cases) {
        advance(pause);
        core.kxmv_superRoleUpdate(role());
        settle();
        EXPECT_THAT(server.requests("/role/index"), SizeIs(sent)) << "after " << clock.elapsed().count();
    }
}

TEST_F(RoleReport, ARefusalKeepsTheRoleAndAnAnswerWithoutAnIdBlocksOrders) {
    reportRole();
    const auto first = core.roleModel();
    server.inject("/role/index", Fault::refusal("签名错误"), 1);
    core.kxmv_superRoleUpdate(role({{"role_level", 36}}));
    advance(1s);
    EXPECT_EQ(core.roleModel(), first);
    EXPECT_EQ(core.rolesurperdic()["msg"], "签名错误");

    server.route("/role/index", Response::success());
    core.kxmv_superRoleUpdate(role({{"role_level", 37}}));
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(core.roleLevel(), "37");
    EXPECT_EQ(props.roleModel(), first);
    core.kxmv_superOrder(order());
    EXPECT_THAT(hudMessages(), ElementsAre("签名错误", "未检测到您的角色信息"));
}

TEST_F(RoleReport, AnAnswerThatALogoutOvertookIsDropped) {
    logIn();
    server.inject("/role/index", Fault::stall());
    core.kxmv_superRoleUpdate(role());
    awaitRequest("/role/index");
    core.kxmv_logout();
    heardSoFar();

    server.release();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_FALSE(core.roleModel());
    EXPECT_FALSE(props.roleModel());
}

struct WayOut {
    const char* name;
    void (*logOut)();
    bool asksTheChannel;
};

class Logout : public RoadTest, public WithParamInterface<WayOut> {};

TEST_P(Logout, ClearsTheSessionAndTellsTheGameThenThePropsCenter) {
    reportRole();
    core.kxmv_superOrder(order());
    heard();

    GetParam().logOut();
    EXPECT_THAT(heard(), ElementsAre(Heard{"logout", "success", false},
                                     Heard{KXPROPSLOGOUTNotification, {{"islogout", "1"}}, false}));
    EXPECT_EQ(core.super_user_id() + core.roleLevel(), "");
    EXPECT_FALSE(core.roleModel() || core.payModel());
    EXPECT_EQ(core.platform_id(), "40061");
    EXPECT_EQ(core.initCode(), 200);
    EXPECT_TRUE(core.loginResponse().is_object() && core.rolesurperdic().is_object());
    EXPECT_FALSE(props.roleModel());

    EXPECT_EQ(channel.calls("logout").size(), GetParam().asksTheChannel);
    EXPECT_THAT(logLines(), Contains("zeku logout").Times(GetParam().asksTheChannel));
    EXPECT_THAT(logLines(), Contains("zeku logOutCallBack").Times(1));
}

INSTANTIATE_TEST_SUITE_P(
    Road, Logout,
    Values(WayOut{"ByTheGame", [] { MVLCoreEntity::sharedInstance().kxmv_logout(); }, true},
           WayOut{"KickedOut", [] { KXPropsSDK::sharedInstance().delegate()->props_logout(); }, true},
           WayOut{"ByTheChannel", [] { tavex::TaVexSimulator::sharedInstance().logOutOnItsOwn(); }, false}),
    [](const auto& info) { return info.param.name; });

using Session = RoadTest;

TEST_F(Session, ALogoutThatTheChannelDoesNotConfirmIsNotReported) {
    logIn();
    channel.answer(tavex::Request::logout, -1);
    core.kxmv_logout();
    EXPECT_EQ(core.super_user_id(), "");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Session, AListenerThatThrowsOrIsGoneDoesNotStopThePropsCenter) {
    struct Throwing : MVLCoreEntityDelegate {
        void logOutCallBack(const std::string&) override { throw std::runtime_error("game"); }
    };
    auto listener = std::make_shared<Throwing>();
    core.kxmv_setStartLoginListener(listener);
    reportRole();
    for (int round = 0; round < 2; ++round) {
        core.kxmv_logout();
        EXPECT_THAT(heard(), ElementsAre(Field(&Heard::name, KXPROPSLOGOUTNotification)));
        listener.reset();
    }
    EXPECT_THAT(takeCrashes(), SizeIs(1));
}

TEST_F(Session, EachPageOpeningHasItsOwnTwoSecondGuard) {
    StandInContainers standIns;
    reportRole();
    // Each call that passes opens the H5 shop, which closes again before the next.
    const auto open = [&](void (MVLCoreEntity::*page)()) {
        std::invoke(page, core);
        settle();
        const bool opened = std::exchange(standIns.h5Indexes, {}) == std::vector<std::string>{"0"};
        if (standIns.closeH5) std::exchange(standIns.closeH5, {})();
        settle();
        return opened;
    };
    for (const auto& [pause, passed] :
         {std::pair(0ms, true), std::pair(1999ms, false), std::pair(1ms, true)}) {
        advance(pause);
        EXPECT_EQ(open(&MVLCoreEntity::kxmv_openGmShop), passed);
        EXPECT_EQ(open(&MVLCoreEntity::kxmv_openResourceStore), passed);
        EXPECT_EQ(open(&MVLCoreEntity::kxmv_openSuperDiscount), passed);
    }

    configure({{"oc_prop", "1"}, {"propmall_position", "1,120"}});
    open(&MVLCoreEntity::kxmv_openGmShop);
    open(&MVLCoreEntity::kxmv_openThreeInOneEntrance);
    EXPECT_EQ(standIns.entranceBars, 1);
    configure({{"propmall_position", "1,120,5"}});
    advance(2s);
    open(&MVLCoreEntity::kxmv_openGmShop);
    EXPECT_EQ(standIns.entranceBars, 1);
    ASSERT_THAT(standIns.opened, SizeIs(1));
    EXPECT_EQ(standIns.opened.front().name, "gift center landscape");
}

TEST_F(Session, EachPageOpeningSaysWhatItOpens) {
    const auto linesOf = [&](void (MVLCoreEntity::*page)()) {
        const auto before = logLines().size();
        std::invoke(page, core);
        const auto after = logLines();
        return std::vector<std::string>(after.begin() + static_cast<ptrdiff_t>(before), after.end());
    };
    const std::pair<void (MVLCoreEntity::*)(), const char*> cases[] = {
        {&MVLCoreEntity::kxmv_openGmShop, "kxsdk: 打开道具商城"},
        {&MVLCoreEntity::kxmv_openResourceStore, "kxsdk: 打开无限资源阁"},
        {&MVLCoreEntity::kxmv_openSuperDiscount, "kxsdk: 超级折扣"},
        {&MVLCoreEntity::kxmv_openThreeInOneEntrance, "kxsdk: 超级折扣三合一入口"},
    };
    for (const auto& [page, line] : cases) EXPECT_THAT(linesOf(page), Contains(line));

    advance(2s);
    configure({{"propmall_position", "1,120"}});
    EXPECT_THAT(linesOf(&MVLCoreEntity::kxmv_openGmShop),
                IsSupersetOf({"kxsdk: 打开道具商城", "kxsdk: 超级折扣三合一入口"}));
}

TEST_F(Session, ThePropsCenterMayAskForTheRechargeScreen) {
    props.delegate()->props_rechargeCallBack("anything");
    EXPECT_THAT(heard(), ElementsAre(Heard{"recharge", "openChargeView"}));
}

}  // namespace
}  // namespace kx::test

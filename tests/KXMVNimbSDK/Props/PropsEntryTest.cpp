/*
 * Checks what reaches the props center from outside its own pages: the game's notification,
 * orders, payment outcomes, logouts and faults in the game's code. A notification carrying an
 * "index" opens a page, while index 25 with "payParams" asks the server for a props order and
 * hands the result to the delegate as JSON text. Orders and crash reports both need a reported
 * role, so they stop at a logout.
 */
#include "os/dispatch/Timer.h"
#include "os/security/Crypto.h"
#include "tests/KXMVNimbSDK/Props/PropsRoadTest.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using os::foundation::NotificationCenter;

/// Stands in for the platform core, which takes the props center's orders.
struct OrderRecorder : KXPropsSDKDelegate {
    // Keeps the text as it came, so that a test can check its layout as well as its parsed fields.
    void props_order(const std::string& order) override { orders.push_back(order); }
    std::vector<std::string> orders;
};

using PropsEntry = PropsRoadTest;
using CrashReport = PropsRoadTest;

// Just launched: no login and no role, so there is neither a countdown nor a role model to take
// down, and the notification must go out all the same.
TEST_F(PropsEntry, ALogoutBeforeAnyRoleReportStillTellsThePropsCenter) {
    launch();
    core.kxmv_logout();
    EXPECT_THAT(heard(), Contains(Heard{KXPROPSLOGOUTNotification, {{"islogout", "1"}}, false}));
    EXPECT_THAT(countdowns(), IsEmpty());
    EXPECT_THAT(queue(), IsEmpty());
    EXPECT_FALSE(props.roleModel());
}

TEST_F(PropsEntry, ALogoutEmptiesTheQueueAndClosesWhatIsOpen) {
    reportRole();
    // Serving "3" puts nothing on screen, so "22" can still be shown after it. The logout then
    // meets a pop-up that is open, not just a filled queue.
    KXPopQueue::append("3");
    tool.popLogic();
    KXPopQueue::append("22");
    tool.popLogic();
    ASSERT_THAT(shownSoFar(), ElementsAre("service gift of 0"));

    core.kxmv_logout();
    settle();
    EXPECT_THAT(onScreen(), IsEmpty());
    EXPECT_THAT(queue(), IsEmpty());
    EXPECT_THAT(countdowns(), IsEmpty());
    EXPECT_FALSE(props.isStartTimer());
    EXPECT_FALSE(props.roleModel());
}

TEST_F(PropsEntry, TheGameCanOpenAPageByItsNumber) {
    reportRole();
    // The index may come as text or as a number. A missing index, text that is no number and a
    // null userInfo all end up as menu 0.
    const std::pair<Json, int64_t> cases[] = {{{{"index", "7"}}, 7},
                                              {{{"index", 15}}, 15},
                                              {Json::object(), 0},
                                              {{{"index", "abc"}}, 0},
                                              {nullptr, 0}};
    for (const auto& [userInfo, menu] : cases) {
        NotificationCenter::defaultCenter().post(KXPDQH5SOCIALCALLBACKNotification, userInfo);
        settle();
        EXPECT_THAT(openedMenus, ElementsAre(menu)) << userInfo;
        // ElementsAre() compares the whole list, so the menu of one case must not be left for the
        // next.
        openedMenus.clear();
    }
}

TEST_F(PropsEntry, AnOrderWithoutUsableParametersIsDropped) {
    reportRole();
    // Null, text that does not parse, JSON that is an array instead of an object, and an object
    // without fields. Each is logged once, which makes the four log lines, and none reaches the
    // server or opens page 25.
    for (const Json& params : {Json(nullptr), Json("not json"), Json("[1, 2]"), Json::object()}) {
        NotificationCenter::defaultCenter().post(KXPDQH5SOCIALCALLBACKNotification,
                                                 {{"index", 25}, {"payParams", params}});
    }
    settle();
    EXPECT_THAT(openedMenus, IsEmpty());
    EXPECT_THAT(logLines(), Contains("kxsdk: 订单参数无效").Times(4));
    EXPECT_THAT(requestedPaths(), IsEmpty());
}

TEST_F(PropsEntry, AnOrderFromTheGameBecomesAPropsOrderAndThenAPlatformOrder) {
    const auto recorder = std::make_shared<OrderRecorder>();
    reportRole();
    props.setDelegate(recorder);
    // The remark makes a round trip: "r-1" goes to the server as "remarks", but the platform order
    // carries the remark of the answer. Good id, name and money are taken from these parameters.
    const Json params{{"menuId", "7"}, {"goodId", "g-3"}, {"goodName", "月卡"}, {"money", "30"}, {"remark", "r-1"}};
    NotificationCenter::defaultCenter().post(KXPDQH5SOCIALCALLBACKNotification,
                                             {{"index", "25"}, {"payParams", os::jsonText(params)}});
    settle();

    ASSERT_EQ(count("/neworder/index"), 1u);
    const auto request = lastRequest("/neworder/index");
    EXPECT_EQ(request.field("menu_id"), "7");
    EXPECT_EQ(request.field("good_id"), "g-3");
    EXPECT_EQ(request.field("remarks"), "r-1");
    ASSERT_THAT(recorder->orders, SizeIs(1));
    const auto order = os::parseJson(recorder->orders[0]);
    // The expected values are read from the answer that was really sent, so the test does not
    // depend on the fixture's ids.
    const auto& data = request.answer["data"];
    EXPECT_EQ(order["game_order_sn"], os::textOf(data, "order_id"));
    // Without this check, an answer lacking the id could satisfy the comparison above with two
    // empty texts.
    EXPECT_FALSE(os::textOf(data, "order_id").empty());
    EXPECT_EQ(order["remark"], os::textOf(data, "remark"));
    EXPECT_EQ(order["good_id"], "g-3");
    EXPECT_EQ(order["good_name"], "月卡");
    EXPECT_EQ(order["money"], "30");
    EXPECT_THAT(openedMenus, IsEmpty());
}

TEST_F(PropsEntry, AnOrderAnswerMissingAFieldGivesTheOrderAnEmptyOne) {
    const auto recorder = std::make_shared<OrderRecorder>();
    reportRole();
    props.setDelegate(recorder);
    const Json params{{"menuId", "7"}, {"goodId", "g-3"}, {"goodName", "月卡"}, {"money", "30"}, {"remark", "r-1"}};
    // The answer's data, then the expected order id and remark. A missing remark becomes empty and
    // does not fall back to the "r-1" of the parameters, and a JSON null counts as missing.
    const std::pair<Json, std::pair<const char*, const char*>> cases[] = {
        {{{"order_id", "p-1"}}, {"p-1", ""}},
        {{{"remark", "r-2"}}, {"", "r-2"}},
        {{{"order_id", nullptr}, {"remark", nullptr}}, {"", ""}},
    };
    for (const auto& [data, expected] : cases) {
        server.route("/neworder/index", sandbox::Response::success(data));
        NotificationCenter::defaultCenter().post(KXPDQH5SOCIALCALLBACKNotification,
                                                 {{"index", "25"}, {"payParams", os::jsonText(params)}});
        settle();
        ASSERT_THAT(recorder->orders, SizeIs(1)) << data;
        const auto order = os::parseJson(recorder->orders[0]);
        EXPECT_EQ(order["game_order_sn"], expected.first) << data;
        EXPECT_EQ(order["remark"], expected.second) << data;
        recorder->orders.clear();
    }
}

TEST_F(PropsEntry, AnOrderGoesToThePlatformCoreForTheReportedRole) {
    const auto recorder = std::make_shared<OrderRecorder>();
    reportRole();
    props.setDelegate(recorder);
    // The arguments are the props order id, the remark, the good's id, its name and the price. The
    // price stays text all the way.
    props.chargeWithOrderID("props-1", "r-9", "g-1", "礼包", "6");
    ASSERT_THAT(recorder->orders, SizeIs(1));
    // A line break shows that the JSON is written in its indented form, a difference that the
    // parsed comparison below cannot see.
    EXPECT_THAT(recorder->orders[0], HasSubstr("\n"));
    // Compares the whole object, so an extra key fails as much as a missing one. The "&" in the
    // service name has to arrive unescaped.
    EXPECT_EQ(os::parseJson(recorder->orders[0]), (Json{{"super_user_id", core.super_user_id()},
                                                        {"good_id", "g-1"},
                                                        {"good_name", "礼包"},
                                                        {"game_order_sn", "props-1"},
                                                        {"money", "6"},
                                                        {"service_id", "12"},
                                                        {"service_name", "青龙&一区"},
                                                        {"role_id", "game-role-7"},
                                                        {"role_name", "雪见"},
                                                        {"remark", "r-9"}}));

    core.kxmv_logout();
    settle();
    // With the role gone the order is dropped: the recorder still holds just the first one.
    props.chargeWithOrderID("props-2", "r-9", "g-1", "礼包", "6");
    EXPECT_THAT(recorder->orders, SizeIs(1));
}

TEST_F(PropsEntry, EveryPaymentOutcomeButSuccessAndCancelIsAFailure) {
    // Only the texts "1" and "0" have a meaning of their own. The empty text and the unlisted "2"
    // fall to failure just as "-1" does.
    const std::pair<const char*, const char*> cases[] = {{"1", KXPROPSPAYSUCCESSNotification},
                                                         {"0", KXPROPSPAYCANCELNotification},
                                                         {"-1", KXPROPSPAYFAILNotification},
                                                         {"", KXPROPSPAYFAILNotification},
                                                         {"2", KXPROPSPAYFAILNotification}};
    for (const auto& [outcome, name] : cases) {
        props.postOrderNotification(outcome);
        // One notification per round: heard() must not bring back those of earlier rounds, and no
        // outcome may post two.
        EXPECT_THAT(heard(), ElementsAre(Field(&Heard::name, name))) << outcome;
    }
}

TEST_F(CrashReport, EachCaughtFaultIsReportedAndTheGameGoesOn) {
    struct Case {
        const char* where;
        std::function<void()> fault;
        const char* crashType;
    };
    const Case cases[] = {
        {"a queued task", [] { os::dispatch::mainQueue().async([] { (void)std::vector<int>().at(2); }); },
         "208"},
        {"a timer",
         [] {
             // Static, because the lambda returns before the second is over and a local timer
             // would be gone by then.
             static os::dispatch::Timer timer;
             timer = os::dispatch::Timer::once(os::dispatch::mainQueue(), 1s,
                                               [] { (void)Json::object().at("gone"); });
         },
         "204"},
        {"an observer",
         [] {
             // The observer is kept in a local so that it is still held when the event is posted.
             const auto observer = NotificationCenter::defaultCenter().addObserver(
                 "game-event", [](const auto&) { throw std::runtime_error("observer"); });
             NotificationCenter::defaultCenter().post("game-event");
         },
         "328"},
    };
    reportRole();
    for (const auto& [where, fault, crashType] : cases) {
        // Drops the requests of the round before, so that the count of 1 below belongs to this
        // fault alone.
        server.clearRequests();
        fault();
        // The second is there for the timer, which fires at its end; the other two faults need no
        // time to pass.
        advance(1s);
        EXPECT_THAT(takeCrashes(), SizeIs(1)) << where;
        ASSERT_EQ(count("/crash/index"), 1u) << where;
        const auto report = lastRequest("/crash/index");
        EXPECT_EQ(report.answer["code"], 200) << report.answer;
        EXPECT_EQ(report.field("crashType"), crashType) << where;
        EXPECT_EQ(report.field("channelId"), core.platform_id());
        EXPECT_EQ(report.field("osType") + report.field("HardwareInformation"), "2legal");
        // The log must not carry the role's name out with it.
        EXPECT_THAT(report.field("crashLog"), Not(HasSubstr("雪见")));
        EXPECT_EQ(report.fields.count("random"), 0u);
    }

    bool wentOn = false;
    // Proves that the main queue survived all three faults. The task writes to a local by
    // reference, so settle() has to run it before the test returns.
    os::dispatch::mainQueue().async([&] { wentOn = true; });
    settle();
    EXPECT_TRUE(wentOn);
}

TEST_F(CrashReport, NothingIsReportedWithoutARole) {
    logIn();
    os::dispatch::mainQueue().async([] { throw std::out_of_range("early"); });
    settle();
    // The "early" fault happened before there was a role. Reporting one now must not send it
    // afterwards, which the count of 0 at the end covers together with the "late" fault.
    core.kxmv_superRoleUpdate(role());
    settle();
    core.kxmv_logout();
    advance(1s);
    os::dispatch::mainQueue().async([] { throw std::out_of_range("late"); });
    settle();
    // Both faults were caught, so the missing reports come from the missing role and not from
    // faults that never happened.
    EXPECT_THAT(takeCrashes(), SizeIs(2));
    EXPECT_EQ(count("/crash/index"), 0u);
}

}  // namespace
}  // namespace kx::test

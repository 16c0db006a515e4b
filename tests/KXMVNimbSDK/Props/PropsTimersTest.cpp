/*
 * Follows the countdowns that a role report starts: the lucky gift, the time-limited offer, the
 * activity image and the online report of every minute. A test patches the server's fixtures
 * first, reports the role, then moves the clock and looks at the countdowns, the queue and the
 * screen. When reportRole() returns, 3 s of each countdown are already gone, so one of 30 s ends
 * after a further 27 s. Logouts and late or failed answers check that timers belong to one login.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVUUID.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/UserDefaults.h"
#include "tests/KXMVNimbSDK/Props/PropsRoadTest.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using os::foundation::UserDefaults;
using sandbox::Fault;

using PropsTimers = PropsRoadTest;

// Builds the "menu_list" of the boot answer. The number is the menu's countdown in seconds, and 0
// starts none; a menu left out of the list is not enabled.
Json menus(std::initializer_list<std::pair<const char*, int>> list) {
    auto all = Json::array();
    for (const auto& [menu, seconds] : list) all.push_back({{"menu_id", menu}, {"first_times", seconds}});
    return all;
}

// The parameter is the lucky gift's countdown in seconds.
class LuckyGift : public PropsRoadTest, public WithParamInterface<int> {};

TEST_P(LuckyGift, ComesWhenItsCountdownRunsOutAndIsClaimedOnce) {
    server.patchFixture("boot", {{"menu_list", menus({{"1", GetParam()}, {"22", 0}})}});
    reportRole();
    // For 30 s: 3 s are gone, 26 s make 29 with nothing shown, and one more second brings the
    // gift.
    advance(26s);
    EXPECT_THAT(shownSoFar(), IsEmpty());
    advance(1s);
    if (GetParam() == 0) {
        // With 0 the gift has no countdown at all, so it does not show at once either. The online
        // report runs regardless of the list.
        EXPECT_THAT(countdowns(), ElementsAre("online_time_report"));
        EXPECT_THAT(shownSoFar(), IsEmpty());
        return;
    }
    EXPECT_THAT(shownSoFar(), ElementsAre("lucky gift"));
    EXPECT_THAT(queue(), IsEmpty());
    EXPECT_EQ(tool.isopen(), "1");

    close();
    const auto claim = lastRequest("/boot/luck");
    EXPECT_EQ(claim.answer["code"], 200) << claim.answer;
    // Three fields joined into one check; each is expected to be "1".
    EXPECT_EQ(claim.field("menu_id") + claim.field("good_id") + claim.field("remarks"), "111");
    EXPECT_EQ(claim.field("player_id"), "game-role-7");
    EXPECT_THAT(hudMessages(), Contains("领取成功"));
    EXPECT_EQ(tool.isopen(), "0");

    // The claim answer serves the queue again a second later.
    KXPopQueue::append("22");
    advance(999ms);
    EXPECT_THAT(shownSoFar(), IsEmpty());
    advance(1ms);
    EXPECT_THAT(shownSoFar(), ElementsAre("service gift of 0"));
}

INSTANTIATE_TEST_SUITE_P(Props, LuckyGift, Values(0, 30));

TEST_F(PropsTimers, ASecondClaimIsRefusedAndStillServesTheQueue) {
    reportRole();
    // One after the other: two claims under way at once may reach the server in either order.
    for (int claim = 0; claim < 2; ++claim) {
        tool.luckyGiftBtnClick();
        settle();
    }
    // The second text is the server's refusal, so repeated claims are told apart by the answer.
    // Both claims are made without a pop-up on screen.
    EXPECT_THAT(hudMessages(), ElementsAre("领取成功", "幸运礼包已领取"));
}

TEST_F(PropsTimers, TheOnlineReportGoesEveryMinuteWithTheLatestLevel) {
    reportRole();
    // 3 s and 56 s make 59, one short of the first report.
    advance(56s);
    EXPECT_EQ(count("/report/online"), 0u);
    advance(1s);
    ASSERT_EQ(count("/report/online"), 1u);
    auto report = lastRequest("/report/online");
    EXPECT_EQ(report.answer["code"], 200) << report.answer;
    EXPECT_EQ(report.field("player_level"), "35");
    EXPECT_EQ(report.field("role_id"), core.roleModel()->superrole_id);

    // The level must be read when the report is sent, not when the countdown started: the next one
    // carries 36.
    core.kxmv_superRoleUpdate(role({{"role_level", 36}}));
    advance(60s);
    ASSERT_EQ(count("/report/online"), 2u);
    EXPECT_EQ(lastRequest("/report/online").field("player_level"), "36");
    EXPECT_THAT(countdowns(), Contains("online_time_report"));
}

TEST_F(PropsTimers, TheOnlineAnswerQueuesOnlyEnabledMarkedMenusOnce) {
    // These are the menus that the online answer may queue. Menu 12 is missing on purpose.
    server.patchFixture("boot", {{"menu_list", menus({{"3", 0}, {"20", 0}, {"21", 0}, {"9", 0}})}});
    reportRole();
    // Of the four rows two get through: menu 21, whose theme makes it "21-2", and menu 3. Menu 12
    // is not enabled and menu 9 is not marked. The id may be a number or text.
    server.patchFixture("online", {{"rows",
                                    {{{"menu_id", 21}, {"is_status", 1}, {"theme_id", "2"}},
                                     {{"menu_id", "3"}, {"is_status", 1}},
                                     {{"menu_id", "12"}, {"is_status", 1}},
                                     {{"menu_id", "9"}, {"is_status", 0}}}}});
    advance(57s);
    EXPECT_THAT(queue(), ElementsAre("21-2", "3"));
    // A step at a time: a transfer under way when the clock jumps a minute would time out.
    advance(1s);
    EXPECT_THAT(shownSoFar(), ElementsAre("questionnaire 2"));
    // 59 s complete the second minute, and the same rows come again. The queue does not grow, and
    // with the questionnaire still open nothing else is shown.
    advance(59s);
    advance(1s);
    EXPECT_THAT(queue(), ElementsAre("21-2", "3"));
    EXPECT_THAT(shownSoFar(), IsEmpty());

    // The next answer marks menu 20 alone. Its page opens a second after that answer and leaves
    // the queue, while "3" shows nothing and stays until the logout.
    server.patchFixture("online", {{"rows", {{{"menu_id", 20}, {"is_status", 1}}}}});
    close();
    advance(59s);
    advance(1s);
    EXPECT_THAT(shownSoFar(), ElementsAre("page 20"));
    EXPECT_THAT(openedMenus, ElementsAre(20));
    EXPECT_THAT(queue(), ElementsAre("3"));

    core.kxmv_logout();
    settle();
    EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(PropsTimers, AnOnlineAnswerThatOutlivesItsLoginQueuesNothingForTheNext) {
    server.patchFixture("boot", {{"menu_list", menus({{"20", 0}, {"22", 0}})}});
    server.patchFixture("online", {{"rows", {{{"menu_id", 20}, {"is_status", 1}}}}});
    reportRole();
    // The answer comes before the next player's role report, and after it.
    for (const bool beforeTheNextReport : {true, false}) {
        server.clearRequests();
        advance(56s);
        server.inject("/report/online", Fault::stall(), 1);
        // While the answer is held back, the test moves the clock itself and waits for single
        // conditions instead of settling.
        clock.advance(1s);
        awaitRequest("/report/online");
        core.kxmv_logout();
        ASSERT_TRUE(os::runloop::runUntil([&] { return tool.islogout() == "1"; }));
        if (beforeTheNextReport) server.release();
        clock.advance(3s);
        core.kxmv_nimbLoginStart();
        ASSERT_TRUE(os::runloop::runUntil([&] { return !core.super_user_id().empty(); }));
        clock.advance(3s);
        core.kxmv_superRoleUpdate(role());
        ASSERT_TRUE(os::runloop::runUntil([&] { return tool.islogout() == "0"; }));
        if (!beforeTheNextReport) server.release();
        // These 2 s outlast the one-second pause before a serving. With the second below they make
        // the 3 s that reportRole() would leave behind, so 56 s and 1 s reach the minute in the
        // next round too.
        advance(2s);
        EXPECT_THAT(queue(), IsEmpty()) << beforeTheNextReport;
        EXPECT_THAT(shownSoFar(), IsEmpty()) << beforeTheNextReport;
        EXPECT_THAT(openedMenus, IsEmpty()) << beforeTheNextReport;
        // The next minute starts from this role report.
        advance(1s);
    }
}

TEST_F(PropsTimers, TheTimeLimitedOfferShowsOnceADay) {
    server.patchFixture("boot", {{"menu_list", menus({{"2", 10}, {"7", 0}})}});
    reportRole();
    // 3 s and 7 s complete the 10 s given to menu 2.
    advance(7s);
    EXPECT_THAT(shownSoFar(), ElementsAre("time-limited offer"));
    close();
    EXPECT_THAT(queue(), IsEmpty());

    core.kxmv_logout();
    advance(3s);
    core.kxmv_nimbLoginStart();
    advance(3s);
    core.kxmv_superRoleUpdate(role());
    // Twice the offer's 10 s on the same day. The countdown is not even started, which the last
    // line checks.
    advance(20s);
    EXPECT_THAT(shownSoFar(), IsEmpty());
    EXPECT_THAT(countdowns(), Not(Contains("shop_time")));
}

TEST_F(PropsTimers, TheTimeLimitedOfferNeedsADiscountList) {
    auto local = *os::foundation::Bundle::main().propertyList(KXMVTool::kMenuInfoPath);
    // Menu 2 is enabled with 10 s, so the empty list is the only thing that stops its countdown.
    // The file has to be written before the role report, which starts the timers.
    local["discountInfo"] = Json::array();
    writePlist(KXMVTool::kMenuInfoPath, local);
    server.patchFixture("boot", {{"menu_list", menus({{"2", 10}, {"22", 0}})}});
    reportRole();
    EXPECT_THAT(countdowns(), Not(Contains("shop_time")));

    // Menu 3 is not among the two listed, so it must have no entry here.
    EXPECT_FALSE(tool.mDict().contains("3"));
}

struct ActivityImageCase {
    const char* name;
    bool picture;
    Json openImgTime;  ///< what the skin list says, written to "kActiveImgOpenTime"; null leaves it out
};

// The cases vary the two things the image needs, a picture and a positive time; one case has both.
class ActivityImage : public PropsRoadTest, public WithParamInterface<ActivityImageCase> {};

TEST_P(ActivityImage, ComesOnlyWithItsPictureAndATime) {
    auto pictures = Json::array();
    if (GetParam().picture)
        pictures.push_back({{"resourcePath", server.url("/images/skin/active_v1.png")},
                            {"resourceName", "img_active_luck"}});
    Json active{{"imgObject", pictures}};
    if (!GetParam().openImgTime.is_null()) active["openImgTime"] = GetParam().openImgTime;
    // Removes the fixture's own "active" first, so that none of its fields can mix with the
    // case's. Otherwise "noTime" might keep a time that it means to leave out.
    server.patchFixture("skins", {{"active", nullptr}});
    server.patchFixture("skins", {{"active", active}});
    // Menu 22 alone has no countdown, so neither the lucky gift nor the offer can turn up in the
    // 60 s below.
    server.patchFixture("boot", {{"menu_list", menus({{"22", 0}})}});
    reportRole();
    // A missing time counts as 0, so "noPicture", "timeZero" and "noTime" all end here.
    if (!GetParam().picture || os::integerOf(GetParam().openImgTime) <= 0) {
        EXPECT_THAT(countdowns(), Not(Contains("active_time")));
        advance(60s);
        EXPECT_THAT(shownSoFar(), IsEmpty());
        return;
    }

    // 17 s on top of the first 3 s complete the 20 s of the skin list.
    advance(17s);
    EXPECT_THAT(shownSoFar(), ElementsAre("activity image"));
    close();
    EXPECT_EQ(lastRequest("/api/v1/menu/imgUrl/findActiveTime/*").path,
              "/api/v1/menu/imgUrl/findActiveTime/" + setting("game_id") + "/" + KXMVUUID::uuidForDevice());
    EXPECT_THAT(logLines(), Contains("线下活动宣传图已打开完成标记"));
    // Once the image has been seen, the stored time is gone.
    EXPECT_TRUE(UserDefaults::standard().get(KXMVTool::kActiveImgOpenTimeKey).is_null());
    EXPECT_EQ(tool.isopen(), "0");
}

INSTANTIATE_TEST_SUITE_P(Props, ActivityImage,
                         Values(ActivityImageCase{"shown", true, 20}, ActivityImageCase{"noPicture", false, 20},
                                ActivityImageCase{"timeZero", true, 0},
                                ActivityImageCase{"noTime", true, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropsTimers, ALogoutStopsEveryCountdownAndTheNextLoginStartsThemAgain) {
    reportRole();
    EXPECT_THAT(countdowns(), ElementsAre("luck_time", "online_time_report", "shop_time"));
    core.kxmv_logout();
    settle();
    EXPECT_THAT(countdowns(), IsEmpty());
    EXPECT_EQ(tool.islogout(), "1");
    // Four times the lucky gift's 30 s and two full minutes, so any countdown that survived the
    // logout would show itself.
    advance(120s);
    EXPECT_THAT(shownSoFar(), IsEmpty());
    EXPECT_EQ(count("/report/online"), 0u);

    core.kxmv_nimbLoginStart();
    advance(3s);
    core.kxmv_superRoleUpdate(role());
    settle();
    EXPECT_TRUE(props.isStartTimer());
    EXPECT_EQ(tool.islogout(), "0");
    advance(30s);
    EXPECT_THAT(shownSoFar(), ElementsAre("lucky gift"));
}

TEST_F(PropsTimers, ASecondReportBeforeTheFirstAnswerStartsTheTimersOnceFromTheFirst) {
    logIn();
    server.inject("/report/boot", Fault::stall(), 1);
    core.kxmv_superRoleUpdate(role());
    awaitRequest("/report/boot");
    // Take the first report as 0 s: the second goes out at 2 s and the held answer is released at
    // 5 s. Counting from either report, the gift would come at 30 s or 32 s, but nothing is shown
    // up to 34 s. It comes at 35 s, which is 30 s after the release, and only once.
    clock.advance(2s);
    core.kxmv_superRoleUpdate(role({{"role_level", 36}}));
    awaitRequest("/report/boot", 2);
    clock.advance(3s);
    server.release();
    settle();
    advance(29s);
    EXPECT_THAT(shownSoFar(), IsEmpty());
    advance(1s);
    EXPECT_THAT(shownSoFar(), ElementsAre("lucky gift"));
}

TEST_F(PropsTimers, AFailedFirstAnswerLeavesTheTimersToTheNextReport) {
    logIn();
    server.inject("/report/boot", Fault::refusal("维护中", "500"), 1);
    core.kxmv_superRoleUpdate(role());
    settle();
    EXPECT_THAT(countdowns(), IsEmpty());
    // The flag must stay false after a refusal. If it were set when the report is sent, the next
    // report would take the timers for started and leave this login without them.
    EXPECT_FALSE(props.isStartTimer());

    advance(1s);
    core.kxmv_superRoleUpdate(role());
    settle();
    EXPECT_THAT(countdowns(), Contains("luck_time"));
}

}  // namespace
}  // namespace kx::test

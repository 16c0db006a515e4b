#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/KXLaunchScreen.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceView.h"
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"
#include "os/web/WebView.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/WebEngine.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
namespace driver = os::ui::driver;

constexpr char kOpenings[] = "/api/v1/Game/OpenService/newList";
const Json kOneOpening =
    Json::array({{{"serviceName", "玄武四区"}, {"openTime", "10:00"}, {"openStatus", 1}}});

using Launch = RoadTest;

// The notice is a picture without text, so it is looked up by image name; driver::texts() would
// not reveal it.
bool showsHealthNotice() {
    return driver::findImage("yxjk") != nullptr;
}

TEST_F(Launch, SendsTheInitAndThenFetchesOpeningsAndSkins) {
    // The option is a marker: it must turn up unchanged in the channel's initWithConfig call,
    // checked further down.
    EXPECT_TRUE(core.didFinishLaunchingWithOptions(app, {{"source", "launcher"}}));
    settle();

    const auto device = SKXMVUUID::uuidForDevice();
    const auto paths = requestedPaths();
    // The exact count, with the first path and the three listed below, leaves no room for any
    // other request.
    ASSERT_THAT(paths, SizeIs(4));
    EXPECT_EQ(paths[0], "/init");
    // Started in this order, but on connections of their own.
    EXPECT_THAT(paths,
                IsSupersetOf(std::vector<std::string>{kOpenings, "/api/v1/menu/imgUrl/findMenuImg/1001/1",
                                                      "/api/v1/menu/imgUrl/findActiveImg/1001/" + device}));
    // The whole field map is compared, so an extra field fails the test just as a missing one
    // does.
    EXPECT_EQ(lastRequest("/init").fields,
              (sandbox::Fields{{"platform_id", "40061"}, {"game_id", "1001"}, {"os_type", "2"}}));
    for (const auto* path : {"/init", "/api/v1/menu/*"}) {
        EXPECT_THAT(lastRequest(path).headers,
                    IsSupersetOf({Pair("gameId", "1001"), Pair("platformId", "40061"),
                                  Pair("devicesInfo", device.c_str())}));
    }

    EXPECT_EQ(core.initCode(), 200);
    EXPECT_EQ(props.platformId(), "40061");
    EXPECT_EQ(props.devicesInfo(), device);
    EXPECT_EQ(channel.calls("initWithConfig").at(0).arguments["launchOptions"]["source"], "launcher");
    EXPECT_THAT(driver::texts(), IsEmpty());
}

TEST_F(Launch, TheOpeningsWaitForTheStartUpNoticeToClose) {
    // A title of the number 0 is still a title: it must be shown as "0", not taken for a missing
    // one.
    server.patchFixture(
        "init", {{"notice_data", {{"notice_title", 0}, {"notice_type", "1"}, {"notice_content", "维护"}}}});
    server.patchFixture("open_service", {{"resultOpenList", kOneOpening}});
    core.didFinishLaunchingWithOptions(app);
    settle();
    EXPECT_THAT(driver::texts(), ElementsAre("0", "维护"));
    // While the notice is open nothing but the init has been sent, so the openings and the skins
    // are not even requested yet.
    EXPECT_THAT(requestedPaths(), ElementsAre("/init"));

    EXPECT_TRUE(driver::tap(driver::findImage("bg_sure")));
    settle();
    EXPECT_THAT(driver::texts(), ElementsAre("最新开服", "玄武四区", "10:00"));
}

TEST_F(Launch, AnInitRefusalIsFinalUntilTheNetworkComesBack) {
    // The count of 1 lets the next init through to the normal answer, which the second half of the
    // test needs.
    server.inject("/init", Fault::refusal("维护中", 500), 1);
    core.didFinishLaunchingWithOptions(app);
    // A minute is longer than the whole series of repeats after a dropped init, which ends at 31
    // s, so a repeat after a refusal would show up here.
    advance(1min);
    EXPECT_EQ(core.initCode(), 0);
    EXPECT_THAT(requestedPaths(), ElementsAre("/init"));

    // Going offline and back online must cause one more init between them, which makes two in
    // total.
    for (const bool reachable : {false, true}) {
        os::net::Reachability::shared().setReachable(reachable);
        settle();
    }
    EXPECT_EQ(core.initCode(), 200);
    EXPECT_THAT(server.requests("/init"), SizeIs(2));
    // IsSupersetOf pairs every expected line with a log line of its own, so the connected message
    // has to occur at least twice.
    EXPECT_THAT(logLines(), IsSupersetOf({"kxbt - 有网络连接", "kxbt - 无网络连接", "kxbt - 有网络连接"}));
}

TEST_F(Launch, AFailedInitIsSentAgainAfterGrowingPausesAndThenGivenUp) {
    // Without a count the fault stays in place, so every repeat fails too and the full series can
    // be seen.
    server.inject("/init", Fault::drop());
    core.didFinishLaunchingWithOptions(app);

    std::vector<int> resentAt;
    for (int second = 1; second <= 120; ++second) {
        settle();
        // Emptying the record before each step means that a request found afterwards was made
        // within that one second.
        server.clearRequests();
        advance(1s);
        if (!requestedPaths().empty()) resentAt.push_back(second);
    }
    // The pauses double: 1, 2, 4, 8 and 16 s add up to the times 1, 3, 7, 15 and 31. A sixth would
    // come at 63, well inside the 120 s watched, so its absence proves that the SDK has given up.
    EXPECT_THAT(resentAt, ElementsAre(1, 3, 7, 15, 31));
}

// One plist with the timing it must produce. The flag eligible is set on the channel, and
// launchTakes is the number of seconds that the launch call itself holds.
struct Hold {
    const char* name;
    Json settings;
    bool eligible;
    double launchTakes;
    // Times count from the start of the test and must ascend, starting no earlier than
    // launchTakes, because the test only moves the clock forward to each.
    std::vector<std::pair<double, bool>> noticeAt;
};

class LaunchHold : public RoadTest, public WithParamInterface<Hold> {};

TEST_P(LaunchHold, FollowsThePlist) {
    const auto& hold = GetParam();
    configure(hold.settings);
    libKXMVNimbChannel::sharedInstance().setIs_sp_jk(hold.eligible);
    core.didFinishLaunchingWithOptions(app);
    // Nothing has advanced the clock yet, so the elapsed time is what the launch call spent before
    // it returned.
    EXPECT_EQ(clock.elapsed().count(), hold.launchTakes);
    for (const auto& [time, shown] : hold.noticeAt) {
        advance(os::dispatch::Seconds(time) - clock.elapsed());
        EXPECT_EQ(showsHealthNotice(), shown) << "at " << time;
    }
}

constexpr char kTimes[] = "time_delaysp_afterjk_delayjk";
INSTANTIATE_TEST_SUITE_P(
    Road, LaunchHold,
    Values(Hold{"ThreeTimes",
                {{kTimes, "2,1,4"}},
                true,
                2,
                {{2.9, false}, {3.1, true}, {10.4, true}, {10.6, false}}},
           Hold{"NotEligible", {{kTimes, "2,1,4"}}, false, 2, {{3.1, false}}},
           Hold{"TwoTimes", {{kTimes, "2,1"}, {"time_delay_sp", 5}}, true, 0, {{0, false}, {3.1, false}}},
           Hold{"BlankFirstKey",
                {{kTimes, " "}, {"time_delay_sp", 1}, {"time_delay_jk", "3"}},
                true,
                1,
                {{1, true}, {6.4, true}, {6.6, false}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Launch, AListedPlatformGetsTheNoticeInsideTheSafeAreaAndASecondHold) {
    configure({{"time_delay_sp", 1}, {"time_delay_jk", 3}});
    os::ui::Screen::main().setSafeAreaInsets({.top = 0, .left = 44, .bottom = 21, .right = 44});
    KXLaunchScreen::hold("23274");
    ASSERT_TRUE(showsHealthNotice());
    // The insets come off a screen of 667 by 375: 667 - 44 - 44 = 579 wide and 375 - 21 = 354
    // high, starting at the left inset.
    EXPECT_EQ(driver::findImage("yxjk")->frame(), (os::Rect{44, 0, 579, 354}));
    advance(3s);
    // The test advanced only 3 s; the other 2 were spent by the holds themselves.
    EXPECT_EQ(clock.elapsed(), 5s);
}

TEST_F(Launch, TheHealthNoticeIsForElevenPlatformsAndForAChannelThatAsksForIt) {
    // The ids "2080" and "20" resemble the listed "208", which shows that an id is compared whole
    // and not by its beginning.
    const std::pair<const char*, bool> cases[] = {
        {"208", true},   {"212", true},   {"23233", true}, {"23179", true}, {"356", true},   {"211", true},
        {"30241", true}, {"30358", true}, {"220", true},   {"233", true},   {"23274", true}, {"40061", false},
        {"1", false},    {"2080", false}, {"20", false},   {"", false},
    };
    for (const auto& [platform, shown] : cases) {
        KXLaunchScreen::hold(platform);
        EXPECT_EQ(showsHealthNotice(), shown) << platform;
        // Lets the notice of this round go away; otherwise the next platform that should have none
        // would find the old picture.
        advance(6s);
    }
    // The loop has just shown that 40061 gets no notice by itself, so the channel's flag alone
    // makes the difference here.
    libKXMVNimbChannel::sharedInstance().setIs_sp_jk(true);
    KXLaunchScreen::hold("40061");
    EXPECT_TRUE(showsHealthNotice());
}

TEST_F(Launch, WithoutItsImageThereIsNoNotice) {
    std::filesystem::remove_all(bundlePath() / "KXJOYSDK.bundle");
    KXLaunchScreen::hold("208");
    // Without the picture no empty cover may stay behind and swallow the touches meant for the
    // game.
    EXPECT_FALSE(app.hitTest({5, 5}));
    EXPECT_THAT(takeMissingImages(), ElementsAre("KXJOYSDK.bundle/yxjk"));
}

TEST_F(Launch, TheOrientationMaskComesFromThePlistOrElseTheChannel) {
    channel.setOrientationMask(30);
    // A missing or empty value leaves the decision to the channel's 30. The number 1 gives 24, and
    // other text, "0" and "yes" alike, gives 2.
    const std::pair<Json, unsigned> cases[] = {{nullptr, 30}, {1, 24}, {"0", 2}, {"yes", 2}, {"", 30}};
    for (const auto& [isLandscape, mask] : cases) {
        configure({{"isLandscape", isLandscape}});
        EXPECT_EQ(core.supportedInterfaceOrientationsForWindow(app, nullptr), mask) << isLandscape;
    }
}

TEST_F(Launch, ApplicationEventsReachTheChannel) {
    core.applicationWillResignActive(app);
    core.applicationDidEnterBackground(app);
    core.applicationWillEnterForeground(app);
    core.applicationDidBecomeActive(app);
    core.applicationWillTerminate(app);
    core.didRegisterForRemoteNotificationsWithDeviceToken(app, "token");
    core.didFailToRegisterForRemoteNotificationsWithError(app, "error");
    core.didReceiveRemoteNotification(app, {});
    // Each call has to return true; a false one would also stop the calls after it, and their
    // names would be missing below.
    EXPECT_TRUE(core.handleOpenURL(app, "game://1") && core.openURL(app, "game://2", {}) &&
                core.openURL(app, "game://3", "browser", {}) && core.continueUserActivity(app, {}, {}));

    std::vector<std::string> names;
    for (const auto& call : channel.calls()) names.push_back(call.name);
    // The list is exact and in order. The three ways to open an address arrive under one name, and
    // the remote notification is not passed on to the channel.
    EXPECT_THAT(names,
                ElementsAre("applicationWillResignActive", "applicationDidEnterBackground",
                            "applicationWillEnterForeground", "applicationDidBecomeActive",
                            "applicationWillTerminate", "didRegisterForRemoteNotificationsWithDeviceToken",
                            "didFailToRegisterForRemoteNotificationsWithError", "openURL", "openURL",
                            "openURL", "continueUserActivity"));
}

TEST_F(Launch, TheGameMayListOpeningsUnlessThereAreNone) {
    // An empty list must not open an empty view.
    core.openKaifuListView(Json::array(), 0);
    EXPECT_FALSE(driver::find<KXMVOpenServiceView>());
    core.openKaifuListView(kOneOpening, 0);
    EXPECT_TRUE(shows("开服信息") && shows("玄武四区"));
}

TEST_F(Launch, AWebNoticesLinkOpensItsAddressOnTheWebEngine) {
    useWebEngine();
    // A skip or failure inside a helper ends only that helper, so the test has to return by
    // itself.
    if (IsSkipped() || HasFailure()) return;
    server.patchFixture("init", {{"notice_data",
                                  {{"notice_title", "活动公告"},
                                   {"notice_type", "2"},
                                   {"notice_url", server.url("/pages/start-notice.html")}}}});
    launch();
    const auto web = driver::find<os::web::WebView>();
    ASSERT_TRUE(web && web->picture());
    expectPicture("start-notice-web-engine");

    // The page reports the middle of its link through a callback, hence the settle and the size
    // check before the two numbers are used.
    Json link;
    web->evaluateScript(
        "(() => { const r = document.getElementById('more').getBoundingClientRect();"
        " return [r.x + r.width / 2, r.y + r.height / 2]; })()",
        [&](const Json& result, const auto&) { link = result; });
    settle();
    ASSERT_EQ(link.size(), 2u);
    EXPECT_TRUE(driver::tapAt(web->convertTo(os::Point{link[0].get<double>(), link[1].get<double>()}, nullptr)));
    // The engine handles a tap in its own time.
    EXPECT_TRUE(os::runloop::runUntil([&] { return !openedUrls.empty(); }));
    EXPECT_THAT(openedUrls, ElementsAre(server.url("/pages/notice.html")));
    // Following the link leaves the notice open.
    EXPECT_TRUE(shows("活动公告"));
}

}  // namespace
}  // namespace kx::test

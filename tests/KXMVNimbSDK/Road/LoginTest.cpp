/*
 * Takes a login through its stages: consent, the channel's own login, the platform's check of the
 * account and the callback to the game. Tests steer it by changing the plist, the channel's
 * answers or the server's, then compare what the game heard with what the SDK stored and showed.
 * The SDK ignores a login that closely follows another, so most tests go through a helper that
 * lets that time pass first. Some cover the other ways through: a refused init, a slow channel and
 * the list of alt accounts.
 */
#include <cstdlib>
#include <ctime>

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/System.h"
#include "os/ui/TextView.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
using sandbox::Response;
namespace driver = os::ui::driver;

constexpr char kConsentTitle[] = "用户协议与隐私政策";
constexpr char kAltTitle[] = "选择小号，进入游戏！";
constexpr char kConsentText[] =
    "感谢您信任并选择本游戏。\n"
    "我们非常重视您的个人信息和隐私保护。为了更好地保障您的个人权益，在使用我们的服务前，"
    "请务必审慎阅读充分理解《用户服务协议》和《用户隐私政策》的各条款。\n"
    "如您已详细阅读并接受全部条款，请点击“同意”开始使用我们的服务。";

class Login : public RoadTest {
protected:
    // Three seconds pass first because a repeat within that time is ignored. The result holds just
    // what the game has heard since the last look.
    std::vector<Heard> logInAgain() {
        advance(3s);
        core.kxmv_nimbLoginStart();
        return heard();
    }
};

TEST_F(Login, GoesThroughConsentTheChannelAndThePlatform) {
    configure({{"privacy", 1}});
    launch();
    // Two attempts without an answer must leave one consent dialog, not two on top of each other.
    for (int attempt = 0; attempt < 2; ++attempt) logInAgain();
    EXPECT_THAT(driver::texts(), Contains(kConsentTitle).Times(1));
    EXPECT_THAT(channel.calls("login"), IsEmpty());

    tap("同意");
    // There is no second login call: agreeing has to carry on with the login that was waiting.
    advance(0.5s);
    EXPECT_EQ(os::foundation::UserDefaults().get("kKXMVServiceShow"), "1");
    const auto request = lastRequest("/login/index");
    const auto account = channel.account();
    // The platform gets the channel's uid and token, and the channel's login time as channel_code.
    EXPECT_EQ(request.fields, (sandbox::Fields{{"game_id", "1001"},
                                               {"token", account.token},
                                               {"platform_id", "40061"},
                                               {"uid", account.uid},
                                               {"channel_code", account.loginTime},
                                               {"os_type", "2"}}));

    auto calls = heard();
    ASSERT_THAT(calls, SizeIs(1));
    // The birthday depends on the date, so it is only checked to be there and then taken out; it
    // has a test of its own.
    EXPECT_EQ(calls[0].value.erase("birthday"), 1u);
    // The game receives the token from the platform's answer, not the one that the channel gave.
    EXPECT_EQ(calls[0], (Heard{"login",
                               {{"channel_id", "40061"},
                                {"super_user_id", "100002"},
                                {"token", request.answer["data"]["token"]},
                                {"auth", "1"}}}));
    EXPECT_EQ(core.loginResponse(), request.answer);

    EXPECT_THAT(logInAgain(), SizeIs(1)) << "consent is asked for only once";
}

TEST_F(Login, TheConsentLinksOpenThePagesAndRefusingEndsTheApp) {
    std::optional<int> exitStatus;
    os::ui::system::setExitHandler([&](int status) { exitStatus = status; });
    configure({{"privacy", "1"}});
    launch();
    // The ampersand would split the query if it were not escaped, so the address expected below
    // has it as %26.
    configure({{"game_id", "10&01"}});
    core.kxmv_nimbLoginStart();

    EXPECT_THAT(driver::texts(), Contains(kConsentText));
    const auto page = server.url("/gamePrivacy/privacy.html?gameId=10%2601&platformId=40061&type=");
    const std::pair<const char*, std::string> links[] = {{"用户隐私政策", page + "1"},
                                                         {"用户服务协议", page + "2"}};
    for (const auto& [link, opens] : links) {
        openedUrls.clear();
        EXPECT_TRUE(driver::tapWords(driver::find<os::ui::TextView>(), link));
        // Addresses that do not begin with the expected page are dropped, so the check covers only
        // the pages of the agreement.
        std::erase_if(openedUrls, [&](const std::string& url) { return !url.starts_with(page); });
        EXPECT_THAT(openedUrls, ElementsAre(opens)) << link;
    }

    tap("不同意");
    EXPECT_EQ(exitStatus, 1);
    // A refusal is not stored.
    EXPECT_TRUE(os::foundation::UserDefaults::standard().get("kKXMVServiceShow").is_null());
    EXPECT_THAT(channel.calls("login"), IsEmpty());
}

TEST_F(Login, TheBirthdayIsALocalCalendarDate) {
    using namespace std::chrono;
    // In a POSIX zone the sign is reversed, so CST-8 is eight hours ahead of UTC. The C library
    // takes over the change with tzset.
    setenv("TZ", "CST-8", 1);
    tzset();
    launch();
    // The date goes back 19 years, two months and a day. 14 June 17:00 UTC is 15 June locally,
    // which gives 15 April and then 14 April 2007. 30 April would give 30 February, which is cut
    // to the 28th, and a day less is the 27th.
    const std::pair<sys_seconds, const char*> cases[] = {
        {sys_days(2026y / March / 1), "2006-12-31"},
        {sys_days(2026y / June / 14) + 17h, "2007-04-14"},  // already the 15th in that zone
        {sys_days(2026y / April / 30), "2007-02-27"},       // February has no 30th
    };
    for (const auto& [now, birthday] : cases) {
        clock.setWallTime(now);
        EXPECT_EQ(logInAgain().at(0).value["birthday"], birthday);
    }
}

TEST_F(Login, NeedsAUserAndATokenOfSixCharacters) {
    launch();
    // The blank login time is for the last check: it must be sent as an empty channel_code.
    channel.setAccount({.loginTime = " "});
    // The accepted case stands first so that the refused ones have a session to leave alone. Four
    // Chinese characters take twelve bytes in UTF-8 and are still refused, so the token's length
    // counts characters.
    const std::pair<Json, size_t> cases[] = {
        {{{"super_user_id", 123}, {"token", "abcdef"}}, 1},
        {{{"super_user_id", 123}, {"token", "abcde"}}, 0},
        {{{"super_user_id", 123}, {"token", "令牌令牌"}}, 0},
        {{{"token", "abcdef"}}, 0},
        {{{"super_user_id", 123}}, 0},
        // Nothing that is not a text or an integer passes for an id, nor an endless text.
        {{{"super_user_id", {{"id", 9}}}, {"token", "abcdef"}}, 0},
        {{{"super_user_id", {9}}, {"token", "abcdef"}}, 0},
        {{{"super_user_id", 1.5}, {"token", "abcdef"}}, 0},
        {{{"super_user_id", std::string(129, '9')}, {"token", "abcdef"}}, 0},
    };
    for (const auto& [data, callbacks] : cases) {
        server.route("/login/index", Response::success(data));
        EXPECT_THAT(logInAgain(), SizeIs(callbacks)) << data;
        // Only a login that the game hears of changes the session.
        EXPECT_EQ(core.super_user_id(), "123") << data;
    }
    EXPECT_THAT(lastRequest("/login/index").fields, Contains(Pair("channel_code", "")));
}

TEST_F(Login, ARefusalOffersTheDeviceCodeAndALostAnswerShowsNothing) {
    launch();
    // Only the first login loses its answer, which must pass without a dialog; the refusal below
    // stays in force.
    server.inject("/login/index", Fault::drop(), 1);
    EXPECT_THAT(logInAgain(), IsEmpty());
    EXPECT_THAT(driver::texts(), IsEmpty());

    server.inject("/login/index", Fault::refusal("设备已封禁", 500));
    EXPECT_THAT(logInAgain(), IsEmpty());
    EXPECT_THAT(driver::texts(), UnorderedElementsAre("设备已封禁", "复制设备码", "取消"));
    // The refused answer is kept as the login response although no user is set and the game hears
    // nothing.
    EXPECT_EQ(core.loginResponse()["code"], 500);
    EXPECT_EQ(core.super_user_id(), "");

    tap("复制设备码");
    EXPECT_EQ(os::ui::system::pasteboardText(), SKXMVUUID::uuidForDevice());
    // Copying the code also closes the dialog.
    EXPECT_THAT(driver::texts(), IsEmpty());
}

TEST_F(Login, ARepeatWithinThreeSecondsIsIgnoredUnlessTheFirstFoundNoNetwork) {
    launch();
    os::net::Reachability::shared().setReachable(false);
    core.kxmv_nimbLoginStart();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(shows("游戏无网络，请退出重试"));

    os::net::Reachability::shared().setReachable(true);
    // The attempt without network did not start the three seconds, so a login at once succeeds.
    // The one 2999 ms later is ignored and does not restart the wait, since 1 ms more, 3000 in
    // all, is enough.
    for (const auto& [pause, callbacks] : {std::pair(0ms, 1), std::pair(2999ms, 0), std::pair(1ms, 1)}) {
        advance(pause);
        core.kxmv_nimbLoginWithGameId("unused");
        EXPECT_THAT(heard(), SizeIs(callbacks)) << pause.count();
    }
}

TEST_F(Login, BeforeASuccessfulInitOnlyTheInitIsSentAndItShowsNoNotice) {
    server.inject("/init", Fault::refusal("维护中", 500), 1);
    server.patchFixture("init", {{"notice_data", {{"notice_title", "公告"}}}});
    launch();

    // This call finds no successful init and sends one instead of logging in; the next call is the
    // one that reaches the channel.
    EXPECT_THAT(logInAgain(), IsEmpty());
    EXPECT_EQ(requestedPaths().at(0), "/init");
    EXPECT_THAT(channel.calls("login"), IsEmpty());
    EXPECT_FALSE(shows("公告"));
    EXPECT_THAT(logInAgain(), SizeIs(1));
}

TEST_F(Login, AChannelThatLeavesTheResultCodeOutStillLogsIn) {
    // Both the start and the login are answered without a code, since either could stop the way to
    // the platform.
    for (const auto request : {tavex::Request::start, tavex::Request::login})
        channel.answer(request, tavex::kNoCode);
    launch();
    EXPECT_THAT(logInAgain(), ElementsAre(Field(&Heard::name, "login")));
    EXPECT_EQ(lastRequest("/login/index").field("uid"), channel.account().uid);
}

TEST_F(Login, ALoginJustAfterTheChannelHasStartedDoesNotWaitForAnEarlierOne) {
    channel.hold(tavex::Request::start);
    launch();
    core.kxmv_nimbLoginStart();
    // Lets the three seconds of the early call run out, so that they cannot hold back the call
    // after the delivery.
    advance(3s);
    EXPECT_THAT(heard(), IsEmpty());

    ASSERT_TRUE(channel.deliver(tavex::Request::start));
    settle();
    core.kxmv_nimbLoginStart();
    // Exactly one login is heard: the early call does not come through as a second one.
    EXPECT_THAT(heard(), ElementsAre(Field(&Heard::name, "login")));
}

TEST_F(Login, TheStoredSwitchLeadsToTheAltAccountsInsteadOfTheChannel) {
    server.patchFixture("init", {{"extend_status", 1}, {"notice_data", {{"notice_title", "公告"}}}});
    launch();
    // The number 1 from the server is stored as the text "1". With it set, the notice from the
    // same answer is not shown.
    EXPECT_EQ(core.extend_status(), "1");
    EXPECT_THAT(driver::texts(), IsEmpty());

    EXPECT_THAT(logInAgain(), IsEmpty());
    const auto row = driver::findText("2.听雨 区服：白虎二区");
    ASSERT_TRUE(row);
    // The button's text may occur in every row, so the tap is confined to the view that holds this
    // account's row.
    EXPECT_TRUE(driver::tapText("进入游戏", os::ui::shared(row->superview())));
    const auto login = heard().at(0).value;
    EXPECT_EQ(login["super_user_id"], "200002");
    EXPECT_EQ(login["token"], "alt-token-2");
    EXPECT_EQ(core.super_user_id(), "200002");
    EXPECT_FALSE(shows(kAltTitle));
    EXPECT_THAT(channel.calls("login"), IsEmpty());
    // The alt account supplies user and token directly, so no login answer is stored.
    EXPECT_TRUE(core.loginResponse().is_null());
}

TEST_F(Login, TheSwitchInsideALoginOpensTheListAtOnceAndIsNotStored) {
    // The init at launch is refused, so the switch first arrives with the init that the login call
    // sends.
    server.inject("/init", Fault::refusal("维护中", 500), 1);
    server.patchFixture("init", {{"extend_status", "1"}});
    launch();
    logInAgain();
    EXPECT_TRUE(shows(kAltTitle));
    // Nothing is stored here, unlike after an init at launch.
    EXPECT_EQ(core.extend_status(), "");
}

}  // namespace
}  // namespace kx::test

#include "KXMVNimbSDK/MVLibs/Main/AppHooks/KXHookUtils.h"

#include "TaVexSdk/TaVexSimulator.h"
#include "os/ui/Application.h"
#include "tests/support/AppTest.h"

namespace kx {
namespace {

using namespace os::runtime;
using os::Json;
using testing::ElementsAre;
using testing::IsEmpty;

tavex::TaVexSimulator& channel() {
    return tavex::TaVexSimulator::sharedInstance();
}

struct EngineDelegate : Object {
    std::vector<std::string> ran;
    Json lastTexts;
    size_t channelCallsSeen = 0;
};
struct AppDelegate : EngineDelegate {};

/// Gives the class methods that note their call and answer false or 0.
template <class T, class... Signatures>
void implement(ClassBuilder<T> builder, Selector<Signatures>... selectors) {
    const auto noting = [](std::string_view name) {
        return [name](T& self, const auto&... args) {
            self.ran.emplace_back(name);
            self.channelCallsSeen = channel().calls().size();
            self.lastTexts = Json::array();
            const auto noteText = [&]<class Arg>(const Arg& arg) {
                if constexpr (std::is_same_v<Arg, std::string>) self.lastTexts.push_back(arg);
            };
            (noteText(args), ...);
            return false;
        };
    };
    (builder.method(selectors, noting(selectors.name)), ...);
}

class KXHookUtilsTest : public test::AppTest {
protected:
    void hookCompleteDelegate() {
        using namespace app;
        implement(registerClass<AppDelegate>("AppDelegate"), didFinishLaunchingWithOptions,
                  applicationWillResignActive, applicationDidEnterBackground, applicationWillEnterForeground,
                  applicationDidBecomeActive, applicationWillTerminate,
                  didRegisterForRemoteNotificationsWithDeviceToken,
                  didFailToRegisterForRemoteNotificationsWithError, didReceiveRemoteNotification,
                  supportedInterfaceOrientationsForWindow, openURLOptions, handleOpenURL,
                  openURLSourceApplicationAnnotation, continueUserActivityRestorationHandler);
        hook.hookUtilsWithClassName("AppDelegate");
    }

    /// Sends the call, expects the host and then the channel to get it, and returns its answer.
    template <class Signature, class... Args>
    auto expectHooked(const std::string& channelCall, const Json& channelArguments,
                      Selector<Signature> selector, const Args&... args) {
        SCOPED_TRACE(selector.name);
        delegate.ran.clear();
        const size_t before = channel().calls().size();
        const auto answer = send(delegate, selector, application, args...);

        EXPECT_THAT(delegate.ran, ElementsAre(selector.name));
        EXPECT_EQ(delegate.channelCallsSeen, before) << "the host runs first";
        const auto calls = channel().calls();
        EXPECT_THAT(
            std::vector(calls.begin() + before, calls.end()),
            ElementsAre(testing::FieldsAre(channelCall, testing::Eq(std::cref(channelArguments)), true)));
        return answer;
    }

    KXHookUtils& hook = KXHookUtils::sharedInstance();
    os::ui::Application& application = os::ui::Application::shared();
    AppDelegate delegate;
};

TEST_F(KXHookUtilsTest, EachHookedCallRunsTheHostAndThenTheChannel) {
    hookCompleteDelegate();
    EXPECT_THAT(logLines(), IsEmpty());

    expectHooked("applicationWillResignActive", {}, app::applicationWillResignActive);
    expectHooked("applicationDidEnterBackground", {}, app::applicationDidEnterBackground);
    expectHooked("applicationWillEnterForeground", {}, app::applicationWillEnterForeground);
    expectHooked("applicationDidBecomeActive", {}, app::applicationDidBecomeActive);
    expectHooked("applicationWillTerminate", {}, app::applicationWillTerminate);
    expectHooked("didRegisterForRemoteNotificationsWithDeviceToken", {{"token", "t0"}},
                 app::didRegisterForRemoteNotificationsWithDeviceToken, "t0");
    expectHooked("didFailToRegisterForRemoteNotificationsWithError", {{"error", "denied"}},
                 app::didFailToRegisterForRemoteNotificationsWithError, "denied");

    channel().setOrientationMask(8);
    EXPECT_EQ(expectHooked("supportedInterfaceOrientationsForWindow", {},
                           app::supportedInterfaceOrientationsForWindow, nullptr),
              8u);

    // Host and channel both answer false to these.
    const Json extra = {{"k", "v"}};
    EXPECT_EQ(
        expectHooked("openURL", {{"url", "g://1"}, {"options", extra}}, app::openURLOptions, "g://1", extra),
        true);
    EXPECT_EQ(expectHooked("openURL", {{"url", "g://2"}}, app::handleOpenURL, "g://2"), true);
    EXPECT_EQ(expectHooked("continueUserActivity", {{"userActivity", extra}},
                           app::continueUserActivityRestorationHandler, extra, nullptr),
              true);
    EXPECT_EQ(
        expectHooked("openURL", {{"url", "g://3"}, {"sourceApplication", "wallet"}, {"annotation", extra}},
                     app::openURLSourceApplicationAnnotation, "g://3", "wallet", extra),
        true);
    EXPECT_EQ(delegate.lastTexts, Json::array({"g://3", "wallet"}));
}

TEST_F(KXHookUtilsTest, TheLaunchAndRemoteNotificationsStayTheHostsAlone) {
    hookCompleteDelegate();
    EXPECT_EQ(send(delegate, app::didFinishLaunchingWithOptions, application, Json()), false);
    send(delegate, app::didReceiveRemoteNotification, application, Json());

    EXPECT_EQ(delegate.ran.size(), 2u);
    EXPECT_THAT(channel().calls(), IsEmpty());
}

TEST_F(KXHookUtilsTest, TheHostCanSwitchOffEventsButNotLinksOrOrientation) {
    hookCompleteDelegate();
    hook.setFunctionNameDic({{"applicationDidBecomeActive", "1"},
                             {"applicationWillTerminate", "0"},
                             {"handleOpenURL", "1"},
                             {"supportedInterfaceOrientationsForWindow", "1"}});
    hook.functionNameDic()["didRegisterForRemoteNotificationsWithDeviceToken"] = 1;

    send(delegate, app::applicationDidBecomeActive, application);
    send(delegate, app::didRegisterForRemoteNotificationsWithDeviceToken, application, "t0");
    EXPECT_EQ(delegate.ran.size(), 2u);
    EXPECT_THAT(channel().calls(), IsEmpty());

    expectHooked("applicationWillTerminate", {}, app::applicationWillTerminate);
    expectHooked("openURL", {{"url", "g://"}}, app::handleOpenURL, "g://");
    expectHooked("supportedInterfaceOrientationsForWindow", {}, app::supportedInterfaceOrientationsForWindow,
                 nullptr);
}

TEST_F(KXHookUtilsTest, WhatIsMissingIsLoggedAndTheRestIsStillHooked) {
    hook.hookUtilsWithClassName("AppDelegate");
    EXPECT_THAT(logLines(), ElementsAre("!!!!!!!!!!!!!did not find AppDelegate class!"));

    implement(registerClass<AppDelegate>("AppDelegate"), app::applicationDidBecomeActive,
              app::openURLOptions);
    hook.hookUtilsWithClassName("AppDelegate");
    EXPECT_THAT(logLines(), testing::SizeIs(1 + 10));
    EXPECT_THAT(logLines(), testing::Contains("!!!!!!!!!!!!!AppDelegate未实现系统代理方法-"
                                              "application:supportedInterfaceOrientationsForWindow:"));

    EXPECT_FALSE(send(delegate, app::applicationWillTerminate, application));
    EXPECT_THAT(channel().calls(), IsEmpty());
    expectHooked("applicationDidBecomeActive", {}, app::applicationDidBecomeActive);
}

TEST_F(KXHookUtilsTest, AnInheritedMethodStillRunsAndItsOwnClassIsNotHooked) {
    implement(registerClass<EngineDelegate>("EngineDelegate"), app::applicationDidEnterBackground);
    registerClass<AppDelegate, EngineDelegate>("AppDelegate");
    hook.hookUtilsWithClassName("AppDelegate");

    EngineDelegate engine;
    EXPECT_TRUE(send(engine, app::applicationDidEnterBackground, application));
    EXPECT_THAT(channel().calls(), IsEmpty());
    expectHooked("applicationDidEnterBackground", {}, app::applicationDidEnterBackground);
}

TEST_F(KXHookUtilsTest, EachFurtherCallTakesTheHooksOutOrPutsThemBack) {
    hookCompleteDelegate();
    hook.hookUtilsWithClassName("AppDelegate");
    EXPECT_EQ(send(delegate, app::handleOpenURL, application, "g://"), false);
    EXPECT_THAT(channel().calls(), IsEmpty());

    hook.hookUtilsWithClassName("AppDelegate");
    expectHooked("openURL", {{"url", "g://"}}, app::handleOpenURL, "g://");
}

}  // namespace
}  // namespace kx

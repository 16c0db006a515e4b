/*
 * Exercises what stands above ordinary views: alerts, timed messages, URL opening and application
 * state. The tests act through `driver` and `app`, move time on with `advance`, and compare what
 * callbacks wrote to `events` or what text is on screen. Durations are pinned by looking shortly
 * before the end and again at it.
 */
#include "os/ui/AlertController.h"
#include "os/ui/BriefMessageView.h"
#include "os/ui/ProgressHUD.h"
#include "os/ui/System.h"
#include "tests/os/ui/UiTest.h"

#include <thread>

namespace os::ui {
namespace {

using ServicesTest = UiTest;

TEST_F(ServicesTest, AlertIsModalAndGoneWhenItsHandlerRuns) {
    const auto behind = window->add<Button>(window->bounds());
    behind->addAction([&] { events.push_back("behind"); });
    const auto root = window->rootViewController();
    auto alert = make<AlertController>("", std::string(5000, 'x'));
    alert->addAction("取消", AlertController::Style::Cancel);
    alert->addAction("复制设备码", AlertController::Style::Default,
                     [&] { events.push_back(root->presentedViewController() ? "shown" : "gone"); });
    root->present(alert);
    // Leaves the test without a strong reference, so expiry at the end shows that presenting,
    // dismissing and running the handler left none behind either.
    const std::weak_ptr<AlertController> watcher = std::exchange(alert, nullptr);

    driver::tapAt({5, 5});
    EXPECT_TRUE(driver::tapText("复制设备码"));
    // One entry settles two things: the tap near the corner did not reach the button behind, and
    // the alert was already dismissed when its handler ran.
    EXPECT_THAT(events, ElementsAre("gone"));
    EXPECT_THAT(driver::texts(), IsEmpty());
    EXPECT_TRUE(watcher.expired());
}

TEST_F(ServicesTest, AlertHandlerMayTearDownTheWindowItStandsIn) {
    auto chooser = make<Window>();
    const std::weak_ptr<Window> watcher = chooser;
    chooser->setRootViewController(make<ViewController>());
    chooser->makeKeyAndVisible();
    const auto alert = make<AlertController>("选择", "");
    alert->addAction("取消", AlertController::Style::Cancel);
    alert->addAction("失败", AlertController::Style::Destructive);
    alert->addAction("成功", AlertController::Style::Default, [&] {
        chooser->setRootViewController(nullptr);
        // The exchange empties `chooser` and keeps the window in a temporary until the statement
        // ends, so setHidden still runs on a living object.
        std::exchange(chooser, nullptr)->setHidden(true);
    });
    chooser->rootViewController()->present(alert);

    // The cancel action is listed last although it was added first.
    EXPECT_THAT(driver::texts(), ElementsAre("选择", "失败", "成功", "取消"));
    driver::tapText("成功");
    EXPECT_TRUE(watcher.expired());
    EXPECT_TRUE(window->isKeyWindow());
}

TEST_F(ServicesTest, HudReplacesItsMessageAndGivesEachItsTime) {
    std::thread([] { ProgressHUD::showError("第一条"); }).join();
    advance(1500ms);
    EXPECT_THAT(driver::texts(), ElementsAre("第一条"));
    EXPECT_FALSE(driver::tapAt(window->center()));
    EXPECT_TRUE(window->isKeyWindow());

    ProgressHUD::showError("第二条");
    // 1900 ms into the second message is 3400 ms after the first. A timer left over from the
    // first, due 500 ms into the second, would have closed it early.
    advance(1900ms);
    EXPECT_THAT(driver::texts(), ElementsAre("第二条"));
    advance(100ms);
    EXPECT_THAT(app.windows(), ElementsAre(window));
    EXPECT_THAT(hudMessages(), ElementsAre("第一条", "第二条"));
}

TEST_F(ServicesTest, BriefMessageIsCentredForTwoSeconds) {
    BriefMessageView::show(*window, "游戏无网络，请退出重试");
    advance(1999ms);
    EXPECT_EQ(driver::centerOf(*driver::find<BriefMessageView>()), window->center());
    EXPECT_FALSE(driver::tapAt(window->center()));
    advance(1ms);
    EXPECT_THAT(driver::texts(), IsEmpty());
}

TEST_F(ServicesTest, OnlyAddressesReachTheUrlHandler) {
    // This test has set no handler yet, so the call fails. Exactly one log line is expected,
    // without the token from the query.
    EXPECT_FALSE(system::openURL("https://pay.example/?token=secret"));
    EXPECT_THAT(logLines(), ElementsAre(testing::Not(testing::HasSubstr("secret"))));

    system::setURLHandlers([](const std::string&) { return true; });
    const struct {
        const char* url;
        bool canOpen, handedOver;
    } cases[] = {
        {"HTTPS://example.com/a?b=中", true, true},
        {"wallet://pay", false, true},
        {"(null)", false, false},
        {"", false, false},
        {"://x", false, false},
        {"--option=a:b", false, false},
        {"http://a b", false, false},
        {"http://a\nb", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(system::canOpenURL(c.url), c.canOpen) << c.url;
        EXPECT_EQ(system::openURL(c.url), c.handedOver) << c.url;
    }
}

TEST_F(ServicesTest, LifeCyclePostsEveryStepOnce) {
    using A = Application;
    std::vector<foundation::NotificationCenter::Token> tokens;
    for (const auto name : {A::kWillResignActiveNotification, A::kDidEnterBackgroundNotification,
                            A::kWillEnterForegroundNotification, A::kDidBecomeActiveNotification})
        tokens.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
            name, [this](const auto& note) { events.emplace_back(note.name); }));
    // Four calls give four notifications: the first Active and the second Background change
    // nothing and post nothing, while the two real changes post two each.
    for (const auto state : {A::State::Active, A::State::Background, A::State::Background, A::State::Active})
        app.setState(state);
    EXPECT_THAT(events, ElementsAre(A::kWillResignActiveNotification, A::kDidEnterBackgroundNotification,
                                    A::kWillEnterForegroundNotification, A::kDidBecomeActiveNotification));
}

}  // namespace
}  // namespace os::ui

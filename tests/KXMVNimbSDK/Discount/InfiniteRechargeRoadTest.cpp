/*
 * Plays whole turns of the unlimited recharge through the driver and checks each one from two
 * sides: what the page shows and what the sandbox was sent. The usual path is openOnRecharge,
 * startTurn, six seconds of countdown, taps for five seconds, then the end request and the pop-up
 * with the amount. The helpers come from InfiniteRechargeTest, and time passes when a test moves
 * the clock, so the order and length of the advances decide which phase a tap falls into.
 */
#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVInfiniteSuccessView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteRechargePopView.h"
#include "os/ui/Driver.h"
#include "tests/KXMVNimbSDK/Discount/InfiniteRechargeTest.h"

// One turn of the unlimited recharge in both layouts against the sandbox: the tip, the start, the
// countdown, the taps, the end and its amount; what resets a turn; what outlives a switch or a close;
// the coin rain; the chances pop-up; and the faults of the three routes.
namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
namespace driver = os::ui::driver;

class InfiniteRechargeRoad : public InfiniteRechargeTest, public WithParamInterface<bool> {
protected:
    // The parameter is the layout, true for landscape, so each test runs once per layout.
    bool landscape() const { return GetParam(); }
};

TEST_P(InfiniteRechargeRoad, ATurnStartsSignedCountsDownFromSixAndWithoutTapsEndsAsOne) {
    openOnRecharge(landscape());
    EXPECT_EQ(chancesLeft(), 2);
    startTurn();
    // The sandbox checks the signature; a start it took spent a chance.
    ASSERT_THAT(remarks(kStart), ElementsAre("1"));
    EXPECT_EQ(server.requests(kStart)[0].field("menu_id"), "20");
    EXPECT_EQ(chancesLeft(), 1);
    // Event 1 reloads the page, which keeps the turn.
    EXPECT_THAT(takeLoads(), Contains("20"));
    EXPECT_EQ(phase(), infinite::Phase::countingDown);
    EXPECT_FALSE(tileTakesTaps());
    // Each round covers one second and begins with the picture of that second, from 6 down to 1.
    // The tap's result is ignored, since the tile takes no taps yet; what counts is that it
    // neither opens a second tip nor changes the phase.
    for (int seconds = 6; seconds >= 1; --seconds) {
        EXPECT_EQ(countdownPicture(), "Infinite_start" + std::to_string(seconds));
        tapTile();
        EXPECT_EQ(driver::find<KXMVPopTipsView>(), nullptr);
        EXPECT_EQ(phase(), infinite::Phase::countingDown);
        advance(1s);
    }
    EXPECT_EQ(countdownPicture(), "");
    EXPECT_EQ(phase(), infinite::Phase::tapping);
    EXPECT_TRUE(tileTakesTaps());
    // Both sides of the five-second limit: nothing is sent at 4.9 s, and the end goes out at 5 s.
    // No tap was counted, yet the remark is "1", which wins the single amount of 100.
    advance(4900ms);
    EXPECT_THAT(remarks(kEnd), IsEmpty());
    advance(100ms);
    EXPECT_THAT(remarks(kEnd), ElementsAre("1"));
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->moneyLabel()->text(), "￥100");
    ASSERT_TRUE(driver::tap(result()->sureBtn()));
    settle();
    expectIdle();
    closeAndSettle();
}

TEST_P(InfiniteRechargeRoad, TheBarFillsAtTheThirtiethTapAndThirtyTapsWinThreeTimesTheAmount) {
    openOnRecharge(landscape());
    startTurn();
    countDown();
    for (int tap = 1; tap <= 29; ++tap) ASSERT_TRUE(tapTile());
    EXPECT_LT(barFill(), 1);
    EXPECT_GT(barFill(), 0.8);
    ASSERT_TRUE(tapTile());
    EXPECT_DOUBLE_EQ(barFill(), 1);
    // The 31st tap leaves the bar full but still counts for the end, whose remark is "31". The
    // amount is then 300, against 100 for a turn that ends as one tap.
    ASSERT_TRUE(tapTile());
    EXPECT_DOUBLE_EQ(barFill(), 1);
    advance(5s);
    EXPECT_THAT(remarks(kEnd), ElementsAre("31"));
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->moneyLabel()->text(), "￥300");
    closeAndSettle();
}

TEST_P(InfiniteRechargeRoad, EachTapFlashesForAFifthOfASecond) {
    openOnRecharge(landscape());
    startTurn();
    countDown();
    const auto flash = withPage([](auto& page) { return page.tipsImg(); });
    ASSERT_TRUE(tapTile());
    EXPECT_FALSE(flash->isHidden());
    // The second tap falls at 150 ms and the flash is gone at 200 ms, counted from the first tap,
    // so a tap during a flash does not prolong it.
    advance(150ms);
    ASSERT_TRUE(tapTile());
    advance(50ms);
    EXPECT_TRUE(flash->isHidden());
    closeAndSettle();
}

TEST_P(InfiniteRechargeRoad, TheTipStartsOneTurnAndItsCloseStartsNone) {
    openOnRecharge(landscape());
    ASSERT_TRUE(tapTile());
    auto tip = driver::find<KXMVPopTipsView>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->content()->text(), "倒计时5秒之后, 点击充值档位5秒, 确认是否开始! ");
    ASSERT_TRUE(driver::tap(tip->closeBtn()));
    settle();
    EXPECT_THAT(remarks(kStart), IsEmpty());
    expectIdle();

    ASSERT_TRUE(tapTile());
    tip = driver::find<KXMVPopTipsView>();
    ASSERT_NE(tip, nullptr);
    // Both clicks come before anything settles, as a quick double press would. Only one start may
    // go out, and the chances go from 2 to 1.
    tip->sureBtnClick();
    tip->sureBtnClick();
    settle();
    EXPECT_EQ(remarks(kStart).size(), 1u);
    EXPECT_EQ(chancesLeft(), 1);
    closeAndSettle();
}

TEST_P(InfiniteRechargeRoad, RefusedOrLostAnswersResetTheTurn) {
    struct Case {
        const char* name;
        const char* path;
        Fault fault;
        // Set where no answer comes, so that the clock has to run on to the time-out.
        bool stalls;
    };
    const Case cases[] = {
        {"refused start", kStart, Fault::refusal("次数不足"), false},
        {"start timed out", kStart, Fault::stall(), true},
        {"refused end", kEnd, Fault::refusal("请先开始刷充"), false},
        {"end timed out", kEnd, Fault::stall(), true},
    };
    openOnRecharge(landscape());
    // Four cases with two turns each make at most eight starts, which nine chances cover. The page
    // has already loaded, so it needs the reload to see the new number.
    server.patchFixture("props_menus", {{"20", {{"menu_info", {{"config", {{"nums", 9}}}}}}}});
    sendEvent(KXSubviewEventType::reload, "20");
    settle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault is for one request, because the second turn of the round uses the same route
        // and has to succeed.
        server.inject(c.path, c.fault, 1);
        // Earlier rounds leave their requests on the same path, so the wait below is for one more
        // than there were before.
        const auto sent = server.requests(c.path).size();
        // Compared as a string, since two char pointers would compare addresses and not text.
        if (c.path == std::string(kStart)) {
            ASSERT_TRUE(tapTile());
            ASSERT_TRUE(driver::tap(driver::find<KXMVPopTipsView>()->sureBtn()));
        } else {
            startTurn();
            countDown();
            ASSERT_TRUE(tapTile());
            // Moves the clock alone; the request is awaited by its count below, as a stalled one
            // gets no answer to settle on.
            clock.advance(5s);
        }
        // A stalled answer times out; the others arrive.
        awaitRequest(c.path, sent + 1);
        if (c.stalls) {
            // The clock passes the time-out before the stalled request is released, so the turn is
            // reset by the time-out and not by an answer.
            clock.advance(30s);
            server.release();
        }
        settle();
        expectIdle();
        EXPECT_EQ(result(), nullptr);
        // Another turn goes through.
        startTurn();
        countDown();
        advance(5s);
        ASSERT_NE(result(), nullptr);
        ASSERT_TRUE(driver::tap(result()->closeBtn()));
        settle();
        expectIdle();
    }
    // Both refusals show the sandbox's own message; other messages, such as those of the
    // time-outs, may stand beside them.
    EXPECT_THAT(hudMessages(), IsSupersetOf({"次数不足", "请先开始刷充"}));
    closeAndSettle();
}

TEST_P(InfiniteRechargeRoad, WithoutChancesTheTileOpensTheChancesPopUpAndThePlusButtonAlways) {
    // Patched before the center opens, so the first load already reads zero chances and needs no
    // reload.
    server.patchFixture("props_menus", {{"20", {{"menu_info", {{"config", {{"nums", 0}}}}}}}});
    openOnRecharge(landscape());
    ASSERT_TRUE(tapTile());
    EXPECT_EQ(driver::find<KXMVPopTipsView>(), nullptr);
    auto chances = driver::find<KXMVInfiniteRechargePopView>();
    ASSERT_NE(chances, nullptr);
    ASSERT_TRUE(driver::tap(chances->closeBtn()));
    settle();
    EXPECT_EQ(driver::find<KXMVInfiniteRechargePopView>(), nullptr);
    EXPECT_EQ(phase(), infinite::Phase::idle);

    // During a turn too.
    server.patchFixture("props_menus", {{"20", {{"menu_info", {{"config", {{"nums", 1}}}}}}}});
    sendEvent(KXSubviewEventType::reload, "20");
    settle();
    startTurn();
    countDown();
    ASSERT_TRUE(driver::tap(withPage([](auto& page) { return page.buyButton(); })));
    settle();
    EXPECT_NE(driver::find<KXMVInfiniteRechargePopView>(), nullptr);
    closeAndSettle();
}

TEST_P(InfiniteRechargeRoad, TheRulesShowTheConfiguredText) {
    openOnRecharge(landscape());
    ASSERT_TRUE(driver::tap(withPage([](auto& page) { return page.ruleBtn(); })));
    settle();
    const auto rules = driver::find<KXMVVoucherRuleView>();
    ASSERT_NE(rules, nullptr);
    EXPECT_THAT(rules->content()->text(), StartsWith("1. 每次刷充消耗1次机会。"));
    closeAndSettle();
}

TEST_P(InfiniteRechargeRoad, ASwitchDuringTheCountdownStillEndsTheTurnWithOneTap) {
    openOnRecharge(landscape());
    startTurn();
    advance(2s);
    tapEntry("大额福利");
    settle();
    EXPECT_EQ(shownMenu(), "18");
    EXPECT_THAT(countdowns(), Contains("InfiniteRecharge"));
    // With the 2 s before the switch this makes the six of the countdown, which runs out while
    // menu 18 is on show. The next 5 s are the time for taps, and as none comes the turn ends with
    // "1".
    advance(4s);
    advance(5s);
    EXPECT_THAT(remarks(kEnd), ElementsAre("1"));
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->moneyLabel()->text(), "￥100");
    closeAndSettle();
}

TEST_P(InfiniteRechargeRoad, ACloseDuringTheCountdownCancelsItButOnceTapsBeganTheEndAndResultOutliveIt) {
    openOnRecharge(landscape());
    startTurn();
    advance(3s);
    center()->closeClick();
    advance(1s);
    EXPECT_EQ(center(), nullptr);
    EXPECT_THAT(countdowns(), Not(Contains("InfiniteRecharge")));
    // By now 16 s have passed since the start, more than the 11 s of a whole turn, so an end
    // request would have been seen.
    advance(12s);
    EXPECT_THAT(remarks(kEnd), IsEmpty());

    openOnRecharge(landscape());
    startTurn();
    countDown();
    ASSERT_TRUE(tapTile());
    ASSERT_TRUE(tapTile());
    // Held weakly, so that the test itself does not keep the page alive and the checks below show
    // who does.
    const std::weak_ptr<KXPropsPageCell> page = center()->pageHost().page();
    center()->closeClick();
    advance(1s);
    EXPECT_EQ(center(), nullptr);
    // One second passed with the close, so this completes the five. The only remark is "2", since
    // the cancelled turn above sent no end.
    advance(4s);
    EXPECT_THAT(remarks(kEnd), ElementsAre("2"));
    ASSERT_NE(result(), nullptr);
    EXPECT_FALSE(page.expired());
    ASSERT_TRUE(driver::tap(result()->sureBtn()));
    settle();
    EXPECT_EQ(result(), nullptr);
    // The turn over, the page goes.
    EXPECT_TRUE(page.expired());
}

TEST_P(InfiniteRechargeRoad, ARainMakesAtMostFiftyCoinsWhateverTheTapsAndLeavesNone) {
    openOnRecharge(landscape());
    withPage([](auto& page) {
        page.coinRain().seed(7);
        return 0;
    });
    startTurn();
    countDown();
    size_t most = 0;
    // 150 ticks of 20 ms are 3 s. A tap falls on every third tick below 120, which makes 40 taps,
    // 60 ms apart, all within the time for taps.
    for (int tick = 0; tick < 150; ++tick) {
        if (tick % 3 == 0 && tick < 120) {
            ASSERT_TRUE(tapTile());
        }
        advance(20ms);
        most = std::max(most, coins());
    }
    // Without this check a rain that never began would pass the limit of fifty too.
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, 50u);
    EXPECT_LE(withPage([](auto& page) { return page.coinRain().imageNumber(); }), 50);
    // Completes the five seconds of the turn, after which no coin may be left on the page.
    advance(2s);
    EXPECT_EQ(coins(), 0u);
    closeAndSettle();
}

INSTANTIATE_TEST_SUITE_P(, InfiniteRechargeRoad, Bool(),
                         [](const auto& info) { return std::string(layoutName(info.param)); });

}  // namespace
}  // namespace kx::test

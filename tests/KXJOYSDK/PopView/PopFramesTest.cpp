/*
 * Checks how the pop-ups open, cover the game, run their blocks and go away. Most leave the window
 * one turn of the run loop after the closing tap, so a second tap can still reach them and must
 * not run a block again; the choice pop-up leaves at once. Drawing again and exchanging wait a
 * second after the last tap, and tests step the clock to both sides of that moment. Blocks made
 * with record add their name to events, which shows what ran and in which order.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVExchangeGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVInfiniteSuccessView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVNoSetPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVOptionalGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "os/dispatch/RunLoop.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"

namespace kx::test {
namespace {

using namespace std::chrono_literals;

class PopFrames : public PopTest {
public:
    // The type passed to binData decides the title of the main button and whether a tap on it acts
    // at once or waits.
    std::shared_ptr<KXTurnTableGiftView> showDrawResult(int64_t type) {
        const auto view = make<KXTurnTableGiftView>();
        view->binData(std::make_shared<std::vector<Items>>(items(3)), type);
        view->setMoreBlock(record("more"));
        view->setCloseBlock(record("close"));
        view->show();
        return view;
    }

    // The price is given as text, since the button's title is built from it as it came.
    std::shared_ptr<KXMVExchangeGiftView> showExchange() {
        const auto view = make<KXMVExchangeGiftView>();
        KXMVShopGiftModel gift;
        gift.coins = "300";
        gift.items = items(2);
        view->binData(gift);
        view->setExchangeBlock(record("exchange"));
        view->setCloseBlock(record("close"));
        view->show();
        return view;
    }

    // A view that has been taken out of the hierarchy has no window, even while a test still holds
    // it.
    bool isShown(const os::ui::View& view) const { return view.window() != nullptr; }
};

/// One pop-up of each kind, shown, with the control that closes it.
struct Shown {
    std::shared_ptr<KXMVPropsPopView> view;
    std::string closer;  ///< The text of the button that closes it; empty for the close control.
};

// show makes the pop-up, fills it and puts it on screen. It gets the fixture for its rows and
// helpers.
struct Kind {
    const char* name;
    std::function<Shown(PopFrames&)> show;
};

class EveryPopUp : public PopFrames, public testing::WithParamInterface<Kind> {};

TEST_P(EveryPopUp, CoversTheGameAndGoesWithItsCoverATurnAfterClosing) {
    const auto [view, closer] = GetParam().show(*this);
    settle();
    ASSERT_TRUE(isShown(*view));
    // Two opposite corners of the 667 by 375 screen, so the cover has to reach across all of it.
    EXPECT_FALSE(tapReachesGame({1, 1}));
    EXPECT_FALSE(tapReachesGame({666, 374}));
    settle();
    EXPECT_TRUE(isShown(*view)) << "a tap on the cover closes nothing";

    // Both are fetched while the pop-up is up, because their own windows are checked after it has
    // gone.
    const auto cover = view->coverView();
    const auto close = view->closeBtn();
    ASSERT_TRUE(closer.empty() ? driver::tap(close) : driver::tapText(closer, view));
    // The choice pop-up is already gone when the tap returns. The others need one turn of the run
    // loop, which a settle here would hide.
    if (!std::dynamic_pointer_cast<KXMVOptionalGiftView>(view)) {
        EXPECT_TRUE(isShown(*view)) << "still there until the queue turns";
        os::runloop::tick();
    }
    EXPECT_FALSE(isShown(*view));
    EXPECT_FALSE(cover->window());
    EXPECT_FALSE(close->window());
    EXPECT_TRUE(tapReachesGame({1, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    , EveryPopUp,
    testing::Values(
        Kind{"reward",
             [](PopFrames& test) {
                 const auto view = make<KXCommonGiftView>();
                 view->binData(test.items(2));
                 view->show();
                 return Shown{view, "确 定"};
             }},
        Kind{"draw_result", [](PopFrames& test) { return Shown{test.showDrawResult(12), ""}; }},
        Kind{"exchange", [](PopFrames& test) { return Shown{test.showExchange(), ""}; }},
        Kind{"choice",
             [](PopFrames&) {
                 const auto view = make<KXMVOptionalGiftView>();
                 // A single default row is enough, as this pop-up is closed by its close control
                 // and not by a choice.
                 view->setGiftArray(std::make_shared<std::vector<Optional_Gift>>(1));
                 view->show();
                 return Shown{view, ""};
             }},
        Kind{"notice",
             [](PopFrames&) {
                 const auto view = make<KXMVNoSetPopView>();
                 view->show();
                 return Shown{view, ""};
             }},
        Kind{"tip",
             [](PopFrames&) {
                 const auto view = make<KXMVPopTipsView>();
                 view->setContentString("确认开始？");
                 view->show();
                 return Shown{view, "确 定"};
             }},
        Kind{"rules",
             [](PopFrames&) {
                 const auto view = make<KXMVVoucherRuleView>();
                 view->setContentString("活动规则");
                 view->show();
                 return Shown{view, "确 定"};
             }},
        Kind{"recharge_success",
             [](PopFrames&) {
                 const auto view = make<KXMVInfiniteSuccessView>();
                 view->bindModel("600");
                 view->show();
                 return Shown{view, ""};
             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopFrames, ADoubleTapOnAClosingButtonRunsItsBlockOnce) {
    const auto result = showDrawResult(12);
    driver::tap(result->closeBtn());
    // No turn has passed since the first tap, so the pop-up is still on screen and the tap really
    // reaches the button.
    driver::tap(result->closeBtn());
    const auto tip = make<KXMVPopTipsView>();
    tip->setSureBlock(record("sure"));
    tip->setCloseBlock(record("tip close"));
    tip->show();
    driver::tapText("确 定", tip);
    // The first button pressed decides: after the confirm neither the close block nor a second
    // confirm runs.
    driver::tap(tip->closeBtn());
    driver::tapText("确 定", tip);
    const auto success = make<KXMVInfiniteSuccessView>();
    success->setCloseBlock(record("success"));
    success->show();
    driver::tap(success->sureBtn());
    // Both buttons of this pop-up lead to the same block, so they must share one guard against the
    // second tap.
    driver::tap(success->closeBtn());
    settle();
    EXPECT_THAT(events, ElementsAre("close", "sure", "success"));
}

TEST_F(PopFrames, TheCloseBlockRunsBeforeThePopUpGoes) {
    const auto result = showDrawResult(12);
    bool shownDuringBlock = false;
    // Records the state inside the block, since afterwards the pop-up is gone either way.
    result->setCloseBlock([&] { shownDuringBlock = isShown(*result); });
    driver::tap(result->closeBtn());
    settle();
    EXPECT_TRUE(shownDuringBlock);
    EXPECT_FALSE(isShown(*result));
}

TEST_F(PopFrames, DrawingAgainRunsOnceASecondAfterTheLastOfABurst) {
    const auto result = showDrawResult(KXTurnTableGiftView::kDrawAgainType);
    EXPECT_EQ(result->sureBtn()->currentTitle(), "再抽一次");
    // Each tap restarts the wait of one second. The taps come at 0, 400 and 800 ms, so the draw is
    // due at 1800. The loop ends at 1200, and the next 599 ms lead to 1799, one short of it.
    for (int tap = 0; tap < 3; ++tap) {
        driver::tapText("再抽一次", result);
        advance(400ms);
    }
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(isShown(*result)) << "it stays until the draw";
    advance(599ms);
    EXPECT_THAT(events, IsEmpty());
    advance(1ms);
    EXPECT_THAT(events, ElementsAre("more"));
    EXPECT_FALSE(isShown(*result));
}

TEST_F(PopFrames, ClosingWhileADrawIsDueClosesAtOnceAndStillDraws) {
    // The inner scope drops the test's own reference, so what keeps the pop-up alive afterwards is
    // the pending draw.
    std::weak_ptr<KXTurnTableGiftView> weakResult;
    {
        const auto result = showDrawResult(KXTurnTableGiftView::kDrawAgainType);
        weakResult = result;
        driver::tapText("再抽一次", result);
        advance(200ms);
        driver::tap(result->closeBtn());
        settle();
        EXPECT_THAT(events, ElementsAre("close"));
        EXPECT_FALSE(isShown(*result));
    }
    EXPECT_FALSE(weakResult.expired()) << "the due draw holds it";
    // Together with the 200 ms before the close this fills the second. The draw then runs and lets
    // go of the pop-up.
    advance(800ms);
    EXPECT_THAT(events, ElementsAre("close", "more"));
    EXPECT_TRUE(weakResult.expired());
}

TEST_F(PopFrames, OtherTypesActAndCloseAtOnceWithoutTheCloseBlock) {
    // These types run the block without a wait. The second tap falls before the queue turns and
    // must not add another event, and the recorded close block stays out because the main button
    // did the closing.
    for (const auto& [type, title] : {std::pair<int64_t, const char*>{12, "确定"}, {13, "确定"}, {19, "一键领取"}}) {
        events.clear();
        const auto result = showDrawResult(type);
        EXPECT_TRUE(driver::tapText(title, result));
        driver::tapText(title, result);
        settle();
        EXPECT_THAT(events, ElementsAre("more")) << type;
        EXPECT_FALSE(isShown(*result));
    }
}

TEST_F(PopFrames, TheDrawResultShowsTheCallersRowsAsTheyAreAtTheNextReload) {
    // The pop-up shares this vector with its caller and does not copy it. A row added after the
    // binding therefore shows up at the next reload.
    const auto rows = std::make_shared<std::vector<Items>>(items(2));
    const auto result = make<KXTurnTableGiftView>();
    result->binData(rows, 15);
    result->show();
    settle();
    EXPECT_TRUE(driver::findImage("frame_tablebuggift", result));
    rows->push_back(item("坐骑碎片", 1));
    result->collectionView()->reloadData();
    settle();
    EXPECT_TRUE(driver::within(result).findText("坐骑碎片"));
}

TEST_F(PopFrames, FiveTapsOnTheExchangeGiveOneExchangeAndThePopUpStays) {
    const auto exchange = showExchange();
    EXPECT_EQ(exchange->sureBtn()->currentTitle(), "300Zeku币兑换");
    // The taps come at 0, 150, 300, 450 and 600 ms, each restarting the second, so the exchange is
    // due at 1600. The loop ends at 750, and 849 more lead to 1599.
    for (int tap = 0; tap < 5; ++tap) {
        driver::tap(exchange->sureBtn());
        advance(150ms);
    }
    // The last tap was 150 ms ago.
    advance(849ms);
    EXPECT_THAT(events, IsEmpty());
    advance(1ms);
    EXPECT_THAT(events, ElementsAre("exchange"));
    EXPECT_TRUE(isShown(*exchange));

    // The pop-up stays after an exchange, so a new tap starts a new wait and gives a second one.
    driver::tap(exchange->sureBtn());
    advance(1s);
    EXPECT_THAT(events, ElementsAre("exchange", "exchange"));
    EXPECT_TRUE(isShown(*exchange));
    // A dismissal by the caller runs the close block too, just as the close control does.
    exchange->dissmiss();
    settle();
    EXPECT_THAT(events, ElementsAre("exchange", "exchange", "close"));
    EXPECT_FALSE(isShown(*exchange));
}

// Unlike the due draw of the turntable result, a waiting exchange is dropped when its pop-up goes,
// however it is closed.
TEST_F(PopFrames, ATapOnTheExchangeStillWaitingWhenThePopUpGoesExchangesNothing) {
    // The caller dismisses it when the first exchange succeeds, or the player closes it.
    for (const bool byTheCloseControl : {false, true}) {
        const auto exchange = showExchange();
        driver::tap(exchange->sureBtn());
        advance(400ms);
        if (byTheCloseControl)
            driver::tap(exchange->closeBtn());
        else
            exchange->dissmiss();
        // Well past the second the tap would have waited, so a late exchange would show in the
        // events.
        advance(2s);
        EXPECT_THAT(events, ElementsAre("close")) << byTheCloseControl;
        events.clear();
    }
}

TEST_F(PopFrames, TheExchangePriceIsTheServersTextAsItCame) {
    const auto exchange = make<KXMVExchangeGiftView>();
    KXMVShopGiftModel gift;
    // An empty price leaves only the fixed words, and format marks in the price appear literally,
    // because the text is joined and not used as a format.
    for (const auto& [coins, title] : {std::pair{"", "Zeku币兑换"}, {"%@ %d", "%@ %dZeku币兑换"}}) {
        gift.coins = coins;
        exchange->binData(gift);
        EXPECT_EQ(exchange->sureBtn()->currentTitle(), title);
    }
}

TEST_F(PopFrames, TheTipsButtonsRunOnlyTheirOwnBlock) {
    // The text doubles as the name its block records, so the expected event is the button itself.
    for (const char* button : {"确 定", "close"}) {
        events.clear();
        const auto tip = make<KXMVPopTipsView>();
        tip->setContentString("倒计时5秒之后, 点击充值档位5秒, 确认是否开始! ");
        tip->setSureBlock(record("确 定"));
        tip->setCloseBlock(record("close"));
        tip->show();
        EXPECT_TRUE(driver::within(tip).findText("倒计时5秒之后, 点击充值档位5秒, 确认是否开始! "));
        // The close control has no text to search for, so it is tapped directly.
        std::string_view(button) == "close" ? driver::tap(tip->closeBtn()) : driver::tapText(button, tip);
        settle();
        EXPECT_THAT(events, ElementsAre(button));
        EXPECT_FALSE(isShown(*tip));
    }
}

TEST_F(PopFrames, TheRewardNoticesConfirmRunsItsBlockWhileStillShownAndItsCloseControlNone) {
    const auto reward = make<KXCommonGiftView>();
    reward->binData(items(3));
    bool shownDuringBlock = false;
    // The confirm runs this block within the tap, before the pop-up leaves the window, hence the
    // check ahead of settle.
    reward->setCloseBlock([&] { shownDuringBlock = isShown(*reward); });
    reward->show();
    EXPECT_TRUE(driver::within(reward).findText(KXCommonGiftView::kMessage));
    driver::tapText("确 定", reward);
    EXPECT_TRUE(shownDuringBlock);
    settle();
    EXPECT_FALSE(isShown(*reward));

    const auto other = make<KXCommonGiftView>();
    // The block is set here only to show that the close control leaves it alone.
    other->setCloseBlock(record("close"));
    other->show();
    driver::tap(other->closeBtn());
    settle();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(isShown(*other));
}

TEST_F(PopFrames, TheRecharesSuccessShowsTheAmountAndBothButtonsCloseAlike) {
    // The amount may come as text or as a number, and both get the same currency sign in front.
    // Format marks stay as they are.
    for (const auto& [amount, shown] : {std::pair<os::Json, const char*>{"600", "￥600"}, {1200, "￥1200"}, {"%@", "￥%@"}}) {
        const auto success = make<KXMVInfiniteSuccessView>();
        success->bindModel(amount);
        success->show();
        EXPECT_TRUE(driver::within(success).findText(shown));
        success->dissmiss();
        settle();
    }
    for (const bool sure : {true, false}) {
        events.clear();
        const auto success = make<KXMVInfiniteSuccessView>();
        // One text for each state, so a single event proves both that the block ran once and that
        // the pop-up was still up.
        success->setCloseBlock([&] { events.push_back(isShown(*success) ? "while shown" : "after"); });
        success->show();
        driver::tap(sure ? success->sureBtn() : success->closeBtn());
        settle();
        EXPECT_THAT(events, ElementsAre("while shown"));
        EXPECT_FALSE(isShown(*success));
    }
}

TEST_F(PopFrames, AChoiceClosesBeforeItsBlockAndMarksEveryOfferedRow) {
    const auto gifts = std::make_shared<std::vector<Optional_Gift>>();
    for (const auto& row : items(4)) {
        Optional_Gift gift;
        static_cast<Items&>(gift) = row;
        // State 3 is set on the rows up front, so the 2 expected later can only come from the
        // choice.
        gift.state = 3;
        gifts->push_back(gift);
    }
    const auto choice = make<KXMVOptionalGiftView>();
    std::vector<std::string> chosen;
    // The note is added only if the pop-up is still up when the block runs. The bare name expected
    // below shows that it had gone by then.
    choice->setChooseBlock([&](const Optional_Gift& gift) {
        chosen.push_back(gift.name + (isShown(*choice) ? " while shown" : ""));
    });
    choice->setGiftArray(gifts);
    choice->show();
    EXPECT_TRUE(driver::tapText("经验药水", choice));
    EXPECT_THAT(chosen, ElementsAre("经验药水"));
    EXPECT_FALSE(isShown(*choice));
    // The rows are shared with the caller, so the caller sees the change. It reaches the four rows
    // and not just the chosen one: each goes from 3 to 2.
    for (const auto& gift : *gifts) EXPECT_EQ(gift.state, 2) << gift.name;

    // The row keeps the pop-up and shows it again.
    choice->show();
    EXPECT_TRUE(isShown(*choice));
    EXPECT_TRUE(tapReachesGame({1, 1}) == false);
    EXPECT_TRUE(driver::tap(choice->closeBtn()));
    EXPECT_FALSE(isShown(*choice)) << "at once";
    EXPECT_THAT(chosen, ElementsAre("经验药水")) << "closing chooses nothing";
    // Neither a choice nor a close uses the pop-up up: shown a third time, it still has its rows
    // and its block and takes a new choice.
    choice->show();
    EXPECT_TRUE(driver::tapText("钻石", choice));
    EXPECT_THAT(chosen, ElementsAre("经验药水", "钻石"));
}

TEST_F(PopFrames, AskingTwiceForTheNoticeLeavesOne) {
    for (int request = 0; request < 2; ++request) {
        // The earlier notice only leaves at the next turn, so for a moment both are in the window.
        // That is why the count is taken after settle.
        for (const auto& earlier : window->subviewsOfType<KXMVNoSetPopView>()) earlier->dissmiss();
        make<KXMVNoSetPopView>()->show();
    }
    settle();
    EXPECT_EQ(window->subviewsOfType<KXMVNoSetPopView>().size(), 1u);
    // The count of buttons proves that the first notice took its cover along.
    EXPECT_EQ(window->subviewsOfType<os::ui::Button>().size(), 1u) << "one cover";
}

}  // namespace
}  // namespace kx::test

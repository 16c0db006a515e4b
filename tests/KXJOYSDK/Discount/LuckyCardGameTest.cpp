/*
 * Plays the game by moving the clock by hand and choosing the server's answers. open() shows a
 * game at time zero, and openTappable() runs it on to the point where a card can be picked. From
 * there a test taps, lets the answer arrive with settle(), and advances through the banner and the
 * reward. The answer has to be scripted with nextGuess() or injected as a fault before the tap
 * that asks for it. The same tests run in landscape and portrait.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVThumbCardView.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"
#include "tests/support/Screens.h"

// The card-guessing game against the sandbox on the manual clock: its timeline, one guess per round,
// the result and the reward, play again, the closes, and the faults of its pick.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using sandbox::Fault;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kGuess[] = "/getprop/luckflop";

class LuckyCardGame : public PropsClientTest, public testing::WithParamInterface<bool> {
protected:
    // The size is set in the constructor so that it holds before a test makes its first view.
    // GoogleTest has the parameter ready by then.
    LuckyCardGame() { os::ui::Screen::main().setSize(GetParam() ? kLandscapeScreen : kPortraitScreen); }

    /// Opens a game of that kind, as the page does.
    std::shared_ptr<KXMVThumbCardView> open(int32_t type = KXMVThumbCardView::kPlatinum) {
        auto game = os::ui::make<KXMVThumbCardView>();
        game->setUserInfo(role());
        game->setViewModel(std::make_shared<KXMVPropsGiftsViewModel>());
        game->startWithType(type);
        // Set before show(), so no answer can arrive without being counted.
        game->setFlopBlock([this] { ++flops; });
        game->show();
        settle();
        return game;
    }
    /// Opens a game and runs it to the moment its cards take taps.
    std::shared_ptr<KXMVThumbCardView> openTappable(int32_t type = KXMVThumbCardView::kPlatinum) {
        auto game = open(type);
        // The 4 s are the opening timeline: 0.5 s of backs, 0.5 s of faces, 0.5 s of backs again
        // and 2.5 s of shuffling.
        advance(4s);
        return game;
    }
    /// The platinum script's next guess is right or wrong.
    void nextGuess(bool right) {
        // Fills the script under menu "19" for guess "1", the remark that a platinum game sends. A
        // supreme game sends "2" and is not touched by it.
        server.patchFixture("props_menus", {{"19", {{"guesses", {{"1", Json::array({right})}}}}}});
    }
    static bool shows(const os::ui::Button& card, std::string_view image) {
        return driver::showsImage(card, image);
    }
    static bool tappable(const KXMVThumbCardView& game) {
        // True only when both cards take taps. A false result can therefore also mean that just
        // one of them is locked.
        return game.cardLeft()->isUserInteractionEnabled() && game.cardRight()->isUserInteractionEnabled();
    }
    static bool onScreen(const KXMVThumbCardView& game) { return game.superview() != nullptr; }

    // Counts the calls of the flop block, which comes once for an answered guess, right or wrong.
    int flops = 0;
};

TEST_P(LuckyCardGame, RevealsTurnsShufflesAndTakesNoTapBeforeFourSeconds) {
    const auto game = open();
    EXPECT_TRUE(shows(*game->cardLeft(), "card_baijin_backbg"));
    advance(500ms);
    // The reveal shows which card wins before the shuffle: the left one is empty, the right one
    // holds the prize.
    EXPECT_TRUE(shows(*game->cardLeft(), "card_baijin_emptybg"));
    EXPECT_TRUE(shows(*game->cardRight(), "card_baijin"));
    advance(500ms);
    EXPECT_TRUE(shows(*game->cardLeft(), "card_baijin_backbg"));
    EXPECT_TRUE(shows(*game->cardRight(), "card_baijin_backbg"));
    advance(500ms);
    EXPECT_TRUE(game->cardLeft()->hasAnimation("positionAnimation"));
    // 1.5 s have passed, so this reaches 3.9 s, just short of the moment the cards open.
    advance(2400ms);
    EXPECT_FALSE(tappable(*game));
    // The result of the tap is left unchecked, because what matters is that no request leaves.
    driver::tap(game->cardLeft());
    settle();
    EXPECT_THAT(server.requests(kGuess), IsEmpty());
    advance(100ms);
    EXPECT_TRUE(tappable(*game));
    // The shuffle ends where it began.
    EXPECT_FALSE(game->cardLeft()->isAnimating());
    EXPECT_LT(game->cardLeft()->frame().x, game->cardRight()->frame().x);
}

TEST_P(LuckyCardGame, ADoubleTapIsOneGuessAndAWinShowsItsBannerAndThenItsReward) {
    nextGuess(true);
    const auto game = openTappable();
    EXPECT_TRUE(driver::tap(game->cardRight()));
    // Neither the second tap nor the one on the other card may do anything, as the first has
    // locked both cards. They are judged by the single request below.
    driver::tap(game->cardRight());
    driver::tap(game->cardLeft());
    settle();
    EXPECT_THAT(server.requests(kGuess), SizeIs(1));
    EXPECT_EQ(server.requests(kGuess)[0].field("remarks"), "1");
    EXPECT_EQ(flops, 1);
    EXPECT_EQ(game->chooseButton(), game->cardRight());
    EXPECT_TRUE(shows(*game->cardRight(), "card_baijin"));
    // The card turns with the answer, but the banner waits 1.5 s and the reward another 1.5 s, so
    // each is checked for absence before its time.
    EXPECT_TRUE(game->resultImage()->isHidden());
    EXPECT_FALSE(tappable(*game));

    advance(1500ms);
    EXPECT_FALSE(game->resultImage()->isHidden());
    EXPECT_TRUE(driver::showsImage(*game->resultImage(), "card_guesscorrect"));
    EXPECT_EQ(game->restartButton()->currentTitle(), KXMVThumbCardView::kPlayAgain);
    EXPECT_EQ(driver::find<KXTurnTableGiftView>(), nullptr);
    advance(1500ms);
    const auto reward = driver::find<KXTurnTableGiftView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->type(), KXTurnTableGiftView::kCardGameType);
    EXPECT_EQ(reward->dataArrM()->at(0).name, "金币");
    // Closed here so that a reward found after the next round could only have come from that
    // round.
    reward->dissmiss();
    settle();

    // Play again: the card turns back, and the next round takes taps once its shuffle has run 2.5 s.
    nextGuess(false);
    EXPECT_TRUE(driver::tap(game->restartButton()));
    settle();
    EXPECT_TRUE(shows(*game->cardRight(), "card_baijin_backbg"));
    EXPECT_TRUE(game->restartButton()->isHidden());
    // A new round has no reveal. The shuffle is running after 1 s and the cards open at 3.5 s: 1
    // s, 2.4 s and the last 0.1 s.
    advance(1s);
    EXPECT_TRUE(game->cardLeft()->hasAnimation("positionAnimation"));
    advance(2400ms);
    EXPECT_FALSE(tappable(*game));
    advance(100ms);
    EXPECT_TRUE(driver::tap(game->cardLeft()));
    settle();
    // A wrong guess is reported to the block as well, so the count goes from 1 to 2.
    EXPECT_EQ(flops, 2);
    EXPECT_TRUE(shows(*game->cardLeft(), "card_baijin_emptybg"));
    advance(1500ms);
    EXPECT_TRUE(driver::showsImage(*game->resultImage(), "card_guesserror"));
    EXPECT_EQ(game->restartButton()->currentTitle(), KXMVThumbCardView::kStartOver);
    // Twice the 1.5 s a reward would take after the banner, so its absence is no matter of timing.
    advance(3s);
    EXPECT_EQ(driver::find<KXTurnTableGiftView>(), nullptr);
    // Start over closes the game.
    EXPECT_TRUE(driver::tap(game->restartButton()));
    settle();
    EXPECT_FALSE(onScreen(*game));
    // The cover has a superview of its own, so the game leaving the screen does not prove that the
    // cover has left too.
    EXPECT_EQ(game->coverView()->superview(), nullptr);
}

TEST_P(LuckyCardGame, TheSupremeGameSendsRemarkTwoAndShowsItsOwnCards) {
    const auto game = openTappable(0);
    EXPECT_TRUE(shows(*game->cardLeft(), "card_zhizun_backbg"));
    EXPECT_TRUE(driver::tap(game->cardLeft()));
    settle();
    EXPECT_EQ(server.requests(kGuess).at(0).field("remarks"), "2");
}

TEST_P(LuckyCardGame, ATapAboveOrBelowTheCardsClosesItAtAnyTime) {
    for (const auto* area : {"top", "bottom"}) {
        // 0 ms is before the reveal and 4000 ms is when the cards have opened, so closing must not
        // depend on the timeline.
        for (const auto wait : {0ms, 4000ms}) {
            SCOPED_TRACE(std::string(area) + " after " + std::to_string(wait.count()) + "ms");
            const auto game = open();
            advance(wait);
            EXPECT_TRUE(driver::tap(std::string(area) == "top" ? game->topView() : game->bottomView()));
            settle();
            EXPECT_FALSE(onScreen(*game));
            // Longer than the whole opening, so any step still pending from the closed game runs
            // now and would show in the checks after the loops.
            advance(5s);
        }
    }
    EXPECT_THAT(server.requests(kGuess), IsEmpty());
    EXPECT_EQ(flops, 0);
}

TEST_P(LuckyCardGame, AWinsRewardOutlivesTheGame) {
    nextGuess(true);
    const auto game = openTappable();
    EXPECT_TRUE(driver::tap(game->cardLeft()));
    settle();
    // Closes the game after the answer but before the banner at 1.5 s. The reward must still come
    // at 3 s, so it cannot hang on the game being on screen.
    EXPECT_TRUE(driver::tap(game->topView()));
    settle();
    EXPECT_FALSE(onScreen(*game));
    advance(3s);
    EXPECT_NE(driver::find<KXTurnTableGiftView>(), nullptr);
}

TEST_P(LuckyCardGame, AnAnswerAfterACloseStillReloadsThePageAndShowsTheReward) {
    nextGuess(true);
    auto game = openTappable();
    // Holds back the answer to one request, which lets the game close while its pick is still out.
    server.inject(kGuess, Fault::stall(), 1);
    EXPECT_TRUE(driver::tap(game->cardLeft()));
    awaitRequest(kGuess);
    // The loading overlay takes taps while the pick is out; a close can still come from the code.
    game->dissmiss();
    const std::weak_ptr<KXMVThumbCardView> closed = game;
    // The test gives up its own reference before the answer is released. From here the game lives
    // only as long as something else holds it, and the weak pointer shows when that ends.
    game.reset();
    server.release();
    settle();
    EXPECT_EQ(flops, 1);
    advance(3s);
    EXPECT_NE(driver::find<KXTurnTableGiftView>(), nullptr);
    // Gives the delayed steps time to finish. If the game were still alive after that, something
    // would be keeping it for good, such as a block that holds its owner.
    advance(5s);
    EXPECT_TRUE(closed.expired());
}

TEST_P(LuckyCardGame, FlipsComeFromTheBottomOnlyWhenRoationIsOne) {
    // Only the value "1" turns the card from the bottom; "0" and a null both turn it from the
    // side.
    for (const auto& [value, fromBottom] :
         {std::pair{Json("1"), true}, {Json("0"), false}, {Json(), false}}) {
        SCOPED_TRACE(value.dump());
        configure({{"roation", value}});
        const auto game = open();
        advance(500ms);
        // Half way through the turn the card is edge on.
        clock.advance(125ms);
        // Edge on means a quarter turn, and cos 90° = 0. A flip from the bottom squeezes the
        // height, so d is 0 and a stays 1; a flip from the side squeezes the width, so a is 0 and
        // d stays 1.
        const auto turn = game->cardLeft()->presentation().transform;
        EXPECT_NEAR(fromBottom ? turn.d : turn.a, 0, 1e-6);
        EXPECT_NEAR(fromBottom ? turn.a : turn.d, 1, 1e-6);
        game->dissmiss();
        advance(5s);
    }
}

// Faults of the pick

enum class Outcome { tryAgain, locked, miss, winWithoutReward };

struct PickFault {
    const char* name;
    Fault fault;
    Outcome outcome;
};

// A suite of its own on the same fixture. GoogleTest does not pass a base suite's parameters on,
// so it is instantiated separately below.
class LuckyCardGameFaults : public LuckyCardGame {};

// The code decides between win and miss, the list only over the reward. A refusal or a code that
// is an array is no success and counts as a miss. A success with an empty list, or with the number
// 5 in place of a list, stays a win with nothing to show.
const PickFault kPickFaults[] = {
    {"timeOut", Fault::stall(), Outcome::tryAgain},
    {"drop", Fault::drop(), Outcome::tryAgain},
    // No block hears of it, and the server may have taken the guess: the round stays spent.
    {"notJson", Fault::notJson(), Outcome::locked},
    {"refused", Fault::refusal("令牌不足"), Outcome::miss},
    {"emptyList", Fault::answer(sandbox::Response::success({{"list", Json::array()}})),
     Outcome::winWithoutReward},
    {"wrongTypes", Fault::answer(sandbox::Response::json({{"code", Json::array({200})}, {"data", 5}})),
     Outcome::miss},
    {"winWithWrongList", Fault::answer(sandbox::Response::success({{"list", 5}})), Outcome::winWithoutReward},
};

TEST_P(LuckyCardGameFaults, GiveTheirOutcomeAndCrashNothing) {
    for (const auto& c : kPickFaults) {
        SCOPED_TRACE(c.name);
        // Requests and flops start afresh for each fault, since one test runs through the whole
        // table.
        server.clearRequests();
        flops = 0;
        server.inject(kGuess, c.fault);
        const auto game = openTappable();
        EXPECT_TRUE(driver::tap(game->cardLeft()));
        // The clock moves 30 s while the answer is held, which lets the request time out. The held
        // request is released only after that.
        if (c.fault.delivery == sandbox::Delivery::stall) {
            awaitRequest(kGuess);
            clock.advance(30s);
            server.release();
        }
        settle();
        // Replaces the fault with an empty one before the outcome is checked, because the tryAgain
        // branch picks a second time and that pick must get through.
        server.inject(kGuess, Fault{});
        switch (c.outcome) {
            case Outcome::tryAgain:
                EXPECT_EQ(flops, 0);
                EXPECT_TRUE(tappable(*game));
                EXPECT_TRUE(shows(*game->cardLeft(), "card_baijin_backbg"));
                // The next pick goes through.
                EXPECT_TRUE(driver::tap(game->cardRight()));
                settle();
                EXPECT_EQ(flops, 1);
                break;
            case Outcome::locked:
                EXPECT_EQ(flops, 0);
                EXPECT_FALSE(tappable(*game));
                // With the cards locked, a tap below them must still close the game, or the player
                // would be stuck in it.
                EXPECT_TRUE(driver::tap(game->bottomView()));
                settle();
                EXPECT_FALSE(onScreen(*game));
                break;
            case Outcome::miss:
                EXPECT_EQ(flops, 1);
                EXPECT_TRUE(shows(*game->cardLeft(), "card_baijin_emptybg"));
                advance(1500ms);
                EXPECT_EQ(game->restartButton()->currentTitle(), KXMVThumbCardView::kStartOver);
                break;
            case Outcome::winWithoutReward:
                EXPECT_EQ(flops, 1);
                advance(1500ms);
                EXPECT_EQ(game->restartButton()->currentTitle(), KXMVThumbCardView::kPlayAgain);
                advance(3s);
                EXPECT_EQ(driver::find<KXTurnTableGiftView>(), nullptr);
                break;
        }
        game->dissmiss();
        advance(5s);
        // The second pick of a tryAgain row may win, and its reward then appears within the 5 s.
        // Left open, it would be found by a later row that expects none.
        if (const auto reward = driver::find<KXTurnTableGiftView>()) reward->dissmiss();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(, LuckyCardGame, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });
INSTANTIATE_TEST_SUITE_P(, LuckyCardGameFaults, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

}  // namespace
}  // namespace kx::test

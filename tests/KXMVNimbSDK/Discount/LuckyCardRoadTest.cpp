/*
 * Follows tokens and guesses from a tap to the sandbox and back to the counts on the page. Each
 * test opens the center on menu 19, acts on the page or on a pop-up over it, and then compares the
 * shown counts, the bar and the number of page loads. Loads are taken off a list as they are read,
 * so a test empties it before the step that it wants to count. Payments are held by the simulated
 * channel until a test delivers them.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVBuyLuckFlopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVLuckyCardCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVThumbCardView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLuckyCardCell.h"
#include "TaVexSdk/TaVexSimulator.h"
#include "tests/KXMVNimbSDK/Discount/DiscountCenterTest.h"

// The lucky cards in the discount center against the sandbox, in both layouts: a bought token pack
// that the payment shows, a run of guesses that reloads the page under the game, and a token claim.
namespace kx::test {
namespace {

using namespace testing;
using os::Json;
namespace driver = os::ui::driver;

class LuckyCardRoad : public DiscountCenterTest, public WithParamInterface<bool> {
protected:
    LuckyCardRoad() {
        auto channelPlist = server.channelSettings();
        channelPlist.update(server.channelNoticeSettings());
        writePlist("TaVexPLIST.plist", channelPlist);
        // Keeps a payment back until it is delivered, so that a test can look at the page between
        // the order and the payment.
        channel.hold(tavex::Request::payment);
    }

    void openLuckyCards() {
        open(GetParam(), entries({"19", "18"}));
        ASSERT_EQ(shownMenu(), "19");
    }
    // Runs `f` on the page of whichever layout is on show, and throws if another menu's page is
    // there.
    template <class F>
    auto with(F f) {
        const auto page = center()->pageHost().page();
        if (const auto lan = std::dynamic_pointer_cast<KXMVLuckyCardCell>(page)) return f(*lan);
        const auto por = std::dynamic_pointer_cast<KXMVPorLuckyCardCell>(page);
        if (!por) throw std::runtime_error("not the lucky cards");
        return f(*por);
    }
    /// The two counts as the page shows them.
    std::pair<std::string, std::string> counts() {
        return with([](auto& page) {
            return std::pair{page.baijinLabel()->displayedText(), page.zhizunLabel()->displayedText()};
        });
    }
    // The " x " keeps the match exact: "11" ends with "1", but " x 11" does not end with " x 1".
    static std::string count(int64_t n) { return " x " + std::to_string(n); }
    double barShare() {
        return with([](auto& page) { return page.progressImg()->width() / page.progressBg()->width(); });
    }
    std::shared_ptr<KXMVBuyLuckFlopView> openTokens() {
        // EXPECT and not ASSERT, which returns without a value and so cannot stand in a function
        // that returns one. The result is null when no pop-up came.
        EXPECT_TRUE(driver::tap(with([](auto& page) { return page.buyButton(); })));
        settle();
        return driver::find<KXMVBuyLuckFlopView>();
    }
    size_t loadsOf19() {
        size_t loads = 0;
        for (const auto& menu : takeLoads()) loads += menu == "19";
        return loads;
    }
};

TEST_P(LuckyCardRoad, TenSupremeTokensAreOrderedAndShowOncePaid) {
    openLuckyCards();
    EXPECT_THAT(counts().second, EndsWith(count(1)));
    const auto popUp = openTokens();
    ASSERT_NE(popUp, nullptr);
    // Drops earlier orders, so that the check below sees this tap's order alone.
    orders.clear();
    EXPECT_TRUE(driver::tap(popUp->zhizun_ten()));
    settle();
    expectOneOrder("19", "194", "194", {{"good_id", "194"}, {"good_name", "至尊令牌"}, {"money", "100"}});
    EXPECT_EQ(driver::find<KXMVBuyLuckFlopView>(), popUp);
    // Ordered but not paid: the count stays at 1 and the pop-up stays open.
    EXPECT_THAT(counts().second, EndsWith(count(1)));

    EXPECT_TRUE(channel.deliver(tavex::Request::payment));
    advance(2s);
    // The payment reaches the page by way of the channel's notice to the server. Only once that is
    // answered with 200 can the reload show 1 + 10 = 11.
    EXPECT_EQ(awaitRequest(sandbox::Sandbox::kChannelNoticePath).answer.at("code"), 200);
    advance(2s);
    // The payment's reload shows the ten, and another reload does not count them twice.
    EXPECT_THAT(counts().second, EndsWith(count(11)));
    sendEvent(KXSubviewEventType::reload, "19");
    settle();
    EXPECT_THAT(counts().second, EndsWith(count(11)));
    closeAndSettle();
}

TEST_P(LuckyCardRoad, EachGuessReloadsThePageUnderTheGameAndOnlyARunsFirstGuessSpendsAToken) {
    openLuckyCards();
    takeLoads();
    ASSERT_THAT(counts().first, EndsWith(count(2)));
    EXPECT_TRUE(driver::tap(with([](auto& page) { return page.startBtn(); })));
    settle();
    const auto game = driver::find<KXMVThumbCardView>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->cardtype(), KXMVThumbCardView::kPlatinum);
    advance(4s);

    // The fixture's platinum guesses: right, then wrong.
    EXPECT_TRUE(driver::tap(game->cardLeft()));
    settle();
    EXPECT_EQ(loadsOf19(), 1u);
    // The first guess of the run spends a token, from 2 to 1, and being right it fills a third of
    // the bar.
    EXPECT_THAT(counts().first, EndsWith(count(1)));
    EXPECT_NEAR(barShare(), 1.0 / 3, 1e-9);
    // The same game object is still there, so the reload of the page did not replace it.
    EXPECT_EQ(driver::find<KXMVThumbCardView>(), game);
    advance(3s);
    const auto reward = driver::find<KXTurnTableGiftView>();
    ASSERT_NE(reward, nullptr);
    reward->dissmiss();
    settle();

    // After a right guess this button goes on with the run; after a miss it reads kStartOver and
    // closes the game.
    EXPECT_TRUE(driver::tap(game->restartButton()));
    advance(3500ms);
    // Drops the loads up to here, so that the one counted below belongs to the second guess.
    takeLoads();
    EXPECT_TRUE(driver::tap(game->cardRight()));
    settle();
    EXPECT_EQ(loadsOf19(), 1u);
    // A guess within the run is free; the miss ends it.
    EXPECT_THAT(counts().first, EndsWith(count(1)));
    EXPECT_EQ(barShare(), 0);
    advance(1500ms);
    EXPECT_EQ(game->restartButton()->currentTitle(), KXMVThumbCardView::kStartOver);
    EXPECT_TRUE(driver::tap(game->restartButton()));
    settle();
    EXPECT_EQ(driver::find<KXMVThumbCardView>(), nullptr);
    closeAndSettle();
}

TEST_P(LuckyCardRoad, ARunWithoutTokensStillPlays) {
    // No tokens of either kind, but a platinum run already one step in. Its next guess is not a
    // first one, so the sandbox takes it with code 200 and the bar goes from 1/3 to 2/3.
    server.patchFixture(
        "props_menus",
        {{"19",
          {{"menu_info",
            {{"coin", {{"bj_coin", 0}, {"zz_coin", 0}}}, {"config", {{"bj_progress_bar", 1}}}}}}}});
    openLuckyCards();
    EXPECT_TRUE(driver::tap(with([](auto& page) { return page.startBtn(); })));
    settle();
    const auto game = driver::find<KXMVThumbCardView>();
    ASSERT_NE(game, nullptr);
    advance(4s);
    EXPECT_TRUE(driver::tap(game->cardLeft()));
    settle();
    EXPECT_EQ(os::textOf(server.requests("/getprop/luckflop").at(0).answer, "code"), "200");
    EXPECT_NEAR(barShare(), 2.0 / 3, 1e-9);
    game->dissmiss();
    closeAndSettle();
}

TEST_P(LuckyCardRoad, AClaimedRuleAddsItsTokensOnceAndReadsClaimedFromThenOn) {
    openLuckyCards();
    auto popUp = openTokens();
    ASSERT_NE(popUp, nullptr);
    // Rules in the fixture's three states.
    EXPECT_NE(driver::findText(KXMVLuckFlopSubViewCell::kClaimed, popUp), nullptr);
    EXPECT_NE(driver::findText(KXMVLuckFlopSubViewCell::kNotReached, popUp), nullptr);
    // Emptied before the claim, so that the single load below is the claim's own.
    takeLoads();
    ASSERT_TRUE(driver::tapText(KXMVLuckFlopSubViewCell::kClaim, popUp));
    settle();
    EXPECT_EQ(driver::findText(KXMVLuckFlopSubViewCell::kClaim, popUp), nullptr);
    EXPECT_EQ(loadsOf19(), 1u);
    // The claim adds two tokens to the two that were there.
    EXPECT_THAT(counts().first, EndsWith(count(4)));
    popUp->dissmiss();
    settle();

    // A newly opened pop-up offers no claim either, so the claimed state holds beyond the first
    // pop-up.
    popUp = openTokens();
    EXPECT_EQ(driver::findText(KXMVLuckFlopSubViewCell::kClaim, popUp), nullptr);
    popUp->dissmiss();
    closeAndSettle();
}

// One run for each layout, named after it.
INSTANTIATE_TEST_SUITE_P(, LuckyCardRoad, Bool(),
                         [](const auto& info) { return std::string(layoutName(info.param)); });

}  // namespace
}  // namespace kx::test

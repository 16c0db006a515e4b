/*
 * Puts the card page into the real page host of either layout, feeds it menu models and reads back
 * what a user would see. A test calls show() first, which builds the host and keeps its page, and
 * then rebind() for each further model on that same host. Taps go through the UI driver, and
 * settle() lets their effects finish before anything is checked. Results are read from the page
 * itself, from the pop-up on screen, from the requests the sandbox server recorded and from the
 * events the host received. Since the page lives through a rebind, its chosen card carries over
 * from one model to the next, and several tests build on that.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVBuyLuckFlopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVLuckyCardCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVThumbCardView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVRightBaseController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLuckyCardCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorContentViewController.h"
#include "os/ui/Driver.h"
#include "tests/KXJOYSDK/Logic/PageHostTest.h"

// The lucky-card page of menu 19 in both layouts, in the discount center's content hosts: the choice
// of card, its lock, what start opens, the prizes and the token pop-up's buys and claims.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// The name doubles as the mid, so prizes with different names also differ in their mid, and a test
// can recognise a tile by its name alone.
Json prize(const std::string& name) {
    return {{"amount", "1"}, {"name", name}, {"icon", ""}, {"mid", name}};
}

// The defaults describe a page without runs and tokens but with prizes, so a test names only the
// fields its case is about. The bjItems side is platinum and the zzItems side supreme, as the
// prize names show.
struct Card {
    int64_t bj = 0, zz = 0;          ///< progress of the runs
    int64_t bjCoin = 0, zzCoin = 0;  ///< tokens
    Json bjItems = Json::array({prize("白金一"), prize("白金二")});
    Json zzItems = Json::array({prize("至尊一")});
    Json goods = Json::array();
    Json rules = Json::array();
};

// Wraps the card in the menu's JSON, keyed by menu id. The two current prizes have names that
// occur in neither default strip list, so a test that reads one cannot mistake a strip prize for
// it.
Json luckyCard(const Card& card) {
    return {{"19",
             {{"menu_id", "19"},
              {"title", "幸运翻牌"},
              {"menu_info",
               {{"list", card.goods},
                {"coin", {{"bj_coin", card.bjCoin}, {"zz_coin", card.zzCoin}}},
                {"config",
                 {{"rules", "翻牌规则"},
                  {"bj_progress_bar", card.bj},
                  {"zz_progress_bar", card.zz},
                  {"bj_items", card.bjItems},
                  {"zz_items", card.zzItems},
                  {"bj_items_curr", prize("白金当前")},
                  {"zz_items_curr", prize("至尊当前")},
                  {"online_time_rules", card.rules}}}}}}}};
}

// Id and money are strings, and the order event is expected to carry them as the same strings,
// "194" and "100".
Json good(const std::string& id, const std::string& title, const std::string& money) {
    return {{"id", id}, {"title", title}, {"money", money}, {"content", ""}, {"items", Json::array()}};
}

using Page = KXLuckyCardPage<KXRightViewCell>;
using PorPage = KXLuckyCardPage<KXPorContentGiftCell>;

// The parameter is the layout, true for landscape, so each test body runs once per layout. The
// page is held by its common base, and with() gets back to the layout's own type.
class LuckyCardPage : public PageHostTest, public testing::WithParamInterface<bool> {
protected:
    bool landscape() const { return GetParam(); }

    /// The page of the layout's host, bound to these models; what it is seen through does not matter,
    /// since both layouts share one template.
    void show(const Json& models) {
        // The size is set before the host is created, so the host is built on a screen of its own
        // layout.
        os::ui::Screen::main().setSize(landscape() ? kLandscapeScreen : kPortraitScreen);
        if (landscape()) {
            // Only the host of the current layout is filled. The other pointer stays null, which
            // is how rebind() knows where to send the next model.
            landscapeHost_ = showHost<KXMVRightBaseController>();
            page_ = bind<KXPropsPageCell>(*landscapeHost_, "19", models);
        } else {
            portraitHost_ = showHost<KXPorContentViewController>();
            page_ = bind<KXPropsPageCell>(*portraitHost_, "19", models);
        }
    }
    // Binds through the host that already shows the page, so the page keeps its choice of card.
    // page_ is not fetched again: it is expected to stay the cell the host shows for menu 19.
    void rebind(const Json& models) {
        if (landscapeHost_) landscapeHost_->bindViewWithEvent("19", pageModels(models));
        if (portraitHost_) portraitHost_->bindViewWithEvent("19", pageModels(models));
        settle();
    }

    /// Calls `f` with the page as its own template.
    template <class F>
    auto with(F f) {
        // The lambda is compiled for both page types, so it may use only members that both have,
        // and it must return the same type for each. show() has to run first, because the second
        // cast is dereferenced without a test for null.
        if (const auto lan = std::dynamic_pointer_cast<Page>(page_)) return f(*lan);
        return f(*std::dynamic_pointer_cast<PorPage>(page_));
    }
    // Besides answering, it checks that the page agrees with itself: the two flags differ, each
    // button is selected exactly when its flag is 1, and each card's image is hidden when its flag
    // is 0. Every test that asks for the choice checks this along the way.
    bool platinumChosen() {
        return with([](auto& page) {
            EXPECT_NE(page.isChoosebj(), page.isChoosezz());
            EXPECT_EQ(page.baijinButton()->isSelected(), page.isChoosebj() == 1);
            EXPECT_EQ(page.zhizunButton()->isSelected(), page.isChoosezz() == 1);
            EXPECT_EQ(page.baijinChooseImage()->isHidden(), page.isChoosebj() == 0);
            EXPECT_EQ(page.zhizunpointImage()->isHidden(), page.isChoosezz() == 0);
            return page.isChoosebj() == 1;
        });
    }
    /// The bar's width as a share of its background.
    double barShare() {
        // A share rather than a width, so that one expected number serves both layouts: a run of 2
        // gives 2/3 whatever the width of the bar's background.
        return with([](auto& page) { return page.progressImg()->width() / page.progressBg()->width(); });
    }
    std::string currentPrize() {
        return with([](auto& page) { return page.fixBtn()->model().name; });
    }
    std::shared_ptr<os::ui::Button> card(bool platinum) {
        return with([&](auto& page) { return platinum ? page.baijinButton() : page.zhizunButton(); });
    }
    std::shared_ptr<os::ui::Button> startButton() {
        return with([](auto& page) { return page.startBtn(); });
    }
    /// Taps the start button and tells what came up: "game1", "game0", "tokens" or "".
    std::string whatStartOpens() {
        // A tap that is not delivered is reported here, so an empty result is not mistaken for a
        // button that opens nothing.
        EXPECT_TRUE(driver::tap(startButton()));
        settle();
        return opened();
    }
    // Closes what it finds, so the next case starts from a bare page and a second call returns "".
    // The digit is the game's card type: 1 for platinum, 0 for supreme.
    std::string opened() {
        std::string what;
        if (const auto game = driver::find<KXMVThumbCardView>()) {
            what = "game" + std::to_string(game->cardtype());
            game->dissmiss();
        } else if (const auto popUp = driver::find<KXMVBuyLuckFlopView>()) {
            what = "tokens";
            popUp->dissmiss();
        }
        settle();
        return what;
    }

    std::shared_ptr<KXPropsPageCell> page_;

private:
    std::shared_ptr<KXMVRightBaseController> landscapeHost_;
    std::shared_ptr<KXPorContentViewController> portraitHost_;
};

TEST_P(LuckyCardPage, IsTheHostsPageOfMenu19) {
    show(luckyCard({}));
    // Both casts are checked in both layouts: the one that fits must succeed and the other must
    // give null.
    EXPECT_EQ(landscape(), std::dynamic_pointer_cast<KXMVLuckyCardCell>(page_) != nullptr);
    EXPECT_EQ(!landscape(), std::dynamic_pointer_cast<KXMVPorLuckyCardCell>(page_) != nullptr);
}

// The chosen card follows the run when just one side has one, and otherwise stays as it was. The
// bar and the current prize then follow the chosen card, not the larger run.
TEST_P(LuckyCardPage, TheRunsAndTheCardChosenBeforeChooseTheCardItsBarAndItsPrize) {
    struct Case {
        const char* name;
        // The choice in force before the case's own model arrives. It matters when neither side or
        // both sides have a run.
        bool platinumBefore;
        int64_t bj, zz;
        bool platinum;
        // The chosen card's run divided by 3. With runs of 1 and 2 and supreme chosen, the bar
        // shows supreme's 2/3 and not platinum's 1/3.
        double share;
    };
    const Case cases[] = {
        {"platinumRunSwitchesToPlatinum", false, 2, 0, true, 2.0 / 3},
        {"supremeRunSwitchesToSupreme", true, 0, 1, false, 1.0 / 3},
        {"noRunKeepsSupreme", false, 0, 0, false, 0},
        {"noRunKeepsPlatinum", true, 0, 0, true, 0},
        {"bothRunsKeepTheChoice", false, 1, 2, false, 2.0 / 3},
        // Not clamped: a fourth step is drawn a third past the end.
        {"aFourthStepIsDrawnWider", false, 4, 0, true, 4.0 / 3},
        {"aNegativeRunIsAnEmptyBar", true, -1, 0, true, 0},
    };
    show(luckyCard({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A run of one kind chooses it.
        rebind(luckyCard({.bj = c.platinumBefore ? 1 : 0, .zz = c.platinumBefore ? 0 : 1}));
        // An assertion, because a case that starts from the wrong card would prove nothing about
        // keeping or switching.
        ASSERT_EQ(platinumChosen(), c.platinumBefore);
        rebind(luckyCard({.bj = c.bj, .zz = c.zz}));
        EXPECT_EQ(platinumChosen(), c.platinum);
        // Compared with a tolerance, since the share is a quotient of two floating-point widths.
        EXPECT_NEAR(barShare(), c.share, 1e-9);
        EXPECT_EQ(currentPrize(), c.platinum ? "白金当前" : "至尊当前");
    }
}

TEST_P(LuckyCardPage, ARunLocksTheOtherCardAndTheChosenCardStarts) {
    // Supreme has five tokens and platinum none, so the lock and the start below can come only
    // from platinum's run. Tokens do not open a locked card.
    show(luckyCard({.bj = 1, .zz = 0, .bjCoin = 0, .zzCoin = 5}));
    ASSERT_TRUE(platinumChosen());
    // Locked: nothing changes and nothing opens.
    EXPECT_TRUE(driver::tap(card(false)));
    settle();
    EXPECT_TRUE(platinumChosen());
    EXPECT_EQ(opened(), "");
    // The chosen card is the start button: a run without tokens still plays.
    EXPECT_TRUE(driver::tap(card(true)));
    settle();
    EXPECT_EQ(opened(), "game1");

    // Without runs a tap on the other card only chooses it.
    rebind(luckyCard({.bjCoin = 1, .zzCoin = 1}));
    // Platinum is still chosen from the run before, so supreme is the other card here. It has a
    // token, so a game could open at once if choosing a card also started it.
    EXPECT_TRUE(driver::tap(card(false)));
    settle();
    EXPECT_FALSE(platinumChosen());
    EXPECT_EQ(opened(), "");
    EXPECT_EQ(currentPrize(), "至尊当前");
}

// Only the chosen side counts. Four supreme tokens do not help while platinum is chosen: start
// then offers tokens instead of a game.
TEST_P(LuckyCardPage, StartOpensTheGameWithTokensOrARunAndElseTheTokenPopUp) {
    struct Case {
        const char* name;
        Card card;
        // The side to play. Where the case has a run, the binding has already chosen that side; in
        // the others the card left by the case before may have to be changed.
        bool chooseSupreme;
        const char* opens;
    };
    const Case cases[] = {
        {"platinumTokens", {.bjCoin = 3}, false, "game1"},
        {"platinumRunWithoutTokens", {.bj = 2}, false, "game1"},
        {"noPlatinumTokensWhileSupremeHasSome", {.zzCoin = 4}, false, "tokens"},
        {"supremeTokens", {.zzCoin = 2}, true, "game0"},
        {"supremeRunWithoutTokens", {.zz = 1}, true, "game0"},
        {"noSupremeTokens", {.bjCoin = 2}, true, "tokens"},
    };
    show(luckyCard({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rebind(luckyCard(c.card));
        // The choice is set by a direct call and only when it has to change. A tap would not do
        // for both situations, because tapping the card already chosen starts the game.
        if (c.chooseSupreme && platinumChosen())
            with([](auto& page) { page.setSelectButtons(page.zhizunButton()); });
        if (!c.chooseSupreme && !platinumChosen())
            with([](auto& page) { page.setSelectButtons(page.baijinButton()); });
        EXPECT_EQ(whatStartOpens(), c.opens);
    }
    // Without a model: no tokens, no run.
    rebind(Json::object());
    // The last case had supreme chosen without a run, and an empty set of models must not bring
    // back any earlier run or token.
    EXPECT_EQ(barShare(), 0);
    EXPECT_EQ(whatStartOpens(), "tokens");
}

// The strip takes at most two platinum prizes and puts the supreme ones after them. Of three
// platinum prizes and one supreme, the third platinum one is dropped and 至0 takes the third place.
TEST_P(LuckyCardPage, TheStripShowsTwoPrizesOfEachKindFramedByPlace) {
    struct Case {
        const char* name;
        int bj, zz;
        std::vector<std::string> names;
        // Expected frame by place: the first two places get the platinum frame and the third the
        // supreme one. With one platinum prize, 至0 moves up to the second place and is framed as
        // platinum.
        std::vector<std::string> frames;
    };
    const auto f = [](bool platinum) { return platinum ? "card_frame_baiijin" : "card_frame_zhizun"; };
    const Case cases[] = {
        {"threeAndOne", 3, 1, {"白0", "白1", "至0"}, {f(true), f(true), f(false)}},
        // The second place is platinum's, even for a supreme prize.
        {"oneAndTwo", 1, 2, {"白0", "至0", "至1"}, {f(true), f(true), f(false)}},
        {"none", 0, 0, {}, {}},
    };
    show(luckyCard({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Card model;
        // A fresh Card already holds default prizes. Without this they would stand before the
        // numbered ones and take up the places.
        model.bjItems = Json::array();
        model.zzItems = Json::array();
        for (int i = 0; i < c.bj; ++i) model.bjItems.push_back(prize("白" + std::to_string(i)));
        for (int i = 0; i < c.zz; ++i) model.zzItems.push_back(prize("至" + std::to_string(i)));
        rebind(luckyCard(model));
        auto tiles = driver::findAll<KXMVPropsButton>(with([](auto& page) { return page.giftItemBg(); }));
        // The tiles are put in order from left to right, so the check rests on where they are
        // drawn and not on the order the search returns.
        std::ranges::sort(tiles, [](const auto& a, const auto& b) { return a->frame().x < b->frame().x; });
        std::vector<std::string> names, frames;
        for (const auto& tile : tiles) {
            names.push_back(tile->model().name);
            frames.push_back(driver::showsImage(*tile->iconBg(), f(true)) ? f(true) : f(false));
            // The tiles are for display: they take no taps and show no name, though their model
            // still carries one.
            EXPECT_FALSE(tile->isUserInteractionEnabled());
            EXPECT_TRUE(tile->name()->isHidden());
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_P(LuckyCardPage, ABuyButtonOrdersItsFirstMatchingGoodOnceAndThePopUpStays) {
    // Goods 194 and 195 have the same title and price, so the button for ten supreme tokens has
    // two candidates and must take the one listed first. The only platinum good is the one priced
    // 1, which leaves the ten platinum tokens without a match.
    const auto goods = Json::array({good("191", "白金令牌", "1"), good("194", "至尊令牌", "100"),
                                    good("195", "至尊令牌", "100"), good("193", "至尊令牌", "10")});
    show(luckyCard({.goods = goods}));
    EXPECT_TRUE(driver::tap(with([](auto& page) { return page.buyButton(); })));
    settle();
    const auto popUp = driver::find<KXMVBuyLuckFlopView>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(driver::tap(popUp->zhizun_ten()));
    settle();
    // An order reaches the host as event 0 with the good's data, its id sent both as good_id and
    // as remarks. One tap gives exactly one event.
    EXPECT_THAT(events,
                ElementsAre(Json::array(
                    {0, {{"remarks", "194"}, {"good_id", "194"}, {"money", "100"}, {"title", "至尊令牌"}}})));
    // The same object is still on screen, so more tokens can be bought without opening it again.
    EXPECT_EQ(driver::find<KXMVBuyLuckFlopView>(), popUp);
    // Cleared so that the checks below see only what their own tap sends.
    events.clear();
    // The ten platinum tokens are missing from the list: nothing goes.
    EXPECT_TRUE(driver::tap(popUp->baijin_ten()));
    settle();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(driver::tap(popUp->baijin_one()));
    settle();
    EXPECT_EQ(events.at(0).at(1).at("good_id"), "191");
}

TEST_P(LuckyCardPage, AClaimedRuleReloadsThePageOnceAndTheSandboxRefusesItAgain) {
    // State 1 marks a rule that is reached but not claimed. The minutes serve as its identity: the
    // claim sends 30 as good_id.
    const auto rules = Json::array({{{"online_times", 30}, {"get_nums", 2}, {"is_get", 1}}});
    show(luckyCard({.rules = rules}));
    with([](auto& page) { page.buyButtonClick(); });
    settle();
    auto popUp = driver::find<KXMVBuyLuckFlopView>();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(driver::tapText(KXMVLuckFlopSubViewCell::kClaim, popUp));
    settle();
    EXPECT_EQ(server.requests("/luckflop/get").at(0).field("good_id"), "30");
    // Event 1 asks for a reload of the menu it names. No new model is bound in answer here, so the
    // page keeps the one in which the rule is unclaimed, and the second half of the test needs
    // that.
    EXPECT_THAT(events, ElementsAre(Json::array({1, "19"})));
    EXPECT_NE(driver::findText(KXMVLuckFlopSubViewCell::kClaimed, popUp), nullptr);
    // Closed before the next one opens, so that the search below cannot return this pop-up.
    popUp->dissmiss();
    settle();

    // A pop-up opened from the model of before offers it again; the server refuses and nothing changes.
    events.clear();
    with([](auto& page) { page.buyButtonClick(); });
    settle();
    popUp = driver::find<KXMVBuyLuckFlopView>();
    ASSERT_TRUE(driver::tapText(KXMVLuckFlopSubViewCell::kClaim, popUp));
    settle();
    // The second claim did go out, so it is the server's refusal that keeps the row as it was, not
    // a check in the pop-up.
    EXPECT_EQ(server.requests("/luckflop/get").size(), 2u);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_NE(driver::findText(KXMVLuckFlopSubViewCell::kClaim, popUp), nullptr);
}

TEST_P(LuckyCardPage, TheRulesButtonShowsTheRulesAndTheDailyGiftCornerDoesNothing) {
    show(luckyCard({}));
    EXPECT_TRUE(driver::tap(with([](auto& page) { return page.ruleBtn(); })));
    settle();
    const auto rules = driver::find<KXMVVoucherRuleView>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->content()->text(), "翻牌规则");
    rules->dissmiss();
    settle();
    // The layouts differ in the corner for the daily gift. In landscape a click on it sends no
    // request and it has no images; in portrait it is hidden, and the page shows the menu's title.
    if (landscape()) {
        page_->dayGiftImageClick();
        settle();
        EXPECT_THAT(server.requests("/getprop/daymenu"), IsEmpty());
        EXPECT_TRUE(page_->dayGiftImage()->imageNames().empty());
    } else {
        EXPECT_TRUE(page_->dayGiftImage()->isHidden());
        EXPECT_NE(driver::findText("幸运翻牌", page_), nullptr);
    }
}

TEST_P(LuckyCardPage, AModelOfWrongTypesReadsAsEmpty) {
    // Starts from a run of 2 and three tokens, so the zeros below must come from the broken model
    // and not from a page that was empty already.
    show(luckyCard({.bj = 2, .bjCoin = 3}));
    // The wrong types sit at different depths: an object where a list belongs, text in place of
    // numbers, and a proper prize array whose elements are a number and a null.
    const Json broken = {{"19",
                          {{"menu_id", "19"},
                           {"menu_info",
                            {{"list", {{"id", "191"}}},
                             {"coin", "many"},
                             {"config",
                              {{"bj_progress_bar", "two"},
                               {"bj_items", 5},
                               {"zz_items", Json::array({5, nullptr})},
                               {"bj_items_curr", Json::array()},
                               {"online_time_rules", "none"}}}}}}}};
    rebind(broken);
    // The number in the label is the token count, which falls from 3 to 0 because the coin block
    // is not an object.
    EXPECT_THAT(with([](auto& page) { return page.baijinLabel()->displayedText(); }), testing::EndsWith(" x 0"));
    EXPECT_EQ(barShare(), 0);
    EXPECT_THAT(driver::findAll<KXMVPropsButton>(with([](auto& page) { return page.giftItemBg(); })), IsEmpty());
    EXPECT_EQ(whatStartOpens(), "tokens");
}

INSTANTIATE_TEST_SUITE_P(, LuckyCardPage, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

}  // namespace
}  // namespace kx::test

/*
 * Drives the daily-welfare page of menu 9 in both layouts through sign-in, the coin shop,
 * recommendations and faults. A test patches or injects what the server will answer, opens or
 * reloads the page, taps, lets time or requests run out, and then reads the page through shown().
 * withPage() hides which of the two page classes is on screen, so most tests have one body.
 * Patches apply to later loads only, so their place before openPage() or reload() matters.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVExchangeGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRecommendGameTiles.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDayWelfareCell.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Screen.h"
#include "os/ui/System.h"
#include "tests/KXJOYSDK/Gifts/GiftPageTest.h"

namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using namespace testing;
using os::Json;
using sandbox::Fault;
using sandbox::Response;

/// What a test reads of either layout's page.
struct Shown {
    // The status captions in the order of the steps, with the deluxe gift last.
    std::vector<std::string> captions;
    double fill = 0;  ///< design units
    std::string balance;
    bool shopSelected = false;
};

class DayWelfare : public GiftPageTest, public WithParamInterface<bool> {
public:
    // Links that the page opens are recorded and not followed. The handler returns true, so the
    // page sees the opening as a success.
    DayWelfare() {
        os::ui::system::setURLHandlers([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
    }
    // The handler captures this fixture, so it has to be taken away before the fixture is gone.
    ~DayWelfare() override { os::ui::system::setURLHandlers({}); }

    void openPage() { open(GetParam(), "9"); }

    /// Calls `read` with the page of whichever layout is shown.
    template <class Read>
    auto withPage(Read read) {
        // The two branches call `read` with different page types, yet the return type is deduced
        // once, so `read` must return the same type for both.
        if (const auto landscapePage = page<KXDayWelfareCell>()) return read(*landscapePage);
        const auto portraitPage = page<KXPorDayWelfareCell>();
        // Throws because googletest's ASSERT macros work only in functions that return void.
        if (!portraitPage) throw std::runtime_error("the daily-welfare page is not shown");
        return read(*portraitPage);
    }

    Shown shown() {
        return withPage([](auto& page) {
            Shown now;
            for (const auto& step : page.numsArray()) now.captions.push_back(step->statusLabel()->text());
            // The width on screen is divided by the page's scale, so one expected value fits both
            // layouts and any screen size.
            now.fill = page.progressImg()->width() / page.scale();
            now.balance = page.coinLabel()->text();
            now.shopSelected = page.isShopSelected();
            return now;
        });
    }
    // Steps count from 0, so 3 is the deluxe gift. The index is not checked.
    std::shared_ptr<KXDayChildBtn> step(std::size_t k) {
        return withPage([k](auto& page) { return page.numsArray()[k]; });
    }
    void tapShopTab() {
        withPage([](auto& page) { return driver::tap(page.shopBtn()); });
        settle();
    }
    /// The coin-shop row that shows the gift's title.
    os::ui::ViewPtr shopRow(std::string_view title) { return driver::cellShowing(title); }

    // Makes one entry per state, with ids and titles from 1: the second state becomes gift_id "2"
    // with the title 第2步. A state of 0 is locked, 1 can be taken and 2 has been taken.
    static Json steps(std::initializer_list<int> states) {
        auto list = Json::array();
        int id = 1;
        for (int state : states)
            list.push_back({{"gift_id", std::to_string(id)}, {"gift_status", state}, {"gift_title", "第" + std::to_string(id) + "步"},
                            {"gift_desc", "说明 " + std::to_string(id)}}),
                ++id;
        return list;
    }
    // Changes only what the server sends next, so a page that is already open needs reload() to
    // show it.
    void serveSteps(std::initializer_list<int> states) { server.patchFixture("props_shop", {{"gift", steps(states)}}); }

    std::vector<std::string> openedUrls;
};

constexpr double kShare = KXDayChildBtn::kShare;

// Brings about each shop request once and checks its fields. The deluxe gift and sign-in cannot be
// due together, so sign-in follows after a second set of steps.
TEST_P(DayWelfare, TheShopRequestsCarryTheFieldsAndSignsTheSandboxChecks) {
    // Three signed steps and a takeable fourth, so the tap on step 3 sends /shop/loopgift.
    serveSteps({2, 2, 2, 1});
    openPage();
    driver::tap(step(3));
    settle();
    tapShopTab();
    ASSERT_TRUE(driver::within(shopRow("小金币包")).tapText("兑 换"));
    settle();
    ASSERT_TRUE(driver::tap(driver::find<KXMVExchangeGiftView>()->sureBtn()));
    // The pop-up holds the exchange back for a second after the confirming tap, so the clock has
    // to move on before the request can be found.
    advance(1s);

    const struct {
        const char* path;
        // An empty optional means that the field must be absent from the request, not merely
        // blank.
        std::optional<std::string> menu, good;
    } cases[] = {
        {"/shop/coins", {}, {}},
        {"/shop/gift", {}, {}},
        {"/shop/loopgift", "96", "1"},
        {"/shop/exchange", "97", "801"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        // The path may have been requested more than once, for instance by a reload after a claim,
        // and the first request is the one examined.
        const auto sent = server.requests(each.path);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0].answer["code"], 200) << "the sandbox checked the sign and the fields";
        EXPECT_EQ(sent[0].fields.contains("menu_id"), each.menu.has_value());
        EXPECT_EQ(sent[0].fields.contains("good_id"), each.good.has_value());
        if (each.menu) {
            EXPECT_EQ(sent[0].field("menu_id"), *each.menu);
        }
        if (each.good) {
            EXPECT_EQ(sent[0].field("good_id"), *each.good);
        }
        EXPECT_EQ(sent[0].field("remarks"), "1");
    }
    serveSteps({1, 0, 0, 0});
    reload();
    driver::tap(step(0));
    settle();
    const auto signIn = server.requests("/shop/signin");
    ASSERT_EQ(signIn.size(), 1u);
    EXPECT_EQ(signIn[0].answer["code"], 200);
    EXPECT_FALSE(signIn[0].fields.contains("menu_id"));
    EXPECT_FALSE(signIn[0].fields.contains("good_id"));
}

// The fill grows with the signed steps: one of them gives kShare and all three give the full 265.
// As soon as the deluxe gift can be taken or has been taken, the fill is 0. Only the deluxe step
// changes its caption from 豪华礼包 to 已领取.
TEST_P(DayWelfare, TheBarShowsTheServersStepsAndFill) {
    const struct {
        std::vector<int> states;
        std::vector<std::string> captions;
        double fill;
    } cases[] = {
        {{1, 0, 0, 0}, {"签到", "签到", "签到", "豪华礼包"}, 0},
        {{2, 1, 0, 0}, {"已签到", "签到", "签到", "豪华礼包"}, kShare},
        {{2, 2, 2, 0}, {"已签到", "已签到", "已签到", "豪华礼包"}, 265},
        {{2, 2, 2, 1}, {"已签到", "已签到", "已签到", "豪华礼包"}, 0},
        {{2, 2, 2, 2}, {"已签到", "已签到", "已签到", "已领取"}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.states));
        auto list = Json::array();
        for (std::size_t k = 0; k < each.states.size(); ++k)
            list.push_back({{"gift_id", std::to_string(k + 1)}, {"gift_status", each.states[k]}, {"gift_title", "t"}, {"gift_desc", "d"}});
        server.patchFixture("props_shop", {{"gift", list}});
        openPage();
        const auto now = shown();
        EXPECT_EQ(now.captions, each.captions);
        EXPECT_NEAR(now.fill, each.fill, 0.01);
        // Takeable steps look takeable, the others locked.
        for (std::size_t k = 0; k < 4; ++k) {
            const bool takeable = each.states[k] == 1;
            // The fourth step has pictures of its own. With {2, 1, 0, 0} only the second step gets
            // the normal picture, as a taken step shares the disabled one with a locked step.
            const auto picture = k == 3 ? (takeable ? "voucher_gift_normal.png" : "voucher_gift_disable.png")
                                        : (takeable ? "coin_gift_normal.png" : "coin_gift_disable.png");
            EXPECT_TRUE(driver::showsImage(*step(k)->giftBg(), std::string("KXJOYSDK.bundle/gifts/") + picture)) << k;
        }
        // The center is closed so that the next case opens a new page and inherits no captions or
        // fill.
        center().dissmiss();
        settle();
    }
}

// Lists of three and five steps are both ignored as a whole, so the captions stay empty and the
// track keeps its starting width. The balance comes in the same answer and is still shown.
TEST_P(DayWelfare, AListOfOtherThanFourStepsLeavesTheBarAsItWas) {
    for (const auto& states : {Json::array({1, 0, 0}), Json::array({1, 0, 0, 0, 0})}) {
        auto list = Json::array();
        for (const auto& state : states) list.push_back({{"gift_status", state}});
        server.patchFixture("props_shop", {{"gift", list}});
        openPage();
        const auto now = shown();
        EXPECT_THAT(now.captions, Each(""));
        EXPECT_EQ(now.fill, 265) << "a new page shows a full track";
        EXPECT_EQ(now.balance, "Zeku币:100");
        center().dissmiss();
        settle();
    }
}

// Walks through the whole round. Each sign-in makes the next step takeable through the reload that
// follows, so settle() has to run between the taps.
TEST_P(DayWelfare, SigningInAndTheDeluxeGiftReloadWithTheServersNewStates) {
    openPage();
    driver::tap(step(0));
    settle();
    EXPECT_THAT(hudMessages(), Contains("签到成功"));
    auto now = shown();
    EXPECT_EQ(now.captions, (std::vector<std::string>{"已签到", "签到", "签到", "豪华礼包"}));
    // The balance started at 100, so one sign-in is worth 10.
    EXPECT_EQ(now.balance, "Zeku币:110");

    driver::tap(step(1));
    settle();
    driver::tap(step(2));
    settle();
    EXPECT_NEAR(shown().fill, 0, 0.01) << "the deluxe gift is due";
    driver::tap(step(3));
    settle();
    EXPECT_THAT(hudMessages(), Contains("领取成功"));
    EXPECT_EQ(shown().captions, (std::vector<std::string>{"已签到", "已签到", "已签到", "已领取"}));
    // The three ordinary steps share one request path and the deluxe gift uses another.
    EXPECT_EQ(server.requests("/shop/signin").size(), 3u);
    EXPECT_EQ(server.requests("/shop/loopgift").size(), 1u);
}

TEST_P(DayWelfare, ARefusalShowsItsMessageAndTheNextTapSendsAgain) {
    openPage();
    // The fault holds for one request, so the second tap meets the normal answer.
    server.inject("/shop/signin", Fault::refusal("签到太频繁"), 1);
    driver::tap(step(0));
    settle();
    EXPECT_THAT(hudMessages(), Contains("签到太频繁"));
    EXPECT_THAT(hudMessages(), Not(Contains("签到成功")));
    // After the refusal the step must keep its caption and accept another tap. A page that stayed
    // blocked would leave the request count below at 1.
    EXPECT_EQ(shown().captions[0], "签到");
    driver::tap(step(0));
    settle();
    EXPECT_EQ(server.requests("/shop/signin").size(), 2u);
    EXPECT_EQ(shown().captions[0], "已签到");
}

// Reloads with one broken answer at a time and compares with the page as it was before. The shop
// tab is selected first, so the test also sees whether a reload would jump back to the first tab.
TEST_P(DayWelfare, BrokenAnswersChangeNothing) {
    openPage();
    tapShopTab();
    const auto before = shown();
    // The shop's rows come from /shop/gift, apart from the steps and the balance, which come from
    // /shop/coins.
    const auto rows = withPage([](auto& page) { return page.shopListArray().size(); });
    ASSERT_EQ(rows, 2u);
    const struct {
        const char* what;
        Fault fault;
    } cases[] = {
        {"a dropped connection", Fault::drop()},
        {"not JSON", Fault::notJson()},
        {"a server error", Fault::status(500)},
        {"empty lists", Fault::answer(Response::success({{"coins", 7}, {"gift", Json::array()}}))},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        server.inject("/shop/coins", each.fault, 1);
        driver::tap(step(1));  // a locked step: a tip, no request
        reload();
        const auto now = shown();
        EXPECT_EQ(now.captions, before.captions);
        EXPECT_EQ(now.fill, before.fill);
        if (std::string_view(each.what) != "empty lists") {
            EXPECT_EQ(now.balance, before.balance);
        }
        EXPECT_TRUE(now.shopSelected) << "a reload keeps the tab";
    }
    // A shop list that comes back empty leaves the tab empty.
    server.inject("/shop/gift", Fault::answer(Response::success(Json::array())), 1);
    reload();
    EXPECT_EQ(withPage([](auto& page) { return page.shopListArray().size(); }), 0u);
    EXPECT_FALSE(shopRow("小金币包"));
}

// Two reloads overlap. The answers of the older one are held back until the newer one is on
// screen, and must then be dropped.
TEST_P(DayWelfare, OnlyTheLatestBindsAnswersShow) {
    openPage();
    server.inject("/shop/coins", Fault::stall(), 1);
    server.inject("/shop/gift", Fault::stall(), 1);
    center().refreshData();
    // Opening the page sent the first /shop/gift request, so the held reload is the second and the
    // reload after it the third.
    awaitRequest("/shop/gift", 2);
    server.patchFixture("props_shop", {{"coins", 300}});
    center().refreshData();
    awaitRequest("/shop/gift", 3);
    // Waits for the newer values themselves and leaves settle() until the held answers have been
    // let go.
    ASSERT_TRUE(os::runloop::runUntil([&] { return shown().balance == "Zeku币:300"; }));
    ASSERT_TRUE(os::runloop::runUntil([&] {
        return withPage([](auto& page) { return page.shopListArray().size(); }) == 2u;
    }));
    // Lets the held answers arrive last. A page that took whatever came last would now show the
    // older state.
    server.release();
    settle();
    EXPECT_EQ(shown().balance, "Zeku币:300") << "the first reload's balance came last";
    EXPECT_EQ(withPage([](auto& page) { return page.shopListArray().size(); }), 2u);
}

// The answer is held, so the second tap surely falls while the first request is out.
TEST_P(DayWelfare, ADoubleTapSendsOneRequest) {
    openPage();
    server.inject("/shop/signin", Fault::stall(), 1);
    driver::tap(step(0));
    awaitRequest("/shop/signin");
    driver::tap(step(0));
    EXPECT_EQ(server.requests("/shop/signin").size(), 1u);
    server.release();
    settle();
    // Counted again after the answer, since a tap that was merely queued would send its request
    // only now.
    EXPECT_EQ(server.requests("/shop/signin").size(), 1u);
    EXPECT_EQ(shown().captions[0], "已签到");
}

// Checks the tip's text, its edges and its lifetime. Steps 3 and 1 are locked here, so a tap on
// them shows a tip and takes nothing.
TEST_P(DayWelfare, AStepsTipStaysInsideItsCenterForThreeSeconds) {
    serveSteps({1, 0, 0, 0});
    openPage();
    const auto host = landscape ? static_cast<os::ui::View*>(&center()) : &center();
    // The right-hand step first, so that its tip does not cover the next one.
    for (std::size_t k : {3u, 1u}) {
        driver::tap(step(k));
        settle();
        const auto tips = host->subviewsOfType<KXFloatTipView>();
        // The second tap comes while the first tip's time is still running, so the new tip has to
        // replace the old one.
        ASSERT_EQ(tips.size(), 1u) << "one tip at a time";
        EXPECT_EQ(tips[0]->titleLabel()->text(), "第" + std::to_string(k + 1) + "步");
        const double s = kit::scaleOf(kit::Canvas::current);
        const auto frame = tips[0]->frame();
        // The limits are design units times the scale, with a little room for rounding. At scale 1
        // a portrait tip must end by 667 downwards and by 355 to the right, which leaves a margin
        // of 20.
        EXPECT_LE(frame.maxY(), (landscape ? 367 : 667) * s + 0.01);
        if (!landscape) {
            EXPECT_LE(frame.maxX(), 375 * s - 20 * s + 0.01);
        }
    }
    advance(3s);
    EXPECT_THAT(host->subviewsOfType<KXFloatTipView>(), IsEmpty());
}

// The gift costs 60 of the 100 coins, so exactly one exchange leaves 40.
TEST_P(DayWelfare, AnExchangeClosesItsPopUpAndShowsTheNewBalanceOnTheSameTab) {
    openPage();
    tapShopTab();
    ASSERT_TRUE(driver::within(shopRow("小金币包")).tapText("兑 换"));
    settle();
    const auto pop = driver::find<KXMVExchangeGiftView>();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->sureBtn()->currentTitle(), "60Zeku币兑换");
    // Two taps within the pop-up's second are one exchange and one price.
    driver::tap(pop->sureBtn());
    advance(0.5s);
    driver::tap(pop->sureBtn());
    // The taps fall at 0 and 0.5 seconds and the clock ends at 2.5, so an exchange started by the
    // second tap would have gone out too and would be counted below.
    advance(1s);
    advance(1s);
    EXPECT_EQ(server.requests("/shop/exchange").size(), 1u);
    EXPECT_FALSE(driver::find<KXMVExchangeGiftView>());
    EXPECT_THAT(hudMessages(), Contains("兑换成功"));
    const auto now = shown();
    EXPECT_EQ(now.balance, "Zeku币:40");
    EXPECT_TRUE(now.shopSelected);
    // The row is looked up again after the reload and now carries the exchanged caption.
    EXPECT_TRUE(driver::within(shopRow("小金币包")).findText("已兑换"));
}

// The server refuses for want of coins, so the message appears while the pop-up, the balance and
// the choice stay.
TEST_P(DayWelfare, ARefusedExchangeKeepsItsPopUp) {
    openPage();
    tapShopTab();
    ASSERT_TRUE(driver::within(shopRow("宝石包")).tapText("兑 换"));
    settle();
    const auto pop = driver::find<KXMVExchangeGiftView>();
    ASSERT_TRUE(pop);
    driver::tap(pop->sureBtn());
    advance(1s);
    EXPECT_THAT(hudMessages(), Contains("金币不足"));
    EXPECT_TRUE(driver::find<KXMVExchangeGiftView>());
    EXPECT_EQ(shown().balance, "Zeku币:100");
    // Nothing else closes the pop-up after a refusal, so the test does it.
    pop->dissmiss();
    settle();
}

TEST_P(DayWelfare, TheRulesPopUpShowsTheFixedText) {
    openPage();
    withPage([](auto& page) { return driver::tap(page.ruleBtn()); });
    settle();
    const auto rules = driver::find<KXMVVoucherRuleView>();
    ASSERT_TRUE(rules);
    // The text is a constant of the landscape class, and the portrait page has to show the same
    // one.
    EXPECT_EQ(rules->content()->text(), KXDayWelfareCell::kRules);
    rules->dissmiss();
    settle();
}

// Goes from the section titles over a booking to a download. Landscape joins preview and first
// release into one section with two titles, while portrait gives each its own, so it has three
// sections.
TEST_P(DayWelfare, RecommendationsBookAndDownload) {
    openPage();
    const auto sections = withPage([](auto& page) { return page.recomListArray(); });
    std::vector<std::string> titles;
    for (const auto& section : sections) titles.push_back(section.sectionTitle + "/" + section.secondTitle);
    if (GetParam())
        EXPECT_THAT(titles, ElementsAre("新游预告/新游首发", "精品推荐/"));
    else
        EXPECT_THAT(titles, ElementsAre("新游预告/", "新游首发/", "精品推荐/"));

    // Each preview tile shows its own game; the booked one cannot be booked again.
    const auto previews = driver::findAll<KXNewgameForeshowCell>();
    std::vector<std::string> games;
    for (const auto& tile : previews) games.push_back(tile->voucherModel().gameName);
    // Landscape has one preview tile on screen and portrait has two.
    const std::vector<std::string> expected =
        GetParam() ? std::vector<std::string>{"星海远征"} : std::vector<std::string>{"星海远征", "幻境物语"};
    EXPECT_EQ(games, expected);
    const auto first = driver::cellShowing("星海远征");
    ASSERT_TRUE(first);
    ASSERT_TRUE(driver::within(first).tapText("预约"));
    // The second tap comes before the answer to the first. It finds the button, but the count
    // below allows only one booking.
    ASSERT_TRUE(driver::within(first).tapText("预约")) << "still shown while the booking is out";
    settle();
    EXPECT_EQ(server.requests("/api/v1/download/bookingGameLog/insert").size(), 1u);
    // The tile is fetched anew after settle(), so the check reads the one that is on screen then.
    const auto booked = std::dynamic_pointer_cast<KXNewgameForeshowCell>(driver::cellShowing("星海远征"));
    ASSERT_TRUE(booked);
    EXPECT_FALSE(booked->downBtn()->isEnabled());
    EXPECT_EQ(booked->downBtn()->currentTitle(), "已预约");

    // A download reports the game and hands its link to the game.
    ASSERT_TRUE(driver::within(driver::cellShowing("山海奇谭")).tapText("下载"));
    settle();
    const auto reports = server.requests("/api/v1/newStat/downloadLog/add");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].json()["targetGameId"], "2002");
    // The link arrives at the handler set in the constructor, and exactly one may have been
    // opened.
    EXPECT_THAT(openedUrls, ElementsAre(server.url("/pages/download-2002.html")));
    // A game without a link has no download button.
    const auto unlisted = driver::cellShowing("云端农场");
    // The game need not be on screen in both layouts, so its button is checked only where a tile
    // shows it.
    if (unlisted) {
        EXPECT_FALSE(driver::within(unlisted).findText("下载"));
    }
}

// The badge takes no touches, so the tap must leave the server without a daily-gift request.
TEST_P(DayWelfare, TheCornerIsAClaimedBadgeThatNeverClaims) {
    openPage();
    const auto corner = withPage([](auto& page) { return page.dayGiftImage(); });
    EXPECT_FALSE(corner->isUserInteractionEnabled());
    EXPECT_TRUE(driver::showsImage(*corner, "KXJOYSDK.bundle/mall/img_float_giftgeted"));
    driver::tap(corner);
    settle();
    EXPECT_THAT(server.requests("/getprop/daymenu"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DayWelfare, Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

// The switch between sub-pages is tested on the portrait page alone, so this suite has no layout
// parameter.
class PortraitSwitch : public GiftPageTest {};

TEST_F(PortraitSwitch, ShowsWithBothSubPagesAndLeadsToTheQuestionnaire) {
    const struct {
        std::vector<std::string> ids;
        // Whether the switch is shown. It needs both 211 and 21: with 211 alone, or with no
        // sub-pages, the daily welfare opens without it.
        bool shown;
    } cases[] = {{{"211", "21"}, true}, {{"211"}, false}, {{"21", "7"}, false}, {{}, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.ids));
        // The list has to be served before the page opens.
        listSubPages(each.ids);
        open(false, "9");
        const auto page = this->page<KXPorDayWelfareCell>();
        if (each.ids == std::vector<std::string>{"21", "7"}) {
            EXPECT_FALSE(page) << "the questionnaire alone shows in place of the daily welfare";
        } else {
            ASSERT_TRUE(page);
            // Only the cases that open the daily welfare get here, so the page may be used without
            // a further check.
            EXPECT_EQ(!page->switchBtn1()->isHidden(), each.shown);
        }
        if (each.shown) {
            ASSERT_TRUE(driver::tapText("问卷调查"));
            settle();
            EXPECT_FALSE(this->page<KXPorDayWelfareCell>()) << "sub-page 1 is the questionnaire";
            // The center also has to remember the sub-page that the switch led to, and not only
            // draw it.
            EXPECT_EQ(center().lastindex(), 1);
        }
        center().dissmiss();
        settle();
    }
}

}  // namespace
}  // namespace kx::test

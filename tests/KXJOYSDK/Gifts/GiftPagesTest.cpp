/*
 * Tests which page a gift-center host shows for a menu, and what the page's daily-gift button does
 * from bind to claim. Most hosts here run on small tables of OfferingPage cells, which note their
 * binds and keep the bound header so that a later tap can claim from it. A claim goes from the
 * page to the sandbox server; a good answer brings the reward popup and event 1 in `events`. Tests
 * that depend on a screen size set it before they make a host.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVRightBaseController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorContentViewController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PageHostTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/Screens.h"

namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using os::ui::make;
using testing::ElementsAre;
using testing::IsEmpty;

using MDict = KXPropsPageCell::MDict;


/// A page that offers the daily gift as every gift-center page does, and notes its binds.
template <class Base>
class OfferingPage : public Base {
public:
    std::vector<std::pair<std::string, int64_t>> binds;
    KXPageHeader model;

    // The sub-view index is read during the bind, so an entry such as {"8", 2} shows that the host
    // had set it beforehand. The header is kept for dayGiftImageClick, which takes no arguments; a
    // further bind replaces it.
    void binDataWithEvent(const std::string& event, const MDict& data) override {
        binds.emplace_back(event, this->subViewIndex());
        model = KXPropsPageCell::pageHeader(data, event);
        this->bindDayGift(model);
    }
    void dayGiftImageClick() override { this->claimDayGift(model); }
};

using LanPage = OfferingPage<KXRightViewCell>;
using PorPage = OfferingPage<KXPorContentGiftCell>;
/// Stands for the questionnaire, which menu 9 shows by the boot index's sub-pages.
class LanQuestionnaire : public KXRightViewCell {
    using KXRightViewCell::KXRightViewCell;
};

// The first value is the page for menus without an entry, and the braces list the exceptions by
// menu number. Menus 8 and 10 share LanPage, so the host can keep one cell when it goes from one
// to the other, which the test of an answer arriving after a rebind relies on.
const KXPropsPageHost::PageTable kLanPages{KXPropsPageHost::page<KXRightViewCell>(),
                                           {{8, KXPropsPageHost::page<LanPage>()},
                                            {9, KXPropsPageHost::page<LanPage>()},
                                            {10, KXPropsPageHost::page<LanPage>()}}};
const KXPropsPageHost::PageTable kPorPages{KXPropsPageHost::page<KXPorContentGiftCell>(),
                                           {{8, KXPropsPageHost::page<PorPage>()}}};

class LanHost : public KXGiftPageHost {
public:
    LanHost()
        : KXGiftPageHost(kLanPages, KXPropsPageHost::page<LanQuestionnaire>(), kit::Canvas::landscape, 367) {}
};
class PorHost : public KXGiftPageHost {
public:
    // The questionnaire's place gets the plain base cell, as no test here binds menu 9 in
    // portrait.
    PorHost() : KXGiftPageHost(kPorPages, KXPropsPageHost::page<KXPorContentGiftCell>(), kit::Canvas::portrait, 525) {}
};

class GiftPages : public PageHostTest {
public:
    static void listSubPages(const std::vector<const char*>& ids) {
        auto rows = Json::array();
        for (const auto* id : ids) rows.push_back({{"menu_id", "9"}, {"id", id}});
        os::foundation::UserDefaults::standard().set(KXMVTool::kExtraMenuKey, rows);
    }

};

TEST_F(GiftPages, NumbersWithoutAPageShowTheEmptyBasePageOfTheirLayout) {
    // Pairs each controller with its layout's base cell by type name, so that one loop covers
    // both. The empty and the non-numeric string check that a menu that is no number falls back in
    // the same way.
    for (const auto& [host, base] :
         {std::pair<std::shared_ptr<KXPropsPageHost>, std::string>{make<KXMVRightBaseController>(),
                                                                  typeid(KXRightViewCell).name()},
          {make<KXPorContentViewController>(), typeid(KXPorContentGiftCell).name()}}) {
        for (const char* menu : {"1", "11", "15", "21", "24", "99", "", "abc"}) {
            SCOPED_TRACE(menu);
            EXPECT_EQ(host->cellClassWithEvent(menu).name, base);
        }
    }
    const auto host = showHost<KXMVRightBaseController>();
    host->bindViewWithEvent("21", pageModels({{"21", {{"menu_id", "21"}}}}));
    settle();
    const auto page = host->page();
    ASSERT_NE(page, nullptr);
    // Compares the exact types, since a cast would also accept a page derived from the base cell.
    EXPECT_EQ(typeid(*page), typeid(KXRightViewCell));
    // Nothing to read, a placeholder kept hidden, and a corner button that does nothing.
    EXPECT_THAT(driver::texts(page), IsEmpty());
    EXPECT_TRUE(page->nosetLabel()->isHidden());
    // The tap's result does not matter here; what counts is that neither an event nor a claim
    // comes of it.
    driver::tap(page->dayGiftImage());
    settle();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(server.requests("/getprop/daymenu"), IsEmpty());
}

TEST_F(GiftPages, EveryPageIsAsHighAsItsLayoutSaysWhateverItDraws) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // Set before the scale is read and a host is made, so that the expected height and the
        // page go by the same screen.
        os::ui::Screen::main().setSize(landscape ? os::Size{896, 414} : os::Size{414, 896});
        const double s = kit::scaleOf(landscape ? kit::Canvas::landscape : kit::Canvas::portrait);
        std::shared_ptr<KXPropsPageCell> page;
        if (landscape)
            page = bind<KXPropsPageCell>(*showHost<KXMVRightBaseController>(), "8", {{"8", {{"menu_id", "8"}}}});
        else
            page = bind<KXPropsPageCell>(*showHost<KXPorContentViewController>(), "8", {{"8", {{"menu_id", "8"}}}});
        ASSERT_NE(page, nullptr);
        EXPECT_NEAR(page->height(), (landscape ? 367 : 525) * s, 0.01);
    }
}

struct SubPages {
    const char* name;
    // Ids in list order; an empty list makes the test remove the key instead of storing an empty
    // array.
    std::vector<const char*> listed;
    // The position asked for, which may lie past the end of `listed`.
    int64_t subIndex;
    bool questionnaire;
};

class GiftPagesMenu9 : public GiftPages, public testing::WithParamInterface<SubPages> {};

TEST_P(GiftPagesMenu9, ShowsTheQuestionnaireOrTheDailyWelfareByTheBootIndexsSubPages) {
    const auto& sub = GetParam();
    if (sub.listed.empty())
        os::foundation::UserDefaults::standard().remove(KXMVTool::kExtraMenuKey);
    else
        listSubPages(sub.listed);
    const auto host = showHost<LanHost>();
    host->bindViewWithEvent("9", pageModels({{"9", {{"menu_id", "9"}}}}), sub.subIndex);
    settle();
    const auto page = host->page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sub.questionnaire, dynamic_cast<LanQuestionnaire*>(page.get()) != nullptr);
    EXPECT_EQ(page->subViewIndex(), sub.subIndex);
}

// In these cases the questionnaire shows exactly when the id at the sub-index is "21". With
// {"211", "21"}, index 0 finds "211" and index 1 finds "21", so only the second gives the
// questionnaire; index 2 lies past the end and falls back to the daily welfare, as do a list with
// neither id and no list at all.
INSTANTIATE_TEST_SUITE_P(, GiftPagesMenu9,
                         testing::Values(SubPages{"bothAtTheFirst", {"211", "21"}, 0, false},
                                         SubPages{"bothAtTheSecond", {"211", "21"}, 1, true},
                                         SubPages{"bothAtAThird", {"211", "21"}, 2, false},
                                         SubPages{"questionnaireAlone", {"21"}, 0, true},
                                         SubPages{"dailyWelfareAlone", {"211"}, 1, false},
                                         SubPages{"neither", {"7"}, 1, false},
                                         SubPages{"noList", {}, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sub-index 2 and then 0 on the same menu must give one cell with two binds. Were the index set
// only after the bind, the first noted pair would not hold 2.
TEST_F(GiftPages, ABindHandsTheSubPageBeforeTheBlockAndRebindsTheSameCell) {
    const auto host = showHost<LanHost>();
    const Json models = {{"8", {{"menu_id", "8"}}}, {"10", {{"menu_id", "10"}}}};
    const auto first = bind<LanPage>(*host, "8", models, 2);
    ASSERT_NE(first, nullptr);
    const auto again = bind<LanPage>(*host, "8", models, 0);
    EXPECT_EQ(again, first);
    EXPECT_THAT(first->binds, ElementsAre(std::pair{std::string("8"), int64_t{2}}, std::pair{std::string("8"), int64_t{0}}));
}

// The daily gift

struct Look {
    const char* name;
    bool landscape;
    // Kept as JSON because the tests pass a number, a text and null; 1 and "2" count as claimed, 0
    // and null do not.
    Json dayGiftGet;
    bool claimed;
    /// Its place in design units.
    os::Rect frame;
};

class GiftDailyGiftLooks : public GiftPages, public testing::WithParamInterface<Look> {};

TEST_P(GiftDailyGiftLooks, ComeFromTheModelATurnAfterTheBind) {
    const auto& look = GetParam();
    os::ui::Screen::main().setSize(look.landscape ? kLandscapeScreen : kPortraitScreen);
    const Json models = {{"8", {{"menu_id", "8"}, {"day_gift_get", look.dayGiftGet}}}};
    std::shared_ptr<KXPropsPageCell> page;
    if (look.landscape)
        page = bind<LanPage>(*showHost<LanHost>(), "8", models);
    else
        page = bind<PorPage>(*showHost<PorHost>(), "8", models);
    ASSERT_NE(page, nullptr);
    const auto& button = *page->dayGiftImage();
    EXPECT_TRUE(driver::showsImage(button, look.claimed ? "mall/img_float_giftgeted" : "gifts/img_float_gift"));
    EXPECT_EQ(button.isUserInteractionEnabled(), !look.claimed);
    // The expected place grows with the page's scale: at a scale of 2, the unclaimed landscape
    // button at 483, 307 with 62 by 60 units would sit at 966, 614 and measure 124 by 120.
    EXPECT_EQ(button.frame(), look.frame.scaled(page->scale()));
    // In front of the page's views, except the landscape gift still to claim.
    const bool inFront = button.superview()->subviews().back().get() == &button;
    EXPECT_EQ(inFront, look.claimed || !look.landscape);
}

// The two looks differ in place and size, so a change of state has to move the button as well as
// swap its image: in landscape it goes from 62 by 60 at 483, 307 to 68 by 55 at 478, 305.
INSTANTIATE_TEST_SUITE_P(
    , GiftDailyGiftLooks,
    testing::Values(Look{"landscapeUnclaimed", true, 0, false, {483, 307, 62, 60}},
                    Look{"landscapeClaimed", true, 1, true, {478, 305, 68, 55}},
                    Look{"landscapeClaimedAsText", true, "2", true, {478, 305, 68, 55}},
                    Look{"landscapeMissing", true, nullptr, false, {483, 307, 62, 60}},
                    Look{"portraitUnclaimed", false, 0, false, {313, 465, 62, 60}},
                    Look{"portraitClaimed", false, 1, true, {305, 470, 68, 55}}),
    [](const auto& info) { return std::string(info.param.name); });

class GiftDailyGift : public GiftPages {
public:
    // Binds a gift that is still to claim and keeps the host in the fixture, so that a test can
    // bind it again through host(). It has to run before host(), which dereferences the stored
    // pointer.
    std::shared_ptr<LanPage> showPage(const std::string& menu = "8") {
        host_ = showHost<LanHost>();
        return bind<LanPage>(*host_, menu, {{menu, {{"menu_id", menu}, {"day_gift_get", 0}}}});
    }
    LanHost& host() { return *host_; }

private:
    std::shared_ptr<LanHost> host_;
};

TEST_F(GiftDailyGift, AClaimShowsTheAnswersRowsTheClaimedLookAndAsksForAReload) {
    const auto page = showPage();
    ASSERT_TRUE(driver::tap(page->dayGiftImage()));
    // A second tap while the claim is out sends nothing.
    driver::tap(page->dayGiftImage());
    settle();
    ASSERT_EQ(server.requests("/getprop/daymenu").size(), 1u);
    EXPECT_EQ(lastRequest("/getprop/daymenu").field("menu_id"), "8");
    const auto gift = driver::find<KXCommonGiftView>();
    ASSERT_NE(gift, nullptr);
    EXPECT_NE(driver::findText("宝石", gift), nullptr);
    // The test binds nothing after the claim, so the claimed look has to come from the answer.
    EXPECT_TRUE(driver::showsImage(*page->dayGiftImage(), "img_float_giftgeted"));
    EXPECT_FALSE(page->dayGiftImage()->isUserInteractionEnabled());
    EXPECT_THAT(events, ElementsAre(Json{1, "8"}));

    // The reload's model decides the look; a claim sent again is the server's to refuse.
    gift->dissmiss();
    events.clear();
    // Called directly, because the button no longer takes taps. The server already counts this
    // gift as claimed, so the second answer brings a message but no popup and no event.
    page->dayGiftImageClick();
    settle();
    EXPECT_EQ(driver::find<KXCommonGiftView>(), nullptr);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(hudMessages().empty());
}

// The stall holds the answer back until the cell belongs to menu 10. What belongs to the claim
// still happens, namely the popup and the event for menu 8, but the button must keep the look that
// menu 10's model gave it.
TEST_F(GiftDailyGift, AnAnswerForAPageBoundToAnotherMenuMeanwhileKeepsThatMenusButton) {
    const auto page = showPage("8");
    server.inject("/getprop/daymenu", sandbox::Fault::stall(), 1);
    driver::tap(page->dayGiftImage());
    awaitRequest("/getprop/daymenu");
    // The same cell now shows menu 10, whose gift is still to claim.
    host().bindViewWithEvent("10", pageModels({{"10", {{"menu_id", "10"}, {"day_gift_get", 0}}}}));
    // Waits for the second bind alone while the claim is still held back; showPage made the first
    // of the two.
    ASSERT_TRUE(os::runloop::runUntil([&] { return page->binds.size() == 2; }));
    EXPECT_EQ(host().page(), page);
    server.release();
    settle();
    EXPECT_NE(driver::find<KXCommonGiftView>(), nullptr);
    EXPECT_TRUE(driver::showsImage(*page->dayGiftImage(), "img_float_gift"));
    EXPECT_THAT(events, ElementsAre(Json{1, "8"}));
}

struct Refused {
    const char* name;
    // Runs before the page is shown, so the fault or the patched rewards are in place by the first
    // tap.
    std::function<void(sandbox::Sandbox&)> setUp;
    bool hud;
    // Set when the answer is held back, so that the test has to move the clock itself to reach the
    // time-out.
    bool stalls = false;
};

class GiftDailyGiftRefused : public GiftDailyGift, public testing::WithParamInterface<Refused> {};

TEST_P(GiftDailyGiftRefused, LeaveTheButtonToBeTappedAgain) {
    GetParam().setUp(server);
    const auto page = showPage();
    driver::tap(page->dayGiftImage());
    if (GetParam().stalls) {
        awaitRequest("/getprop/daymenu");
        // Ten seconds on the test's clock end the waiting claim. The answer is released only
        // afterwards, and must then bring neither a popup nor an event.
        clock.advance(10s);
        server.release();
    }
    settle();
    EXPECT_EQ(driver::find<KXCommonGiftView>(), nullptr);
    EXPECT_TRUE(driver::showsImage(*page->dayGiftImage(), "img_float_gift"));
    EXPECT_TRUE(page->dayGiftImage()->isUserInteractionEnabled());
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(!hudMessages().empty(), GetParam().hud);

    // And a tap claims again.
    const auto claims = server.requests("/getprop/daymenu").size();
    driver::tap(page->dayGiftImage());
    settle();
    EXPECT_EQ(server.requests("/getprop/daymenu").size(), claims + 1);
}

INSTANTIATE_TEST_SUITE_P(
    , GiftDailyGiftRefused,
    testing::Values(Refused{"withoutRows",
                            [](sandbox::Sandbox& server) {
                                // An answer that lists no rewards counts as a failed claim: no
                                // popup, no event, and the button stays open. It gives no message
                                // either, unlike the server's refusal below.
                                server.patchFixture("props_rewards", {{"day_gift", Json::array()}});
                            },
                            false},
                    Refused{"refused",
                            [](sandbox::Sandbox& server) {
                                server.inject("/getprop/daymenu", sandbox::Fault::refusal("今日已领取"));
                            },
                            true},
                    Refused{"notJson",
                            [](sandbox::Sandbox& server) {
                                server.inject("/getprop/daymenu", sandbox::Fault::notJson());
                            },
                            false},
                    Refused{"timedOut",
                            [](sandbox::Sandbox& server) {
                                server.inject("/getprop/daymenu", sandbox::Fault::stall(), 1);
                            },
                            false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Pictures

class GiftPagePictures;
using PageScreen = PictureScreen<GiftPagePictures>;

/// A page of the gift center on its own, with its corner button in each look.
class GiftPagePictures : public GiftPages, public testing::WithParamInterface<std::tuple<PageScreen, os::Size>> {
public:
    static const std::vector<PageScreen>& screens() {
        static const std::vector<PageScreen> all = {
            {"gift-page-day-gift", [](GiftPagePictures& test) { test.show(0); }},
            {"gift-page-day-gift-claimed", [](GiftPagePictures& test) { test.show(1); }},
        };
        return all;
    }

    void show(int64_t claimed) {
        const Json models = {{"8", {{"menu_id", "8"}, {"day_gift_get", claimed}}}};
        // Follows the application's orientation, so the screen size has to be set before show() is
        // called.
        if (os::ui::Application::shared().isLandscape())
            lanHost = showHost<LanHost>(), lanHost->bindViewWithEvent("8", pageModels(models));
        else
            porHost = showHost<PorHost>(), porHost->bindViewWithEvent("8", pageModels(models));
    }

    // Held by the fixture, so that the host is still there after show() returns, when the picture
    // is taken.
    std::shared_ptr<LanHost> lanHost;
    std::shared_ptr<PorHost> porHost;
};

TEST_P(GiftPagePictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, GiftPagePictures,
                         testing::Combine(testing::ValuesIn(GiftPagePictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test

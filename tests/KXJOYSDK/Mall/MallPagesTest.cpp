/*
 * Checks how a page host turns a menu number into a page cell, and how that page shows and claims
 * its daily gift. Two small hosts send menus 11 and 15 to a page template that notes the host's
 * calls and leaves the gift to helpers of its base class. A bind hands the page its data, from
 * which the header is kept; a later tap on the corner button claims with that header. The outcome
 * shows in the button's picture, the gift view, the HUD messages and the events that arrive at the
 * window.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsMallRightBaseController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallContentController.h"
#include "os/dispatch/Clock.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PageHostTest.h"
#include "tests/support/Screens.h"

namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using os::ui::make;
using testing::ElementsAre;
using testing::IsEmpty;

using MDict = KXPropsPageCell::MDict;


/// A page as the mall's pages are written: the daily gift by the shared helper, and a note of each call
/// the host makes.
template <class Base>
class NotingPage : public Base {
public:
    std::vector<std::string> calls;
    // Counts creations and not binds, so a value of 1 after several binds shows that the cell was
    // reused.
    int drawn = 0;
    // Kept from the latest bind, because the tap that claims the gift comes later and brings no
    // data of its own.
    KXPageHeader model;

    void binDataWithEvent(const std::string& event, const MDict& data) override {
        calls.push_back("binDataWithEvent " + event);
        model = KXPropsPageCell::pageHeader(data, event);
        // Menu 15 takes the claimed look without consulting the header; for other menus the header
        // decides.
        if (event == "15")
            this->showDayGiftClaimed();
        else
            this->bindDayGift(model);
    }
    void dayGiftImageClick() override { this->claimDayGift(model); }

protected:
    void didCreate() override {
        Base::didCreate();
        ++drawn;
    }
};

using LanPage = NotingPage<KXPropsRightBaseCell>;
using PorPage = NotingPage<KXPorContentMallCell>;

// The first argument is the page for numbers that have no entry, the second maps menu numbers to
// pages. 11 and 15 share one class, while a number such as 16 ends at the base cell.
const KXPropsPageHost::PageTable kLanPages{
    KXPropsPageHost::page<KXPropsRightBaseCell>(),
    {{11, KXPropsPageHost::page<LanPage>()}, {15, KXPropsPageHost::page<LanPage>()}}};
const KXPropsPageHost::PageTable kPorPages{
    KXPropsPageHost::page<KXPorContentMallCell>(),
    {{11, KXPropsPageHost::page<PorPage>()}, {15, KXPropsPageHost::page<PorPage>()}}};

class LanHost : public KXPropsPageHost {
public:
    LanHost() : KXPropsPageHost(kLanPages, kit::Canvas::landscape, 375) {}
};
class PorHost : public KXPropsPageHost {
public:
    PorHost() : KXPropsPageHost(kPorPages, kit::Canvas::portrait, 440) {}
};

class MallPages : public PageHostTest {
};

TEST_F(MallPages, EveryNumberOutsideThePagesShowsTheEmptyBasePage) {
    // Each host is paired with the name of its own base cell, so one loop can compare two
    // unrelated expectations as strings.
    for (const auto& [host, base] :
         {std::pair<std::shared_ptr<KXPropsPageHost>, std::string>{make<KXPropsMallRightBaseController>(),
                                                                  typeid(KXPropsRightBaseCell).name()},
          {make<KXPorMallContentController>(), typeid(KXPorContentMallCell).name()}}) {
        // Besides numbers without a page, "" and "abc" are tried, which hold no number, and they
        // have to end at the same class.
        for (const char* menu : {"9", "16", "0", "", "abc"}) {
            SCOPED_TRACE(menu);
            EXPECT_EQ(host->cellClassWithEvent(menu).name, base);
        }
    }
    const auto host = showHost<KXPropsMallRightBaseController>();
    host->bindViewWithEvent("16", pageModels({{"16", {{"menu_id", "16"}}}}));
    settle();
    const auto page = host->page();
    ASSERT_NE(page, nullptr);
    // typeid of the dereferenced pointer gives the actual class, so a page derived from the base
    // cell would fail here, though a cast would accept it.
    EXPECT_EQ(typeid(*page), typeid(KXPropsRightBaseCell));
    // An empty page: no text, no picture, and a corner button that does nothing.
    EXPECT_THAT(driver::texts(page), IsEmpty());
    EXPECT_TRUE(page->nosetLabel()->isHidden());
    // The result of tap() is left unchecked; what counts is that no event follows.
    driver::tap(page->dayGiftImage());
    settle();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(MallPages, ABindReusesThePageOfItsClassAndHandsItTheRoleTheModelsAndTheBlockInThisOrder) {
    const auto host = showHost<LanHost>();
    const Json models = {{"11", {{"menu_id", "11"}}}, {"15", {{"menu_id", "15"}}}};
    const auto first = bind<LanPage>(*host, "11", models);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->userInfo().superrole_id, role().superrole_id);
    ASSERT_TRUE(first->eventHandlerBlock());

    const auto again = bind<LanPage>(*host, "11", models);
    EXPECT_EQ(again, first);
    // Two binds are noted but one creation: the second bind gave the same cell new data and did
    // not build another.
    EXPECT_EQ(again->drawn, 1);
    EXPECT_THAT(again->calls, ElementsAre("binDataWithEvent 11", "binDataWithEvent 11"));

    // The other page, and back: the first cell again, bound anew.
    EXPECT_TRUE(bind<LanPage>(*host, "16", models) == nullptr);
    // Menu 16 has just put the base page on show, which is why the typed bind gave null. Going
    // back has to find the earlier cell, not a new one.
    EXPECT_EQ(bind<LanPage>(*host, "11", models), first);
    EXPECT_EQ(first->drawn, 1);
}

TEST_F(MallPages, APageEventReachesTheWindowOnlyWhileTheHostLives) {
    auto host = showHost<LanHost>();
    const auto page = bind<LanPage>(*host, "11", {{"11", {{"menu_id", "11"}}}});
    page->sendEvent(KXSubviewEventType::reload, "11");
    // An event arrives as its type followed by its payload; a reload is the number 1, here with
    // the menu it came from.
    EXPECT_THAT(events, ElementsAre(Json{1, "11"}));

    host->view()->removeFromSuperview();
    // The view leaves the window and the test drops its handle, but the page is still held here
    // and can go on sending. Its buy event must reach nobody, so the count stays at 1.
    host.reset();
    page->sendEvent(KXSubviewEventType::buy, {{"id", "111"}});
    EXPECT_EQ(events.size(), 1u);
}

struct Look {
    const char* name;
    // Held as Json because the cases give it as a number, as text and as null.
    Json dayGiftGet;
    std::string menu;
    bool claimed;
};

class DailyGiftLooks : public MallPages, public testing::WithParamInterface<Look> {};

TEST_P(DailyGiftLooks, ComeATurnAfterTheBindFromTheModelAndPage15IsAlwaysClaimed) {
    const auto& look = GetParam();
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
        const Json models = {{look.menu, {{"menu_id", look.menu}, {"day_gift_get", look.dayGiftGet}}}};
        // Declared outside the branches because the landscape host's handle ends with its block.
        // That branch spells the bind out, so it can look at the button before settle() runs.
        std::shared_ptr<KXPropsPageCell> page;
        if (landscape) {
            const auto host = showHost<LanHost>();
            host->bindViewWithEvent(look.menu, pageModels(models));
            page = host->page();
            // Not before the next turn.
            EXPECT_FALSE(driver::showsImage(*page->dayGiftImage(), "img_float_gift"));
            settle();
        } else {
            page = bind<PorPage>(*showHost<PorHost>(), look.menu, models);
        }
        ASSERT_NE(page, nullptr);
        const auto& button = *page->dayGiftImage();
        EXPECT_TRUE(driver::showsImage(button, look.claimed ? "img_float_giftgeted" : "img_float_gift"));
        EXPECT_EQ(button.isUserInteractionEnabled(), !look.claimed);
        // The claimed look is wider, and on top of the page.
        const auto unclaimedWidth = 52 * page->scale();
        EXPECT_NEAR(button.width(), look.claimed ? 68 * page->scale() : unclaimedWidth, 0.01);
        if (look.claimed) {
            // The last subview is drawn in front of its siblings, so being the last one is what
            // puts the button on top.
            EXPECT_EQ(button.superview()->subviews().back().get(), &button);
        }
    }
}

// The text "2" reads as claimed and null as unclaimed. On menu 15 the value 0 still gives the
// claimed look.
INSTANTIATE_TEST_SUITE_P(, DailyGiftLooks,
                         testing::Values(Look{"unclaimed", 0, "11", false}, Look{"claimed", 1, "11", true},
                                         Look{"claimedAsText", "2", "11", true},
                                         Look{"onlineTurntableUnclaimed", 0, "15", true},
                                         Look{"missing", nullptr, "11", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class DailyGiftClaim : public MallPages {
public:
    std::shared_ptr<LanPage> showPage() {
        host_ = showHost<LanHost>();
        // The model says unclaimed on each call, whatever the server has granted before, so the
        // button of a new page can be tapped again.
        return bind<LanPage>(*host_, "11", {{"11", {{"menu_id", "11"}, {"day_gift_get", 0}}}});
    }

private:
    // Keeps the host alive after showPage() returns; without it the page's events would no longer
    // reach the window. The next showPage() replaces it.
    std::shared_ptr<LanHost> host_;
};

// One tap has four results: a request for menu 11, a view with the rewards, a button that is
// claimed and no longer tappable, and a reload event for the same menu.
TEST_F(DailyGiftClaim, ShowsTheRewardsTheClaimedLookAndAsksForAReload) {
    const auto page = showPage();
    ASSERT_TRUE(driver::tap(page->dayGiftImage()));
    settle();
    EXPECT_EQ(lastRequest("/getprop/daymenu").field("menu_id"), "11");
    const auto gift = driver::find<KXCommonGiftView>();
    ASSERT_NE(gift, nullptr);
    EXPECT_NE(driver::findText("宝石", gift), nullptr);
    EXPECT_TRUE(driver::showsImage(*page->dayGiftImage(), "img_float_giftgeted"));
    EXPECT_FALSE(page->dayGiftImage()->isUserInteractionEnabled());
    EXPECT_THAT(events, ElementsAre(Json{1, "11"}));
}

struct Refused {
    const char* name;
    std::function<void(sandbox::Sandbox&)> setUp;
    // The messages expected on the HUD; an empty list means that the claim fails silently.
    std::vector<std::string> hud;
};

class DailyGiftRefused : public DailyGiftClaim, public testing::WithParamInterface<Refused> {};

TEST_P(DailyGiftRefused, LeavesTheButtonTappableAndOpensNothing) {
    // The server is changed before the page is shown, so the change is in place when the tap sends
    // its request.
    GetParam().setUp(server);
    const auto page = showPage();
    driver::tap(page->dayGiftImage());
    settle();
    EXPECT_EQ(driver::find<KXCommonGiftView>(), nullptr);
    EXPECT_TRUE(driver::showsImage(*page->dayGiftImage(), "img_float_gift"));
    EXPECT_TRUE(page->dayGiftImage()->isUserInteractionEnabled());
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(hudMessages(), GetParam().hud);
}

// Only the refusal carries a text for the HUD. An answer without gift rows and one that is not
// JSON both leave it empty, and in all three cases the button can be tapped again.
INSTANTIATE_TEST_SUITE_P(
    , DailyGiftRefused,
    testing::Values(Refused{"withoutRows",
                            [](sandbox::Sandbox& server) {
                                server.patchFixture("props_rewards", {{"day_gift", Json::array()}});
                            },
                            {}},
                    Refused{"claimedToday",
                            [](sandbox::Sandbox& server) {
                                server.inject("/getprop/daymenu", sandbox::Fault::refusal("今日已领取"));
                            },
                            {"今日已领取"}},
                    Refused{"notJson",
                            [](sandbox::Sandbox& server) {
                                server.inject("/getprop/daymenu", sandbox::Fault::notJson());
                            },
                            {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyGiftClaim, IsGrantedOncePerMenuAndDay) {
    const auto page = showPage();
    driver::tap(page->dayGiftImage());
    settle();
    ASSERT_NE(driver::find<KXCommonGiftView>(), nullptr);
    // The first view is closed, so that a view found later can only come from a later claim.
    driver::find<KXCommonGiftView>()->dissmiss();

    const auto again = showPage();
    driver::tap(again->dayGiftImage());
    settle();
    EXPECT_EQ(driver::find<KXCommonGiftView>(), nullptr);
    // The new page still looked unclaimed, so the tap went through and the server's refusal
    // supplied this text.
    EXPECT_THAT(hudMessages(), ElementsAre("今日已领取"));

    // The wall clock moves on by one day, and the same menu with the same model is granted its
    // gift again.
    clock.setWallTime(os::dispatch::wallNow() + std::chrono::days(1));
    const auto tomorrow = showPage();
    driver::tap(tomorrow->dayGiftImage());
    settle();
    EXPECT_NE(driver::find<KXCommonGiftView>(), nullptr);
}

}  // namespace
}  // namespace kx::test

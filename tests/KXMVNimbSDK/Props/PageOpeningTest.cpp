#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVNoSetPopView.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "tests/KXMVNimbSDK/Props/StandInContainers.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using os::ui::Orientation;
using sandbox::Fault;

// The openers of the three centers; a number of zero or more is a menu number for openMenuid.
constexpr int64_t kGiftOpener = -1;
constexpr int64_t kMallOpener = -2;
constexpr int64_t kDiscountOpener = -3;

// The numbers 16 and 17 are not in the list. The entry numbers expected in the table below depend
// on which menus are listed.
const std::vector<std::string> kEveryMenu = {"2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                                             "12", "13", "14", "15", "18", "19", "20", "21", "22", "23"};

class PageOpeningTest : public RoadTest {
protected:
    // Replaces the boot answer's whole menu list: enable({"11"}) leaves a single entry. Starting
    // from Json::array() makes an empty vector an empty list and not null.
    void enable(const std::vector<std::string>& menus) {
        auto list = Json::array();
        for (const auto& menu : menus) list.push_back({{"menu_id", menu}, {"first_times", 0}});
        server.patchFixture("boot", {{"menu_list", list}});
    }

    // The negative constants go to the centers' own openers, everything else to openMenuid(), zero
    // included. Settling lets the menu answer arrive, so the result can be checked right after the
    // call.
    void request(int64_t what) {
        switch (what) {
            case kGiftOpener:
                props.props_openPropsShop();
                break;
            case kMallOpener:
                props.props_openResourceStore();
                break;
            case kDiscountOpener:
                props.props_openSuperDiscount();
                break;
            default:
                props.openMenuid(what);
        }
        settle();
    }

    /// What the last request put in front of the player.
    std::string outcome() {
        // Both records are emptied as they are read, so a second call reports just what was opened
        // since. The containers themselves stay on the window.
        std::vector<std::string> all;
        for (const auto& opened : std::exchange(standIns.opened, {})) all.push_back(opened.shown());
        for (const auto& index : std::exchange(standIns.h5Indexes, {})) all.push_back("H5 shop " + index);
        const auto window = app.delegateWindow();
        for (const auto& notice : window->subviewsOfType<KXMVNoSetPopView>()) {
            all.push_back("nothing-configured notice");
            // Dismissed after it is noted, so that the notice does not show up again in a later
            // outcome.
            notice->dissmiss();
        }
        settle();
        // Two or more results become "several", which matches no expected text, so an unwanted
        // second opening fails the comparison.
        return all.empty() ? "nothing" : all.size() == 1 ? all.front() : "several";
    }

    size_t count(std::string_view path) const { return server.requests(path).size(); }

    // The lists opened and h5Indexes grow until outcome() empties them, while onWindow() tells
    // what is on screen at the moment.
    StandInContainers standIns;
};

struct Case {
    int64_t request;
    // No value leaves the switch unset, which differs from an empty string; the table has rows for
    // both.
    std::optional<std::string> ocProp;
    Orientation orientation;
    std::vector<std::string> menus;
    // The exact text that outcome() must return.
    std::string opens;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the row when a
// case fails. The menus are left out of the text.
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.request << " oc_prop=" << row.ocProp.value_or("(missing)") << " orientation "
         << static_cast<int>(row.orientation) << " -> " << row.opens;
}

class Decisions : public PageOpeningTest, public WithParamInterface<Case> {};

TEST_P(Decisions, OpenWhatTheRequestMenusAndLayoutSay) {
    const auto& row = GetParam();
    enable(row.menus);
    reportRole();
    if (row.ocProp) configure({{"oc_prop", *row.ocProp}});
    app.setStatusBarOrientation(row.orientation);

    request(row.request);
    EXPECT_EQ(outcome(), row.opens);
    // The H5 shop and the notice put no container on the window, so the checks below apply to
    // native centers alone.
    if (row.opens.starts_with("H5") || row.opens == "nothing-configured notice") return;
    EXPECT_EQ(count("/report/boot"), 1u) << "every native opening asks for the menus again";
    EXPECT_THAT(standIns.onWindow(), SizeIs(1));
}

constexpr auto L = Orientation::LandscapeRight;
constexpr auto P = Orientation::Portrait;
const std::optional<std::string> native = "1";

// The expected text names the center, the layout, the entry and, after a slash, the sub-page. Menu
// 21 with every menu listed gives entry 2, sub-page 1 in both layouts; with just 21, 22 and 3
// listed, landscape gives 2/0 and portrait still 2/1. LandscapeLeft counts as landscape, while
// Unknown and PortraitUpsideDown count as portrait. The last row lists no menus at all and still
// reaches the H5 shop.
INSTANTIATE_TEST_SUITE_P(
    Props, Decisions,
    Values(
        // Menu numbers name their center, and the entry with the number.
        Case{15, native, L, kEveryMenu, "mall landscape 1"}, Case{15, native, P, kEveryMenu, "mall portrait 1"},
        Case{19, native, L, kEveryMenu, "gift center landscape 4"},
        Case{22, native, P, kEveryMenu, "gift center portrait 5"},
        Case{7, native, L, kEveryMenu, "discount center landscape 5"},
        Case{0, native, L, kEveryMenu, "discount center landscape 0"},
        Case{8, native, P, kEveryMenu, "discount center portrait 0"},
        Case{7, native, Orientation::LandscapeLeft, {"7", "19", "7"}, "discount center landscape 2"},
        // The questionnaire: menu 9's entry, on its sub-page where the extra sub-menus hold it.
        Case{21, native, P, kEveryMenu, "gift center portrait 2/1"},
        Case{21, native, L, kEveryMenu, "gift center landscape 2/1"},
        Case{21, native, L, {"21", "22", "3"}, "gift center landscape 2/0"},
        Case{21, native, P, {"21", "22", "3"}, "gift center portrait 2/1"},
        // The centers' openers, and layouts that are not landscape.
        Case{kGiftOpener, native, L, kEveryMenu, "gift center landscape 0"},
        Case{kMallOpener, native, Orientation::Unknown, kEveryMenu, "mall portrait 0"},
        Case{kDiscountOpener, native, Orientation::PortraitUpsideDown, kEveryMenu, "discount center portrait 0"},
        // A center without menus.
        Case{kGiftOpener, native, L, {"11", "7"}, "nothing-configured notice"},
        Case{15, native, P, {"3", "7"}, "nothing-configured notice"},
        // Unless the switch says "1", the H5 shop stands in for everything.
        Case{7, std::nullopt, L, kEveryMenu, "H5 shop 7"}, Case{21, "0", P, kEveryMenu, "H5 shop 21"},
        Case{kGiftOpener, "true", L, kEveryMenu, "H5 shop 0"},
        Case{kMallOpener, std::nullopt, P, kEveryMenu, "H5 shop 0"},
        Case{kDiscountOpener, "", L, {}, "H5 shop 0"}));

using PageOpening = PageOpeningTest;

TEST_F(PageOpening, ACenterOnScreenTakesNoSecondUntilItCloses) {
    reportRole();
    configure({{"oc_prop", "1"}});
    request(kGiftOpener);
    request(kGiftOpener);
    // A refused menu request frees its center after two seconds; a center on screen must stay
    // guarded beyond that time.
    advance(2s);
    request(kGiftOpener);
    EXPECT_THAT(standIns.onWindow(), ElementsAre("gift center landscape"));
    EXPECT_EQ(count("/report/boot"), 1u);

    // The other centers have guards of their own.
    request(kMallOpener);
    EXPECT_THAT(standIns.onWindow(), ElementsAre("gift center landscape", "mall landscape"));

    // The mall is in front and closes first, then the gift center, whose guard is the one tested
    // next.
    standIns.closeFront();
    standIns.closeFront();
    request(kGiftOpener);
    EXPECT_THAT(standIns.onWindow(), ElementsAre("gift center landscape"));
}

TEST_F(PageOpening, AContainerThatLeavesTheWindowWithoutItsCloseCallbackFreesItsCenter) {
    reportRole();
    configure({{"oc_prop", "1"}});
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"taken off its window", [&] { app.delegateWindow()->subviews().back()->removeFromSuperview(); }},
        {"the game clears its window", [&] { app.delegateWindow()->removeAllSubviews(); }},
    };
    // Two ways of leaving for each of three centers make six rounds, each starting from an empty
    // window.
    for (const auto& [way, leave] : ways) {
        for (const auto center : {kGiftOpener, kMallOpener, kDiscountOpener}) {
            request(center);
            ASSERT_THAT(standIns.onWindow(), SizeIs(1)) << way;
            leave();
            // The second request comes two seconds later here, whereas a center closed through its
            // callback may open again at once.
            advance(2s);
            request(center);
            EXPECT_THAT(standIns.onWindow(), SizeIs(1)) << way << " " << center;
            // Closes the reopened container, since the next round expects to find exactly one
            // after its own request.
            standIns.closeFront();
        }
    }
}

TEST_F(PageOpening, AnEmptyCenterAskedForTwiceShowsOneNotice) {
    enable({"11"});
    reportRole();
    configure({{"oc_prop", "1"}});
    request(kGiftOpener);
    // A different center from the first, so a guard for each center would not be enough to keep
    // the notice single.
    request(kDiscountOpener);
    EXPECT_THAT(app.delegateWindow()->subviewsOfType<KXMVNoSetPopView>(), SizeIs(1));
}

TEST_F(PageOpening, TheH5ShopTakesNoSecondRequestWhileItIsOpen) {
    reportRole();
    request(kGiftOpener);
    // The openers and the menu numbers share one guard once they lead to the H5 shop, unlike the
    // native centers.
    request(15);
    advance(2s);
    request(kDiscountOpener);
    EXPECT_THAT(standIns.h5Indexes, ElementsAre("0"));

    standIns.closeH5();
    settle();
    request(15);
    EXPECT_THAT(standIns.h5Indexes, ElementsAre("0", "15"));
    // The H5 shop opens without asking for the menus.
    EXPECT_EQ(count("/report/boot"), 0u);
}

TEST_F(PageOpening, TheSwitchIsReadAtEveryRequest) {
    reportRole();
    configure({{"oc_prop", "1"}});
    request(7);
    configure({{"oc_prop", nullptr}});
    // The native center from the first request is still on screen, yet the same menu number now
    // leads to the H5 shop, so the native guard does not hold it back.
    request(7);
    EXPECT_THAT(standIns.opened, SizeIs(1));
    EXPECT_THAT(standIns.h5Indexes, ElementsAre("7"));
}

TEST_F(PageOpening, OnlyTheGiftCenterAsksTheGameForItsRechargeScreen) {
    reportRole();
    configure({{"oc_prop", "1"}});
    for (const auto& [orientation, menu, recharges] :
         {std::tuple(L, kGiftOpener, true), std::tuple(P, kGiftOpener, true), std::tuple(P, kDiscountOpener, false),
          std::tuple(L, kDiscountOpener, false), std::tuple(P, kMallOpener, false)}) {
        app.setStatusBarOrientation(orientation);
        request(menu);
        ASSERT_THAT(standIns.onWindow(), SizeIs(1));
        // Closing with 1 asks for the recharge screen, which reaches the game from the gift center
        // alone; closing with 0 below asks for nothing.
        standIns.closeFront(1);
        if (recharges)
            EXPECT_THAT(heard(), ElementsAre(Heard{"recharge", "openChargeView"}));
        else
            EXPECT_THAT(heard(), IsEmpty());
        // Closing frees the center at once.
        request(menu);
        EXPECT_THAT(standIns.onWindow(), SizeIs(1));
        standIns.closeFront(0);
        EXPECT_THAT(heard(), IsEmpty());
    }
}

TEST_F(PageOpening, AnIncompleteRoleShowsWhatIsMissingAndOpensNothing) {
    // Launches without a role report, so the first request finds no role from the game.
    launch();
    configure({{"oc_prop", "1"}});
    const auto before = hudMessages().size();
    request(kGiftOpener);
    EXPECT_EQ(hudMessages().size(), before + 1);

    // Ids, name, level and server name are filled in but the server's id is not, and the message
    // checked below names exactly that field.
    auto role = std::make_shared<KXJSuperRoleModel>();
    role->super_user_id = "user-1";
    role->role_id = "role-1";
    role->role_name = "name";
    role->role_level = "3";
    role->service_name = "server";
    props.props_roleUpdateWithRoleModel(role);
    settle();
    // Drops the requests made so far, so the count of zero speaks for the refused opening alone.
    server.clearRequests();
    // The failed check leaves the guard free.
    request(kGiftOpener);
    EXPECT_EQ(hudMessages().back(), "区服ID为空");
    EXPECT_EQ(outcome(), "nothing");
    EXPECT_EQ(count("/report/boot"), 0u);
}

TEST_F(PageOpening, AFailedMenuRequestOpensNothingAndFreesTheCenter) {
    reportRole();
    configure({{"oc_prop", "1"}});
    // The fault applies to one request, so the next one can succeed, and it does so without any
    // time passing.
    server.inject("/report/boot", Fault::status(500), 1);
    request(kMallOpener);
    EXPECT_EQ(outcome(), "nothing");
    EXPECT_FALSE(KXMVProgressView::sharedView()->superview());
    request(kMallOpener);
    EXPECT_EQ(outcome(), "mall landscape 0");
}

TEST_F(PageOpening, ARefusedMenuRequestFreesTheCenterTwoSecondsLater) {
    reportRole();
    configure({{"oc_prop", "1"}});
    server.inject("/report/boot", Fault::refusal("busy", "500"), 1);
    request(kMallOpener);
    EXPECT_EQ(outcome(), "nothing");
    EXPECT_FALSE(KXMVProgressView::sharedView()->superview());
    // Asked again at once, the center is still held, unlike after the failed request in the
    // previous case. It opens only when the clock has moved on by two seconds.
    request(kMallOpener);
    EXPECT_EQ(outcome(), "nothing");
    advance(2s);
    request(kMallOpener);
    EXPECT_EQ(outcome(), "mall landscape 0");
}

TEST_F(PageOpening, TheLoadingOverlayCoversTheGameWhileTheMenusLoad) {
    reportRole();
    configure({{"oc_prop", "1"}});
    server.inject("/report/boot", Fault::stall(), 1);
    // Bypasses request(), which would settle, because the overlay has to be seen while the answer
    // is held back.
    props.props_openSuperDiscount();
    awaitRequest("/report/boot");
    os::runloop::drain();
    EXPECT_TRUE(KXMVProgressView::sharedView()->superview());
    server.release("/report/boot");
    settle();
    EXPECT_FALSE(KXMVProgressView::sharedView()->superview());
    EXPECT_EQ(outcome(), "discount center landscape 0");
}

TEST_F(PageOpening, ClosingFromOutsideTakesBothLayoutsOrOnlyTheCurrentOne) {
    reportRole();
    configure({{"oc_prop", "1"}});
    request(kGiftOpener);
    // The gift center stays open in landscape while the other two open in portrait, so the window
    // holds both layouts at once.
    app.setStatusBarOrientation(P);
    request(kMallOpener);
    request(kDiscountOpener);
    ASSERT_THAT(standIns.onWindow(), SizeIs(3));

    // Closes the containers of the present layout, here portrait, and leaves the landscape gift
    // center alone.
    KXMVTool::sharedInstance().removePropsView();
    settle();
    EXPECT_THAT(standIns.onWindow(), ElementsAre("gift center landscape"));
    // Each closed center may open again at once.
    request(kMallOpener);
    EXPECT_THAT(standIns.onWindow(), ElementsAre("gift center landscape", "mall portrait"));

    // Takes down both layouts: the landscape gift center goes together with the reopened portrait
    // mall.
    props.removeKxSubviews();
    settle();
    EXPECT_THAT(standIns.onWindow(), IsEmpty());
}

}  // namespace
}  // namespace kx::test

/*
 * Drives the cabinet page of menu 11 in its landscape and portrait variants through one set of
 * typed tests, followed by tests for the portrait page alone. A test patches the menu rows in the
 * sandbox server with setRows and then calls load, which fetches the menu, binds the page and
 * settles; patching by itself leaves the page as it was. The helpers reduce the widgets to plain
 * strings and flags, so expectations read as what a player sees. Taps need a settle, and
 * countdowns an advance, before their effects are checked. What the page reports to its window
 * collects in events, and reloads decides whether a reload event also loads the menu again.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinetCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorPropsBtn.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorResourceCabinetCell.h"
#include "tests/KXJOYSDK/PropsMall/ResourcePageTest.h"

namespace kx::test {
namespace {

using os::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Compile-time description of one variant: the fixture takes the page class, the screen size, the
// menu and the frame from it, so a further variant needs just another such struct in Twins.
struct LandscapeCabinet {
    using Cell = KXResourceCabinetCell;
    static constexpr os::Size screen = kLandscapeScreen;
    static constexpr char menu[] = "11";
    static os::Rect frame() { return {0, 0, 667, 375}; }
};

struct PortraitCabinet {
    using Cell = KXPorResourceCabinetCell;
    static constexpr os::Size screen = kPortraitScreen;
    static constexpr char menu[] = "11";
    static os::Rect frame() { return {0, 0, 375, 440}; }
};

// The base class depends on Twin, so inherited members have to be reached through this-> here and
// in the typed tests; an unqualified name would not be looked up in the base.
template <class Twin>
class CabinetPage : public ResourcePageTest<Twin> {
protected:
    /// The titles of the shown tabs, the selected one in brackets.
    std::vector<std::string> tabs() const {
        std::vector<std::string> shown;
        // Hidden cells are left out, so the result is the same whether a page drops a surplus tab
        // or merely hides it.
        for (const auto& tab : this->page->welfarecellArray())
            if (!tab->isHidden())
                shown.push_back(tab->isSelected() ? "[" + tab->model().title + "]" : tab->model().title);
        return shown;
    }

    /// The texts of the shown controls: action button, inactive button, countdown.
    std::vector<std::string> controls() const {
        const auto& page = *this->page;
        std::vector<std::string> shown;
        // The order is fixed by widget and not by place on the screen, so one expected list serves
        // both orientations although they swap the two buttons.
        if (!page.stateBtn()->isHidden()) shown.push_back(page.stateBtn()->currentTitle());
        if (!page.disableBtn()->isHidden()) shown.push_back(page.disableBtn()->currentTitle());
        if (!page.countLabel()->isHidden()) shown.push_back(page.countLabel()->text());
        return shown;
    }

    bool panelShown() const { return !this->page->descBg()->isHidden(); }
    bool noticeShown() const { return !this->page->nosetLabel()->isHidden(); }
    // The index counts all cells, hidden ones included, and at() throws on an index past the end.
    bool badgeOn(std::size_t tab) const {
        return !this->page->welfarecellArray().at(tab)->prop_getImg()->isHidden();
    }
    /// Taps the middle of what shows of the tab.
    void select(std::size_t tab) {
        // A tab may stick out of its scrolling column, where its own middle could not be hit. With
        // a tab at y 400, 100 high, in a column from 0 to 440, the visible part runs from 400 to
        // 440 and the tap lands at 420 and not at 450.
        const auto& view = *this->page->welfarecellArray().at(tab);
        auto shown = view.convertTo(view.bounds(), nullptr);
        const auto column = view.superview()->convertTo(view.superview()->bounds(), nullptr);
        // Taken before shown.y is raised: computed afterwards, the bottom would move down by the
        // amount clipped at the top.
        const double bottom = std::min(shown.y + shown.height, column.y + column.height);
        shown.y = std::max(shown.y, column.y);
        shown.height = bottom - shown.y;
        // A failed fatal assertion leaves only this helper, so the calling test goes on with the
        // old tab still selected.
        ASSERT_TRUE(driver::tapAt(shown.center()));
        this->settle();
    }
};

using Twins = testing::Types<LandscapeCabinet, PortraitCabinet>;
TYPED_TEST_SUITE(CabinetPage, Twins);

TYPED_TEST(CabinetPage, TheRowsFlagsChooseTheButtonsTheirPlacesAndTheBadge) {
    struct Case {
        int64_t isOpen, isBuy, propGet, freeTimes;
        std::vector<std::string> controls;
        bool badge;
    };
    // A row that is open and one that is bought share the same titles, but the badge belongs to
    // the open, unclaimed one alone. The free activation button shows even with no time left; only
    // the countdown depends on freeTimes. 90061 is 86400 + 3600 + 60 + 1, so it reads one day, one
    // hour, one minute, and the odd second is dropped.
    const Case cases[] = {
        {1, 0, 1, 0, {"已领取"}, false},
        {1, 0, 0, 0, {"一键领取"}, true},
        {0, 1, 1, 0, {"已领取"}, false},
        {0, 1, 0, 0, {"一键领取"}, false},
        {0, 0, 0, 0, {"30元激活", "免费激活"}, false},
        {0, 0, 0, 90061, {"30元激活", "免费激活", "1天1时1分"}, false},
    };
    for (const auto& [isOpen, isBuy, propGet, freeTimes, shown, badge] : cases) {
        SCOPED_TRACE(testing::Message() << isOpen << isBuy << propGet << " " << freeTimes);
        // The same page and row ID serve every case, so each load must also undo what the case
        // before it showed.
        this->setRows(Json::array({this->rowJson("7", isOpen, isBuy, propGet, freeTimes)}));
        this->load();
        EXPECT_EQ(this->controls(), shown);
        EXPECT_EQ(this->badgeOn(0), badge);
        const auto& page = *this->page;
        const auto panel = page.descBg()->convertTo(page.descBg()->bounds(), nullptr);
        const auto state = page.stateBtn()->convertTo(page.stateBtn()->bounds(), nullptr);
        const auto other = page.disableBtn()->convertTo(page.disableBtn()->bounds(), nullptr);
        if (shown.size() == 1) {
            // The claim title sits on stateBtn and the claimed title on disableBtn, so the one
            // that is visible has to be picked before its place is measured.
            const auto& single = page.stateBtn()->isHidden() ? other : state;
            EXPECT_NEAR(single.center().x, panel.center().x, 5) << "the single button stands in the middle";
        } else {
            // Landscape puts the purchase left of the free activation, portrait right of it.
            EXPECT_EQ(state.x<other.x, TypeParam::screen.width> TypeParam::screen.height);
            EXPECT_NEAR(state.y, other.y, 0.01);
        }
        if (shown.size() == 3) {
            const auto count = page.countLabel()->convertTo(page.countLabel()->bounds(), nullptr);
            EXPECT_LT(count.y, other.y) << "the countdown stands above the free activation";
        }
    }
}

TYPED_TEST(CabinetPage, ATabForEachRowUpToFourAndTheNoticeOtherwise) {
    const auto rows = [&](int count) {
        auto list = Json::array();
        for (int i = 1; i <= count; ++i) list.push_back(this->rowJson(std::to_string(i), 1, 0, 0));
        return list;
    };
    struct Case {
        int rows;
        std::vector<std::string> tabs;
        bool panel;
    };
    // The cases run in this order on one page. Five rows are treated like none: no tabs and no
    // panel, rather than the first four.
    const Case cases[] = {
        {3, {"[资源1]", "资源2", "资源3"}, true},
        {4, {"[资源1]", "资源2", "资源3", "资源4"}, true},
        {5, {}, false},
        {0, {}, false},
        {3, {"[资源1]", "资源2", "资源3"}, true},  // the notice goes again
    };
    for (const auto& [count, tabs, panel] : cases) {
        SCOPED_TRACE(count);
        this->setRows(rows(count));
        this->load();
        EXPECT_EQ(this->tabs(), tabs);
        EXPECT_EQ(this->panelShown(), panel);
        EXPECT_EQ(this->noticeShown(), !panel);
    }
}

TYPED_TEST(CabinetPage, AReloadKeepsTheTabAndATabPastTheRowsGivesWayToTheFirst) {
    this->setRows(Json::array({this->rowJson("1", 1, 0, 0), this->rowJson("2", 0, 0, 0),
                               this->rowJson("3", 1, 0, 1), this->rowJson("4", 0, 1, 0)}));
    this->load();
    // Indexes start at 0, so this is the fourth tab, which the shorter list further down no longer
    // has.
    this->select(3);
    EXPECT_EQ(this->tabs(), (std::vector<std::string>{"资源1", "资源2", "资源3", "[资源4]"}));
    this->load();
    EXPECT_EQ(this->tabs().back(), "[资源4]");
    EXPECT_EQ(this->page->selectmodel().ID, "4");

    this->setRows(Json::array({this->rowJson("1", 1, 0, 0), this->rowJson("2", 0, 0, 0)}));
    this->load();
    EXPECT_EQ(this->tabs(), (std::vector<std::string>{"[资源1]", "资源2"}));
    // The ID tells the two rows apart here, as row 4, bought and unclaimed, would show the same
    // claim title as row 1.
    EXPECT_EQ(this->page->selectmodel().ID, "1");
    EXPECT_EQ(this->controls(), std::vector<std::string>{"一键领取"});
}

TYPED_TEST(CabinetPage, AClaimSendsTheRowAndTheReloadShowsItClaimed) {
    this->setRows(Json::array({this->rowJson("7", 1, 0, 0)}));
    this->load();
    this->server.clearRequests();
    // The reload event is still recorded but no longer acted on, so the page keeps its claim
    // button until the explicit load below.
    this->reloads = false;
    // Twice before the reload: the second is the server's to refuse.
    EXPECT_TRUE(driver::tap(this->page->stateBtn()));
    EXPECT_TRUE(driver::tap(this->page->stateBtn()));
    this->settle();
    const auto claims = this->server.requests("/getprop/infinite");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0].field("good_id"), "7");
    EXPECT_EQ(claims[0].field("remarks"), "7");
    EXPECT_EQ(claims[0].field("menu_id"), "11");
    // One claim succeeds and one is refused. The matcher accepts the two messages in either order.
    EXPECT_THAT(this->hudMessages(), UnorderedElementsAre("领取成功", "今日已领取"));
    // Two claims but a single reload event: the refused one raises none.
    EXPECT_THAT(this->events, ElementsAre("1 11"));

    this->load();
    EXPECT_EQ(this->controls(), std::vector<std::string>{"已领取"});
    EXPECT_FALSE(this->badgeOn(0));
    // The tap does reach the button, yet the request count below stays at the two from before.
    EXPECT_TRUE(driver::tap(this->page->disableBtn()));
    this->settle();
    EXPECT_EQ(this->server.requests("/getprop/infinite").size(), 2u);
}

TYPED_TEST(CabinetPage, ThePurchaseButtonBuysAlsoWhenReleasedOutsideAndTheOthersDoNothing) {
    // Row 7 offers the purchase next to a running free activation, and row 8 is already claimed,
    // so disableBtn is met in both of its roles.
    this->setRows(Json::array({this->rowJson("7", 0, 0, 0, 600), this->rowJson("8", 1, 0, 1)}));
    this->load();
    EXPECT_TRUE(driver::tap(this->page->stateBtn()));
    this->pressAndReleaseOutside(this->page->stateBtn());
    EXPECT_TRUE(driver::tap(this->page->disableBtn()));  // "免费激活"
    this->select(1);
    EXPECT_TRUE(driver::tap(this->page->disableBtn()));  // "已领取"
    this->settle();
    // One entry for the tap and one for the release outside; switching tabs and the two taps on
    // disableBtn add nothing.
    EXPECT_THAT(this->events, ElementsAre("7 row 7", "7 row 7"));
    EXPECT_TRUE(this->server.requests("/getprop/infinite").empty());
}

TYPED_TEST(CabinetPage, OnlyTheSelectedTabsCountdownWritesAndAnEndedOneReloads) {
    this->setRows(Json::array({this->rowJson("1", 0, 0, 0, 90061), this->rowJson("2", 0, 0, 0, 7200 + 30)}));
    // The reload event of an ended countdown is only recorded, so the rows and timers set up here
    // stay in place.
    this->reloads = false;
    this->load();
    EXPECT_EQ(this->page->countLabel()->text(), "1天1时1分");
    this->advance(60s);
    // 90061 - 60 leaves 90001 seconds: one day, one hour and one second.
    EXPECT_EQ(this->page->countLabel()->text(), "1天1时0分");
    this->select(1);
    this->advance(1s);
    // Row 2 ran on while it was not selected: 7230 - 61 = 7169 seconds, which is 1 hour 59
    // minutes.
    EXPECT_EQ(this->page->countLabel()->text(), "0天1时59分");
    this->select(0);
    this->advance(1s);
    // After 62 seconds row 1 has 89999 left, one second short of a day and an hour.
    EXPECT_EQ(this->page->countLabel()->text(), "1天0时59分");
    EXPECT_THAT(KXMVCountdown::shareInstance().timerDictionary(), ElementsAre("11-1资源1", "11-2资源2"));

    // The unselected row's ends first.
    this->advance(7200s);
    // Row 2 had 7168 seconds left and runs out, while row 1 still has 82799, so a single event
    // names row 2.
    EXPECT_THAT(this->events, ElementsAre("1 2"));
}

TYPED_TEST(CabinetPage, AFreeActivationThatEndsReloadsARowThatIsOpenThen) {
    this->setRows(Json::array({this->rowJson("1", 0, 0, 0, 90)}));
    this->load();
    EXPECT_EQ(this->controls(), (std::vector<std::string>{"30元激活", "免费激活", "0天0时1分"}));
    // One second past the 90. The sandbox's clock has opened the row by then, and with reloads
    // still on the event fetches it in that state.
    this->advance(91s);
    EXPECT_THAT(this->events, ElementsAre("1 1"));
    EXPECT_EQ(this->controls(), std::vector<std::string>{"一键领取"});
    EXPECT_TRUE(this->badgeOn(0));
}

TYPED_TEST(CabinetPage, TheDailyGiftIsClaimedOnceAndReloadsThePage) {
    this->load();
    // The view is held across the reload that the claim sets off, so the checks below look at the
    // same object.
    const auto gift = this->page->dayGiftImage();
    EXPECT_TRUE(gift->isUserInteractionEnabled());
    EXPECT_TRUE(driver::tap(gift));
    this->settle();
    EXPECT_NE(driver::find<KXCommonGiftView>(), nullptr);
    EXPECT_THAT(this->events, ElementsAre("1 11"));
    EXPECT_TRUE(driver::showsImage(*gift, "mall/img_float_giftgeted"));
    EXPECT_FALSE(gift->isUserInteractionEnabled());
}

TYPED_TEST(CabinetPage, AnotherMenusModelLeavesThePageAlone) {
    this->load();
    const auto before = this->tabs();
    // The data is valid and complete; the menu ID alone has to make the page ignore the call.
    this->page->binDataWithEvent("14", this->client->mDict());
    this->settle();
    EXPECT_EQ(this->tabs(), before);
}

// Portrait only

using PortraitCabinetPage = CabinetPage<PortraitCabinet>;

// PortraitCabinetPage is a concrete class, so inherited members can be named without this-> from
// here on.
TEST_F(PortraitCabinetPage, TheLastTabScrollsTheColumnAndTheOthersScrollItBack) {
    auto list = Json::array();
    for (int i = 1; i <= 4; ++i) list.push_back(rowJson(std::to_string(i), 1, 0, 0));
    setRows(list);
    load();
    select(3);
    // Gives the scrolling time to come to rest before the offset is read.
    advance(1s);
    EXPECT_NEAR(page->leftScrollView()->contentOffset().y, 58, 0.01);
    select(1);
    advance(1s);
    EXPECT_NEAR(page->leftScrollView()->contentOffset().y, 0, 0.01);
}

TEST_F(PortraitCabinetPage, ItemsAreTilesThreeToARowAndTheRuleGoesToTheBottomTip) {
    auto row = rowJson("1", 1, 0, 0);
    row["free_items"] = Json::array();
    for (int i = 0; i < 7; ++i)
        row["free_items"].push_back({{"name", "物品" + std::to_string(i)}, {"amount", i}});
    row["items"] = Json::array({row["free_items"][0], row["free_items"][1], row["free_items"][2]});
    // Only the free items are emptied; the one entry rowJson puts in "items" remains and gives the
    // single tile expected at the end.
    auto bare = rowJson("2", 1, 0, 0);
    bare["free_items"] = Json::array();
    setRows(Json::array({row, bare}));
    load();
    EXPECT_EQ(page->getnowScrollView()->subviewsOfType<KXPorPropsBtn>().size(), 7u);
    // Both heights fit 65 for each of count / 3 + 1 rows: seven tiles give 3 rows and 195, three
    // tiles give 2 rows and 130, so a full last row is followed by the height of one more.
    EXPECT_NEAR(page->getnowScrollView()->contentSize().height, 195, 0.01);
    EXPECT_NEAR(page->getdayScrollView()->contentSize().height, 130, 0.01);
    EXPECT_EQ(page->bottomTips()->text(), "规则1");
    // The panel names neither the resource nor its lists.
    const auto texts = driver::within(page->descBg()).texts();
    for (const char* absent : {"资源1", "立即领取", "每日领取"})
        EXPECT_THAT(texts, Not(Contains(absent))) << absent;

    select(1);
    // The seven tiles of the first row must be gone, not just covered or scrolled away.
    EXPECT_TRUE(page->getnowScrollView()->subviewsOfType<KXPorPropsBtn>().empty());
    EXPECT_EQ(page->getdayScrollView()->subviewsOfType<KXPorPropsBtn>().size(), 1u);
}

}  // namespace
}  // namespace kx::test

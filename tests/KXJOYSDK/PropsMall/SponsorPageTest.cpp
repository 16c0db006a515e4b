/*
 * Checks the sponsor page, whose items come from two answers: the rows of the resource list and a
 * comma-separated list of privilege IDs that selects and orders them. A struct per layout tells
 * the typed tests how to read the shown titles and find an action button, since one page keeps
 * card views in a scroll view and the other rows in a table. Tests set up both answers first, then
 * load the page, and then tap or let time pass. What the page reports is compared through the
 * inherited `events`.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorVIPPropsCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorSponsorItemsCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorSponsorVIPPropsCell.h"
#include "sandbox/Fault.h"
#include "tests/KXJOYSDK/PropsMall/ResourcePageTest.h"

namespace kx::test {
namespace {

using os::Json;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Titles = std::vector<std::string>;

struct LandscapeSponsor {
    using Cell = KXSponsorVIPPropsCell;
    static constexpr os::Size screen = kLandscapeScreen;
    static constexpr char menu[] = "14";
    // This layout shows no more than four cards, so of six privileged items the last two are
    // expected to be missing.
    static constexpr std::size_t shownAtMost = 4;
    static os::Rect frame() { return {0, 0, 667, 375}; }

    // The array holds card views, some of which may be hidden, so the hidden ones are skipped. A
    // hidden scroll view counts as no titles at all, whatever its cards still hold.
    static Titles titles(Cell& page) {
        Titles shown;
        if (page.scrollView()->isHidden()) return shown;
        for (const auto& card : page.welfarecellArray())
            if (!card->isHidden()) shown.push_back(card->model().title);
        return shown;
    }
    static bool areaShown(Cell& page) { return !page.scrollView()->isHidden(); }
    /// The first shown card's action button.
    static os::ui::ViewPtr stateBtn(Cell& page, std::size_t index) {
        return page.welfarecellArray().at(index)->stateBtn();
    }
};

struct PortraitSponsor {
    using Cell = KXPorSponsorVIPPropsCell;
    static constexpr os::Size screen = kPortraitScreen;
    static constexpr char menu[] = "14";
    // No limit: the table scrolls, so a list of expected titles is never cut for this layout.
    static constexpr std::size_t shownAtMost = SIZE_MAX;
    static os::Rect frame() { return {0, 0, 375, 440}; }

    static Titles titles(Cell& page) {
        Titles shown;
        if (page.tableView()->isHidden()) return shown;
        // What the table holds, shown or scrolled to.
        for (const auto& row : page.welfarecellArray()) shown.push_back(row.title);
        return shown;
    }
    static bool areaShown(Cell& page) { return !page.tableView()->isHidden(); }
    // Looks up the cells that exist in the table, not the row data, so the index must belong to a
    // row that has a cell. Otherwise at throws.
    static os::ui::ViewPtr stateBtn(Cell& page, std::size_t index) {
        const auto rows = driver::findAll<KXPorSponsorItemsCell>(page.tableView());
        return rows.at(index)->stateBtn();
    }
};

template <class Twin>
class SponsorPage : public ResourcePageTest<Twin> {
protected:
    // Six open, unclaimed rows are on offer by default, so which of them appear depends on the
    // privilege answer alone.
    SponsorPage() {
        auto list = Json::array();
        for (const auto* id : {"1", "2", "3", "4", "5", "6"}) list.push_back(this->rowJson(id, 1, 0, 0));
        this->setRows(list);
    }
    void answer(const char* ids) { this->server.patchFixture("props_privileges", {{"500001", ids}}); }
    Titles titles() { return Twin::titles(*this->page); }
};

using Twins = testing::Types<LandscapeSponsor, PortraitSponsor>;
TYPED_TEST_SUITE(SponsorPage, Twins);

TYPED_TEST(SponsorPage, ThePrivilegeListChoosesTheItemsAndTheirOrder) {
    struct Case {
        const char* answer;
        Titles titles;
    };
    Titles six = {"资源1", "资源2", "资源3", "资源4", "资源5", "资源6"};
    if (six.size() > TypeParam::shownAtMost) six.resize(TypeParam::shownAtMost);
    // An answer near its 64 KiB cap that names one item over and over.
    std::string flood;
    while (flood.size() < (60 << 10)) flood += "1,";
    // Order follows the answer, not the rows, and a repeated ID counts once. IDs are matched as
    // written: in " 1,2" the first entry keeps its blank and matches no row, so item 2 stands
    // alone. An answer that matches nothing is treated like an empty one.
    const Case cases[] = {
        {"3,1", {"资源3", "资源1"}},
        {"1,2,3,4,5,6", six},
        {"2,2", {"资源2"}},
        {flood.c_str(), {"资源1"}},
        {" 1,2", {"资源2"}},
        {"", {}},
        {"8,9", {}},
        {"5", {"资源5"}},
    };
    for (const auto& [ids, shown] : cases) {
        SCOPED_TRACE(ids);
        this->answer(ids);
        this->load();
        EXPECT_THAT(this->titles(), ElementsAreArray(shown));
        EXPECT_EQ(TypeParam::areaShown(*this->page), !shown.empty());
        // The notice and the item area exclude each other, so one page reloaded with answer after
        // answer has to switch both back and forth.
        EXPECT_EQ(!this->page->nosetLabel()->isHidden(), shown.empty());
    }
}

TYPED_TEST(SponsorPage, AFailedPrivilegeRequestChangesNothing) {
    this->server.inject("/api/v1/privileges/api/findPrivilege4/*", sandbox::Fault::status(500));
    this->load();
    EXPECT_TRUE(this->titles().empty());
    // Unlike after an empty answer, the notice stays hidden: a failure does not say that there are
    // no items.
    EXPECT_TRUE(this->page->nosetLabel()->isHidden());

    this->server.restore();
    this->answer("3,1");
    this->load();
    // A refusal arrives as a regular response, not as a server error, and it too must leave the
    // items of the previous load in place.
    this->server.route("/api/v1/privileges/api/findPrivilege4/*", sandbox::Response::refusal("没有特权"));
    this->load();
    EXPECT_THAT(this->titles(), ElementsAre("资源3", "资源1"));
}

TYPED_TEST(SponsorPage, AClaimReloadsThePageAndAPurchaseIsEventSeven) {
    auto list = Json::array({this->rowJson("1", 1, 0, 0), this->rowJson("2", 0, 0, 0)});
    this->setRows(list);
    this->answer("1,2");
    this->reloads = false;
    this->load();
    // Forgets the requests made while loading, so what is counted below comes from the taps.
    this->server.clearRequests();
    // Card 0 is open and claims, card 1 is neither open nor bought and asks to purchase. Settling
    // in between lets the claim finish first, which fixes the order of the events.
    EXPECT_TRUE(driver::tap(TypeParam::stateBtn(*this->page, 0)));
    this->settle();
    EXPECT_TRUE(driver::tap(TypeParam::stateBtn(*this->page, 1)));
    this->settle();
    const auto claims = this->server.requests("/getprop/supportpower");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].field("good_id"), "1");
    EXPECT_EQ(claims[0].field("menu_id"), "14");
    EXPECT_THAT(this->hudMessages(), ElementsAre("领取成功"));
    EXPECT_THAT(this->events, ElementsAre("1 14", "7 row 2"));
}

TYPED_TEST(SponsorPage, ACardsEndedCountdownReloadsThePageByItsMenu) {
    this->setRows(Json::array({this->rowJson("1", 0, 0, 0, 5)}));
    this->answer("1");
    this->reloads = false;
    this->load();
    // One second past the 5 s of the row, so the countdown has ended. The event names the menu,
    // 14, where a card on its own reports its row ID.
    this->advance(6s);
    EXPECT_THAT(this->events, ElementsAre("1 14"));
}

}  // namespace
}  // namespace kx::test

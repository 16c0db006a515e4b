/*
 * Tests the online-time welfare page through the gift center in both layouts, then its row cell on
 * its own. A page test patches menu 8 in the sandbox server's fixture, opens or reloads the
 * center, and compares the views with the requests the server recorded. A patch reaches the page
 * only with the next load, so it comes before open() or is followed by reload(). The row tests
 * bind rules built as JSON and read the tiles and the button back.
 */
#include <ranges>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOWChildCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorOWChildCell.h"
#include "os/ui/Application.h"
#include "tests/KXJOYSDK/Gifts/WelfareGridsTest.h"

// The online-time welfare page (menu 8) in both layouts, on the gift center's road.
namespace kx::test {
namespace {

using os::Json;
using sandbox::Fault;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Texts = std::vector<std::string>;

template <class Twin>
class OnlineWelfare : public WelfareGridsTest<Twin> {
protected:
    /// The titles of the level headers that show, after the fixed first one.
    Texts headers() {
        Texts shown;
        for (const auto& header : this->online()->menuArray())
            if (!header->isHidden()) shown.push_back(header->menuLabel()->text());
        return shown;
    }
    // True only with all four parts visible. A false result therefore says that at least one of
    // them is hidden, not that all are.
    bool gridShown() {
        const auto page = this->online();
        return !page->headerStrip()->isHidden() && !page->tableView()->isHidden() &&
               !page->moneyBg()->isHidden() && !page->countBg()->isHidden();
    }
    // Counts what reached the server, failed claims included: a stalled claim and one answered
    // with no JSON make two.
    size_t claims() const { return this->server.requests("/getprop/online").size(); }
    // Opening the page loads too, so the tests compare this with a count taken beforehand instead
    // of a fixed number.
    size_t loads() const { return this->server.requests("/newmenu/index").size(); }
};

TYPED_TEST_SUITE(OnlineWelfare, GridTwins, GridTwinName);

TYPED_TEST(OnlineWelfare, TheTotalsShowTheRechargeAsSentAndTheWholeMinutesOnline) {
    const struct {
        const char* seconds;
        const char* money;
        const char* minutes;
    } cases[] = {
        {"59", "0", "0"}, {"60", "6", "1"}, {"3599", "6.50", "59"}, {"7260", "98", "121"}, {"很久", "", "0"},
    };
    this->open("8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        this->patchMenu("8", {{"menu_info", {{"online_times", c.seconds}, {"total_money", c.money}}}});
        this->reload();
        const auto page = this->online();
        EXPECT_EQ(page->moneyLabel()->text(), std::string("累计充值：") + c.money + "元");
        const auto count = page->countLabel()->attributedText();
        EXPECT_EQ(count.string(), std::string("累计在线：") + c.minutes + "分钟");
        // The figure and its unit stand out from the words before them.
        const auto lead = std::string("累计在线：").size();
        // Offsets are bytes, as size() gives them: the lead has five characters of three UTF-8
        // bytes, so the figure starts at 15.
        EXPECT_NE(count.styleAt(0).color, count.styleAt(lead).color);
        EXPECT_EQ(count.styleAt(lead).color, count.styleAt(count.string().size() - 1).color);
    }
    const auto money = this->online()->moneyLabel()->attributedText();
    EXPECT_EQ(money.styleAt(money.rangeOf("元").location).color,
              money.styleAt(money.rangeOf("：").end()).color);
}

TYPED_TEST(OnlineWelfare, TheLevelHeadersFollowTheTitlesAndTheFirstAlwaysShows) {
    const auto titles = [](std::initializer_list<const char*> names) {
        auto list = Json::array();
        for (const auto* name : names) list.push_back({{"title", name}});
        return list;
    };
    // The page has room for five titles after the fixed header, so of six the last, 648, is
    // dropped. Two titles come after five to check that no header of the longer list is left
    // showing.
    const struct {
        Json titles;
        Texts shown;
    } cases[] = {
        {titles({"6", "30", "98"}), {"6", "30", "98"}},
        {titles({"6", "30", "98", "198", "328"}), {"6", "30", "98", "198", "328"}},
        {titles({"6", "30"}), {"6", "30"}},
        {titles({"6", "30", "98", "198", "328", "648"}), {"6", "30", "98", "198", "328"}},
        // Rows without titles still show, under the first header alone.
        {Json::array(), {}},
    };
    this->open("8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titles.dump());
        this->patchMenu("8", {{"menu_info", {{"horizontal_title", c.titles}}}});
        this->reload();
        EXPECT_EQ(this->headers(), c.shown);
        EXPECT_FALSE(this->online()->firstHeader()->isHidden());
        EXPECT_EQ(this->online()->firstHeader()->menuLabel()->text(), "累充(元)");
        EXPECT_EQ(this->online()->listArray().size(), 4u);
        EXPECT_FALSE(this->rows().empty());
    }
}

TYPED_TEST(OnlineWelfare, WithoutRowsThePlaceholderShowsUntilRowsCome) {
    // A copy of the usual rows, taken before the variant without rows is chosen, so that they can
    // be put back below.
    const auto rows = this->server.fixture("props_menus")["8"]["menu_info"]["list"];
    this->useVariant("8", "8-without-rows");
    this->open("8");
    EXPECT_FALSE(this->online()->nosetLabel()->isHidden());
    EXPECT_FALSE(this->gridShown());
    EXPECT_TRUE(this->rows().empty());

    this->patchMenu("8", {{"menu_info", {{"list", rows}}}});
    this->reload();
    EXPECT_TRUE(this->online()->nosetLabel()->isHidden());
    EXPECT_TRUE(this->gridShown());
    EXPECT_EQ(this->online()->listArray().size(), 4u);
}

TYPED_TEST(OnlineWelfare, ARowClaimsItsOpenRewardsAndTheReloadShowsThemClaimed) {
    this->open("8");
    const auto row = this->row("81");
    ASSERT_NE(row, nullptr);
    const auto loadsBefore = this->loads();
    EXPECT_TRUE(driver::tap(row->getBtn()));
    this->settle();

    const auto sent = this->server.requests("/getprop/online");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("menu_id"), "8");
    EXPECT_EQ(sent[0].field("good_id"), "81");
    EXPECT_EQ(sent[0].field("remarks"), "81");
    EXPECT_EQ(os::textOf(sent[0].answer, "code"), "200") << "a valid sign";
    EXPECT_THAT(this->hudMessages(), ElementsAre("领取成功"));
    // Event 1: the center loads the page again.
    EXPECT_EQ(this->loads(), loadsBefore + 1);
    // Looked up again, since the row held from before the reload need not be the one that shows
    // now.
    const auto claimed = this->row("81");
    for (const auto& tile : claimed->listArray() | std::views::take(3))
        EXPECT_FALSE(tile->maskingIcon()->isHidden());
    driver::tap(claimed->getBtn());
    this->settle();
    EXPECT_EQ(this->claims(), 1u) << "the claimed button takes no tap";

    // Sent all the same, the server has nothing more to give.
    claimed->getBtnClick();
    this->settle();
    EXPECT_THAT(this->hudMessages(), ElementsAre("领取成功", "没有可领取的奖励"));
    EXPECT_EQ(this->loads(), loadsBefore + 1);
}

TYPED_TEST(OnlineWelfare, AFailedClaimChangesNothingAndLetsTheRowClaimAgain) {
    this->open("8");
    const auto loadsBefore = this->loads();
    // Failed in the network, then an answer that is no JSON.
    this->server.inject("/getprop/online", Fault::stall(), 1);
    EXPECT_TRUE(driver::tap(this->row("82")->getBtn()));
    // The clock moves only once the request has arrived; moved earlier, the ten seconds would pass
    // with no request waiting to time out.
    this->awaitRequest("/getprop/online");
    this->clock.advance(10s);
    this->server.release();
    this->settle();
    this->server.inject("/getprop/online", Fault::notJson(), 1);
    EXPECT_TRUE(driver::tap(this->row("82")->getBtn()));
    this->settle();

    EXPECT_EQ(this->claims(), 2u);
    EXPECT_THAT(this->hudMessages(), testing::Not(testing::Contains("领取成功")));
    EXPECT_EQ(this->loads(), loadsBefore);
    EXPECT_TRUE(this->row("82")->getBtn()->isUserInteractionEnabled());
}

// The stall keeps the first claim under way while the second tap falls. The clock is not moved
// before the release, so the held claim ends in success and not in a time-out.
TYPED_TEST(OnlineWelfare, ADoubleTapSendsOneClaim) {
    this->open("8");
    const auto row = this->row("82");
    this->server.inject("/getprop/online", Fault::stall(), 1);
    EXPECT_TRUE(driver::tap(row->getBtn()));
    EXPECT_TRUE(driver::tap(row->getBtn()));
    this->awaitRequest("/getprop/online");
    this->server.release();
    this->settle();
    EXPECT_EQ(this->claims(), 1u);
    EXPECT_THAT(this->hudMessages(), ElementsAre("领取成功"));
}

TYPED_TEST(OnlineWelfare, ATilesTipStaysInsideItsHostAndASecondTapReplacesIt) {
    // Five levels, so that the last column reaches the right edge.
    auto list = this->server.fixture("props_menus")["8"]["menu_info"]["list"];
    for (auto& row : list) {
        auto rule = row["pay_rules"][0];
        // A tall tip.
        rule["items"]["desc"] =
            std::string(40, 'x') + "：每日登录在线满时长后即可领取，过期未领取的奖励不再补发，请及时领取。";
        // Added twice to reach five columns; the tap below needs the tile at index 4.
        row["pay_rules"].push_back(rule);
        row["pay_rules"].push_back(rule);
    }
    this->patchMenu("8", {{"menu_info", {{"list", list}}}});
    this->open("8");
    const auto& table = this->online()->tableView();
    // The furthest offset is the content's height less the table's: 500 of content in a table of
    // 300 gives 200.
    table->setContentOffset({0, table->contentSize().height - table->height()});
    this->settle();
    const double s = kit::scaleOf(TypeParam::screen.width > TypeParam::screen.height ? kit::Canvas::landscape
                                                                                     : kit::Canvas::portrait);
    // The tip is added to the background view in landscape and to the center itself in portrait.
    // The casts give both branches of the conditional one type.
    os::ui::View& host = std::is_same_v<TypeParam, LandscapeGrids>
                             ? static_cast<os::ui::View&>(*this->center->backBgView())
                             : static_cast<os::ui::View&>(*this->center);
    const auto shown = this->rows();
    ASSERT_GE(shown.size(), 3u);
    const auto low = shown.back()->listArray()[4];
    EXPECT_TRUE(driver::tap(low));
    ASSERT_EQ(this->tips().size(), 1u);
    const auto tip = this->tips()[0];
    EXPECT_EQ(tip->superview(), &host);
    EXPECT_EQ(tip->model()->name, low->model().name);
    // Brought into the host's coordinates, because the tip's frame is given in those of its
    // superview.
    const auto tile = low->convertTo(low->bounds(), &host);
    const auto at = tip->frame();
    if constexpr (std::is_same_v<TypeParam, LandscapeGrids>) {
        // Beside the tile, lifted to end at the page's bottom.
        EXPECT_DOUBLE_EQ(at.x, tile.x + 55 * s);
        // With s = 1, a tile at y 330 and a tip 80 high, the tip would end at 410; it ends at 367
        // instead and so starts at 287, above the tile.
        EXPECT_DOUBLE_EQ(at.maxY(), std::min(tile.y + at.height, 367 * s));
        EXPECT_LT(at.y, tile.y) << "lifted";
    } else {
        // Kept inside the canvas, then up and left of the tile.
        EXPECT_DOUBLE_EQ(at.x, std::min(tile.x, 375 * s - at.width) - 55 * s);
        EXPECT_DOUBLE_EQ(at.y, std::min(tile.y, 667 * s - at.height) - 55 * s);
        EXPECT_LT(at.x, tile.x - 55 * s) << "pulled in from the right edge";
    }

    // Counted from the first tap, the second tip comes at 2 s, must still show at 3.5 s and be
    // gone at 5.5 s. A first timer that took away whatever tip shows would fail the check at 3.5 s
    // if it had run out by then.
    this->advance(2s);
    const auto other = shown.front()->listArray()[0];
    EXPECT_TRUE(driver::tap(other));
    ASSERT_EQ(this->tips().size(), 1u);
    EXPECT_EQ(this->tips()[0]->model()->name, other->model().name);
    // The first tip's end takes nothing of the second.
    this->advance(1500ms);
    EXPECT_EQ(this->tips().size(), 1u);
    this->advance(2s);
    EXPECT_TRUE(this->tips().empty());
}

// The rows themselves

Json rule(int64_t isOpen, int64_t isGet, const char* item) {
    // Without an item the key is left out altogether, not set to null.
    Json rule{{"is_open", isOpen}, {"is_get", isGet}};
    if (item) rule["items"] = {{"name", item}, {"amount", 1}};
    return rule;
}

/// Each column: the tile's item with "*" when it is marked claimed, "|" for a column with no item,
/// "" for no column.
template <class Row>
Texts columns(Row& row) {
    // The result has one entry for every column, so an empty column keeps its place and the next
    // tile does not slide into it.
    Texts shown;
    for (std::size_t k = 0; k < KXOWRow::kColumns; ++k) {
        const auto& tile = row.listArray()[k];
        if (!tile->isHidden())
            shown.push_back(tile->model().name + (tile->maskingIcon()->isHidden() ? "" : "*"));
        else
            shown.push_back(row.marginArray()[k]->isHidden() ? "" : "|");
    }
    return shown;
}

// Row is the cell class of the layout that Twin names, so one set of tests covers both cells.
template <class Twin>
class OnlineRow : public PropsClientTest {
protected:
    using Row = std::conditional_t<std::is_same_v<Twin, LandscapeGrids>, KXOWChildCell, KXPorOWChildCell>;

    // The screen gets the layout's size before the row is made, in case the row reads it while
    // being built. The key window lets taps reach the row.
    OnlineRow() {
        os::ui::Screen::main().setSize(Twin::screen);
        row = os::ui::Application::shared().keyWindow()->add<Row>(os::Rect{0, 0, 460, 78});
    }

    void bind(const Json& rules) {
        row->binData(*os::model::fromJson<OTMenu_InfoList>(
            {{"tid", "9"}, {"online_times", "30"}, {"pay_rules", rules}}));
    }

    std::shared_ptr<Row> row;
};

TYPED_TEST_SUITE(OnlineRow, GridTwins, GridTwinName);

TYPED_TEST(OnlineRow, TileKIsPayRuleKAndTheButtonCountsEveryOpenUnclaimedRule) {
    // One row takes all cases in turn, so their order matters: two rules after six must clear the
    // three columns left over. The sixth rule has no column but still counts for the button, which
    // stays enabled above five claimed tiles.
    const struct {
        const char* name;
        Json rules;
        Texts columns;
        bool claimable;
    } cases[] = {
        {"three rules",
         {rule(1, 1, "金币"), rule(1, 0, "宝石"), rule(0, 0, "体力")},
         {"金币*", "宝石", "体力", "", ""},
         true},
        {"all open claimed", {rule(1, 1, "金币"), rule(0, 0, "宝石")}, {"金币*", "宝石", "", "", ""}, false},
        {"none open", {rule(0, 0, "金币")}, {"金币", "", "", "", ""}, false},
        {"six rules",
         {rule(1, 1, "a"), rule(1, 1, "b"), rule(1, 1, "c"), rule(1, 1, "d"), rule(1, 1, "e"),
          rule(1, 0, "f")},
         {"a*", "b*", "c*", "d*", "e*"},
         true},
        {"reused with fewer items",
         {rule(0, 0, "金币"), rule(0, 0, "宝石")},
         {"金币", "宝石", "", "", ""},
         false},
        // Marked, yet not claimed for the button.
        {"is_get 2", {rule(1, 2, "金币")}, {"金币*", "", "", "", ""}, true},
        {"a rule without item",
         {rule(1, 0, "金币"), rule(1, 0, nullptr), rule(1, 1, "宝石")},
         {"金币", "|", "宝石*", "", ""},
         true},
        {"no rules", Json::array(), {"", "", "", "", ""}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->bind(c.rules);
        EXPECT_EQ(columns(*this->row), c.columns);
        EXPECT_EQ(this->row->getBtn()->isUserInteractionEnabled(), c.claimable);
    }
}

TYPED_TEST(OnlineRow, TheTitleShowsTheMinutesAndTheButtonRaisesThreeWithTheTier) {
    std::vector<Json> raised;
    this->row->setEventHandlerBlock([&](int64_t code, const Json& object) {
        raised.push_back({code, object});
    });
    this->bind(Json::array({rule(1, 0, "金币")}));
    const auto title = this->row->titleLabel()->attributedText();
    EXPECT_EQ(title.string(), "累计在线\n30分钟");
    EXPECT_NE(title.styleAt(title.rangeOf("30").location).color, title.styleAt(0).color);
    EXPECT_TRUE(driver::tap(this->row->getBtn()));
    this->settle();
    EXPECT_THAT(raised, ElementsAre(Json{3, {{"good_id", "9"}}}));
}

}  // namespace
}  // namespace kx::test

/*
 * Plays the player against a fake server: a test opens the menu, taps or calls into cards, lets
 * pending work settle, then compares the recorded requests, the messages shown and the state of
 * the page. What a test wants the server to say has to be patched in before the page opens or
 * reloads. The card tests further down bind JSON straight to one card in the key window and read
 * back its layout, button and raised events. Typed tests run for each type in GridTwins, and those
 * whose numbers differ between layouts choose them by that type.
 */
#include <map>

#include "os/ui/Application.h"
#include "tests/KXJOYSDK/Gifts/WelfareGridsTest.h"

// The holiday welfare page (menu 10) and its tier cards in both layouts, on the gift center's road.
namespace kx::test {
namespace {

using os::Json;
using sandbox::Fault;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Texts = std::vector<std::string>;

// The base class depends on Twin, so plain lookup does not find its members; they have to be
// reached through this->, here and in the typed tests.
template <class Twin>
class HolidayWelfare : public WelfareGridsTest<Twin> {
protected:
    /// How many cards each row of the grid holds, top down, scrolling through the whole grid.
    std::vector<size_t> rowsOfCards() {
        const auto& grid = this->holiday()->collectionView();
        // Keyed by card ID, so a card met at two scroll stops still counts once.
        std::map<std::string, double> rowOf;
        // Steps of half a height overlap, so a row cut off at one stop is met again at the next. A
        // grid 300 high with content of 700 stops at 0, 150, 300, 450 and 600. The grid must have
        // a height, or y would never grow.
        for (double y = 0; y < grid->contentSize().height; y += grid->height() / 2) {
            grid->setContentOffset({0, y});
            this->settle();
            for (const auto& card : this->cards()) rowOf[card->model().ID] = card->frame().y;
        }
        grid->setContentOffset({0, 0});
        this->settle();
        // Cards of one row share the same y, and the map keeps its keys sorted, so the counts come
        // out top down: y values of 0, 0, 0, 240, 240 give 3, 2.
        std::map<double, size_t> rows;
        for (const auto& [id, y] : rowOf) ++rows[y];
        std::vector<size_t> counts;
        for (const auto& [y, count] : rows) counts.push_back(count);
        return counts;
    }
    // True only if every view listed is visible; false means that at least one is hidden, not that
    // all are. The top picture counts only where the page has one.
    bool activityShown() {
        const auto page = this->holiday();
        for (os::ui::View* view : std::initializer_list<os::ui::View*>{
                 page->themeLabel().get(), page->subtitleLabel().get(), page->timeLabel().get(),
                 page->contentBg().get(), page->leftBg().get()})
            if (view->isHidden()) return false;
        return !page->topBg() || !page->topBg()->isHidden();
    }
    // Index requests recorded so far. Tests take the number before an action and compare it
    // afterwards to tell whether the page loaded again.
    size_t loads() const { return this->server.requests("/newmenu/index").size(); }
};

TYPED_TEST_SUITE(HolidayWelfare, GridTwins, GridTwinName);

TYPED_TEST(HolidayWelfare, FiveTiersFillRowsOfThreeInLandscapeAndOfTwoInPortrait) {
    this->open("10");
    const auto page = this->holiday();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> ids;
    for (const auto& tier : page->dataArrM()) ids.push_back(tier.ID);
    EXPECT_THAT(ids, ElementsAre("101", "102", "103", "104", "105"));
    const std::vector<size_t> rows =
        std::is_same_v<TypeParam, LandscapeGrids> ? std::vector<size_t>{3, 2} : std::vector<size_t>{2, 2, 1};
    EXPECT_EQ(this->rowsOfCards(), rows);
    EXPECT_TRUE(page->nosetLabel()->isHidden());
    EXPECT_NE(driver::findText("活动时间 2027.02.10-2027.02.17"), nullptr);
}

TYPED_TEST(HolidayWelfare, WithoutTiersTheNoticeShowsAndTheRightPictureStays) {
    // Read before the variant is put in, to be patched back further down.
    const auto tiers = this->server.fixture("props_menus")["10"]["menu_info"]["list"]["prop_list"];
    this->useVariant("10", "10-without-tiers");
    this->open("10");
    const auto page = this->holiday();
    EXPECT_FALSE(page->nosetLabel()->isHidden());
    EXPECT_FALSE(this->activityShown());
    if (page->topBg()) {
        EXPECT_TRUE(page->topBg()->isHidden());
    }
    EXPECT_FALSE(page->rightBg()->isHidden());
    EXPECT_TRUE(this->cards().empty());

    // The page object from before the reload is checked again, so this shows that the views hidden
    // for lack of tiers come back and the notice goes.
    this->patchMenu("10", {{"menu_info", {{"list", {{"prop_list", tiers}}}}}});
    this->reload();
    EXPECT_TRUE(page->nosetLabel()->isHidden());
    EXPECT_TRUE(this->activityShown());
    EXPECT_FALSE(this->cards().empty());
}

TYPED_TEST(HolidayWelfare, ATierClaimNamesTheActivityAndTheTierAndTheReloadShowsItClaimed) {
    this->open("10");
    // Taken after opening, so that the one extra load expected below belongs to the claim alone.
    const auto loadsBefore = this->loads();
    EXPECT_TRUE(driver::tap(this->card("102")->getBtn()));
    this->settle();
    const auto sent = this->server.requests("/getprop/holiday");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("menu_id"), "10");
    EXPECT_EQ(sent[0].field("good_id"), "12");
    // The tier's own ID travels as remarks, while good_id is a different number: tier 102 goes out
    // with good_id 12.
    EXPECT_EQ(sent[0].field("remarks"), "102");
    EXPECT_EQ(os::textOf(sent[0].answer, "code"), "200") << "a valid sign";
    EXPECT_THAT(this->hudMessages(), ElementsAre("领取成功"));
    EXPECT_EQ(this->loads(), loadsBefore + 1);
    // Looked up again, since the claim has reloaded the page.
    const auto claimed = this->card("102");
    EXPECT_EQ(claimed->getBtn()->currentTitle(), "已领取");
    driver::tap(claimed->getBtn());
    this->settle();
    EXPECT_EQ(this->server.requests("/getprop/holiday").size(), 1u) << "the claimed button takes no tap";

    // Sent all the same: refused, as is a tier not reached yet.
    claimed->getBtnClick();
    this->settle();
    const auto& grid = this->holiday()->collectionView();
    // The furthest offset that still fills the grid: content height less the grid's own. Card 105
    // is in the last row, and its cell has to exist before its click can be called.
    grid->setContentOffset({0, grid->contentSize().height - grid->height()});
    this->settle();
    ASSERT_NE(this->card("105"), nullptr);
    this->card("105")->getBtnClick();
    this->settle();
    // Messages pile up over the whole test, so this list also shows that the tap on the claimed
    // button left none.
    EXPECT_THAT(this->hudMessages(), ElementsAre("领取成功", "已领取", "未达到领取条件"));
    EXPECT_EQ(this->loads(), loadsBefore + 1);
}

TYPED_TEST(HolidayWelfare, AFailedClaimChangesNothingAndADoubleTapSendsOne) {
    this->open("10");
    const auto loadsBefore = this->loads();
    // Holds the first claim unanswered while the second tap arrives. Both taps are expected to
    // land on the button, so sending only one request is up to the code behind it.
    this->server.inject("/getprop/holiday", Fault::stall(), 1);
    EXPECT_TRUE(driver::tap(this->card("102")->getBtn()));
    EXPECT_TRUE(driver::tap(this->card("102")->getBtn()));
    // The claim has to be at the server before the clock moves, or the stall would not be what is
    // tested.
    this->awaitRequest("/getprop/holiday");
    this->clock.advance(10s);
    this->server.release();
    this->settle();
    // The second kind of failure, an answer that is not JSON. That this tap sends at all shows
    // that the stalled claim no longer blocks the button: one request from the double tap and one
    // from here make two.
    this->server.inject("/getprop/holiday", Fault::notJson(), 1);
    EXPECT_TRUE(driver::tap(this->card("102")->getBtn()));
    this->settle();
    EXPECT_EQ(this->server.requests("/getprop/holiday").size(), 2u);
    // Only the success message is ruled out; the wording of the failures is left open.
    EXPECT_THAT(this->hudMessages(), testing::Not(testing::Contains("领取成功")));
    EXPECT_EQ(this->loads(), loadsBefore);
    EXPECT_EQ(this->card("102")->getBtn()->currentTitle(), "领 取");
}

TYPED_TEST(HolidayWelfare, ACardsTipStaysAboveTheBottomAndASecondTapReplacesIt) {
    // The first card with a second row of tiles, scrolled down to it.
    auto tiers = this->server.fixture("props_menus")["10"]["menu_info"]["list"]["prop_list"];
    // The first tier borrows the third one's items, which are enough for a second row. At two
    // tiles to a row, index 2 is the first tile of that row.
    tiers[0]["items"] = tiers[2]["items"];
    this->patchMenu("10", {{"menu_info", {{"list", {{"prop_list", tiers}}}}}});
    this->open("10");
    const double s = kit::scaleOf(std::is_same_v<TypeParam, LandscapeGrids> ? kit::Canvas::landscape
                                                                            : kit::Canvas::portrait);
    // The tip hangs on the page in landscape and on the whole center in portrait. The casts give
    // both branches of the conditional one type.
    os::ui::View& host = std::is_same_v<TypeParam, LandscapeGrids>
                             ? static_cast<os::ui::View&>(*this->holiday())
                             : static_cast<os::ui::View&>(*this->center);
    const auto card = this->card("101");
    const auto& area = card->scrollView();
    area->setContentOffset({0, area->contentSize().height - area->height()});
    this->settle();
    const auto low = card->tiles().at(2);
    EXPECT_TRUE(driver::tap(low));
    ASSERT_EQ(this->tips().size(), 1u);
    const auto tip = this->tips()[0];
    EXPECT_EQ(tip->superview(), &host);
    // The tip's frame is in its parent's coordinates, so the tile's place is converted to the same
    // ones before they are compared.
    const auto tile = low->convertTo(low->bounds(), &host);
    const auto at = tip->frame();
    if constexpr (std::is_same_v<TypeParam, LandscapeGrids>) {
        EXPECT_DOUBLE_EQ(at.x, tile.x + 55 * s);
        // The tip starts level with the tile unless its bottom would pass 367. At scale 1, a tile
        // at y 300 and a tip 100 high would end at 400, so the tip ends at 367 and starts at 267.
        EXPECT_DOUBLE_EQ(at.maxY(), std::min(tile.y + at.height, 367 * s));
    } else {
        // The limit is applied before the shift by 40. At scale 1, a tile at x 300 and a tip 150
        // wide give min(300, 225) - 40 = 185, which leaves 40 free at the right edge. The next
        // line does the same for the height.
        EXPECT_DOUBLE_EQ(at.x, std::min(tile.x, 375 * s - at.width) - 40 * s);
        EXPECT_DOUBLE_EQ(at.y, std::min(tile.y, 667 * s - at.height) - 40 * s);
    }
    // The clock has not been advanced since the first tip, so a single tip here means that the new
    // one took its place and not that the old one timed out.
    EXPECT_TRUE(driver::tap(this->card("102")->tiles().at(1)));
    ASSERT_EQ(this->tips().size(), 1u);
    EXPECT_EQ(this->tips()[0]->model()->name, "金币");
    this->advance(3s);
    EXPECT_TRUE(this->tips().empty());
}

TYPED_TEST(HolidayWelfare, ABindOfAnotherMenuChangesNothingAndEventOneCarriesTheModelsMenu) {
    this->open("10");
    const auto page = this->holiday();
    const auto before = driver::texts(page);
    page->binDataWithEvent("8", KXPropsPageCell::MDict{}, 0);
    this->settle();
    EXPECT_EQ(driver::texts(page), before);

    // A model whose own menu number is not the bound one.
    KXMVPropsGiftsViewModel client;
    auto model = this->server.fixture("props_menus")["10"];
    // The bound number stays 10 while the model says "holiday", so the request and the event show
    // which of the two was used.
    model["menu_id"] = "holiday";
    client.setEventDataModelWithID("10", model);
    page->binDataWithEvent("10", client.mDict(), 0);
    std::vector<Json> events;
    page->setEventHandlerBlock([&](KXSubviewEventType type, const Json& object) {
        events.push_back({static_cast<int>(type), object});
    });
    // A fixed success replaces the usual answer, as only the outgoing menu_id and the event that
    // follows matter here.
    this->server.route("/getprop/holiday", sandbox::Response::success({{"list", Json::array()}}));
    this->settle();
    EXPECT_TRUE(driver::tap(this->card("102")->getBtn()));
    this->settle();
    EXPECT_EQ(this->server.requests("/getprop/holiday").back().field("menu_id"), "holiday");
    EXPECT_THAT(events, ElementsAre(Json{1, "holiday"}));
}

// The cards themselves

template <class Twin>
class HolidayCard : public PropsClientTest {
protected:
    // The screen gets its size first, so that the card is built under the layout being tested.
    HolidayCard() {
        os::ui::Screen::main().setSize(Twin::screen);
        card = os::ui::Application::shared().keyWindow()->add<KXHolidayChildCell>(os::Rect{0, 0, 155, 230});
    }

    void bind(const Json& tier) { card->binData(*os::model::fromJson<HGProp_List>(tier)); }

    std::shared_ptr<KXHolidayChildCell> card;
};

TYPED_TEST_SUITE(HolidayCard, GridTwins, GridTwinName);

// Names count from 0 and amounts from 1: the first item is 物品0 with amount 1. Distinct names let a
// test check the order of the tiles.
Json items(int count) {
    auto list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"name", "物品" + std::to_string(i)}, {"amount", i + 1}});
    return list;
}

TYPED_TEST(HolidayCard, TilesGoTwoToARowAndTheAreaHasARowToSpareWhenEven) {
    const double s = kit::scaleOf(std::is_same_v<TypeParam, LandscapeGrids> ? kit::Canvas::landscape
                                                                            : kit::Canvas::portrait);
    // (column, row) of each tile, and the rows that the area scrolls over.
    const struct {
        int items;
        std::vector<std::pair<int, int>> places;
        // Equals items / 2 + 1 in whole numbers: 3 items give 2 rows, 4 give 3, and none still
        // gives 1.
        int rows;
    } cases[] = {
        {0, {}, 1},
        {1, {{0, 0}}, 1},
        {2, {{0, 0}, {1, 0}}, 2},
        {3, {{0, 0}, {1, 0}, {0, 1}}, 2},
        {4, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 3},
    };
    // One card is bound again and again with a longer list, so tiles kept from an earlier bind
    // would make the count below too high.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        this->bind({{"id", "1"}, {"title", "福"}, {"items", items(c.items)}});
        const auto& tiles = this->card->tiles();
        ASSERT_EQ(tiles.size(), c.places.size());
        EXPECT_EQ(driver::findAll<KXMVPropsButton>(this->card->scrollView()).size(), tiles.size())
            << "none left over";
        // At scale 1, the fourth tile, in column 1 and row 1, lies at x 20 + 56 = 76 and y 70.
        const double left = 20 * s, column = 56 * s, row = 70 * s;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_DOUBLE_EQ(tiles[i]->frame().x, left + column * c.places[i].first) << i;
            EXPECT_DOUBLE_EQ(tiles[i]->frame().y, row * c.places[i].second) << i;
            EXPECT_EQ(tiles[i]->model().name, "物品" + std::to_string(i));
        }
        EXPECT_DOUBLE_EQ(this->card->scrollView()->contentSize().height, row * c.rows);
    }
}

TYPED_TEST(HolidayCard, TheButtonFollowsTheTiersStateAndRaisesFiveWithOne) {
    std::vector<Json> raised;
    this->card->setEventHandlerBlock([&](int64_t code, const Json& object) {
        raised.push_back({code, object});
    });
    // Taps are taken only when the tier is open and not yet claimed. A tier that is not open keeps
    // the unclaimed title even with is_get 1.
    const struct {
        int64_t isOpen, isGet;
        const char* title;
        bool takesTaps;
        const char* image;
    } cases[] = {
        {1, 1, "已领取", false, "time_btn_disabled"},
        {0, 0, "领 取", false, "time_btn_disabled"},
        {0, 1, "领 取", false, "time_btn_disabled"},
        {1, 0, "领 取", true, "time_btn_normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.isOpen) + "/" + std::to_string(c.isGet));
        raised.clear();
        this->bind({{"id", "1"},
                    {"title", "福"},
                    {"is_open", c.isOpen},
                    {"is_get", c.isGet},
                    {"total_money", "30"}});
        const auto& button = this->card->getBtn();
        EXPECT_EQ(button->currentTitle(), c.title);
        EXPECT_TRUE(driver::showsImage(*button, c.image));
        EXPECT_EQ(button->isUserInteractionEnabled(), c.takesTaps);
        driver::tap(button);
        EXPECT_EQ(raised, (c.takesTaps ? std::vector<Json>{Json{5, "1"}} : std::vector<Json>{}));
        EXPECT_EQ(this->card->ruleLabel()->text(), "累计充值30元");
    }
    // Reads the button as the last case left it, open and unclaimed; reordering the cases would
    // change what is checked here.
    const auto outlined = this->card->getBtn()->currentAttributedTitle().styleAt(0);
    EXPECT_TRUE(outlined.stroke.has_value());
}

TEST(HolidayCardTitle, GoesDownOneCharacterToALineWithoutSplittingOne) {
    // Line breaks go between characters as a reader sees them, not between bytes or code points: a
    // skin tone, a joined family and a combining accent stay with their base. There is no break at
    // either end, so a single character or an empty title comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"迎春礼", "迎\n春\n礼"},
        {"福", "福"},
        {"", ""},
        {"🧧红包", "🧧\n红\n包"},
        {"👍🏽好", "👍🏽\n好"},
        {"👨‍👩‍👧礼", "👨‍👩‍👧\n礼"},
        {"e\xCC\x81t", "e\xCC\x81\nt"},
        {"A1", "A\n1"},
    };
    for (const auto& [title, vertical] : cases)
        EXPECT_EQ(KXHolidayChildCell::setVerticalText(title), vertical) << title;
}

}  // namespace
}  // namespace kx::test

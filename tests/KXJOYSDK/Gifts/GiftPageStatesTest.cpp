/*
 * Rebinds the gift center's countdown and purchase pages with changed data and checks that nothing
 * of the earlier binding stays on show, in both layouts. The usual path is to patch a menu's
 * answer, open or reload the page, settle, and then read labels, tiles, buttons and countdown keys
 * from the live views. Some tests bind a single row directly in the key window, to reach states
 * without a page around it. The last fixture does the same with the portrait level menu and level
 * table, which it lays out side by side and feeds with hand-made models.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimiltTimeGiftCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyRow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVLimitBuyCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTCChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTotalChargeCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorLimiltTimeGiftCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorMVLimitBuyCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeMenuCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorTotalChargeCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorTotalChargeRightCell.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "tests/support/Screens.h"
#include "tests/KXJOYSDK/Gifts/CountdownPagesTest.h"

// What the countdown and purchase pages show as their models change: bound again with other rows, with
// none, with another menu's event, and the portrait level menu and table that menu 6 stands on.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using testing::ElementsAre;
using testing::IsEmpty;

class GiftPageStates : public CountdownPagesTest {
protected:
    // Patch the menu first: the refresh takes up the changed answer, and settling lets the rows be
    // bound before a test reads them.
    void reload() {
        center->refreshData();
        settle();
    }
    // Gives null both when no row shows the text and when the row has another type, so a null
    // check covers the two cases.
    template <class Row>
    std::shared_ptr<Row> row(std::string_view text) {
        return std::dynamic_pointer_cast<Row>(rowShowing(text));
    }
    // Keeps the order of the subviews and skips whatever is not an item tile, so a mark between
    // the items never appears among the names.
    static std::vector<std::string> tileNames(const os::ui::View& strip) {
        std::vector<std::string> names;
        for (const auto& view : strip.subviews())
            if (const auto tile = std::dynamic_pointer_cast<KXMVItemTile>(view)) names.push_back(tile->name()->text());
        return names;
    }
};

// The first load gives one row a countdown (600 seconds, read as 00:10:00) and marks the other as
// bought. The second load has two rows again, with neither trait, so a leftover time, tile or
// disabled button would show.
TEST_P(GiftPageStates, AReusedGoodRowShowsNothingOfTheGoodBefore) {
    patchMenu("7", {{"menu_info",
                     {{"list",
                       {good("81", "甲礼包", 600, 0, {item("金币", "3001")}),
                        good("82", "乙礼包", 0, 1, {item("宝石", "3002")})}}}}});
    open("7");
    ASSERT_EQ(row<KXLimitBuyRow>("甲礼包")->countLabel()->text(), "00:10:00");
    patchMenu("7", {{"menu_info",
                     {{"list",
                       {good("83", "丙礼包", 0, 0, {item("强化石", "3101"), item("坐骑", "3004")}),
                        good("84", "丁礼包", 0, 0, Json::array())}}}}});
    reload();
    const auto first = row<KXLimitBuyRow>("丙礼包");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->countLabel()->text(), "");
    EXPECT_THAT(tileNames(*first->scrollView()), ElementsAre("强化石", "坐骑"));
    const auto second = row<KXLimitBuyRow>("丁礼包");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getBtn()->currentTitle(), "6元购买");
    EXPECT_TRUE(second->getBtn()->isUserInteractionEnabled());
    EXPECT_THAT(tileNames(*second->scrollView()), IsEmpty());
    // A timer left from the first good would write its time into the label within these two
    // seconds.
    advance(2s);
    EXPECT_EQ(first->countLabel()->text(), "");
}

// Binding the second good empties the label but does not stop the first good's countdown. Its two
// seconds run out within the three waited, and the row reports event 1 once, with the early good's
// name, while it shows the later one.
TEST_P(GiftPageStates, ARowBoundToAnotherGoodStillReportsTheEarlierGoodsEnd) {
    const auto cell = os::ui::Application::shared().keyWindow()->add<KXLimitBuyChildCell>(os::Rect{0, 0, 465, 105});
    std::vector<std::string> heard;
    cell->setEventHandlerBlock([&](KXSubviewEventType type, const Json& object) {
        heard.push_back(std::to_string(static_cast<int>(type)) + " " + os::textOf(object));
    });
    List early{.good_id = "91", .lost_time = 2, .money = "6", .good_name = "早礼包"};
    List later{.good_id = "92", .money = "30", .good_name = "晚礼包", .is_buy = 1};
    cell->binData(early);
    settle();
    EXPECT_EQ(cell->countLabel()->text(), "00:00:02");
    cell->binData(later);
    EXPECT_EQ(cell->countLabel()->text(), "");
    advance(3s);
    EXPECT_EQ(cell->countLabel()->text(), "");
    EXPECT_THAT(heard, ElementsAre("1 早礼包"));
    EXPECT_EQ(cell->getBtn()->currentTitle(), "已购买");
    EXPECT_FALSE(cell->getBtn()->isUserInteractionEnabled());
}

// The same cell is bound three times, so each round also checks that the slots of the round before
// are gone. A count of 1 << 40 does not fit in 32 bits and must still end at kMostSlots; -3 must
// give no slot.
TEST_P(GiftPageStates, AnOfferDrawsNoMoreSlotsThanTheLimitAndNoneForANegativeNumber) {
    const auto cell = os::ui::Application::shared().keyWindow()->add<KXTimeLimitChildCell>(os::Rect{0, 0, 460, 100});
    std::vector<std::string> remarks;
    cell->setEventHandlerBlock([&](KXSubviewEventType, const Json& order) { remarks.push_back(os::textOf(order, "remarks")); });
    const std::pair<int64_t, size_t> counts[] = {{int64_t{1} << 40, KXTimeLimitChildCell::kMostSlots}, {-3, 0}, {2, 2}};
    for (const auto& [asked, drawn] : counts) {
        SCOPED_TRACE(asked);
        TLList offer{.good_id = "88", .gift_name = "自选", .optional_num = asked, .is_all_fixed = 1};
        offer.optional_gift = {Optional_Gift{{.mid = "3004", .name = "坐骑"}}};
        cell->binData(offer);
        EXPECT_EQ(driver::findAll<KXMVFixButton>(cell).size(), drawn);
        // The list is shared by the rounds, so it is emptied before each buy.
        remarks.clear();
        cell->buyBtnClick();
        settle();
        // The buy counts the slots asked for, drawn or not.
        if (asked > 0) {
            EXPECT_THAT(remarks, IsEmpty());
            EXPECT_EQ(hudMessages().back(), KXTimeLimitChildCell::kChooseFirst);
        } else {
            // With -3 there is nothing to choose, so the buy goes through at once and carries the
            // good's id as its remark.
            EXPECT_THAT(remarks, ElementsAre("88"));
        }
    }
}

// First an offer with choosable slots is replaced by one that names no slot count, then a tier row
// is replaced by a tier that is claimed but not open.
TEST_P(GiftPageStates, AReusedOfferRowAndTierRowShowOnlyTheirNewRows) {
    open("2");
    const auto chosen = row<KXTimeLimitChildCell>("自选礼包");
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(driver::findTag<KXMVFixButton>(100, chosen), nullptr);
    patchMenu("2", {{"menu_info",
                     {{"list",
                       {{{"good_id", "211"},
                         {"gift_name", "新礼包"},
                         {"gift_money", "12"},
                         {"is_buy", 0},
                         {"is_all_fixed", 0},
                         {"fixed_gift", Json::array()},
                         {"optional_gift", {item("体力", "3006")}}}}}}}});
    reload();
    const auto offer = row<KXTimeLimitChildCell>("新礼包");
    ASSERT_NE(offer, nullptr);
    // With no fixed gifts and no slots asked for, the optional gift itself stands in the strip as
    // a plain tile.
    EXPECT_THAT(tileNames(*offer->fixView()), ElementsAre("体力"));
    EXPECT_EQ(driver::findTag<KXMVFixButton>(100, offer), nullptr);
    EXPECT_EQ(offer->fixView()->subviews().size(), 1u) << "no + mark without fixed items";
    center->dissmiss();

    open("6");
    patchMenu("6", {{"menu_info", {{"list", {tab("61", "单日累充", 0, {tier("711", "新档", 0, 1)})}}}}});
    reload();
    // Both layouts put the tab's title first, but landscape follows it with the tier's title and
    // portrait with its amount.
    const auto tierRow = row<KXTCChildCell>(landscape() ? "单日累充 新档" : "单日累充 98元");
    ASSERT_NE(tierRow, nullptr);
    EXPECT_THAT(tileNames(*tierRow->scrollView()), ElementsAre("宝石"));
    // Claimed but not open reads as locked.
    EXPECT_EQ(tierRow->getBtn()->currentTitle(), "领 取");
    EXPECT_FALSE(tierRow->getBtn()->isUserInteractionEnabled());
}

// Each case goes from an empty list to the full one on the same page, so the notice must come up
// and also be taken down again by a bind.
TEST_P(GiftPageStates, PagesWithoutRowsShowTheirNoticeUntilABindBringsRows) {
    struct Empty {
        std::string menu;
        Json changes;
        std::function<bool(GiftPageStates&)> noticeShown;
    };
    // Menu 2 keeps a refresh_time of 600 beside its empty list, which makes the later check for no
    // countdown keys meaningful: a time without rows must start none.
    const std::vector<Empty> empties = {
        {"2", {{"menu_info", {{"list", Json::array()}, {"refresh_time", "600"}}}},
         [](GiftPageStates& test) {
             // The callback hands its result out through this flag, which starts as false so that
             // a callback that never runs counts as no notice. The auto& parameter lets one body
             // serve both layouts' page classes.
             bool shown = false;
             test.withPage<KXLimiltTimeGiftCell, KXPorLimiltTimeGiftCell>(
                 [&](auto& page) { shown = !page.nosetLabel()->isHidden() && page.tableView()->isHidden(); });
             return shown;
         }},
        {"7", {{"menu_info", {{"list", Json::array()}}}},
         [](GiftPageStates& test) {
             bool shown = false;
             test.withPage<KXMVLimitBuyCell, KXPorMVLimitBuyCell>([&](auto& page) {
                 shown = !page.nolistLabel()->isHidden() &&
                         page.nolistLabel()->attributedText().plainText() == "等级尚未达到，无法激活礼包。";
             });
             return shown;
         }},
        {"6", {{"menu_info", {{"list", Json::array()}}}},
         [](GiftPageStates& test) {
             bool shown = false;
             test.withPage<KXTotalChargeCell, KXPorTotalChargeCell>(
                 [&](auto& page) { shown = !page.nosetLabel()->isHidden() && page.moneyBg()->isHidden(); });
             return shown;
         }},
    };
    for (const auto& empty : empties) {
        SCOPED_TRACE(empty.menu);
        // Held as a copy, so the full menu_info can be put back after the empty answer has been
        // shown.
        const auto full = server.fixture("props_menus")[empty.menu];
        patchMenu(empty.menu, empty.changes);
        open(empty.menu);
        EXPECT_TRUE(empty.noticeShown(*this));
        EXPECT_THAT(keysOf(empty.menu), IsEmpty());
        patchMenu(empty.menu, {{"menu_info", full["menu_info"]}});
        reload();
        EXPECT_FALSE(empty.noticeShown(*this));
        EXPECT_FALSE(keysOf(empty.menu).empty());
        // The center is closed and settled before the next case opens another menu in it.
        center->dissmiss();
        settle();
    }
}

// A page takes only events of its own menu. It is sent menu 11 with the center's real data and
// menu 3 with none, and its texts must match the earlier ones in both cases.
TEST_P(GiftPageStates, ABindOfAnotherMenuLeavesEachPageAsItWas) {
    for (const char* menu : {"2", "7", "6"}) {
        SCOPED_TRACE(menu);
        open(menu);
        const auto page = center->pageHost().page();
        ASSERT_NE(page, nullptr);
        const auto before = driver::texts(page);
        page->binDataWithEvent("11", center->viewModel()->mDict(), 0);
        page->binDataWithEvent("3", {}, 0);
        settle();
        EXPECT_EQ(driver::texts(page), before);
        center->dissmiss();
        settle();
    }
}

// Bool() runs every test once for each layout.
INSTANTIATE_TEST_SUITE_P(Layouts, GiftPageStates, testing::Bool(), layoutName);

// Menu 6's tabs in each layout.

class RechargeTabs : public GiftPageStates {
protected:
    // Ids count up from 61, so the second tab is 62, titled 第62期, with one tier 621 that is open
    // and not yet claimed. The distinct ids let shownTab() tell the tabs apart.
    std::vector<Json> tabs(size_t count) const {
        std::vector<Json> all;
        for (size_t i = 0; i < count; ++i) {
            const auto id = std::to_string(61 + i);
            all.push_back(tab(id, "第" + id + "期", 0, {tier(id + "1", "一档", 1, 0)}));
        }
        return all;
    }
    /// The tab whose tiers show.
    std::string shownTab() {
        // The requires test picks the branch at compile time, as the two page classes offer
        // different accessors. A page with selectList() names its tab directly; otherwise the id
        // is read from the row in the right-hand table, and stays empty when there is no row.
        std::string id;
        withPage<KXTotalChargeCell, KXPorTotalChargeCell>([&](auto& page) {
            if constexpr (requires { page.selectList(); })
                id = page.selectList().ID;
            else
                id = page.rightDataVC()->row() ? std::dynamic_pointer_cast<KXPorTotalChargeRightCell>(
                                                     page.rightDataVC()->row())->listobj().ID
                                               : "";
        });
        return id;
    }
};

// The third tab is showing when the list shrinks to two. Index 2 no longer exists, so the page
// moves to index 1, tab 62, rather than back to the first.
TEST_P(RechargeTabs, ATabPastTheEndOfANewModelIsTheLastTab) {
    patchMenu("6", {{"menu_info", {{"list", tabs(3)}}}});
    open("6", landscape() ? 0 : 2);
    if (landscape()) tapMenu("第63期");
    EXPECT_EQ(shownTab(), "63");
    patchMenu("6", {{"menu_info", {{"list", tabs(2)}}}});
    reload();
    EXPECT_EQ(shownTab(), "62");
    if (!landscape()) {
        EXPECT_EQ(center->lastindex(), 1) << "the container keeps the tab shown";
    } else {
        const auto page = std::dynamic_pointer_cast<KXTotalChargeCell>(center->pageHost().page());
        std::vector<bool> hidden;
        for (const auto& button : page->menuArray()) hidden.push_back(button->isHidden());
        // Landscape keeps its six buttons and hides those past the list, here the last four.
        EXPECT_THAT(hidden, ElementsAre(false, false, true, true, true, true));
        EXPECT_TRUE(page->menuArray()[1]->isSelected());
    }
}

// All seven tabs carry a time, so the number of keys shows which tabs the page counts for:
// portrait takes all seven, landscape just the six that have a button.
TEST_P(RechargeTabs, SevenTabsGiveSixButtonsAndCountdownsForTheSixShownInLandscape) {
    auto seven = tabs(7);
    for (auto& each : seven) each["refresh_time"] = 600;
    patchMenu("6", {{"menu_info", {{"list", seven}}}});
    open("6");
    EXPECT_EQ(keysOf("6").size(), landscape() ? 6u : 7u);
    if (landscape()) {
        const auto page = std::dynamic_pointer_cast<KXTotalChargeCell>(center->pageHost().page());
        for (const auto& button : page->menuArray()) EXPECT_FALSE(button->isHidden());
    }
}

// The times belong to the tabs and not to the label. Going from the first tab to others and back
// must give the same reading as before, without a new request and without starting the time again.
TEST_P(RechargeTabs, ATabSwitchKeepsEachTabsTimeRunningFromTheLoad) {
    open("6");
    EXPECT_EQ(center->lastindex(), 0);
    // Taken after the opening load, so that only requests made by the switches would change the
    // number.
    const auto loads = menuRequests();
    advance(3s);
    const auto text = [&] {
        std::string shown;
        withPage<KXTotalChargeCell, KXPorTotalChargeCell>(
            [&](auto& page) { shown = page.countLabel()->attributedText().plainText(); });
        return shown;
    };
    EXPECT_EQ(text(), "活动结束：1时59分");
    tapMenu("多日累充");
    EXPECT_EQ(shownTab(), "62");
    if (!landscape()) {
        EXPECT_EQ(center->lastindex(), 1);
    }
    tapMenu("周末累充");
    EXPECT_EQ(text(), "活动结束：1天23时59分");
    tapMenu("单日累充");
    EXPECT_EQ(text(), "活动结束：1时59分");
    EXPECT_EQ(menuRequests(), loads) << "a tab switch loads nothing";
}

INSTANTIATE_TEST_SUITE_P(Layouts, RechargeTabs, testing::Bool(), layoutName);

// The portrait level menu and level table on their own.

class LevelMenuAndTable : public PropsClientTest {
protected:
    // The screen size is set before the scale is taken, since the frames are given in portrait
    // canvas units. The menu covers 0 to 43 across and the table starts at 50, so they do not
    // overlap and taps reach the intended one.
    LevelMenuAndTable() {
        os::ui::Screen::main().setSize(kPortraitScreen);
        const double s = kit::scaleOf(kit::Canvas::portrait);
        menu->view()->setFrame(os::Rect{0, 0, 43, 378}.scaled(s));
        window->addSubview(menu->view());
        table->view()->setFrame(os::Rect{50, 0, 275, 378}.scaled(s));
        window->addSubview(table->view());
        menu->setSelectBlock([this](int64_t row) { picks.push_back(row); });
    }
    // One open and one closed level, so a single bind shows a row with a lock and a row without.
    static KXMVPropsModel levels() {
        KXMVPropsModel model;
        model.menu_id = "4";
        model.menu_info.list = {List{.title = "一级", .is_open = 1}, List{.title = "二级", .is_open = 0}};
        return model;
    }
    // Two tabs, 61 and 62, with one tier each, 611 and 621. The tiers stay closed unless a test
    // opens one.
    static KXTotalChargeModel rechargeTabs() {
        KXTotalChargeModel model;
        model.menu_id = "6";
        for (const char* id : {"61", "62"})
            model.menu_info.list.push_back(TCList{.ID = id, .title = std::string("期") + id,
                                                  .list = {TCSBList{.full_id = std::string(id) + "1", .title = "一档"}}});
        return model;
    }
    // Nullopt means that no row is selected, which the tests must tell apart from row 0.
    std::optional<size_t> selectedRow() {
        const auto& path = menu->tableView().selectedPath();
        return path ? std::optional(path->row) : std::nullopt;
    }

    // Only the views are added to the window, so the fixture holds both controllers for as long as
    // the test runs.
    std::shared_ptr<os::ui::Window> window = os::ui::Application::shared().keyWindow();
    std::shared_ptr<KXPorPrivilegeMenuController> menu = os::ui::make<KXPorPrivilegeMenuController>();
    std::shared_ptr<KXPorPrivilegeRightVc> table = os::ui::make<KXPorPrivilegeRightVc>();
    std::vector<int64_t> picks;
};

// The selection waits for the next turn of the run loop, which is why it is still missing right
// after the bind and there after settle().
TEST_F(LevelMenuAndTable, AClosedPrivilegeLevelShowsItsLockAndTheGivenLevelIsSelectedOnTheNextTurn) {
    menu->setDataType(4);
    menu->setPropsModel(levels(), 1);
    EXPECT_EQ(selectedRow(), std::nullopt);
    settle();
    EXPECT_EQ(selectedRow(), 1u);
    const auto first = menu->tableView().cellAt<KXPorPrivilegeMenuCell>({0});
    const auto second = menu->tableView().cellAt<KXPorPrivilegeMenuCell>({1});
    ASSERT_NE(second, nullptr);
    EXPECT_THAT(first->titleLabel()->imageNames(), IsEmpty());
    EXPECT_THAT(second->titleLabel()->imageNames(), ElementsAre("KXJOYSDK.bundle/gifts/image_lock"));
    EXPECT_NEAR(second->frame().height, 50 * kit::scaleOf(kit::Canvas::portrait), 0.01);
    EXPECT_TRUE(second->isSelected());
    // Selecting a row from the model does not call the select block; only the tap below does, so a
    // bind cannot be mistaken for a player's choice.
    EXPECT_THAT(picks, IsEmpty());

    ASSERT_TRUE(driver::tap(first));
    EXPECT_THAT(picks, ElementsAre(0));
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
}

// Level 9 of a two-row list becomes row 1. An empty list leaves the menu unreloaded, so the
// earlier selection stays, and neither bind reports a pick.
TEST_F(LevelMenuAndTable, ALevelPastTheEndIsTheLastAndAnEmptyListShowsNothing) {
    menu->setDataType(6);
    menu->setTotalChargeModel(rechargeTabs(), 9);
    settle();
    EXPECT_EQ(selectedRow(), 1u);
    // The recharge tabs take no lock, whatever their state.
    EXPECT_THAT(menu->tableView().cellAt<KXPorPrivilegeMenuCell>({1})->titleLabel()->imageNames(), IsEmpty());

    auto none = rechargeTabs();
    none.menu_info.list.clear();
    menu->setTotalChargeModel(none, 0);
    settle();
    EXPECT_EQ(selectedRow(), 1u) << "not reloaded";
    EXPECT_THAT(picks, IsEmpty());
}

// Type 2 gets the same recharge row as type 6. The test then checks an index past the end, and
// last the way a claim's event travels from the tier row through the table to its block.
TEST_F(LevelMenuAndTable, TheTableShowsTheRechargeTiersForEveryTypeWithoutRowsOfItsOwnAndPassesTheirEvents) {
    table->setUserInfo(role());
    for (const int64_t type : {6, 2}) {
        SCOPED_TRACE(type);
        table->bindViewWithPropsModel(rechargeTabs(), type, 0);
        settle();
        const auto row = std::dynamic_pointer_cast<KXPorTotalChargeRightCell>(table->row());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->listobj().ID, "61");
        EXPECT_EQ(row->userInfo().super_user_id, role().super_user_id);
        ASSERT_EQ(row->listArray().size(), 1u);
        // The tier gets its tab's title on the way into the row, as the model leaves that field
        // unset.
        EXPECT_EQ(row->listArray()[0].sendertitle, "期61");
    }
    table->bindViewWithPropsModel(rechargeTabs(), 6, 7);
    settle();
    EXPECT_EQ(std::dynamic_pointer_cast<KXPorTotalChargeRightCell>(table->row())->listobj().ID, "62");

    auto tabs = rechargeTabs();
    // The claim below needs an open tier, and index 1 is the tab bound next.
    tabs.menu_info.list[1].list[0].is_open = 1;
    table->bindViewWithPropsModel(tabs, 6, 1);
    settle();
    std::vector<std::string> heard;
    // The row is looked up again for every claim, so the tap lands on what the table shows at that
    // moment and not on a row from before a rebind.
    const auto claim = [&] {
        const auto row = std::dynamic_pointer_cast<KXPorTotalChargeRightCell>(table->row());
        const auto tier = row->tableView()->cellAt<KXTCChildCell>({0});
        ASSERT_NE(tier, nullptr);
        tier->getBtnClick();
        settle();
    };
    // Accepted each time; the first answer comes before the table has an event block.
    server.inject("/getprop/cumulative", sandbox::Fault::answer(sandbox::Response::success({{"list", Json::array()}})));
    // With no block set, the answer has nobody to go to and must pass without trouble. The list
    // heard later has a single entry, so this first event is not kept and delivered afterwards.
    claim();
    table->setEventHandlerBlock([&](KXSubviewEventType type, const Json& object) {
        heard.push_back(std::to_string(static_cast<int>(type)) + " " + os::textOf(object));
    });
    claim();
    // The entry is event type 1 followed by the menu's id, 6.
    EXPECT_THAT(heard, ElementsAre("1 6"));
}

}  // namespace
}  // namespace kx::test

/*
 * Exercises the gift center's menu in its two forms, the landscape column and the portrait strip,
 * and then the drop-down that belongs to the column. GiftMenus builds the form its parameter asks
 * for, binds entries to it and records what the selection handler is told, so that shared tests
 * can work through the common base. Selection happens on a later turn of the run loop, which is
 * why the tests call settle() between an action and its checks. Separate fixtures narrow the tests
 * to one form, compare looks against tables, or drive the drop-down alone.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVGiftsMenuController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVGiftMenuCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVMenuSubView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVMenuSubViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorGiftsMenuView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorGiftMenuCell.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"
#include "tests/support/Screens.h"

namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using os::ui::IndexPath;
using os::ui::make;
using sandbox::Fault;
using sandbox::Response;
using testing::ElementsAre;
using testing::IsEmpty;

// The remaining fields keep their defaults, so a fresh list has no entry expanded.
std::vector<KXMVMenuItem> entries(std::initializer_list<std::pair<const char*, const char*>> menus) {
    std::vector<KXMVMenuItem> list;
    for (const auto& [id, name] : menus) list.push_back({.menu_id = id, .menu_name = name});
    return list;
}

/// The gift center's usual list: menu 3 with its drop-down is the third entry.
std::vector<KXMVMenuItem> giftEntries() {
    return entries({{"2", "限时礼包"}, {"6", "累计充值"}, {"3", "特权礼包"}, {"8", "在线福利"}, {"9", "每日福利"}});
}

/// What the container heard: the entry's menu, its row, and whether its drop-down is open.
struct Report {
    std::string menu;
    int64_t row;
    bool open;
    os::Rect touchRect;

    // Leaves out the rectangle, which comes from scaled layout values and is compared with a
    // tolerance by IsNear where it matters.
    bool operator==(const Report& other) const {
        return menu == other.menu && row == other.row && open == other.open;
    }
    // GoogleTest finds this by argument lookup and prints for instance "3@2 open" when a match
    // fails.
    friend void PrintTo(const Report& report, std::ostream* out) {
        *out << report.menu << "@" << report.row << (report.open ? " open" : " closed");
    }
};

/// A menu of either layout where its container puts it, inside a panel that is not at the window's
/// corner, so that the panel's coordinates differ from the window's and the table's.
class GiftMenus : public PropsClientTest, public testing::WithParamInterface<bool> {
public:
    // Exactly one of column and strip is set, and menu points to the same object. Helpers test
    // column to pick the layout's own cell class. The screen gets its size before anything is laid
    // out on it.
    GiftMenus() {
        landscape = GetParam();
        os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
        panel = os::ui::Application::shared().keyWindow()->add<os::ui::View>(os::Rect{30, 10, 600, 360});
        if (landscape) {
            column = make<KXMVGiftsMenuController>();
            menu = column;
            // Taller than the container's, so that every row of the tests is on screen.
            menu->view()->setFrame(os::Rect{5, 20, 101, 330}.scaled(kit::scaleOf(kit::Canvas::landscape)));
        } else {
            strip = KXPorGiftsMenuView::withStrip();
            menu = strip;
            menu->view()->setFrame(os::Rect{22, 42, 325, 36}.scaled(kit::scaleOf(kit::Canvas::portrait)));
        }
        panel->addSubview(menu->view());
        menu->setUserInfo(role());
        // Copies the values out of the item at the time of the call, so a later change in the
        // menu's list does not alter a report already recorded.
        menu->setCellMenuSelectedBlock([this](const KXMVMenuItem& item, int64_t index) {
            reports.push_back({item.menu_id, index, item.isExpand, item.touchRect});
        });
    }

    void answerDots(const Json& list) {
        server.inject("/boot/redlist", Fault::answer(Response::success({{"list", list}})));
    }
    /// Binds as the container does at opening.
    void open(std::vector<KXMVMenuItem> list, int64_t index) {
        // The column has two ways to bind. This one reports a single selection, while its
        // bindMeniWithArray is the rebind that reports two; the strip has only the latter name,
        // and there it reports one.
        if (column)
            column->bindMeniWithArray1(std::move(list), index);
        else
            strip->bindMeniWithArray(std::move(list), index);
    }

    // The caller names the cell class of the layout in use; the default is enough for tapping and
    // for frames.
    template <class Tab = os::ui::ListCell>
    std::shared_ptr<Tab> tab(size_t row) {
        return menu->list().cellAt<Tab>({row});
    }
    std::shared_ptr<os::ui::ImageView> dotOf(size_t row) {
        if (column) return tab<KXMVGiftMenuCell>(row)->hintImage();
        return tab<KXPorGiftMenuCell>(row)->hintImage();
    }
    // A failed assertion leaves only this helper, not the test that called it, so the test goes on
    // to its own checks.
    void tapTab(size_t row) {
        const auto cell = tab(row);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(driver::tap(cell));
    }
    std::optional<size_t> selectedRow() {
        const auto& path = menu->list().selectedPath();
        return path ? std::optional(path->row) : std::nullopt;
    }
    /// Where the row lies in the panel, as the player sees it.
    os::Rect rowInPanel(size_t row) {
        // Goes by way of the window, for which nullptr stands, because the cell and the panel have
        // different origins.
        const auto cell = tab(row);
        return panel->convertFrom(cell->convertTo(cell->bounds(), nullptr), nullptr);
    }

    bool landscape = true;
    std::shared_ptr<os::ui::View> panel;
    std::shared_ptr<KXMVGiftsMenuController> column;
    std::shared_ptr<KXPorGiftsMenuView> strip;
    std::shared_ptr<KXPropsMenu> menu;
    std::vector<Report> reports;
};

TEST_P(GiftMenus, OpeningSelectsItsEntryOnTheNextTurnTellsTheContainerOnceAndAsksForTheDots) {
    open(giftEntries(), 2);
    // Nothing may be reported during the bind itself, only once the loop has turned.
    EXPECT_THAT(reports, IsEmpty());
    settle();
    // Only the column has drop-downs: its opening opens the entry's.
    EXPECT_THAT(reports, ElementsAre(Report{"3", 2, landscape}));
    EXPECT_EQ(selectedRow(), 2u);
    EXPECT_EQ(menu->selectedIndexPath(), IndexPath{2});
    // A bind that selects nothing makes one request, as the next test shows, so the column's
    // second one comes with its selection.
    EXPECT_EQ(server.requests("/boot/redlist").size(), landscape ? 2u : 1u);
    EXPECT_EQ(lastRequest("/boot/redlist").field("role_id"), role().superrole_id);
    if (landscape) {
        EXPECT_TRUE(column->isExpand());
        EXPECT_THAT(reports[0].touchRect, IsNear(rowInPanel(2)));
        EXPECT_TRUE(column->menuArray()[2].isExpand);
    } else {
        EXPECT_EQ(menu->list().contentOffset().x, 0);
    }
}

// The list has five entries, so 9 lies past its end and -1 before its start. Three binds make
// three requests in both layouts, since no selection adds to them.
TEST_P(GiftMenus, AnEmptyListOrAPositionOutsideItSelectsNothingButStillAsksForTheDots) {
    open({}, 0);
    open(giftEntries(), 9);
    open(giftEntries(), -1);
    settle();
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(selectedRow(), std::nullopt);
    EXPECT_EQ(server.requests("/boot/redlist").size(), 3u);
}

TEST_P(GiftMenus, TheLastItemOfAMenuDecidesItsDotAndAnAnswerWithoutItHidesIt) {
    // Starts without dots, so that the first answer below has to make one appear.
    answerDots(Json::array());
    open(giftEntries(), 0);
    settle();
    // The answers run one after another on the same menu, each starting from the dots the last one
    // left. A status of 2 shows the dot just as 1 does. Of two items for menu 8, 0 then 2 shows it
    // and 1 then 0 hides it.
    const struct {
        Json answer;
        bool dot8;
    } answers[] = {
        {Json::array({{{"menu_id", "8"}, {"red_status", 1}}}), true},
        // Unlike the mall's, a menu that the answer leaves out loses its dot.
        {Json::array({{{"menu_id", "3"}, {"red_status", 1}}}), false},
        {Json::array({{{"menu_id", "8"}, {"red_status", 0}}, {{"menu_id", "8"}, {"red_status", 2}}}), true},
        {Json::array({{{"menu_id", "8"}, {"red_status", 1}}, {{"menu_id", "8"}, {"red_status", 0}}}), false},
    };
    for (const auto& [answer, dot8] : answers) {
        SCOPED_TRACE(answer.dump());
        answerDots(answer);
        menu->refreshRedList();
        settle();
        // Row 3 is menu 8 and row 2 is menu 3. The expectation for menu 3 is read from the
        // answer's own text, where the quoted "3" occurs only as a menu id.
        EXPECT_EQ(!dotOf(3)->isHidden(), dot8);
        EXPECT_EQ(!dotOf(2)->isHidden(), answer.dump().find("\"3\"") != std::string::npos);
        EXPECT_TRUE(dotOf(0)->isHidden());
        // Fetching the dots must not move the selection.
        EXPECT_EQ(selectedRow(), 0u);
    }
    // Refusals and broken answers leave the dots.
    for (auto fault : {Fault::refusal("服务器繁忙"), Fault::notJson(), Fault::drop()}) {
        // The last answer above hid the dot of menu 8, and hidden it has to stay through all three
        // faults.
        server.inject("/boot/redlist", fault);
        menu->refreshRedList();
        settle();
        EXPECT_TRUE(dotOf(3)->isHidden());
    }
}

INSTANTIATE_TEST_SUITE_P(, GiftMenus, testing::Bool(),
                         [](const auto& info) { return info.param ? "landscape" : "portrait"; });

// Instantiated with true alone, so column is set in its tests and may be used without a check.
class GiftMenuColumn : public GiftMenus {};

TEST_P(GiftMenuColumn, TheSelectedRowOpensAndClosesItsDropDownAndAnotherRowAlwaysOpens) {
    open(giftEntries(), 2);
    settle();
    const os::Rect opened = reports.back().touchRect;
    // Row 2 is open after the opening. Tapping it closes it and tapping it again opens it; row 4
    // then opens because it was not the selected row, and closes on its second tap. The last two
    // taps each go to another row and open it, even row 0, whose menu is not the one with levels.
    const struct {
        size_t row;
        bool open;
    } taps[] = {{2, false}, {2, true}, {4, true}, {4, false}, {2, true}, {0, true}};
    for (const auto& [row, open] : taps) {
        SCOPED_TRACE(row);
        // Cleared so that the match below sees this tap's report alone and would catch a second
        // one.
        reports.clear();
        tapTab(row);
        settle();
        ASSERT_THAT(reports, ElementsAre(Report{giftEntries()[row].menu_id, static_cast<int64_t>(row), open}));
        EXPECT_EQ(column->isExpand(), open);
        EXPECT_EQ(column->menuArray()[row].isExpand, open);
        EXPECT_EQ(selectedRow(), row);
        // A closing tap leaves the rectangle where the last opening put it.
        EXPECT_THAT(reports[0].touchRect, IsNear(open ? rowInPanel(row) : column->menuArray()[row].touchRect));
        // Row 2 was opened at the start and has not moved since, so its closing report must still
        // carry that first rectangle.
        if (row == 2 && !open) {
            EXPECT_THAT(reports[0].touchRect, IsNear(opened));
        }
    }
    // Every tap asked for the dots.
    EXPECT_EQ(server.requests("/boot/redlist").size(), 2u + std::size(taps));
}

// The first report carries the state from before the rebind, the second the flipped one. Opening
// leaves the row open, so the first rebind reports open then closed, and the next one closed then
// open, although the list handed over has nothing expanded in either case.
TEST_P(GiftMenuColumn, ARebindTellsTheContainerTwiceAndFlipsTheDropDownOfAFreshCopyOfTheList) {
    open(giftEntries(), 2);
    settle();
    // The container hands over a copy of its own list, which knows nothing of the drop-down.
    const struct {
        bool before, after;
    } rebinds[] = {{true, false}, {false, true}};
    for (const auto& [before, after] : rebinds) {
        reports.clear();
        column->bindMeniWithArray(giftEntries(), 2);
        // A rebind, like an opening, reports only on a later turn.
        EXPECT_THAT(reports, IsEmpty());
        settle();
        EXPECT_THAT(reports, ElementsAre(Report{"3", 2, before}, Report{"3", 2, after}));
        EXPECT_EQ(column->isExpand(), after);
        EXPECT_EQ(selectedRow(), 2u);
    }
    EXPECT_THAT(reports.back().touchRect, IsNear(rowInPanel(2)));
}

// The expected place is worked out from the row height, as 11 rows down in the table's
// coordinates, rather than from a cell, which a list need not hold for a row out of sight.
TEST_P(GiftMenuColumn, ARowScrolledOutOfTheColumnIsPlacedWhereItLiesInThePanel) {
    std::vector<KXMVMenuItem> list;
    for (int i = 0; i < 12; ++i) list.push_back({.menu_id = std::to_string(30 + i), .menu_name = "礼包"});
    open(list, 11);
    settle();
    ASSERT_EQ(reports.size(), 1u);
    const auto& table = column->tableView();
    const os::Rect expected = table.convertTo(
        os::Rect{0, 11 * table.rowHeight(), table.width(), table.rowHeight()}, panel.get());
    EXPECT_THAT(reports[0].touchRect, IsNear(expected));
    // Makes sure that the row really lies below the visible column; with fewer or lower rows the
    // test would no longer cover the case in its name.
    EXPECT_GT(reports[0].touchRect.y, panel->convertFrom(table.frame(), table.superview()).maxY());
}

INSTANTIATE_TEST_SUITE_P(, GiftMenuColumn, testing::Values(true), [](const auto&) { return "landscape"; });

// Instantiated with false alone, so column stays null and strip is set.
class GiftMenuStrip : public GiftMenus {};

TEST_P(GiftMenuStrip, ATabOffTheStripComesToItsMiddleAndEveryTapIsReported) {
    std::vector<KXMVMenuItem> list;
    // The ids run from 30 to 41, so index 3 is menu 33 and index 5 is menu 35 in the reports
    // below.
    for (int i = 0; i < 12; ++i) list.push_back({.menu_id = std::to_string(30 + i), .menu_name = "礼包"});
    open(list, 3);
    settle();
    EXPECT_EQ(menu->list().contentOffset().x, 0);
    // The sixth tab reaches past the strip's end.
    ASSERT_GT(tab(5)->frame().maxX(), menu->list().width());
    tapTab(5);
    clock.advance(1s);
    settle();
    // The tab is already selected now, and the tap must still be reported. No drop-down state
    // flips here: both reports say closed.
    tapTab(5);
    clock.advance(1s);
    settle();
    EXPECT_THAT(reports, ElementsAre(Report{"33", 3, false}, Report{"35", 5, false}, Report{"35", 5, false}));
    auto& strip = menu->list();
    const auto cell = tab(5);
    // The cell's x counts from the start of the scrolled content, so the offset is taken off
    // before its centre is compared with half the strip's width.
    EXPECT_NEAR(cell->x() + cell->width() / 2 - strip.contentOffset().x, strip.width() / 2, 0.5);
    EXPECT_EQ(selectedRow(), 5u);
}

INSTANTIATE_TEST_SUITE_P(, GiftMenuStrip, testing::Values(false), [](const auto&) { return "portrait"; });

// Looks

/// What a menu's row or tab looks like, selected and not.
struct Look {
    // The id decides the look; the caption given to the entries is the same for all.
    const char* menu;
    const char* selected;
    const char* unselected;
    os::ui::Color selectedText, unselectedText;
    const char* arrow;  ///< the column only
};

// Text colours of the two kinds of entry. The strip shares them except for a selected gift entry,
// whose colour stands in its own table.
constexpr os::ui::Color kGiftSelected = os::ui::Color::rgb(0x55, 0x35, 0x3D);
constexpr os::ui::Color kGiftUnselected = os::ui::Color::rgb(0x67, 0x51, 0x30);
constexpr os::ui::Color kDiscountSelected = os::ui::Color::rgb(0x06, 0x3C, 0x76);
constexpr os::ui::Color kDiscountUnselected = os::ui::Color::rgb(0x57, 0x73, 0x82);

// The arrow goes with both kinds of look, under a different image name in each: menus 3 and 9 have
// the gift one, 4 and 23 the discount one. A null arrow means that the caption must hold no image
// at all.
constexpr Look kColumnLooks[] = {
    {"18", "page_discount_selected", "page_discount_unselected", kDiscountSelected, kDiscountUnselected, nullptr},
    {"3", "page_menu_selected", "page_menu_unselected", kGiftSelected, kGiftUnselected, "page_menu_down"},
    {"4", "page_discount_selected", "page_discount_unselected", kDiscountSelected, kDiscountUnselected,
     "page_dis_down"},
    {"9", "page_menu_selected", "page_menu_unselected", kGiftSelected, kGiftUnselected, "page_menu_down"},
    {"23", "page_discount_selected", "page_discount_unselected", kDiscountSelected, kDiscountUnselected,
     "page_dis_down"},
    {"8", "page_menu_selected", "page_menu_unselected", kGiftSelected, kGiftUnselected, nullptr},
    {"6", "page_discount_selected", "page_discount_unselected", kDiscountSelected, kDiscountUnselected, nullptr},
};

// Discount tabs use background images of their own here, while gift tabs share theirs with the
// column.
constexpr Look kStripLooks[] = {
    {"2", "pagedis_menu_selected", "pagedis_menu_unselected", kDiscountSelected, kDiscountUnselected, nullptr},
    {"3", "page_menu_selected", "page_menu_unselected", os::ui::Color::rgb(0x72, 0x44, 0x0B), kGiftUnselected,
     nullptr},
    {"9", "page_menu_selected", "page_menu_unselected", os::ui::Color::rgb(0x72, 0x44, 0x0B), kGiftUnselected,
     nullptr},
    {"18", "pagedis_menu_selected", "pagedis_menu_unselected", kDiscountSelected, kDiscountUnselected, nullptr},
    {"22", "page_menu_selected", "page_menu_unselected", os::ui::Color::rgb(0x72, 0x44, 0x0B), kGiftUnselected,
     nullptr},
};

class GiftMenuLooks : public GiftMenus {
public:
    // The span refers to arrays of static storage, so it stays valid after the call.
    std::span<const Look> looks() const {
        if (landscape) return kColumnLooks;
        return kStripLooks;
    }
    // Keeps the order of the table, so a row number in the menu is also the index of its expected
    // look.
    std::vector<KXMVMenuItem> lookEntries() const {
        std::vector<KXMVMenuItem> list;
        for (const auto& look : looks()) list.push_back({.menu_id = look.menu, .menu_name = "礼包"});
        return list;
    }
    // Looks the cell up on each call, so a check made after a tap reads what the row holds by
    // then.
    std::shared_ptr<os::ui::ImageView> bgOf(size_t row) {
        if (column) return tab<KXMVGiftMenuCell>(row)->bgImage();
        return tab<KXPorGiftMenuCell>(row)->bgImage();
    }
    std::shared_ptr<os::ui::Label> captionOf(size_t row) {
        if (column) return tab<KXMVGiftMenuCell>(row)->menuLabel();
        return tab<KXPorGiftMenuCell>(row)->menuLabel();
    }
};

// Selects each entry in turn and checks all rows each time, so a row is seen both selected and
// not, and one that keeps its old look after losing the selection is caught. That makes 49 checks
// of a row in the column and 25 in the strip.
TEST_P(GiftMenuLooks, EachMenuTakesTheLookOfItsKindSelectedOrNot) {
    const auto list = lookEntries();
    open(list, 0);
    settle();
    for (size_t selected = 0; selected < list.size(); ++selected) {
        // Row 0 is already selected by the opening, and another tap on it would be a second tap on
        // a selected row.
        if (selected > 0) tapTab(selected);
        clock.advance(1s);
        settle();
        for (size_t row = 0; row < list.size(); ++row) {
            const auto& look = looks()[row];
            SCOPED_TRACE(std::string(look.menu) + (row == selected ? " selected" : " unselected"));
            const bool isSelected = row == selected;
            EXPECT_TRUE(driver::showsImage(*bgOf(row), isSelected ? look.selected : look.unselected));
            EXPECT_EQ(captionOf(row)->textColor(), isSelected ? look.selectedText : look.unselectedText);
            if (!landscape) continue;
            const auto names = captionOf(row)->imageNames();
            if (look.arrow)
                EXPECT_TRUE(driver::showsImage(*captionOf(row), look.arrow));
            else
                EXPECT_THAT(names, IsEmpty());
            // The arrow sits in the caption as an image and must leave no trace in its plain text.
            EXPECT_EQ(captionOf(row)->attributedText().plainText(), "礼包");
        }
    }
}

TEST_P(GiftMenuLooks, MenuNineHasTheSmallerCaption) {
    const auto list = entries({{"8", "在线福利"}, {"9", "每日福利"}});
    open(list, 0);
    settle();
    // Both are read before a tap, while menu 8 is selected and menu 9 is not.
    const auto other = captionOf(0), nine = captionOf(1);
    EXPECT_LT(nine->font().size, other->font().size);
    EXPECT_EQ(nine->font().name, other->font().name);
    if (landscape) {
        // Unselected, menu 9's caption starts at the left; selected, it is centred like the others.
        EXPECT_EQ(nine->textAlignment(), os::ui::TextAlignment::Left);
        EXPECT_EQ(other->textAlignment(), os::ui::TextAlignment::Center);
        tapTab(1);
        settle();
        EXPECT_EQ(captionOf(1)->textAlignment(), os::ui::TextAlignment::Center);
        // Row 1 is now the selected one and row 0 is not, yet the fonts agree: the column shrinks
        // menu 9's caption only while it is unselected.
        EXPECT_EQ(captionOf(1)->font(), captionOf(0)->font());
        // The selected caption spans the row; the unselected one keeps clear of the row's left edge.
        EXPECT_EQ(captionOf(1)->x(), 0);
        EXPECT_GT(captionOf(0)->x(), 0);
    } else {
        // The strip's captions keep their font whether selected or not.
        tapTab(1);
        settle();
        EXPECT_LT(captionOf(1)->font().size, captionOf(0)->font().size);
    }
}

INSTANTIATE_TEST_SUITE_P(, GiftMenuLooks, testing::Bool(),
                         [](const auto& info) { return info.param ? "landscape" : "portrait"; });

// The drop-down

List level(const char* title, int64_t isOpen) {
    List row;
    row.title = title;
    row.is_open = isOpen;
    return row;
}

// Takes no layout parameter, as only the column has a drop-down; the screen is fixed to landscape.
class GiftSubMenu : public PropsClientTest {
public:
    GiftSubMenu() {
        os::ui::Screen::main().setSize(kLandscapeScreen);
        subMenu = os::ui::Application::shared().keyWindow()->add<KXMVMenuSubView>();
        subMenu->setFrame(os::Rect{18, 100, 78, 150}.scaled(kit::scaleOf(kit::Canvas::landscape)));
        // Records what the container would hear, which the tests use to tell a tap from a
        // selection made by the drop-down itself.
        subMenu->setSelectBlock([this](int64_t row) { taps.push_back(row); });
    }

    // The index is the row to be selected, which happens on the next turn, so callers settle
    // before they look.
    void giveLevels(const char* menu, std::vector<List> levels, int64_t index) {
        Menu_Info info;
        info.list = std::move(levels);
        subMenu->setMenuInfoModel(info, {.menu_id = menu, .menu_name = "礼包"}, index);
    }
    std::shared_ptr<KXMVMenuSubViewCell> row(size_t index) { return subMenu->cellAt<KXMVMenuSubViewCell>({index}); }
    // Reads the list's own selection. The drop-down's selectedIndexPath() is a different value
    // that only a tap sets, as the tests below show.
    std::optional<size_t> selectedRow() {
        const auto& path = subMenu->selectedPath();
        return path ? std::optional(path->row) : std::nullopt;
    }

    std::shared_ptr<KXMVMenuSubView> subMenu;
    std::vector<int64_t> taps;
};

TEST_F(GiftSubMenu, ClosedLevelsShowTheLockOfTheirMenuAndRowsTakeTheLookOfTheirMenu) {
    // The lock and the look are listed apart because they do not follow from each other: menu 9
    // has the gift look like menu 3 but shows no lock even before a closed level.
    const struct {
        const char* menu;
        const char* lock;  ///< before a closed level
        bool discount;
    } menus[] = {
        {"4", "image_blue_lock", true}, {"2", "image_blue_lock", true}, {"5", "image_blue_lock", true},
        {"7", "image_blue_lock", true}, {"3", "image_lock", false},     {"18", "image_lock", false},
        // Unlike the column, the drop-down draws 6 in the gift look.
        {"6", "image_lock", false},     {"9", nullptr, false},
    };
    for (const auto& [menu, lock, discount] : menus) {
        SCOPED_TRACE(menu);
        giveLevels(menu, {level("一级", 1), level("二级", 0), level("三级", 1)}, 0);
        settle();
        ASSERT_EQ(subMenu->visibleCells().size(), 3u);
        // Only the middle level is closed, so a lock may appear at index 1 and nowhere else. Row 0
        // is the selected one and row 2 is not, which gives both looks in one pass.
        for (size_t index = 0; index < 3; ++index) {
            const auto& label = *row(index)->label();
            const char* titles[] = {"一级", "二级", "三级"};
            EXPECT_EQ(label.attributedText().plainText(), titles[index]);
            if (index == 1 && lock)
                EXPECT_TRUE(driver::showsImage(label, lock));
            else
                EXPECT_THAT(label.imageNames(), IsEmpty());
        }
        EXPECT_TRUE(driver::showsImage(*row(0)->bgImage(), discount ? "page_subdis_selected" : "page_submenu_selected"));
        EXPECT_TRUE(
            driver::showsImage(*row(2)->bgImage(), discount ? "page_subdis_unselected" : "page_submenu_unselected"));
        // The selected colours match those of the column, while the unselected ones are the
        // drop-down's own.
        EXPECT_EQ(row(0)->label()->textColor(),
                  discount ? os::ui::Color::rgb(0x06, 0x3C, 0x76) : os::ui::Color::rgb(0x55, 0x35, 0x3D));
        EXPECT_EQ(row(2)->label()->textColor(),
                  discount ? os::ui::Color::rgb(0x71, 0x8E, 0x9E) : os::ui::Color::rgb(0x9D, 0x84, 0x4E));
    }
}

TEST_F(GiftSubMenu, TheSeasonPassShowsItsEditionsWithoutLocksInTheDiscountLook) {
    KXMVWarOrderModel pass;
    for (const char* title : {"第一季", "第二季"}) pass.editionNumberList.push_back({.title = title});
    // Levels given before do not count for menu 23.
    giveLevels("4", {level("一级", 0)}, 0);
    // Comes after a closed level for menu 4, which would show a lock if it were still in use.
    subMenu->setWarOrderModel(pass, {.menu_id = "23", .menu_name = "战令"}, 1);
    settle();
    EXPECT_EQ(driver::texts(subMenu), (std::vector<std::string>{"第一季", "第二季"}));
    EXPECT_THAT(row(0)->label()->imageNames(), IsEmpty());
    EXPECT_EQ(selectedRow(), 1u);
    EXPECT_TRUE(driver::showsImage(*row(1)->bgImage(), "page_subdis_selected"));
    // Row 1 was selected by the call and not by a tap, so the container must hear nothing.
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(GiftSubMenu, GivenRowsSelectTheAskedRowOrTheLastOnTheNextTurnWithoutTellingTheContainer) {
    // There are three rows, 0 to 2. An index inside is taken as it is, while 3, the first one past
    // the end, as well as 5 and -1 fall back to row 2.
    const struct {
        int64_t index;
        size_t selected;
    } cases[] = {{1, 1}, {0, 0}, {5, 2}, {3, 2}, {-1, 2}};
    for (const auto& [index, selected] : cases) {
        SCOPED_TRACE(index);
        giveLevels("4", {level("一级", 1), level("二级", 0), level("三级", 1)}, index);
        settle();
        EXPECT_EQ(selectedRow(), selected);
        EXPECT_TRUE(row(selected)->isSelected());
        // Selecting a row, even the last, must not scroll the list.
        EXPECT_EQ(subMenu->contentOffset().y, 0);
    }
    EXPECT_THAT(taps, IsEmpty());
    // Still empty after five selections, since none of them was a tap.
    EXPECT_EQ(subMenu->selectedIndexPath(), std::nullopt);
}

// Row 2 is tapped twice, and the second tap is reported like the first instead of being dropped as
// a repeat or closing the list. Row 0, selected when the levels were given, has to go back to the
// unselected look.
TEST_F(GiftSubMenu, ATapTellsTheContainerTheRowAndTheDropDownKeepsItsRows) {
    giveLevels("3", {level("一级", 1), level("二级", 1), level("三级", 1)}, 0);
    settle();
    ASSERT_TRUE(driver::tap(row(2)));
    ASSERT_TRUE(driver::tap(row(2)));
    settle();
    EXPECT_THAT(taps, ElementsAre(2, 2));
    EXPECT_EQ(subMenu->selectedIndexPath(), IndexPath{2});
    EXPECT_TRUE(row(2)->isSelected());
    EXPECT_FALSE(row(0)->isSelected());
    EXPECT_TRUE(driver::showsImage(*row(0)->bgImage(), "page_submenu_unselected"));
    EXPECT_EQ(subMenu->visibleCells().size(), 3u);
}

// The new menu and its empty list are stored, but the rows of menu 3 stay on screen with row 1
// selected, so the stored data and the visible rows differ until a source with rows arrives.
TEST_F(GiftSubMenu, AnEmptyRowSourceIsKeptButNeitherReloadsNorSelects) {
    giveLevels("3", {level("一级", 1), level("二级", 1)}, 1);
    settle();
    giveLevels("5", {}, 0);
    settle();
    EXPECT_EQ(subMenu->item().menu_id, "5");
    EXPECT_THAT(subMenu->menuInfo().list, IsEmpty());
    EXPECT_EQ(selectedRow(), 1u);
    EXPECT_THAT(taps, IsEmpty());
    // A season pass without editions is handled without a report to the container either.
    subMenu->setWarOrderModel({}, {.menu_id = "23"}, 0);
    settle();
    EXPECT_THAT(taps, IsEmpty());
}

}  // namespace
}  // namespace kx::test

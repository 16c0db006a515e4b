/*
 * Checks how a table lays out, reuses, reloads and selects its rows. `Menu` is both source and
 * delegate: it serves titles from `sections`, logs bindings in `bound` and selection callbacks in
 * `events`. The fixture shows it 120 high with rows of 40, so three rows fit, and `rows()` turns
 * the cells on screen into a string. Tests change `sections` directly, and the table learns of it
 * through a reload.
 */
#include <set>

#include "os/ui/TableViewController.h"
#include "tests/os/ui/UiTest.h"

namespace os::ui {
namespace {

class Row : public TableViewCell {
public:
    using TableViewCell::TableViewCell;

    std::shared_ptr<Label> label = contentView()->add<Label>(bounds());
    std::shared_ptr<Button> button = contentView()->add<Button>(Rect{0, 0, 20, 20});
    int reuses = 0;

private:
    void prepareForReuse() override { ++reuses; }
};

class OtherRow : public Row {};

class Menu : public TableViewController {
public:
    std::vector<std::vector<std::string>> sections{{"a", "b", "c", "d", "e", "f", "g", "h"}};
    std::map<std::string, double> heights;
    std::string identifier = "row";
    // Does nothing by default, so cellForRow can call it without a check for an empty function.
    std::function<void()> onBind = [] {};
    std::vector<std::string> bound, events;

private:
    void viewDidLoad() override {
        tableView().registerCell<Row>("row");
        tableView().registerCell<OtherRow>("other");
        tableView().setRowHeight(40);
    }
    // at() throws for a path outside the source, so a table that asks about a missing row is not
    // answered with garbage.
    const std::string& title(IndexPath path) const { return sections.at(path.section).at(path.row); }

    std::size_t numberOfSections(TableView&) override { return sections.size(); }
    std::size_t numberOfRows(TableView&, std::size_t section) override { return sections.at(section).size(); }
    double heightForRow(TableView& table, IndexPath path) override {
        return heights.contains(title(path)) ? heights[title(path)] : table.rowHeight();
    }
    ListCellPtr cellForRow(TableView& table, IndexPath path) override {
        auto cell = table.dequeue<Row>(identifier);
        // The title is logged before onBind runs, so a hook that looks at bound.size() already
        // counts the current row.
        cell->label->setText(bound.emplace_back(title(path)));
        onBind();
        return cell;
    }
    void didSelectRow(TableView&, IndexPath path) override { events.push_back("+" + title(path)); }
    void didDeselectRow(TableView&, IndexPath path) override { events.push_back("-" + title(path)); }
};

class TableViewTest : public UiTest {
protected:
    TableViewTest() {
        table.setFrame({0, 0, 200, 120});
        window->addSubview(menu->view());
    }

    /// From the top down; a selected row is starred.
    std::string rows() {
        settle();
        auto cells = table.subviewsOfType<Row>();
        // Reused cells need not be stored in screen order, so they are sorted by position before
        // their titles are joined.
        std::ranges::sort(cells, {}, [](const auto& cell) { return cell->y(); });
        std::string text;
        for (const auto& cell : cells) text += cell->label->displayedText() + (cell->isSelected() ? "*" : "");
        return text;
    }

    std::shared_ptr<Menu> menu = make<Menu>();
    // Must stay declared after `menu`, because members are initialised in order of declaration and
    // this reference is taken from it.
    TableView& table = menu->tableView();
};

TEST_F(TableViewTest, StacksTheRowsOfAllSectionsAndFollowsItsOwnSize) {
    menu->sections = {{"a", "b"}, {}, {"c", "d"}};
    menu->heights["b"] = 70;
    EXPECT_EQ(rows(), "abc");
    // Paths are row first, then section. a takes 0 to 40 and b 40 to 110, the empty section adds
    // nothing, so c starts at 110 and d ends at 190.
    EXPECT_THAT(table.cellAt({0, 2})->frame(), IsRect(0, 110, 200, 40));
    EXPECT_EQ(table.contentSize().height, 190);
    EXPECT_FALSE(table.cellAt({1, 2}));

    table.setSize({300, 200});
    EXPECT_EQ(rows(), "abcd");
    EXPECT_THAT(table.cellAt({1})->contentView()->frame(), IsRect(0, 0, 300, 70));
    EXPECT_THAT(menu->bound, ElementsAre("a", "b", "c", "d"));
}

TEST_F(TableViewTest, ScrollingRebindsTheCellsThatLeft) {
    const auto first = table.cellAt<Row>({0});
    ASSERT_TRUE(driver::drag({100, 100}, {100, 60}));
    EXPECT_EQ(rows(), "bcd");
    // Dragging by 40 pushes a out and brings d in, and d gets the very cell that a gave up.
    EXPECT_EQ(table.cellAt({3}), first);
    EXPECT_EQ(first->reuses, 1);
    EXPECT_THAT(menu->events, IsEmpty());

    std::set<ListCellPtr> everShown;
    for (double y = 0; y <= 200; y += 25) {
        table.setContentOffset({0, y});
        for (const auto& cell : table.visibleCells()) everShown.insert(cell);
    }
    EXPECT_EQ(rows(), "fgh");
    // An offset of 25 cuts into the first and fourth row at once, so four cells is the least that
    // can serve every stop.
    EXPECT_EQ(everShown.size(), 4u);
}

TEST_F(TableViewTest, KeepsACellOfEachClassForAOneRowHost) {
    menu->sections = {{"page"}};
    const auto show = [&](const char* identifier) {
        menu->identifier = identifier;
        table.reloadData();
        return table.cellAt({0});
    };
    const auto first = show("row"), other = show("other");
    EXPECT_EQ(other->className(), "OtherRow");
    EXPECT_FALSE(first->superview());
    EXPECT_EQ(show("row"), first);
    EXPECT_EQ(show("other"), other);

    EXPECT_FALSE(show("unknown"));
    EXPECT_THAT(takeCrashes().at(0).reason, testing::HasSubstr("unknown"));
    // The failed dequeue in between gave no cell and one recorded crash, but did not cost the
    // table its spare cells.
    EXPECT_EQ(show("row"), first);
}

TEST_F(TableViewTest, ReloadsBindOnceIntoTheSameCellsAndDropTheirSelection) {
    const auto cells = table.visibleCells();
    table.select({1});
    menu->sections = {{"x", "y", "z"}};
    menu->bound.clear();

    table.reloadRows({{0}, {7}});
    // Row 0 is bound again, row 7 is not on screen and no longer in the source, and the untouched
    // b keeps its old title and its star.
    EXPECT_EQ(rows(), "xb*c");
    table.reloadData();
    table.reloadData();
    EXPECT_EQ(rows(), "xyz");
    // The first x comes from reloadRows. The two reloadData calls in a row then add one pass of x,
    // y, z between them.
    EXPECT_THAT(menu->bound, ElementsAre("x", "x", "y", "z"));
    EXPECT_EQ(table.visibleCells(), cells);

    table.select({1});
    table.reloadRows({{1}});
    EXPECT_EQ(rows(), "xyz");
}

TEST_F(TableViewTest, SelectingByCodeCallsNoDelegateAndBelongsToTheRowNotTheCell) {
    table.select({1});
    EXPECT_EQ(rows(), "ab*c");
    table.setContentOffset({0, 120});
    EXPECT_EQ(rows(), "def");
    table.select({3}, ScrollPosition::Center);
    // d spans 120 to 160, so centring it in 120 gives the offset 140 - 60 = 80 and shows c, d and
    // e.
    EXPECT_EQ(rows(), "cd*e");
    table.select({7}, ScrollPosition::Start);
    // h starts at 280, but the content of 320 allows an offset of 200 at most. Row 8 below does
    // not exist and changes nothing.
    EXPECT_EQ(rows(), "fgh*");
    table.select({8}, ScrollPosition::Start);
    EXPECT_EQ(rows(), "fgh*");
    EXPECT_THAT(menu->events, IsEmpty());
}

TEST_F(TableViewTest, ATapReportsTheRowThatLosesAndTheRowThatGainsTheSelection) {
    for (const char* title : {"a", "c", "c"}) ASSERT_TRUE(driver::tapText(title));
    // Tapping the selected row again reports it once more, without a loss first.
    EXPECT_THAT(menu->events, ElementsAre("+a", "-a", "+c", "+c"));
    EXPECT_EQ(rows(), "abc*");
}

TEST_F(TableViewTest, OnlyATapOnTheRowItselfSelects) {
    menu->sections = {{"a", "b"}};
    driver::tap(table.cellAt<Row>({0})->button);
    driver::tapAt({100, 110});
    // Two rows fill only 80 of 120, so there is nothing to scroll, yet a finger that moved from a
    // to b must not count as a tap.
    driver::drag({100, 20}, {100, 60});
    EXPECT_THAT(menu->events, IsEmpty());
}

TEST_F(TableViewTest, APressOutlivesAReload) {
    app.pointerDown({100, 60});
    table.reloadData();
    settle();
    app.pointerUp({100, 60});
    EXPECT_THAT(menu->events, ElementsAre("+b"));
}

TEST_F(TableViewTest, AsksNothingAboutRowsThatTheSourceHasDroppedWithoutAReload) {
    settle();
    menu->sections = {{"a"}};
    table.setContentOffset({0, 80});
    // At offset 80 there is room for c, d and e. c still has its cell, while d and e would need
    // the source, which now ends after a.
    EXPECT_EQ(rows(), "c");
    driver::tapText("c");
    EXPECT_THAT(menu->events, IsEmpty());

    table.reloadData();
    EXPECT_EQ(rows(), "a");
}

TEST_F(TableViewTest, AReloadFromInsideABindingIsNotLost) {
    menu->onBind = [&] {
        // Lets the reload happen once, in the middle of the first pass. Without the check every
        // binding would start another.
        if (menu->bound.size() != 2) return;
        menu->sections = {{"x", "y"}};
        table.reloadData();
    };
    EXPECT_EQ(rows(), "xy");
}

}  // namespace
}  // namespace os::ui

/*
 * Checks how a collection view places, reuses, selects, scrolls and reloads its cells. Tiles is
 * both data source and delegate: it answers with counts, sizes and texts that a test sets, and
 * records selections as strings. show() connects it to a new view in the window. The tests then
 * act through the view or the driver and compare frames, texts and recorded events.
 */
#include "os/ui/CollectionView.h"
#include "tests/os/ui/UiTest.h"

namespace os::ui {
namespace {

// Its text names the item it was made for, which lets a test see through the driver which cell
// shows what.
class Tile : public CollectionViewCell {
public:
    using CollectionViewCell::CollectionViewCell;
    std::string displayedText() const override { return text; }
    std::string text;
};

// A type of its own, so that headers are dequeued separately from tiles.
class Header : public Tile {};

// Events read "+0.2" for selecting row 2 of section 0 and "-0.2" for deselecting it. The at()
// calls throw when the view asks for a section or size that the test did not set.
struct Tiles : CollectionViewDataSource, CollectionViewDelegate {
    static std::string name(IndexPath path) {
        return std::to_string(path.section) + "." + std::to_string(path.row);
    }

    std::size_t numberOfSections(CollectionView&) override { return counts.size(); }
    std::size_t numberOfItems(CollectionView&, std::size_t section) override { return counts.at(section); }
    ListCellPtr cellForItem(CollectionView& collection, IndexPath path) override {
        auto tile = collection.dequeue<Tile>();
        // The suffix is read when the cell is filled, so a later change shows only in cells that
        // are asked for again.
        tile->text = name(path) + suffix;
        return tile;
    }
    ListCellPtr headerForSection(CollectionView& collection, std::size_t section) override {
        auto header = collection.dequeue<Header>();
        header->text = "section " + std::to_string(section);
        return header;
    }
    Size sizeForItem(CollectionView& collection, IndexPath path) override {
        // Sizes are looked up by row alone, so a test that sets them needs one for each row and
        // shares them between sections.
        return sizes.empty() ? collection.layout().itemSize : sizes.at(path.row);
    }
    void didSelectItem(CollectionView&, IndexPath path) override { events.push_back("+" + name(path)); }
    void didDeselectItem(CollectionView&, IndexPath path) override { events.push_back("-" + name(path)); }

    std::vector<std::size_t> counts;
    std::vector<Size> sizes;
    std::string suffix;
    std::vector<std::string> events;
};

class CollectionViewTest : public UiTest {
protected:
    static constexpr auto kHorizontal = FlowLayout::Direction::Horizontal;

    // The counts are in place before the data source is attached, so the view cannot ask for them
    // too early.
    std::shared_ptr<CollectionView> show(Size size, FlowLayout layout, std::vector<std::size_t> counts) {
        tiles->counts = std::move(counts);
        auto collection = window->add<CollectionView>(Rect{0, 0, size.width, size.height}, layout);
        collection->setDataSource(tiles);
        collection->setDelegate(tiles);
        return collection;
    }

    std::shared_ptr<Tiles> tiles = std::make_shared<Tiles>();
};

TEST_F(CollectionViewTest, PlacesItemsInLines) {
    // The view is 100 wide. Three items of 30 leave 10, which makes two gaps of 5. With a spacing
    // of 6 three would need 102, so two fit and stand 40 apart. A lone column of 60 starts at (100
    // - 60) / 2 = 20, but one of 120 starts at 0, not at -10. In the last case the line is 30
    // high, so its item of 10 is centred at 10 + 10 = 20.
    const struct {
        const char* name;
        FlowLayout layout;
        std::vector<Point> origins;
        Size content;
        std::vector<Size> sizes = {};
    } cases[] = {
        {"spare room goes between, in the last line too",
         {.itemSize = {30, 20}},
         {{0, 0}, {35, 0}, {70, 0}, {0, 20}, {35, 20}},
         {100, 40}},
        {"spacing",
         {.itemSize = {30, 20}, .lineSpacing = 4, .interitemSpacing = 6},
         {{0, 0}, {70, 0}, {0, 24}},
         {100, 44}},
        {"thirds fit despite rounding",
         {.itemSize = {100.0 / 3 + 1e-12, 20}},
         {{0, 0}, {100.0 / 3, 0}, {200.0 / 3, 0}},
         {100, 20}},
        {"a single column is centred", {.itemSize = {60, 20}}, {{20, 0}, {20, 20}}, {100, 40}},
        {"too wide", {.itemSize = {120, 20}}, {{0, 0}, {0, 20}}, {100, 40}},
        {"strip",
         {.direction = kHorizontal, .itemSize = {40, 50}, .lineSpacing = 2},
         {{0, 5}, {42, 5}, {84, 5}},
         {124, 60}},
        {"sizes of their own", {}, {{0, 0}, {0, 10}, {50, 20}}, {100, 40}, {{100, 10}, {50, 30}, {50, 10}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        tiles->sizes = test.sizes;
        const auto collection = show({100, 60}, test.layout, {test.origins.size()});
        const auto cells = collection->visibleCells();
        ASSERT_EQ(cells.size(), test.origins.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // A path made from one number is that row in section 0; the row comes first.
            const Size size = tiles->sizeForItem(*collection, {i});
            EXPECT_THAT(cells[i]->frame(),
                        IsRect(test.origins[i].x, test.origins[i].y, size.width, size.height));
        }
        EXPECT_EQ(collection->contentSize(), test.content);
        // The next case adds its own view to the same window, so this one has to go.
        collection->removeFromSuperview();
    }
}

TEST_F(CollectionViewTest, HeadersStartTheirSectionsAreReusedAndCannotBeSelected) {
    // Section 0 takes 25 + 40 = 65, so the next header stands at 65 and its two items at 90. The
    // header of section 2 would start at 130, below the visible 100.
    const auto collection = show({100, 100}, {.itemSize = {50, 40}, .headerLength = 25}, {1, 2, 4});
    const auto first = driver::findText("section 0");
    EXPECT_THAT(driver::findText("section 1")->frame(), IsRect(0, 65, 100, 25));
    EXPECT_THAT(collection->cellAt({1, 1})->frame(), IsRect(50, 90, 50, 40));
    EXPECT_TRUE(driver::tap(first));
    EXPECT_THAT(tiles->events, IsEmpty());

    // This shows 65 to 165: the header of section 0 leaves as that of section 2 enters, and the
    // same object must serve both.
    collection->setContentOffset({0, 65});
    EXPECT_EQ(driver::findText("section 2"), first);
}

TEST_F(CollectionViewTest, ATappedTabIsReportedAndCanGlideToTheCentre) {
    const auto strip = show({100, 30}, {.direction = kHorizontal, .itemSize = {40, 30}}, {8});
    // Selecting from code is not reported; the events below begin with the tap. x = 90 lies in
    // item 2, which spans 80 to 120, and the old selection is given up before the new one is
    // reported.
    strip->select({0});
    driver::tapAt({90, 15});
    EXPECT_THAT(tiles->events, ElementsAre("-0.0", "+0.2"));

    // Item 2 has its centre at 100, so the strip has to scroll by 50. An animated scroll leaves
    // the offset alone until time passes.
    strip->scrollTo({2}, ScrollPosition::Center, true);
    EXPECT_EQ(strip->contentOffset().x, 0);
    advance(1s);
    EXPECT_EQ(driver::centerOf(*strip->cellAt({2})), (Point{50, 15}));
}

TEST_F(CollectionViewTest, ReloadsOneItemAlone) {
    const auto collection = show({100, 100}, {}, {3});
    // The first cells have to be built with the old suffix, or they would show the new one without
    // being reloaded.
    settle();
    tiles->suffix = " booked";
    collection->reloadItems({{1}});
    EXPECT_THAT(driver::texts(), ElementsAre("0.0", "0.1 booked", "0.2"));
}

}  // namespace
}  // namespace os::ui

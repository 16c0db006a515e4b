/*
 * Checks the small tiles that show an item's icon, amount badge and name: the fixed tile with its
 * states, the props tile, and the grid cell that wraps a tile. Binding a row sets texts, look and
 * layout in one go, while the icon arrives later, so tests call settle before they look at an
 * image. Tiles get bound again with other rows, hence many tests bind twice and check that nothing
 * of the first row remains. Frames are design units times the scale of the current screen, so a
 * test that changes the screen does so before it reads the scale or makes a tile.
 */
#include <limits>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVFixButton.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVTurnTableGiftCell.h"
#include "os/ui/ImageView.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"

namespace kx::test {
namespace {

using ItemTiles = PopTest;

// The item part is assigned through the base class, which leaves the other fields of Fixed_Gift at
// their defaults until the state is set.
Fixed_Gift gift(const Items& row, int64_t state) {
    Fixed_Gift gift;
    static_cast<Items&>(gift) = row;
    gift.state = state;
    return gift;
}

/// The width of a text in the badge's font, in points.
double textWidth(const os::ui::Label& badge, const std::string& text) {
    // A separate label does the measuring, because the badge's own width is already padded and
    // capped.
    const auto probe = make<os::ui::Label>();
    probe->setFont(badge.font());
    probe->setText(text);
    constexpr double kUnlimited = std::numeric_limits<double>::infinity();
    // Without a bound on either side the text neither wraps nor gets cut, so this is its natural
    // width.
    return probe->sizeThatFits({kUnlimited, kUnlimited}).width;
}

struct StateLook {
    int64_t state;
    const char* frameImage;
    bool badge, mask;
};

TEST_F(ItemTiles, AFixedTileLooksAsItsStateSays) {
    // States 1, 2 and 4 are filled slots, and 4 adds the mask. The rest, including values outside
    // the range such as -1 and 5, get the look of an empty slot.
    const StateLook looks[] = {
        {1, "time_ptopsbg", true, false},   {2, "time_ptopsbg", true, false},
        {4, "time_ptopsbg", true, true},    {3, "time_gift_add", false, false},
        {0, "time_gift_add", false, false}, {-1, "time_gift_add", false, false},
        {5, "time_gift_add", false, false},
    };
    // One tile goes through the states in turn, so each binding also has to undo the look before
    // it: 3 follows 4 and must drop both mask and badge.
    const auto tile = window->add<KXMVFixButton>();
    tile->setFrame({100, 100, 50, 65});
    for (const auto& [state, frameImage, badge, mask] : looks) {
        SCOPED_TRACE(state);
        tile->setModel(gift(item("金币", 30), state));
        EXPECT_TRUE(driver::showsImage(*tile->iconBg(), frameImage));
        // An empty slot hides the amount but still shows the name if its row has one.
        const std::vector<std::string> texts =
            badge ? std::vector<std::string>{"30", "金币"} : std::vector<std::string>{"金币"};
        EXPECT_EQ(driver::within(tile).texts(), texts);
        EXPECT_EQ(driver::within(tile).findImage("time_gift_masking") != nullptr, mask);
    }
}

TEST_F(ItemTiles, AnEmptySlotShowsOnlyItsFrameAndATileTakesNoTapOfItsOwn) {
    const auto tile = window->add<KXMVFixButton>();
    tile->setFrame({100, 100, 50, 65});
    tile->setModel(Fixed_Gift{});
    // Lets any pending icon load finish, so that a missing image below is not merely a late one.
    settle();
    EXPECT_THAT(driver::within(tile).texts(), IsEmpty());
    EXPECT_FALSE(tile->icon()->image());
    // A caller adds the action; until then a tap is swallowed by the tile and does nothing.
    EXPECT_FALSE(tapReachesGame(driver::centerOf(*tile)));
}

TEST_F(ItemTiles, IconsComeFromTheirAddressAndAReboundTileShowsTheNewRow) {
    const auto tile = window->add<KXMVPropsButton>();
    tile->setModel(item("钻石", 5));
    settle();
    ASSERT_TRUE(tile->icon()->image());
    EXPECT_EQ(tile->icon()->image()->size(), (os::Size{96, 64}));

    // Binding clears the icon before the new one has loaded. Otherwise the new name and amount
    // would stand beside the old picture for a while.
    tile->setModel(item("体力", 6));
    EXPECT_FALSE(tile->icon()->image()) << "the old icon is gone at once";
    settle();
    EXPECT_TRUE(tile->icon()->image());
    EXPECT_THAT(driver::within(tile).texts(), ElementsAre("6", "体力"));
}

TEST_F(ItemTiles, RebindingAMaskedTileWithAPlainRowHidesTheMask) {
    const auto tile = window->add<KXMVFixButton>();
    tile->setModel(gift(item("宝箱", 1), 4));
    ASSERT_FALSE(tile->maskingIcon()->isHidden());
    tile->setModel(gift(item("宝箱", 1), 1));
    EXPECT_TRUE(tile->maskingIcon()->isHidden());
    // State 3 hides the badge, so the following state 2 has to show it again explicitly.
    tile->setModel(gift(item("宝箱", 1), 3));
    tile->setModel(gift(item("宝箱", 1), 2));
    EXPECT_FALSE(tile->num()->isHidden()) << "an empty slot's hidden badge comes back";
}

enum class Kind { fixed, props };

// One tile with one amount on one screen. cap and right are multiplied by the screen's scale when
// compared.
struct Badge {
    const char* name;
    Kind kind;
    os::Size screen;
    int64_t amount;
    double cap;    ///< The widest badge, in design units.
    double right;  ///< Where an uncapped badge ends.
};

class ItemTileBadges : public ItemTiles, public testing::WithParamInterface<Badge> {};

TEST_P(ItemTileBadges, AreSixUnitsWiderThanTheirDigitsUpToACap) {
    const auto& badge = GetParam();
    // Must come before the scale is read and the tile is made, since both follow the screen.
    os::ui::Screen::main().setSize(badge.screen);
    const double s = design::scale();
    std::shared_ptr<KXMVItemTile> tile;
    if (badge.kind == Kind::fixed) {
        const auto fixed = make<KXMVFixButton>();
        fixed->setModel(gift(item("金币", badge.amount), 1));
        tile = fixed;
    } else {
        const auto props = make<KXMVPropsButton>();
        props->setModel(item("金币", badge.amount));
        tile = props;
    }
    const double text = textWidth(*tile->num(), std::to_string(badge.amount));
    // The measured width enters the formula as design units. With a cap of 44, a text of 20 gives
    // 26, and a text of 38 or more gives 44.
    const double width = std::min(text + 6, badge.cap);
    EXPECT_NEAR(tile->num()->width(), width * s, 1e-9);
    if (badge.kind == Kind::fixed) {
        // The fixed tile's badge grows to the left from a fixed right edge. At the landscape cap
        // it starts at 46 - 44 = 2.
        EXPECT_NEAR(tile->num()->frame().maxX(), badge.right * s, 1e-9) << "the right edge stays";
    } else {
        // The props tile places its badge by the text and not by the capped width. A text of 20
        // starts at 14 and ends at 14 + 26 = 40. A text of 50 starts at -16 with the capped width
        // 40 and so ends at 24, which is why the right edge is compared only below the cap.
        EXPECT_NEAR(tile->num()->x(), (34 - text) * s, 1e-9) << "only the text's width moves it left";
        if (text + 6 < badge.cap) {
            EXPECT_NEAR(tile->num()->frame().maxX(), badge.right * s, 1e-9);
        }
    }
}

// The fixed tile has other caps and edges in portrait than in landscape, while the props tile
// keeps 40 and 40 on the three screens.
INSTANTIATE_TEST_SUITE_P(
    , ItemTileBadges,
    testing::Values(Badge{"fixed_one_digit", Kind::fixed, kLandscapeScreen, 7, 44, 46},
                    Badge{"fixed_six_digits", Kind::fixed, kLandscapeScreen, 123456, 44, 46},
                    Badge{"fixed_capped", Kind::fixed, kLandscapeScreen, 1234567890123, 44, 46},
                    Badge{"fixed_portrait_one_digit", Kind::fixed, kPortraitScreen, 7, 40, 34},
                    Badge{"fixed_portrait_capped", Kind::fixed, kPortraitScreen, 1234567890123, 40, 34},
                    Badge{"props_one_digit", Kind::props, {896, 414}, 7, 40, 40},
                    Badge{"props_six_digits", Kind::props, kLandscapeScreen, 123456, 40, 40},
                    Badge{"props_capped", Kind::props, kPortraitScreen, 1234567890123, 40, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemTiles, ACappedBadgeIsNoWiderThanItsCap) {
    const auto tile = window->add<KXMVFixButton>();
    tile->setModel(gift(item("金币", 1234567890123), 1));
    EXPECT_DOUBLE_EQ(tile->num()->width(), 44);
    EXPECT_DOUBLE_EQ(tile->num()->x(), 2);
}

TEST_F(ItemTiles, ALongNameWrapsAndGrowsDownwardsBelowTheTile) {
    const auto fixed = window->add<KXMVFixButton>();
    const auto props = window->add<KXMVPropsButton>();
    // A name of one character gives the height of a single line, to compare the wrapped name with.
    fixed->setModel(gift(item("金", 1), 1));
    const double oneLine = fixed->name()->height();
    const std::string name = "传说级别的神秘宝箱碎片，集齐十个可以合成";
    fixed->setModel(gift(item(name, 1), 1));
    props->setModel(item(name, 1));

    // The name starts at 50 in the fixed tile and at 40 in the props tile. The extra lines only
    // push its bottom edge down.
    for (const auto& [tile, top] : {std::pair<KXMVItemTile*, double>{fixed.get(), 50}, {props.get(), 40}}) {
        EXPECT_DOUBLE_EQ(tile->name()->y(), top) << "it keeps its top";
        EXPECT_GT(tile->name()->height(), 2 * oneLine) << "several lines";
        EXPECT_GT(tile->name()->frame().maxY(), 65) << "below the tile's nominal height";
        EXPECT_EQ(tile->name()->text(), name);
    }
}

TEST_F(ItemTiles, InPortraitTheChoiceFormIsLargeAndTheRowFormSmall) {
    os::ui::Screen::main().setSize({414, 896});
    const double s = design::scale();
    const auto small = make<KXMVFixButton>();
    small->setModel(gift(item("金币", 3), 1));
    const auto large = make<KXMVFixButton>();
    large->setModel(gift(item("金币", 3), 1));
    // bindModel on a tile already bound with setModel switches it to the large form, so the layout
    // must replace the small one completely.
    large->bindModel(gift(item("金币", 3), 1));

    EXPECT_THAT(small->iconBg()->frame(), IsNear(os::Rect{2, 0, 36, 36}.scaled(s)));
    EXPECT_DOUBLE_EQ(small->num()->font().size, 6 * s);
    EXPECT_THAT(large->iconBg()->frame(), IsNear(os::Rect{0, 0, 48, 48}.scaled(s)));
    EXPECT_THAT(large->icon()->frame(), IsNear(os::Rect{8, 8, 32, 32}.scaled(s)));
    EXPECT_DOUBLE_EQ(large->num()->font().size, 8 * s);
    EXPECT_DOUBLE_EQ(large->name()->font().size, 8 * s);
    // In the large form the badge ends at 46, where the portrait row form ends at 34.
    EXPECT_NEAR(large->num()->frame().maxX(), 46 * s, 1e-9);
    EXPECT_THAT(driver::within(large).texts(), ElementsAre("3", "金币")) << "text and look stay";
}

TEST_F(ItemTiles, ThePortraitRowFormOfThePropsTileHasAnUnscaledBadgeHeight) {
    os::ui::Screen::main().setSize({414, 896});
    const double s = design::scale();
    const auto tile = make<KXMVPropsButton>();
    // bindModel gives the row form here, and setModel on the same tile afterwards must lay out the
    // badge and the name again: the name goes from 48 to 56 units wide.
    tile->bindModel(item("经验药水", 20));
    EXPECT_DOUBLE_EQ(tile->num()->height(), 10);
    EXPECT_DOUBLE_EQ(tile->name()->x(), 2 * s);
    EXPECT_DOUBLE_EQ(tile->name()->width(), 48 * s);
    tile->setModel(item("经验药水", 20));
    EXPECT_DOUBLE_EQ(tile->num()->height(), 10 * s);
    EXPECT_DOUBLE_EQ(tile->name()->width(), 56 * s);
}

TEST_F(ItemTiles, AGridCellKeepsItsLandscapeSizeOnAPortraitScreen) {
    os::ui::Screen::main().setSize({414, 896});
    const auto cell = make<KXMVTurnTableGiftCell>(os::Rect{0, 0, 60, 70});
    cell->binModel(item("钻石", 2));
    const double landscapeScale = design::landscapeScale();
    // With equal scales the checks below could not tell which of the two the cell used.
    ASSERT_NE(landscapeScale, design::scale());
    // The cell sizes its button with the landscape scale, but the button lays out its own parts
    // with the scale of the current orientation, so the two frames are checked against different
    // factors.
    EXPECT_THAT(cell->cellBtn()->frame(), IsNear(os::Rect{0, 0, 56, 65}.scaled(landscapeScale)));
    EXPECT_THAT(cell->cellBtn()->iconBg()->frame(), IsNear(os::Rect{8, 0, 40, 40}.scaled(design::scale())))
        << "its inside follows the orientation";
    EXPECT_THAT(driver::within(cell).texts(), ElementsAre("2", "钻石"));
}

}  // namespace
}  // namespace kx::test

/*
 * Puts resource tabs and a portrait reward tile into the test window and reads back the texts,
 * images and edges they end up with. Both tab classes go through one shared check that differs
 * only in class and image folder. The fixture starts out landscape, so the portrait checks change
 * the screen size before they add their view.
 */
#include <limits>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceBtn.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorPropsBtn.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorResourceBtn.h"
#include "tests/KXJOYSDK/PropsMall/ResourceTest.h"

namespace kx::test {
namespace {

using ResourceTabs = ResourceTest;

template <class Tab>
void expectTabLook(ResourceTabs& test, const char* folder) {
    SCOPED_TRACE(folder);
    const auto tab = test.window->template add<Tab>();
    tab->setFrame({10, 10, 98, 105});
    // The badge needs an open item whose reward is not yet fetched, so 1 with 0 shows it and the
    // other three pairs hide it. One tab is rebound through all rows, which also catches a badge
    // left over from the first.
    const std::tuple<int64_t, int64_t, bool> cases[] = {
        {1, 0, true}, {1, 1, false}, {0, 0, false}, {0, 1, false}};
    for (const auto& [isOpen, propGet, badge] : cases) {
        tab->setModel(test.row("7", isOpen, 0, propGet));
        EXPECT_EQ(!tab->prop_getImg()->isHidden(), badge) << isOpen << propGet;
    }
    EXPECT_EQ(driver::within(tab).texts(), (std::vector<std::string>{"资源7", "30元"}));
    EXPECT_TRUE(driver::showsImage(*tab, std::string(folder) + "/bg_reitem_normal"));
    tab->setSelected(true);
    EXPECT_TRUE(driver::showsImage(*tab, std::string(folder) + "/bg_reitem_select"));
}

TEST_F(ResourceTabs, ATabShowsItsResourceAndBadgesAClaimableOne) {
    expectTabLook<KXResourceBtn>(*this, "mall");
    os::ui::Screen::main().setSize(kPortraitScreen);
    expectTabLook<KXPorResourceBtn>(*this, "portrait");
}

TEST_F(ResourceTabs, APortraitTilesBadgeFitsItsAmountUpToTheTilesWidth) {
    os::ui::Screen::main().setSize(kPortraitScreen);
    const auto tile = window->add<KXPorPropsBtn>();
    tile->setFrame({10, 10, 52, 65});
    // The label's own wish within 44 units; the tile is expected to round it up and add 6.
    const auto textWidth = [&] {
        return tile->num()->sizeThatFits({44, std::numeric_limits<double>::infinity()}).width;
    };
    tile->setModel(item("金币", 5));
    EXPECT_EQ(driver::within(tile).texts(), (std::vector<std::string>{"5", "金币"}));
    EXPECT_NEAR(tile->num()->width(), std::ceil(textWidth()) + 6, 0.01);
    EXPECT_NEAR(tile->num()->right(), 45, 0.01) << "its right edge one unit inside the icon";

    // Fifteen digits want more room than there is, so the width must stop at the tile's 52 while
    // the right edge stays at 45.
    tile->setModel(item("金币", 123456789012345));
    EXPECT_GT(tile->num()->width(), 40);
    EXPECT_LE(tile->num()->width(), 52);
    EXPECT_NEAR(tile->num()->right(), 45, 0.01);
    EXPECT_FALSE(tile->isUserInteractionEnabled());
}

}  // namespace
}  // namespace kx::test

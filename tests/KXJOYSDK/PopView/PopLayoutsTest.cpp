/*
 * Checks where the pop-ups put their tiles, panels and controls, and what scrolls. The tests make
 * a view, fill it where it takes content, and compare frames, content sizes or scroll offsets with
 * fixed design numbers. Those that drag a view show it and let it settle first. PopTest begins on
 * the landscape screen, so a test for other sizes sets the screen before it makes the view.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVNoSetPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVOptionalGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"

namespace kx::test {
namespace {

using PopLayouts = PopTest;

/// The names of the tiles that lie wholly inside the scroll view's visible part.
std::vector<std::string> visibleNames(const os::ui::ScrollView& scroll) {
    std::vector<std::string> names;
    // The bounds move with the scroll offset while tile frames stay in content coordinates, so
    // comparing the two gives what is in sight now. The small margin keeps a tile flush with an
    // edge from being lost to rounding.
    const auto shown = scroll.bounds();
    for (const auto& tile : scroll.subviewsOfType<KXMVPropsButton>()) {
        const auto frame = tile->frame();
        if (frame.x >= shown.x - 1e-6 && frame.maxX() <= shown.maxX() + 1e-6) names.push_back(tile->name()->text());
    }
    return names;
}

TEST_F(PopLayouts, SevenRewardsShowFiveAndScrollSidewaysToTheOtherTwo) {
    const auto reward = make<KXCommonGiftView>();
    // Seven is also the number of names items() knows, so no name repeats and each one identifies
    // a single tile.
    reward->binData(items(7));
    reward->show();
    settle();
    const auto& scroll = *reward->scrollView();
    EXPECT_THAT(visibleNames(scroll), ElementsAre("金币", "强化石", "经验药水", "钻石", "体力"));

    driver::dragBy(reward->scrollView(), {-200, 0});
    EXPECT_THAT(visibleNames(scroll), ElementsAre("经验药水", "钻石", "体力", "宝箱", "坐骑碎片"));
}

TEST_F(PopLayouts, OfferedGiftsLieThreeToARow) {
    struct Case {
        os::Size screen;
        double contentHeight;
    };
    for (const auto& [screen, contentHeight] : {Case{kLandscapeScreen, 186}, Case{kPortraitScreen, 144}}) {
        os::ui::Screen::main().setSize(screen);
        // The label is picked by the current screen, so it has to come after setSize or it would
        // name the previous case.
        SCOPED_TRACE(design::pick("landscape", "portrait"));
        const auto choice = make<KXMVOptionalGiftView>();
        choice->setGiftArray(std::make_shared<std::vector<Optional_Gift>>(4));
        std::vector<os::Point> origins;
        for (const auto& tile : choice->scrollView()->subviewsOfType<KXMVFixButton>())
            origins.push_back(tile->frame().origin());
        EXPECT_THAT(origins, ElementsAre(os::Point{0, 0}, os::Point{93, 0}, os::Point{186, 0}, os::Point{0, 75}));
        // Four gifts fill one row and start a second, which gives two row heights: 2 x 93 = 186 in
        // landscape and 2 x 72 = 144 in portrait. With no gifts the height of one row remains.
        EXPECT_DOUBLE_EQ(choice->scrollView()->contentSize().height, contentHeight);

        choice->setGiftArray({});
        EXPECT_DOUBLE_EQ(choice->scrollView()->contentSize().height, contentHeight / 2) << "an empty choice";
    }
}

TEST_F(PopLayouts, TheChoicesCloseControlStandsOverThePanelsCorner) {
    const auto choice = make<KXMVOptionalGiftView>();
    choice->show();
    EXPECT_EQ(choice->closeBtn()->superview(), window.get());
    // The control is a child of the window, so its frame is in window coordinates: it ends 4 units
    // inside the panel's right edge and rises 10 above its top.
    EXPECT_THAT(choice->closeBtn()->frame(), IsNear({choice->right() - 40, choice->y() - 10, 36, 36}));
    EXPECT_EQ(choice->coverView()->backgroundColor(), os::ui::Color::black(0.5));
}

TEST_F(PopLayouts, TheNoticeStandsOnTheDesignCanvasNotInTheWindowsMiddle) {
    struct Case {
        os::Size screen;
        os::Rect frame;
    };
    const double wide = 414.0 / 375;
    for (const auto& [screen, frame] : {Case{kLandscapeScreen, {156, 90, 355, 180}},
                                        Case{{896, 414}, os::Rect{156, 90, 355, 180}.scaled(wide)},
                                        Case{kPortraitScreen, {10.5, 200, 355, 180}}}) {
        os::ui::Screen::main().setSize(screen);
        const auto notice = make<KXMVNoSetPopView>();
        notice->show();
        EXPECT_THAT(notice->frame(), IsNear(frame));
        // The cover is removed by its own call, so that neither view is left on the window for the
        // next screen size.
        notice->removeFromSuperview();
        notice->coverView()->removeFromSuperview();
    }
    // On the 667-unit screen that is its middle; on the wider one it lies left of it.
    EXPECT_DOUBLE_EQ((667 - 355) / 2.0, 156);
    // Scaled by 1.104, the notice's middle is at about 368, while the window's is at 448.
    EXPECT_LT(156 * wide + 355 * wide / 2, 896 / 2.0);
}

TEST_F(PopLayouts, ALongRulesTextScrollsAndCannotBeEdited) {
    std::string rules;
    for (int line = 1; line <= 30; ++line) rules += std::to_string(line) + ". 每日首次充值可获得双倍积分，活动期间累计有效。\n";
    const auto view = make<KXMVVoucherRuleView>();
    view->setContentString(rules);
    view->show();
    settle();
    const auto& text = view->content();
    EXPECT_GT(text->contentSize().height, text->height());
    driver::dragBy(text, {0, -100});
    EXPECT_GT(text->contentOffset().y, 0);
    EXPECT_FALSE(driver::type(text, "改"));
    EXPECT_EQ(text->text(), rules);
}

TEST_F(PopLayouts, ADrawResultOfManyRowsScrollsItsGrid) {
    const auto result = make<KXTurnTableGiftView>();
    result->binData(std::make_shared<std::vector<Items>>(items(12)), 12);
    result->show();
    settle();
    const auto& grid = result->collectionView();
    EXPECT_TRUE(driver::within(result).findText("金币"));
    driver::dragBy(grid, {0, -150});
    EXPECT_GT(grid->contentOffset().y, 0);
    // Twelve items make rows of 5, 5 and 2, each 65 high, so the content is 195 high.
    EXPECT_NEAR(grid->contentSize().height, 3 * 65, 1e-9) << "five to a row";
}

}  // namespace
}  // namespace kx::test

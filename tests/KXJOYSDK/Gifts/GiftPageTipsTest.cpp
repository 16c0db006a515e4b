/*
 * Checks in both layouts where an item tip appears, how long it stays and where it must end, and
 * follows the daily gift from tap to reload on three menus. Rows are found by text, which differs
 * between the layouts, as does the view that holds a tip. The tests move time with advance(), so
 * the order of taps and advances decides which tip is due to go.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTCChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTotalChargeCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "os/ui/Driver.h"
#include "tests/KXJOYSDK/Gifts/CountdownPagesTest.h"

// The item tips of the tier rows and the daily gift of the countdown and purchase pages.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using testing::ElementsAre;

class GiftPageCorners : public CountdownPagesTest {};

TEST_P(GiftPageCorners, ATierItemsTipShowsInTheHostOrTheCenterAndOneReplacesTheOther) {
    open("6");
    const auto row = std::dynamic_pointer_cast<KXTCChildCell>(rowShowing(landscape() ? "单日累充 一档" : "单日累充 98元"));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(driver::within(row).tapText("金币"));
    const auto first = driver::find<KXFloatTipView>();
    ASSERT_NE(first, nullptr);
    // Landscape puts the tip in the view around the page cell, portrait in the center itself.
    const auto* host = landscape() ? row->ancestorOfType<KXPropsPageCell>()->superview()
                                   : static_cast<os::ui::View*>(center.get());
    EXPECT_EQ(first->superview(), host);
    EXPECT_EQ(first->titleLabel()->text(), "金币 * 25");
    advance(1s);
    // The landscape tip lies over the next tile: the tap reaches it beside the tip.
    const auto second = driver::within(row).findText("宝石");
    ASSERT_NE(second, nullptr);
    row->clickFixedBtn(*second->ancestorOfType<KXMVPropsButton>());
    EXPECT_EQ(driver::findAll<KXFloatTipView>().size(), 1u);
    EXPECT_EQ(driver::find<KXFloatTipView>()->titleLabel()->text(), "宝石 * 5");
    // The first tip opened at 0 s and the second at 1 s. At 3 s the first one's time is up and the
    // second must survive that; it goes at 4 s, after its own three seconds.
    advance(2s);
    EXPECT_NE(driver::find<KXFloatTipView>(), nullptr) << "the first tip's time removes nothing of the second";
    advance(1s);
    EXPECT_EQ(driver::find<KXFloatTipView>(), nullptr);
}

TEST_P(GiftPageCorners, ATipNearTheLandscapePagesBottomEndsAtIt) {
    if (!landscape()) GTEST_SKIP() << "the portrait tip keeps inside the screen";
    auto tiers = Json::array();
    for (int i = 0; i < 3; ++i) {
        auto each = tier("61" + std::to_string(i), "档" + std::to_string(i), 1, 0);
        // A long description makes a tall tip.
        each["items"][0]["desc"] = "宝石可以镶嵌在装备上，提升角色的攻击、防御与生命，品质越高效果越好，可在宝石商店中合成。";
        tiers.push_back(each);
    }
    // The patch has to be in place before open(), which loads the menu.
    patchMenu("6", {{"menu_info", {{"list", {tab("61", "单日累充", 0, tiers)}}}}});
    open("6");
    const auto page = std::dynamic_pointer_cast<KXTotalChargeCell>(center->pageHost().page());
    ASSERT_NE(page, nullptr);
    page->tableView()->scrollTo({2}, os::ui::ScrollPosition::Start);
    settle();
    const auto row = std::dynamic_pointer_cast<KXTCChildCell>(rowShowing("单日累充 档2"));
    ASSERT_NE(row, nullptr);
    const auto tile = driver::within(row).findText("宝石");
    ASSERT_NE(tile, nullptr);
    row->clickFixedBtn(*tile->ancestorOfType<KXMVPropsButton>());
    const auto tip = driver::find<KXFloatTipView>();
    ASSERT_NE(tip, nullptr);
    // 367 design units are the height of the landscape page, so the tip's lower edge has to meet
    // the page's bottom.
    EXPECT_NEAR(tip->frame().maxY(), 367 * kit::scaleOf(kit::Canvas::landscape), 0.01);
}

TEST_P(GiftPageCorners, EachPageClaimsItsDailyGiftOnceAndReloads) {
    for (const char* menu : {"2", "7", "6"}) {
        SCOPED_TRACE(menu);
        open(menu);
        const auto page = center->pageHost().page();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->dayGiftImage()->isUserInteractionEnabled());
        // Counted after the page has opened, so that the opening load cannot pass for the reload
        // that follows the claim.
        const auto loads = menuRequests();
        ASSERT_TRUE(driver::tap(page->dayGiftImage()));
        settle();
        const auto claims = server.requests("/getprop/daymenu");
        ASSERT_FALSE(claims.empty());
        EXPECT_EQ(claims.back().field("menu_id"), menu);
        const auto gift = driver::find<KXCommonGiftView>();
        ASSERT_NE(gift, nullptr);
        gift->dissmiss();
        advance(2s);
        EXPECT_GT(menuRequests(), loads);
        // Asks the host again, so the check holds for whichever cell the reload leaves on show.
        EXPECT_FALSE(center->pageHost().page()->dayGiftImage()->isUserInteractionEnabled());
        // Closed before the next menu opens, so that searches by type or text meet one center at a
        // time.
        center->dissmiss();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, GiftPageCorners, testing::Bool(), layoutName);

}  // namespace
}  // namespace kx::test

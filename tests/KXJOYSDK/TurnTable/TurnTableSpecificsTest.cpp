/*
 * Covers what sets the super and online-time turntables apart from the shared behaviour, in both
 * layouts. For the super one that is the bar and the extra prize it unlocks; for the online-time
 * one, the tiles per unit, the mail bar, the delay before drawing again, the rule rows and the
 * daily gift. visitPage() lets one test body work on the landscape and portrait classes alike.
 * Tests change the server's data first and then open or reload to bring it onto the page.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugDescView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugTurnTableCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXSuperTurnTableCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/TurnTable/KXPorBugTurnTableCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/TurnTable/KXPorSuperTurnTableCell.h"
#include "tests/KXJOYSDK/TurnTable/TurnTablePages.h"

namespace kx::test {
namespace {

using os::Json;

class Layouts : public TurnTablePages, public testing::WithParamInterface<bool> {
protected:
    Layouts() { useLayout(GetParam()); }
    bool landscape() const { return GetParam(); }
};

std::string layoutName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "landscape" : "portrait";
}

class SuperPage : public Layouts {};
INSTANTIATE_TEST_SUITE_P(, SuperPage, testing::Bool(), layoutName);

// The visitor is a generic lambda, compiled once for each page class. The temporary pointer keeps
// the page alive until the visitor returns, even if a reload happens inside it.
template <class Landscape, class Portrait, class Visit>
void visitPage(TurnTablePages& test, bool landscape, Visit visit) {
    if (landscape)
        visit(*std::dynamic_pointer_cast<Landscape>(test.page()));
    else
        visit(*std::dynamic_pointer_cast<Portrait>(test.page()));
}

TEST_P(SuperPage, TheBarShowsTheDrawsMadeTowardsTheExtraPrize) {
    struct Case {
        int64_t used, needed;
        double fraction;
        const char* label;
    };
    bool opened = false;
    // The label is capped like the bar, so 12 of 10 reads 10/10. Going from full to 0/0 also shows
    // that the fill shrinks again.
    for (const auto& c : {Case{3, 10, 0.3, "3/10"}, Case{12, 10, 1, "10/10"}, Case{0, 0, 0, "0/0"}}) {
        server.patchFixture(
            "props_menus",
            {{"13", {{"menu_info", {{"super_welfare_nums_use", c.used}, {"extra_items_nums", c.needed}}}}}});
        // Only the first case opens the page; opening again would add a second host view to the
        // window.
        opened ? reload() : open("13");
        opened = true;
        visitPage<KXSuperTurnTableCell, KXPorSuperTurnTableCell>(*this, landscape(), [&](auto& page) {
            const auto bar = page.progressBg()->bounds();
            const auto fill = page.progress()->frame();
            if (landscape()) {
                EXPECT_NEAR(fill.width, bar.width * c.fraction, 1e-4) << c.label;
                EXPECT_NEAR(fill.x, 0, 1e-9);
            } else {
                EXPECT_NEAR(fill.height, bar.height * c.fraction, 1e-4) << c.label;
                // At 0.3 of a bar 100 high the fill is 30 high and starts at 70, so its lower edge
                // stays at 100.
                EXPECT_NEAR(fill.maxY(), bar.height, 1e-9) << "it grows up from the bottom";
            }
            EXPECT_EQ(page.progressLabel()->displayedText(), c.label);
        });
    }
}

TEST_P(SuperPage, TheExtraPrizeIsGrantedOnlyOnceTheBarIsFull) {
    open("13");
    visitPage<KXSuperTurnTableCell, KXPorSuperTurnTableCell>(*this, landscape(), [&](auto& page) {
        // A failed ASSERT here leaves only the lambda, and the test carries on after visitPage().
        ASSERT_TRUE(driver::tap(page.centerGift()));
        settle();
        EXPECT_EQ(hudMessages().back(), "抽奖次数未达到");
        EXPECT_THAT(events, IsEmpty()) << "a refused claim changes nothing";
        EXPECT_EQ(lastRequest("/getprop/superprop").field("remarks"), "3021");
    });
    // Stands in for two draws; the page shows the new count only after the reload.
    server.patchFixture("props_menus", {{"13", {{"menu_info", {{"super_welfare_nums_use", 2}}}}}});
    reload();
    visitPage<KXSuperTurnTableCell, KXPorSuperTurnTableCell>(*this, landscape(), [&](auto& page) {
        EXPECT_EQ(page.progressLabel()->displayedText(), "2/2");
        ASSERT_TRUE(driver::tap(page.centerGift()));
        settle();
    });
    EXPECT_EQ(hudMessages().back(), "领取成功");
    EXPECT_THAT(events, ElementsAre("1 13"));
    // No reload is called for here: the claim's event has already made the fixture bind fresh
    // data, in which the count starts again from zero.
    visitPage<KXSuperTurnTableCell, KXPorSuperTurnTableCell>(
        *this, landscape(), [&](auto& page) { EXPECT_EQ(page.progressLabel()->displayedText(), "0/2"); });
}

class OnlinePage : public Layouts {};
INSTANTIATE_TEST_SUITE_P(, OnlinePage, testing::Bool(), layoutName);

TEST_P(OnlinePage, AResultShowsOneTilePerUnitAndClosingItRunsTheMailBar) {
    server.patchFixture(
        "props_draws",
        {{"15", {Json::array({Json{{"item", 0}, {"amount", 3}}, Json{{"item", 1}, {"amount", 0}}})}}});
    open("15");
    ASSERT_TRUE(tapDraw(0));
    runMarker();
    EXPECT_THAT(resultNames(), ElementsAre("金币x1", "金币x1", "金币x1"));
    visitPage<KXBugTurnTableCell, KXPorBugTurnTableCell>(*this, landscape(), [&](auto& page) {
        // The marker has stopped by now, but the button comes back only when the pop-up closes.
        EXPECT_FALSE(page.lotteryBtn()->isUserInteractionEnabled()) << "the button waits for the result";
        EXPECT_TRUE(page.mailBg()->isHidden());
        result()->dissmiss();
        settle();
        EXPECT_TRUE(page.lotteryBtn()->isUserInteractionEnabled());
        EXPECT_FALSE(page.mailBg()->isHidden());
        EXPECT_NE(driver::findText(KXBugTurnTableCell::kMailTips), nullptr);
        // The mail bar fills three times, half a second each, and its width already reads as full
        // when a fill begins. After 1.5 seconds it is hidden and back to zero width.
        for (int fill = 0; fill < 3; ++fill) {
            EXPECT_DOUBLE_EQ(page.progressBg()->width(), page.mailBg()->width()) << fill;
            advance(0.5s);
        }
        EXPECT_TRUE(page.mailBg()->isHidden());
        EXPECT_EQ(driver::findText(KXBugTurnTableCell::kMailTips), nullptr);
        EXPECT_DOUBLE_EQ(page.progressBg()->width(), 0);
    });
}

TEST_P(OnlinePage, DrawingAgainWaitsASecondAfterTheLastTap) {
    // The sandbox gives this menu one chance, which would not cover a second draw.
    server.patchFixture("props_menus", {{"15", {{"menu_info", {{"list", {{"bugs_nums", 3}}}}}}}});
    open("15");
    ASSERT_TRUE(tapDraw(0));
    runMarker();
    ASSERT_NE(result(), nullptr);
    ASSERT_TRUE(driver::tapText("再抽一次"));
    advance(0.6s);
    ASSERT_TRUE(driver::tapText("再抽一次"));
    // The second tap restarts the wait. This moment is 1.5 seconds after the first tap but 0.9
    // after the second, so there is still only the first draw's request.
    advance(0.9s);
    EXPECT_EQ(server.requests("/getprop/bug").size(), 1u);
    advance(0.1s);
    EXPECT_EQ(server.requests("/getprop/bug").size(), 2u) << "one draw, a second after the last tap";
    visitPage<KXBugTurnTableCell, KXPorBugTurnTableCell>(*this, landscape(), [&](auto& page) {
        EXPECT_FALSE(page.lotteryBtn()->isUserInteractionEnabled());
        // Drawing again also takes the pop-up away, but unlike closing it by hand this must not
        // start the mail bar.
        EXPECT_TRUE(page.mailBg()->isHidden()) << "no mail bar for the result drawn again";
    });
    runMarker();
    EXPECT_NE(result(), nullptr);
}

TEST_P(OnlinePage, ClosingWithinTheSecondStillDrawsAgain) {
    server.patchFixture("props_menus", {{"15", {{"menu_info", {{"list", {{"bugs_nums", 3}}}}}}}});
    open("15");
    ASSERT_TRUE(tapDraw(0));
    runMarker();
    ASSERT_TRUE(driver::tapText("再抽一次"));
    advance(0.3s);
    // Closing frees the button and starts the mail bar as usual, but does not cancel the draw
    // already waiting.
    result()->dissmiss();
    settle();
    visitPage<KXBugTurnTableCell, KXPorBugTurnTableCell>(*this, landscape(), [&](auto& page) {
        EXPECT_TRUE(page.lotteryBtn()->isUserInteractionEnabled());
        EXPECT_FALSE(page.mailBg()->isHidden());
        // 0.3 and 0.7 seconds make up the full second since the tap, so the request goes out now
        // and the button is locked again.
        advance(0.7s);
        EXPECT_EQ(server.requests("/getprop/bug").size(), 2u);
        EXPECT_FALSE(page.lotteryBtn()->isUserInteractionEnabled());
    });
}

TEST_P(OnlinePage, ARuleRowsClaimAddsDrawsOnce) {
    open("15");
    const auto counter = [&] { return chancesShown(); };
    // Landscape puts the count inside a sentence, while portrait shows the bare number.
    EXPECT_EQ(counter(), landscape() ? "剩余抽奖次数: 1" : "1");
    // The search is limited to the row of rule 1, since other rows may carry the same button text.
    ASSERT_TRUE(driver::tapText("领取", driver::findIf<KXBugDescView>([](const KXBugDescView& each) {
                                    return each.rule().ID == "1";
                                })));
    settle();
    // The claim adds two draws to the one there was, and its event has the page reloaded with the
    // new count.
    EXPECT_EQ(counter(), landscape() ? "剩余抽奖次数: 3" : "3");
    EXPECT_THAT(events, ElementsAre("1 15"));
    // Looked up afresh, so the check is on the row as it stands after the reload.
    const auto claimed =
        driver::findIf<KXBugDescView>([](const KXBugDescView& each) { return each.rule().ID == "1"; });
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->getBtn()->displayedText(), "已领取");
    EXPECT_FALSE(claimed->getBtn()->isEnabled());
}

// Nothing is claimed or patched first: the claimed picture and the blocked touches are there as
// soon as the page opens.
TEST_P(OnlinePage, TheDailyGiftAlwaysShowsClaimed) {
    open("15");
    EXPECT_TRUE(driver::showsImage(*page()->dayGiftImage(), "img_float_giftgeted"));
    EXPECT_FALSE(page()->dayGiftImage()->isUserInteractionEnabled());
}

}  // namespace
}  // namespace kx::test

/*
 * Checks the privilege texts as plain functions and then the countdown inside a real page host of
 * either layout. The host part follows one cell: it is bound to menu 4, whose item counts down,
 * moved to menu 5 while that countdown runs, and finally destroyed during another one. The
 * countdowns live in a shared manager outside the page, so each step asks whether their end still
 * touches a page that has moved on or is gone.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVRightBaseController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVPrivilegeCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeRules.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorContentViewController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeCell.h"
#include "tests/KXJOYSDK/Logic/PageHostTest.h"

// The privilege pages' texts, and their countdowns in a page host whose cell moves to another menu.
namespace kx::test {
namespace {

using os::Json;
using testing::IsEmpty;

TEST(PrivilegeTexts, TheCountdownReadsDaysHoursAndMinutesOrElseSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Below a minute the seconds are cut, not rounded, so 59.9 reads 59. From 60 on they are
    // dropped, and units that are zero are left out: 3600 reads 1时, while 90061, being 86400 +
    // 3600 + 60 + 1, reads 1天1时1分.
    const Case cases[] = {
        {45, "倒计时：45秒"},
        {59, "倒计时：59秒"},
        {59.9, "倒计时：59秒"},
        {60, "倒计时：1分"},
        {61, "倒计时：1分"},
        {3600, "倒计时：1时"},
        {3661, "倒计时：1时1分"},
        {90061, "倒计时：1天1时1分"},
        // Days beyond what 32 bits hold.
        {86400.0 * 3'000'000'000, "倒计时：3000000000天"},
    };
    for (const auto& c : cases) EXPECT_EQ(privilege::countText(c.seconds), c.text) << c.seconds;
}

/// The text's bytes in `color`, as one stretch; empty when none or more than one.
std::string colored(const os::ui::AttributedText& text, os::ui::Color color) {
    std::string found;
    int stretches = 0;
    for (const auto& span : text.spans()) {
        if (span.style.color != color) continue;
        ++stretches;
        // The span's range is used as byte offsets into the UTF-8 text. A range measured in
        // characters would cut the amount short or split a character, and the comparison would
        // fail.
        found = text.string().substr(span.range.location, span.range.length);
    }
    return stretches == 1 ? found : "";
}

TEST(PrivilegeTexts, TheAmountsAreColouredByCharactersWhateverTheirBytes) {
    const auto font = os::ui::Font::named("Helvetica", 12);
    const auto red = os::ui::Color::rgb(242, 66, 66);
    const auto rose = os::ui::Color::rgb(225, 41, 87);
    // Characters and bytes differ in two of these: １２８ is three characters in nine bytes, and
    // 12.5万 is five characters in seven. The plain digits are the control.
    for (const std::string amount : {"128", "１２８", "12.5万", "6"}) {
        SCOPED_TRACE(amount);
        // The red stretch takes in the unit 元, while the rose one of the subtitle ends with the
        // amount.
        EXPECT_EQ(colored(privilege::moneyText("3", amount, font), red), amount + "元");
        // The first argument selects the wording: "3" gives 已经充值 and "5" gives 累计充值.
        EXPECT_EQ(privilege::moneyText("3", amount, font).string(), "已经充值：" + amount + "元");
        EXPECT_EQ(privilege::moneyText("5", amount, font).string(), "累计充值：" + amount + "元");
        EXPECT_EQ(colored(privilege::subtitleText(amount, font), rose), amount);
    }
    EXPECT_EQ(colored(privilege::subtitleText("", font), rose), "");
}

class PrivilegeCountdownsInAHost : public PageHostTest, public testing::WithParamInterface<bool> {
protected:
    // The item of menu 4 is not open and has a refresh_time of 2, which starts a countdown. The
    // item of menu 5 has none, so a visible countdown label there could only be left over from
    // menu 4.
    static Json menus() {
        const Json counting{{"id", "44"}, {"title", "钻石赞助"}, {"total_money", "128"}, {"is_open", 0},
                            {"is_get", 0},  {"is_buy", 0},         {"refresh_time", 2}};
        const Json vip{{"id", "51"}, {"title", "一档"}, {"total_money", "30"}, {"is_open", 1}};
        return {{"4", {{"menu_id", "4"}, {"title", "赞助特权"}, {"menu_info", {{"list", {counting}}}}}},
                {"5", {{"menu_id", "5"}, {"title", "累充特权"}, {"menu_info", {{"list", {vip}}}}}}};
    }
    // One sequence for both layouts. A failed assertion leaves only this function, so the caller
    // still clears the shared countdowns afterwards.
    template <class Host, class Page>
    void run() {
        auto host = showHost<Host>();
        auto page = bind<Page>(*host, "4", menus());
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->countLabel()->isHidden());

        // The same cell on menu 5, with menu 4's countdown left running.
        ASSERT_EQ((bind<Page>(*host, "5", menus())), page);
        // Three seconds take menu 4's countdown of two past its end while the cell shows menu 5.
        advance(3s);
        EXPECT_THAT(events, IsEmpty()) << "a countdown of another menu reloads nothing";
        EXPECT_TRUE(page->countLabel()->isHidden());

        // A page that is gone is not kept for its countdowns.
        bind<Page>(*host, "4", menus());
        // The weak pointer has to be taken before the page is let go. With the test's reference,
        // the view's place on screen and the host all gone, only a countdown could still hold the
        // page.
        const std::weak_ptr<Page> gone = page;
        page.reset();
        host->view()->removeFromSuperview();
        host.reset();
        settle();
        EXPECT_TRUE(gone.expired());
        // The second countdown now runs out without its page, which must neither fail nor send a
        // reload.
        advance(3s);
        EXPECT_THAT(events, IsEmpty());
    }
};

TEST_P(PrivilegeCountdownsInAHost, ActOnlyWhileThePageShowsTheirMenuAndHoldItWeakly) {
    if (GetParam()) {
        os::ui::Screen::main().setSize(kLandscapeScreen);
        run<KXMVRightBaseController, KXMVPrivilegeCell>();
    } else {
        os::ui::Screen::main().setSize(kPortraitScreen);
        run<KXPorContentViewController, KXPorPrivilegeCell>();
    }
    // The manager is shared and outlives the test, so menu 4's entries are removed here and cannot
    // run on into the next one.
    KXMVCountdown::shareInstance().removeTimeKeyWith("4-");
}

INSTANTIATE_TEST_SUITE_P(Layouts, PrivilegeCountdownsInAHost, testing::Bool(),
                         [](const auto& info) { return info.param ? "landscape" : "portrait"; });

}  // namespace
}  // namespace kx::test

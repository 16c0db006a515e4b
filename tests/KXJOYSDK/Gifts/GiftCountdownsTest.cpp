/*
 * Patches the menu answers of the gift center, opens a page and compares its countdown text, the
 * keys of the running countdowns and the number of menu requests as time is moved on. The expected
 * texts stand in countdowns(), while start() holds the matching setups and joins the two by name.
 * Reading goes through countText(), which hides the difference between the landscape and the
 * portrait page classes. A case dismisses the center before the next one opens it, so that keys
 * and requests are counted from a fresh page.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimiltTimeGiftCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyRow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTotalChargeCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorLimiltTimeGiftCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorTotalChargeCell.h"
#include "tests/KXJOYSDK/Gifts/CountdownPagesTest.h"

// The countdowns of the time-limited, limited-purchase and cumulative-recharge pages in the gift center:
// what they read each second, and the reload at their end.
namespace kx::test {
namespace {

using os::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// The seconds are counted from the step before, not from the opening: {0, …}, {44, …} reads at 0
// and at 44 seconds.
struct Step {
    int advance;  ///< seconds before the text is read
    std::string text;
};

// The name must also be a key in the setups of start(), and key is only a prefix of the
// countdown's real key.
struct Countdown {
    std::string name;
    std::string menu;
    std::string key;
    std::vector<Step> steps;
    // Decides whether that extra second must bring one more menu request or none.
    bool ends = false;  ///< one second after the last step
};

class GiftCountdowns : public CountdownPagesTest {
protected:
    /// Menu 2 with one plain offer, counting down `refresh`.
    void refreshIn(const Json& refresh) {
        // Sent as Json text by the callers, so that "1.5", "abc" or an empty string can be given
        // as well as whole seconds.
        patchMenu("2", {{"menu_info", {{"refresh_time", refresh}}}});
    }
    /// Menu 6 with one tab of that time.
    void tabEndingIn(int64_t seconds) {
        patchMenu("6", {{"menu_info", {{"list", {tab("61", "单日累充", seconds, {tier("611", "一档", 1, 0)})}}}}});
    }
    // countText() finds the row by this same name, so the two literals must change together.
    void goodEndingIn(int64_t seconds) {
        patchMenu("7", {{"menu_info", {{"list", {good("71", "限时特惠", seconds)}}}}});
    }

    // Returns an empty string for a menu it does not know and for a good that no row shows. The
    // generic lambdas let one body serve the cell classes of both layouts.
    std::string countText(const std::string& menu) {
        std::string text;
        if (menu == "2")
            withPage<KXLimiltTimeGiftCell, KXPorLimiltTimeGiftCell>(
                [&](auto& page) { text = page.countLabel()->text(); });
        // A hidden count gets a marker of its own, since an empty text would look the same as a
        // visible label with nothing in it.
        if (menu == "6")
            withPage<KXTotalChargeCell, KXPorTotalChargeCell>([&](auto& page) {
                text = page.countBg()->isHidden() ? "(hidden)" : page.countLabel()->attributedText().plainText();
            });
        if (menu == "7") {
            const auto row = std::dynamic_pointer_cast<KXLimitBuyRow>(rowShowing("限时特惠"));
            if (row) text = row->countLabel()->text();
        }
        return text;
    }
};

// Pages 2 and 6 leave out units that are zero: 90061 is 86400 + 3600 + 60 + 1 and shows all four,
// a second later the seconds are gone, and 3600 shows the hour alone. Page 7 keeps two digits for
// each part and does not turn hours into days, so 360000 reads 100:00:00.
const std::vector<Countdown>& countdowns() {
    static const std::vector<Countdown> all = {
        {"days_hours_minutes_seconds", "2", "2-timeLimit",
         {{0, "倒计时：1天1时1分1秒"}, {1, "倒计时：1天1时1分"}}},
        {"an_hour", "2", "2-timeLimit", {{0, "倒计时：1时"}, {1, "倒计时：59分59秒"}}},
        {"a_day", "2", "2-timeLimit", {{0, "倒计时：1天"}}},
        {"a_second_and_a_half", "2", "2-timeLimit", {{0, "倒计时：1秒"}, {1, "倒计时："}}, true},
        {"tab_of_two_days", "6", "6-", {{0, "活动结束：2天"}}},
        {"tab_of_45_seconds", "6", "6-", {{0, "活动结束：45秒"}, {44, "活动结束：1秒"}}, true},
        {"good_of_3725_seconds", "7", "7-71限时特惠xg", {{0, "01:02:05"}, {1, "01:02:04"}}},
        {"good_of_100_hours", "7", "7-71限时特惠xg", {{0, "100:00:00"}}},
        {"good_of_59_seconds", "7", "7-71限时特惠xg", {{0, "00:00:59"}, {58, "00:00:01"}}, true},
    };
    return all;
}

class GiftCountdownTexts : public GiftCountdowns {
protected:
    // Patches before it opens, because the page is built from the answer it gets at opening. A
    // name without a setup makes at() throw.
    void start(const Countdown& countdown) {
        const std::map<std::string, std::function<void()>> setups = {
            {"days_hours_minutes_seconds", [&] { refreshIn("90061"); }},
            {"an_hour", [&] { refreshIn("3600"); }},
            {"a_day", [&] { refreshIn("86400"); }},
            {"a_second_and_a_half", [&] { refreshIn("1.5"); }},
            {"tab_of_two_days", [&] { tabEndingIn(172800); }},
            {"tab_of_45_seconds", [&] { tabEndingIn(45); }},
            {"good_of_3725_seconds", [&] { goodEndingIn(3725); }},
            {"good_of_100_hours", [&] { goodEndingIn(360000); }},
            {"good_of_59_seconds", [&] { goodEndingIn(59); }},
        };
        setups.at(countdown.name)();
        open(countdown.menu);
    }
};

TEST_P(GiftCountdownTexts, ReadEachSecondAndReloadThePageAtTheirEnd) {
    for (const auto& countdown : countdowns()) {
        SCOPED_TRACE(countdown.name);
        start(countdown);
        ASSERT_EQ(shownMenu(), countdown.menu);
        const auto keys = keysOf(countdown.menu);
        // With exactly one countdown running, the request counted below can come from no other.
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_TRUE(keys[0].starts_with(countdown.key)) << keys[0];
        for (const auto& step : countdown.steps) {
            if (step.advance) advance(std::chrono::seconds(step.advance));
            EXPECT_EQ(countText(countdown.menu), step.text) << "after " << step.advance << " s";
        }
        // Taken after the last step, so that the requests of the opening do not count. The tab of
        // 45 seconds is read at 0 and 44, and its 45th second must add one request; the good of
        // 3725 seconds must add none.
        const auto loads = menuRequests();
        advance(1s);
        EXPECT_EQ(menuRequests(), loads + (countdown.ends ? 1 : 0));
        center->dissmiss();
        settle();
        EXPECT_THAT(keysOf(countdown.menu), IsEmpty());
    }
}

TEST_P(GiftCountdownTexts, ARefreshTimeOfOneOrLessOrNoFiniteNumberStartsNothing) {
    // "1" is the boundary: 1.5 seconds still count down in the table above, 1 does not. "1e999" is
    // too large for a double.
    for (const char* refresh : {"1", "0", "-5", "", "abc", "inf", "nan", "1e999"}) {
        SCOPED_TRACE(refresh);
        refreshIn(refresh);
        open("2");
        EXPECT_THAT(keysOf("2"), IsEmpty());
        const auto loads = menuRequests();
        advance(3s);
        EXPECT_EQ(countText("2"), "");
        EXPECT_EQ(menuRequests(), loads);
        center->dissmiss();
        settle();
    }
}

TEST_P(GiftCountdownTexts, ATabWithoutTimeHidesItsCountAndAGoodBoughtOrOverStartsNone) {
    tabEndingIn(0);
    open("6");
    EXPECT_EQ(countText("6"), "(hidden)");
    EXPECT_THAT(keysOf("6"), IsEmpty());
    center->dissmiss();

    // The first good has no time left. The second has ten minutes, so only its last argument can
    // keep it from counting.
    patchMenu("7", {{"menu_info", {{"list", {good("71", "限时特惠", 0), good("72", "进阶礼包", 600, 1)}}}}});
    open("7");
    EXPECT_THAT(keysOf("7"), IsEmpty());
    EXPECT_EQ(countText("7"), "");
}

// Uses the unpatched answers, in which page 7 has two countdowns, page 2 one and page 6 two. After
// a switch the keys of the page left must be gone without the center being dismissed.
TEST_P(GiftCountdownTexts, APageSwitchStopsTheCountdownsOfThePageLeft) {
    open("7");
    EXPECT_THAT(keysOf("7"), ElementsAre("7-71限购礼包xg", "7-72进阶礼包xg"));
    tapMenu("限时礼包");
    EXPECT_EQ(shownMenu(), "2");
    EXPECT_THAT(keysOf("7"), IsEmpty());
    EXPECT_THAT(keysOf("2"), ElementsAre("2-timeLimit"));
    tapMenu("累计充值");
    EXPECT_EQ(shownMenu(), "6");
    EXPECT_THAT(keysOf("2"), IsEmpty());
    EXPECT_EQ(keysOf("6").size(), 2u);
    tapMenu("限购礼包");
    EXPECT_THAT(keysOf("6"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, GiftCountdownTexts, testing::Bool(), layoutName);

}  // namespace
}  // namespace kx::test

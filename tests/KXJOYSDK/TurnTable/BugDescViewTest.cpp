/*
 * Checks a row that offers free draws for a rule: its text, the look of its button and the claim
 * it sends. Rows are built with a player, a rule and an event recorder, then put in the window so
 * that they can be tapped. Claims go to the sandbox server, whose stored number of draws is
 * compared with what the row reports through events and messages.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugDescView.h"
#include "tests/KXJOYSDK/TurnTable/TurnTableTest.h"

namespace kx::test {
namespace {

using os::ui::Color;

class BugDescView : public TurnTableTest {
protected:
    std::shared_ptr<KXBugDescView> row(BTRules rule) {
        auto view = make<KXBugDescView>();
        view->setFrame({0, 0, 180, 25});
        view->setUserInfo(player());
        view->setRule(std::move(rule));
        view->setEventHandlerBlock(eventRecorder());
        window->addSubview(view);
        return view;
    }

    // Reads the server's own data rather than the view, so it shows whether a claim was granted
    // even when no row is left to tell of it.
    int64_t drawsLeft() const {
        return os::integerOf(server.fixture("props_menus")["15"]["menu_info"]["list"]["bugs_nums"]);
    }
};

TEST_F(BugDescView, SaysWhatTheRuleAsksAndGrants) {
    struct Case {
        std::optional<std::string> minutes;
        int64_t draws;
        const char* text;
    };
    for (const auto& [minutes, draws, text] :
         {Case{"30", 2, "在线30分钟：抽奖2次"}, Case{std::nullopt, 1, "立即获得：抽奖1次"},
          Case{"", 3, "在线分钟：抽奖3次"}})
        EXPECT_EQ(row({.online_times = minutes, .get_nums = draws})->desc()->text(), text);
}

TEST_F(BugDescView, TheButtonShowsWhetherTheRuleCanBeClaimed) {
    struct Case {
        int64_t open, got;
        bool enabled;
        const char* title;
        Color colour;
        const char* image;
    };
    // Only a rule that is open and not yet taken enables the button. The claimed title needs both
    // flags: with open 0 and got 1 the row still reads "领取", though disabled.
    const Case cases[] = {{1, 0, true, "领取", Color::rgb(143, 62, 13), "btn_buggift_normal"},
                          {1, 1, false, "已领取", Color::rgb(89, 89, 89), "btn_buggift_disable"},
                          {0, 0, false, "领取", Color::rgb(89, 89, 89), "btn_buggift_disable"},
                          {0, 1, false, "领取", Color::rgb(89, 89, 89), "btn_buggift_disable"}};
    for (const auto& c : cases) {
        const auto button = row({.ID = "1", .get_nums = 2, .is_open = c.open, .is_get = c.got})->getBtn();
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.open << c.got;
        EXPECT_EQ(button->displayedText(), c.title) << c.open << c.got;
        EXPECT_EQ(button->titleLabel()->textColor(), c.colour) << c.open << c.got;
        EXPECT_TRUE(driver::showsImage(*button, c.image)) << c.open << c.got;
    }
}

TEST_F(BugDescView, AClaimAddsDrawsOnceAndTellsThePage) {
    const auto view = row({.ID = "1", .online_times = "30", .get_nums = 2, .is_open = 1});
    ASSERT_EQ(drawsLeft(), 1);
    ASSERT_TRUE(driver::tap(view->getBtn()));
    settle();
    // One draw was left and the rule grants two, so the server now holds three.
    EXPECT_EQ(drawsLeft(), 3);
    EXPECT_THAT(events, ElementsAre("1 15"));
    EXPECT_THAT(hudMessages(), ElementsAre("领取成功"));
    EXPECT_EQ(lastRequest("/getprop/bugsnum").field("good_id"), "1");

    // The page is reloaded only after a granted claim; the button itself stays as it was.
    ASSERT_TRUE(driver::tap(view->getBtn()));
    settle();
    EXPECT_EQ(drawsLeft(), 3);
    EXPECT_THAT(events, ElementsAre("1 15"));
    EXPECT_EQ(hudMessages().back(), "已领取");
}

TEST_F(BugDescView, ATouchThatEndsOutsideTheButtonClaimsToo) {
    const auto view = row({.ID = "1", .online_times = "30", .get_nums = 2, .is_open = 1});
    const auto from = driver::centerOf(*view->getBtn());
    // The touch goes down on the button's centre and is lifted 100 to the right and 60 below it.
    driver::drag(from, {from.x + 100, from.y + 60});
    settle();
    EXPECT_THAT(events, ElementsAre("1 15"));
}

TEST_F(BugDescView, ARowThatIsGoneSendsNothingWhenItsClaimComesBack) {
    auto view = row({.ID = "1", .online_times = "30", .get_nums = 2, .is_open = 1});
    // Holds the reply back so that the row can be destroyed while its request is under way.
    server.inject("/getprop/bugsnum", sandbox::Fault::stall());
    ASSERT_TRUE(driver::tap(view->getBtn()));
    awaitRequest("/getprop/bugsnum");
    view->removeFromSuperview();
    // The test's own reference must go too; leaving the superview alone would keep the row alive
    // and the case untested.
    view.reset();
    server.release();
    settle();
    EXPECT_THAT(events, IsEmpty());
    // The server granted the claim all the same, 1 + 2 draws; only the row's event is missing.
    EXPECT_EQ(drawsLeft(), 3);
}

}  // namespace
}  // namespace kx::test

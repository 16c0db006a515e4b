/*
 * Checks the sponsor card in its landscape and portrait forms with one set of typed tests. A small
 * struct per layout supplies the card class, screen, frame and binding call, and the fixture
 * builds the card from it and routes its three callbacks into the shared `events` list. A test
 * binds a row, reads the visible controls or taps them, and compares the list. Countdown tests
 * also move the clock and look into the timer dictionary of the shared countdown, which outlives a
 * single binding.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorItemsView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorSponsorItemsCell.h"
#include "tests/KXJOYSDK/PropsMall/ResourceTest.h"

namespace kx::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct LandscapeCard {
    using Card = KXSponsorItemsView;
    static constexpr os::Size screen = kLandscapeScreen;
    static constexpr os::Rect frame{40, 40, 108, 226};
    static void bind(Card& card, const RPList& row) { card.setModel(row); }
};

// Differs from its landscape twin in the binding call as well, since this card takes its row
// through bindWithModel. The static bind hides that from the tests.
struct PortraitCard {
    using Card = KXPorSponsorItemsCell;
    static constexpr os::Size screen = kPortraitScreen;
    static constexpr os::Rect frame{40, 40, 296, 120};
    static void bind(Card& card, const RPList& row) { card.bindWithModel(row); }
};

template <class Twin>
class SponsorCard : public ResourceTest {
protected:
    SponsorCard() {
        // The base constructor has already chosen the landscape screen, so the twin's size has to
        // replace it before the card is added.
        os::ui::Screen::main().setSize(Twin::screen);
        card = window->add<typename Twin::Card>(Twin::frame);
        card->setEventpropsBlock(rowRecorder("claim"));
        card->setEventbuypropsBlock(rowRecorder("buy"));
        card->setEventHandlerBlock(eventRecorder());
    }

    void bind(const RPList& row) {
        Twin::bind(*card, row);
        settle();
    }

    /// The texts of the shown controls: action button, inactive button, countdown.
    std::vector<std::string> controls() const {
        // Pushed in a fixed order, so comparing the whole list also tells which control carries
        // which text and that no further one is visible.
        std::vector<std::string> shown;
        if (!card->stateBtn()->isHidden()) shown.push_back(card->stateBtn()->currentTitle());
        if (!card->disableBtn()->isHidden()) shown.push_back(card->disableBtn()->currentTitle());
        if (!card->countLabel()->isHidden()) shown.push_back(card->countLabel()->text());
        return shown;
    }

    std::shared_ptr<typename Twin::Card> card;
};

using Twins = testing::Types<LandscapeCard, PortraitCard>;
TYPED_TEST_SUITE(SponsorCard, Twins);

TYPED_TEST(SponsorCard, TheFlagsChooseTheControlsAndATapActsAsTheyShow) {
    struct Case {
        int64_t isOpen, isBuy, propGet, freeTimes;
        std::vector<std::string> controls;
        const char* tap;  ///< what a tap on the action button does
    };
    // An item open with 1 or bought is claimable, and prop_get then decides between claiming and
    // claimed. Otherwise the purchase is offered, even if prop_get is 1. The countdown joins in
    // when free_times is above 0: 90061 s is 86400 + 3600 + 60 + 1, hence 1 day, 1 hour and 1
    // minute.
    const Case cases[] = {
        {1, 0, 1, 0, {"已领取"}, nullptr},
        {1, 0, 0, 0, {"一键领取"}, "claim 9"},
        {0, 1, 1, 0, {"已领取"}, nullptr},
        {0, 1, 0, 0, {"一键领取"}, "claim 9"},
        {0, 0, 0, 0, {"30元激活", "免费激活"}, "buy 9"},
        {0, 0, 1, 90061, {"30元激活", "免费激活", "1天1时1分"}, "buy 9"},
        // Looks as it acts: open in a way other than 1 offers the purchase and buys.
        {2, 0, 0, 0, {"30元激活", "免费激活"}, "buy 9"},
    };
    for (const auto& [isOpen, isBuy, propGet, freeTimes, shown, tap] : cases) {
        SCOPED_TRACE(testing::Message() << isOpen << isBuy << propGet << " " << freeTimes);
        this->bind(this->row("9", isOpen, isBuy, propGet, freeTimes));
        EXPECT_EQ(this->controls(), shown);
        this->events.clear();
        // Null stands for a claimed row, where no action is expected and the tap is left out.
        if (tap) {
            EXPECT_TRUE(driver::tap(this->card->stateBtn()));
            EXPECT_THAT(this->events, ElementsAre(tap));
        }
        if (!this->card->disableBtn()->isHidden()) {
            // The tap on the action button has just left its own entry, which would spoil the
            // check for emptiness.
            this->events.clear();
            driver::tap(this->card->disableBtn());
            EXPECT_THAT(this->events, IsEmpty()) << "the inactive button does nothing";
        }
    }
}

TYPED_TEST(SponsorCard, TheActionButtonAlsoActsWhenTheFingerLeavesIt) {
    this->bind(this->row("9", 0, 0, 0));
    this->pressAndReleaseOutside(this->card->stateBtn());
    // The events are not cleared between the two presses, so the final list also proves that the
    // rebound card reports row 8 and no longer row 9.
    this->bind(this->row("8", 1, 0, 0));
    this->pressAndReleaseOutside(this->card->stateBtn());
    EXPECT_THAT(this->events, ElementsAre("buy 9", "claim 8"));
}

TYPED_TEST(SponsorCard, AFreeActivationCountsDownAndAsksForAReloadOnce) {
    this->bind(this->row("9", 0, 0, 0, 90061));
    EXPECT_EQ(this->card->countLabel()->text(), "1天1时1分");
    this->advance(60s);
    // 90061 - 60 leaves 90001 s, which is 1 day, 1 hour and 1 s, so the minutes fall to 0.
    EXPECT_EQ(this->card->countLabel()->text(), "1天1时0分");

    // The 3 s run out early within the 10 s that follow, leaving time for a repeated reload
    // request to show up as a second entry.
    this->bind(this->row("9", 0, 0, 0, 3));
    this->advance(10s);
    EXPECT_THAT(this->events, ElementsAre("1 9"));
    EXPECT_THAT(KXMVCountdown::shareInstance().timerDictionary(), IsEmpty());
}

TYPED_TEST(SponsorCard, ARebindToAClaimedItemStopsItsCountdown) {
    this->bind(this->row("9", 0, 0, 0, 600));
    // The timer's key ends in the row's ID and title, so another item gets a key of its own.
    EXPECT_THAT(KXMVCountdown::shareInstance().timerDictionary(), ElementsAre("14-9资源9"));
    this->bind(this->row("9", 1, 0, 1));
    EXPECT_EQ(this->controls(), std::vector<std::string>{"已领取"});
    EXPECT_THAT(KXMVCountdown::shareInstance().timerDictionary(), IsEmpty());
    // Longer than the 600 s of the first binding: a countdown that had survived the rebind would
    // end here and note a reload.
    this->advance(700s);
    EXPECT_THAT(this->events, IsEmpty());
}

TYPED_TEST(SponsorCard, ACardBoundToAnotherItemShowsOnlyThatItemsTime) {
    this->bind(this->row("9", 0, 0, 0, 600));
    this->bind(this->row("8", 0, 0, 0, 90061));
    this->advance(5s);
    // 90061 - 5 is 90056 s, or 1 day, 1 hour and 56 s. A timer still running for item 9 would
    // write less than ten minutes into the same label.
    EXPECT_EQ(this->card->countLabel()->text(), "1天1时0分");
}

TYPED_TEST(SponsorCard, RewardsAreListedAndEveryLineCanBeScrolledTo) {
    auto row = this->row("9", 1, 0, 0);
    row.free_items = {this->item("A", 2), this->item("B", 1)};
    row.items.clear();
    // Twelve lines are enough to make the content taller than the visible area, which the last
    // check of this block relies on.
    for (int i = 0; i < 12; ++i) row.items.push_back(this->item("物品" + std::to_string(i), i));
    this->bind(row);
    const auto& card = *this->card;
    EXPECT_EQ(card.getnowTitle()->text(), "立即领取");
    EXPECT_EQ(card.getnowDesc()->text(), "A * 2\nB * 1");
    EXPECT_EQ(card.getdayTitle()->text(), "每日领取");
    // The labels are stacked without gaps, each starting where the one above ends, so a change in
    // the height of one moves those below it.
    EXPECT_DOUBLE_EQ(card.getdayTitle()->y(), card.getnowDesc()->bottom());
    EXPECT_DOUBLE_EQ(card.getdayDesc()->y(), card.getdayTitle()->bottom());
    EXPECT_GE(card.scrollView()->contentSize().height, card.getdayDesc()->bottom());
    EXPECT_GT(card.scrollView()->contentSize().height, card.scrollView()->height());

    // A shorter item after it gets a shorter area, so nothing scrolls past its lines.
    const double freeBottom = card.getnowDesc()->bottom();
    row.items.clear();
    this->bind(row);
    EXPECT_TRUE(card.getdayTitle()->isHidden());
    EXPECT_TRUE(card.getdayDesc()->isHidden());
    // With few lines the content height does not shrink below the visible height but equals it,
    // which leaves nothing to scroll.
    EXPECT_DOUBLE_EQ(card.scrollView()->contentSize().height, card.scrollView()->height());

    // Without free rewards the daily heading stands where the hidden free lines end.
    row.free_items.clear();
    row.items = {this->item("C", 3)};
    this->bind(row);
    EXPECT_TRUE(card.getnowTitle()->isHidden());
    EXPECT_TRUE(card.getnowDesc()->isHidden());
    EXPECT_DOUBLE_EQ(card.getdayTitle()->y(), freeBottom);
    EXPECT_EQ(card.getdayDesc()->text(), "C * 3");
}

TYPED_TEST(SponsorCard, TheCardShowsTheItemsNameRuleAndPicture) {
    this->bind(this->row("9", 1, 0, 0));
    const auto texts = driver::within(this->card).texts();
    EXPECT_THAT(texts, Contains("资源9"));
    EXPECT_THAT(texts, Contains("规则9"));
    // The row is open, so the purchase title must not turn up among the card's texts.
    EXPECT_THAT(texts, Not(Contains("30元激活")));
}

}  // namespace
}  // namespace kx::test

/*
 * Opens the token pop-up without a page behind it and plays the page's part itself. open() hands
 * over the rules, the user, the client and two callbacks, which record buy indexes in buys and
 * count granted claims in gets. Claims travel through the real client to the sandbox, which
 * decides by its own menu, so the rules given to the pop-up and those of the server have to agree
 * for a grant. Server faults are injected on the claim route to show what the rows do when no
 * grant comes back.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVBuyLuckFlopView.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"
#include "tests/support/Screens.h"

// The token pop-up of the lucky cards by itself: its rows by state, its buy indexes and its claims,
// against the sandbox's rules, and the faults of the claim.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

// The claim's route on the server, used to inject faults, to wait for a request and to read what
// was sent. The cell's kClaim is something else: the title of its button.
constexpr char kClaim[] = "/luckflop/get";

class LuckyCardTokens : public PropsClientTest, public testing::WithParamInterface<bool> {
protected:
    LuckyCardTokens() { os::ui::Screen::main().setSize(GetParam() ? kLandscapeScreen : kPortraitScreen); }

    // Everything is handed over before show(), so the pop-up is complete when it first appears.
    // Both callbacks capture the fixture, which must therefore outlive any claim still on its way.
    std::shared_ptr<KXMVBuyLuckFlopView> open(std::vector<LFTime_rules> rules) {
        auto popUp = os::ui::make<KXMVBuyLuckFlopView>();
        popUp->setBuyBlock([this](int64_t index) { buys.push_back(index); });
        popUp->setRuleArray(std::move(rules));
        popUp->setGetBlock([this] { ++gets; });
        popUp->setUserInfo(role());
        popUp->setViewModel(std::make_shared<KXMVPropsGiftsViewModel>());
        popUp->show();
        settle();
        return popUp;
    }
    // Finds a row by its rule's minutes and not by its position, and gives null when no such row
    // is shown. Tests ask again after each claim instead of holding on to a cell.
    static std::shared_ptr<KXMVLuckFlopSubViewCell> row(const KXMVBuyLuckFlopView& popUp, int64_t minutes) {
        for (const auto& cell : driver::findAll<KXMVLuckFlopSubViewCell>(popUp.tableView()))
            if (cell->model().online_times == minutes) return cell;
        return nullptr;
    }

    // Indexes in the order they were reported, so a test can check both which button spoke and how
    // often.
    std::vector<int64_t> buys;
    int gets = 0;
};

TEST_P(LuckyCardTokens, ARowShowsItsRuleAndItsStateAndOnlyAReachedOneTakesTaps) {
    struct Case {
        int64_t isGet;
        const char* title;
        const char* background;
        bool tappable;
    };
    // Only state 1 can be claimed and only state 2 reads as claimed. Any other value, such as the
    // 3 here, is shown like 0, as not reached.
    const Case cases[] = {{2, "已领取", "time_btn_disabled", false},
                          {1, "领 取", "time_btn_normal", true},
                          {0, "未达成", "time_btn_disabled", false},
                          {3, "未达成", "time_btn_disabled", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isGet);
        const auto popUp = open({{.online_times = 30, .get_nums = 2, .is_get = c.isGet}});
        const auto shown = row(*popUp, 30);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->contentLabel()->text(), "在线30分钟，可获得2个白金令牌。");
        EXPECT_EQ(shown->getBtn()->currentTitle(), c.title);
        EXPECT_TRUE(driver::showsImage(*shown->getBtn(), c.background));
        EXPECT_EQ(shown->getBtn()->isUserInteractionEnabled(), c.tappable);
        popUp->dissmiss();
        settle();
    }
    // Without rules the list is empty.
    const auto empty = open({});
    EXPECT_THAT(driver::findAll<KXMVLuckFlopSubViewCell>(empty->tableView()), IsEmpty());
}

TEST_P(LuckyCardTokens, EachBuyButtonReportsItsIndexAndThePopUpStays) {
    const auto popUp = open({});
    // Tapped out of order on purpose: a pop-up that merely counted its taps would report 0, 1, 2,
    // 3.
    for (const auto& button :
         {popUp->zhizun_ten(), popUp->baijin_one(), popUp->zhizun_one(), popUp->baijin_ten()})
        EXPECT_TRUE(driver::tap(button));
    settle();
    // Index 0 is one platinum token, 1 is ten platinum, 2 is one supreme and 3 is ten supreme. The
    // page turns this index into a good.
    EXPECT_THAT(buys, ElementsAre(3, 0, 2, 1));
    EXPECT_EQ(driver::find<KXMVBuyLuckFlopView>(), popUp);
    // Handing the buy handler a button that is not a buy button reports nothing, so the count
    // stays at four.
    popUp->buyButtonClick(popUp->closeBtn());
    EXPECT_EQ(buys.size(), 4u);
    EXPECT_TRUE(driver::tap(popUp->closeBtn()));
    settle();
    EXPECT_EQ(driver::find<KXMVBuyLuckFlopView>(), nullptr);
}

TEST_P(LuckyCardTokens, TwoClaimsEachTurnTheirOwnRowAndCallBackOncePerGrant) {
    // The sandbox gets both rules as claimable too. The rows come from the list given to the
    // pop-up, but the grant comes from the server's menu.
    server.patchFixture(
        "props_menus",
        {{"19",
          {{"menu_info",
            {{"config",
              {{"online_time_rules", Json::array({
                                         {{"online_times", 30}, {"get_nums", 2}, {"is_get", 1}},
                                         {{"online_times", 60}, {"get_nums", 3}, {"is_get", 1}},
                                     })}}}}}}}});
    const auto popUp = open(
        {{.online_times = 30, .get_nums = 2, .is_get = 1}, {.online_times = 60, .get_nums = 3, .is_get = 1}});
    // The second row is claimed first, so a claim that marked the first row, whichever was tapped,
    // would show up here.
    EXPECT_TRUE(driver::tap(row(*popUp, 60)->getBtn()));
    settle();
    EXPECT_EQ(row(*popUp, 60)->getBtn()->currentTitle(), KXMVLuckFlopSubViewCell::kClaimed);
    EXPECT_EQ(row(*popUp, 30)->getBtn()->currentTitle(), KXMVLuckFlopSubViewCell::kClaim);
    EXPECT_EQ(gets, 1);
    EXPECT_TRUE(driver::tap(row(*popUp, 30)->getBtn()));
    settle();
    EXPECT_EQ(gets, 2);
    // Index 1 is the second claim sent, which is the one for 30 minutes.
    EXPECT_EQ(server.requests(kClaim).at(1).field("good_id"), "30");
    EXPECT_EQ(server.requests(kClaim).at(1).field("remarks"), "1");
    EXPECT_EQ(server.requests(kClaim).at(1).field("menu_id"), "19");
    // The list keeps the claims: a list drawn again reads claimed.
    popUp->tableView()->reloadData();
    settle();
    EXPECT_EQ(row(*popUp, 30)->getBtn()->currentTitle(), KXMVLuckFlopSubViewCell::kClaimed);
    EXPECT_EQ(row(*popUp, 60)->getBtn()->currentTitle(), KXMVLuckFlopSubViewCell::kClaimed);
}

TEST_P(LuckyCardTokens, AGrantAfterACloseStillReachesThePage) {
    auto popUp = open({{.online_times = 30, .get_nums = 2, .is_get = 1}});
    server.inject(kClaim, Fault::stall(), 1);
    EXPECT_TRUE(driver::tap(row(*popUp, 30)->getBtn()));
    // Waits until the request has reached the server, so the close below falls between the claim
    // and its answer.
    awaitRequest(kClaim);
    // The loading overlay takes taps while the claim is out; a close can still come from the code.
    popUp->dissmiss();
    // Lets go of the test's own reference as well, so the test does not keep the pop-up alive for
    // the answer. The tokens are granted all the same, and the page has to hear of it to reload.
    popUp.reset();
    server.release();
    settle();
    EXPECT_EQ(gets, 1);
}

TEST_P(LuckyCardTokens, AClaimThatFailsOrIsRefusedLeavesTheRowClaimable) {
    // Covers no answer in time, a body that is not JSON, a refusal, a code 201 with empty data,
    // and fields of the wrong type. Even the refusal that says 已领取 leaves the row claimable, since
    // only a grant turns it.
    const std::pair<const char*, Fault> faults[] = {
        {"timeOut", Fault::stall()},
        {"notJson", Fault::notJson()},
        {"refused", Fault::refusal("已领取")},
        {"emptyData", Fault::answer(sandbox::Response::json({{"code", "201"}, {"data", Json::array()}}))},
        {"wrongTypes", Fault::answer(sandbox::Response::json({{"code", Json::array({200})}, {"data", 5}}))},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        server.inject(kClaim, fault);
        const auto popUp = open({{.online_times = 30, .get_nums = 2, .is_get = 1}});
        EXPECT_TRUE(driver::tap(row(*popUp, 30)->getBtn()));
        // A stalled claim needs its time limit to pass. The clock moves on by 30 seconds only once
        // the request is out, and the held answer is let go after that, when it must no longer
        // count as a grant.
        if (fault.delivery == sandbox::Delivery::stall) {
            awaitRequest(kClaim);
            clock.advance(30s);
            server.release();
        }
        settle();
        // Takes the place of this case's fault, so that it does not stay on the route.
        server.inject(kClaim, Fault{});
        EXPECT_EQ(gets, 0);
        EXPECT_EQ(row(*popUp, 30)->getBtn()->currentTitle(), KXMVLuckFlopSubViewCell::kClaim);
        EXPECT_TRUE(row(*popUp, 30)->getBtn()->isUserInteractionEnabled());
        popUp->dissmiss();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(, LuckyCardTokens, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

}  // namespace
}  // namespace kx::test

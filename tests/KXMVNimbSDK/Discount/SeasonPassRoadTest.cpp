/*
 * Plays the season pass through the discount center: picking editions, claiming single rewards or
 * all of them, and paying for the activation. The fixture finds the page of the current layout and
 * gives both layouts the same helpers, so the tests talk of rows and tracks and not of views.
 * Checks look at the request sent as well as at the page after its reload. Opening, picking and
 * claiming leave load records behind, which takeLoads hands over, so a test that counts loads
 * takes the earlier ones first.
 */
#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVWarOrderCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsContainers.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorWarOrderMenuController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorWarOrderCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorWarOrderRightCell.h"
#include "TaVexSdk/TaVexSimulator.h"
#include "tests/KXMVNimbSDK/Discount/DiscountCenterTest.h"
#include "tests/support/Screens.h"

// The season pass in the discount center of both layouts against the sandbox: claims by edition, the
// activation through payment, the edition picks, and the faults of its three routes.
namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
namespace driver = os::ui::driver;

constexpr char kList[] = "/api/v1/privileges/warOrder/list";
constexpr char kSend[] = "/api/v1/privileges/warOrder/sendProp";
constexpr char kSendAll[] = "/api/v1/privileges/warOrder/sendPropAll";

// Walks up through the parents, as a view that is not hidden itself is still not visible inside a
// hidden one. With null the loop does not run and the result is false.
bool shown(const std::shared_ptr<os::ui::View>& view) {
    for (const auto* at = view.get(); at; at = at->superview())
        if (at->isHidden()) return false;
    return view != nullptr;
}

// Keeps the helpers apart from the layout parameter, so tests for one layout can use TEST_F and
// the fault tests can bring a parameter type of their own.
class SeasonPassTest : public DiscountCenterTest {
protected:
    SeasonPassTest() {
        // The channel's server tells the platform's server of each payment, as a real one does.
        auto channelPlist = server.channelSettings();
        channelPlist.update(server.channelNoticeSettings());
        writePlist("TaVexPLIST.plist", channelPlist);
        // Payments wait until a test delivers them, so the order can be checked before it counts
        // as paid.
        channel.hold(tavex::Request::payment);
        // The pop-up queue stays out of the way once the center closes.
        auto& slot = KXMVTool::sharedInstance().openers().showActiveImage;
        // The slot belongs to a shared instance that outlives the test. The real opener is saved
        // here, and the destructor puts it back, or later tests would run with the stub.
        realActiveImage_ = slot;
        slot = [](KXMVPopOpeners::Block) { return false; };
    }
    ~SeasonPassTest() override { KXMVTool::sharedInstance().openers().showActiveImage = realActiveImage_; }

    static std::shared_ptr<KXPropsPageCell> page() { return center()->pageHost().page(); }
    static std::shared_ptr<KXMVWarOrderCell> landscapePage() { return std::dynamic_pointer_cast<KXMVWarOrderCell>(page()); }
    static std::shared_ptr<KXPorWarOrderCell> portraitPage() { return std::dynamic_pointer_cast<KXPorWarOrderCell>(page()); }
    // Reads the model from whichever page is on show. If it is not the landscape one, it is taken
    // to be the portrait one without a check, so the pass has to be open.
    static const KXMVWarOrderModel& pass() {
        if (const auto lan = landscapePage()) return lan->ordermodel();
        return portraitPage()->ordermodel();
    }
    // Landscape offers the head as a member of the page. In portrait it is searched for in the
    // page's views, so null is possible there.
    static std::shared_ptr<KXWarOrderHead> head() {
        if (const auto lan = landscapePage()) return lan->headView();
        return driver::find<KXMVWarOrderChildHeadView>(page());
    }
    static std::shared_ptr<os::ui::Button> claimAll() {
        if (const auto lan = landscapePage()) return lan->oneReceiveBtn();
        return portraitPage()->oneReceiveBtn();
    }

    /// Picks the edition with that title: in the landscape drop-down, or in the portrait page's menu.
    void pickEdition(std::string_view title, bool settles = true) {
        if (const auto lan = landscapePage()) {
            const auto window = landscapeCenter();
            // The drop-down hangs on the window only while it is open. Checking this first gives a
            // clear message instead of a failed tap.
            ASSERT_EQ(window->bgImage()->superview(), window.get()) << "no drop-down";
            ASSERT_TRUE(driver::tapText(title, window->bgImage()));
        } else {
            ASSERT_TRUE(driver::tapText(title, portraitPage()->propsMenuVC()->view()));
        }
        if (settles) settle();
    }

    /// One side of the level at that row, brought into view.
    static const KXWarOrderSide* side(size_t row, bool advanced) {
        // Cells exist only for rows in view, so the row is scrolled to the top and laid out before
        // the cell is asked for. The pointer leads into that cell, so callers fetch it again after
        // a reload or another scroll. Null means that there is no such row.
        if (const auto lan = landscapePage()) {
            lan->collectionView()->scrollTo({row}, os::ui::ScrollPosition::Start);
            lan->collectionView()->layoutIfNeeded();
            const auto cell = lan->collectionView()->cellAt<KXMVWarOrderChildCollectionViewCell>({row});
            return cell ? &(advanced ? cell->viewRight() : cell->viewLeft()) : nullptr;
        }
        const auto panel = driver::find<KXPorWarOrderRightCell>(page());
        if (!panel) return nullptr;
        panel->tableView()->scrollTo({row}, os::ui::ScrollPosition::Start);
        panel->tableView()->layoutIfNeeded();
        const auto cell = panel->tableView()->cellAt<KXMVWarOrderChildTableViewCell>({row});
        return cell ? &(advanced ? cell->viewRight() : cell->viewLeft()) : nullptr;
    }
    // True if either of the side's two signs is visible. A row that does not exist also gives
    // false, so a negative check alone does not prove that the row is there. The underscore avoids
    // the keyword.
    static bool signed_(size_t row, bool advanced) {
        const auto* at = side(row, advanced);
        return at && (shown(at->viewOneSign) || shown(at->viewTwoSign));
    }
    // Pass false for settles when the answer is stalled and the caller waits for the request
    // itself.
    void tapClaim(size_t row, bool advanced, bool settles = true) {
        const auto* at = side(row, advanced);
        ASSERT_NE(at, nullptr);
        ASSERT_TRUE(driver::tap(at->claim));
        if (settles) settle();
    }

private:
    std::function<bool(KXMVPopOpeners::Block)> realActiveImage_;
};

// The same fixture with the layout as parameter, true for landscape.
class SeasonPass : public SeasonPassTest, public WithParamInterface<bool> {
protected:
    bool landscape() const { return GetParam(); }
};

TEST_P(SeasonPass, TheAdvancedRewardOfLevelFiveInTheThirdEditionIsClaimedThenShowsItsSign) {
    open(landscape(), entries({"23"}));
    // Loads read as menu and edition, "23/1". Opening may load more than once, so the check is on
    // which edition was loaded and not on how often.
    EXPECT_THAT(takeLoads(), Each(Eq("23/1")));
    pickEdition("第三季");
    EXPECT_THAT(takeLoads(), ElementsAre("23/3"));
    EXPECT_EQ(pass().title, "第三季战令");
    EXPECT_FALSE(signed_(4, true));

    // Rows count from zero, so row 4 is level five.
    tapClaim(4, true);
    const auto sent = server.requests(kSend);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(os::textOf(sent[0].json(), "goodId"), "23352");
    EXPECT_EQ(os::textOf(sent[0].json(), "editionNumber"), "3");
    EXPECT_EQ(sent[0].answer.at("code"), 200);
    // The reload keeps the edition, and the claimed reward shows its sign on grey.
    EXPECT_THAT(takeLoads(), Contains("23/3"));
    EXPECT_TRUE(signed_(4, true));
    EXPECT_TRUE(driver::showsImage(*side(4, true)->viewTwoBg1, "oneprop_bg_grep"));
    // The free side of the same level must stay unsigned, which shows that the claim was booked on
    // the advanced track alone.
    EXPECT_FALSE(signed_(4, false));
    closeAndSettle();
}

TEST_P(SeasonPass, ClaimingAllLeavesOnlyTheNoticeThatAllIsClaimed) {
    open(landscape(), entries({"23"}));
    ASSERT_TRUE(driver::tap(claimAll()));
    settle();
    ASSERT_EQ(server.requests(kSendAll).size(), 1u);
    EXPECT_EQ(os::textOf(server.requests(kSendAll)[0].json(), "goodId"), "2301");
    EXPECT_EQ(pass().is_all_send, "1");
    EXPECT_TRUE(signed_(1, false));

    // The second tap is judged on its own: with the requests cleared, the notice must appear with
    // neither a claim nor a load going out.
    server.clearRequests();
    ASSERT_TRUE(driver::tap(claimAll()));
    settle();
    EXPECT_THAT(hudMessages(), Contains("已全部领取"));
    EXPECT_THAT(server.requests(kSendAll), IsEmpty());
    EXPECT_THAT(takeLoads(), IsEmpty());
    closeAndSettle();
}

TEST_P(SeasonPass, TheActivationIsPaidForAndUnlocksTheAdvancedTrack) {
    open(landscape(), entries({"23"}));
    ASSERT_TRUE(shown(head()->UnactivatedView()));
    EXPECT_EQ(head()->unactivatedBtnLabel()->text(), "68元激活");
    // Locked behind the pass: the server refuses and the page stays as it was.
    tapClaim(2, true);
    EXPECT_THAT(hudMessages(), Contains("没有可领取的奖励"));
    EXPECT_FALSE(signed_(2, true));
    server.clearRequests();

    ASSERT_TRUE(driver::tap(head()->activateControl()));
    settle();
    expectOneOrder("23", "2301", "2301", {{"good_id", "2301"}, {"good_name", "进阶战令"}, {"money", "68"}});
    EXPECT_TRUE(channel.deliver(tavex::Request::payment));
    advance(2s);
    // The payment counts once the channel's server has notified the platform's and got 200 back.
    // The next two seconds leave time for the page to load the pass again as bought.
    EXPECT_EQ(awaitRequest(sandbox::Sandbox::kChannelNoticePath).answer.at("code"), 200);
    advance(2s);
    EXPECT_EQ(pass().is_buy, "1");
    EXPECT_FALSE(shown(head()->UnactivatedView()));
    EXPECT_FALSE(shown(head()->viewRightMask()));

    tapClaim(2, true);
    EXPECT_TRUE(signed_(2, true));
    closeAndSettle();
}

// Covers the tests of this suite defined further down as well, since parameters are matched to
// tests only after all of them are registered.
INSTANTIATE_TEST_SUITE_P(, SeasonPass, Bool(), [](const auto& info) { return std::string(layoutName(info.param)); });

// The landscape menu reports its opening entry more than once before the page binds.
TEST_P(SeasonPass, OpeningOnAnEditionShowsThatEdition) {
    os::ui::Screen::main().setSize(landscape() ? kLandscapeScreen : kPortraitScreen);
    reportRoleAndRecord();
    // The 1 selects the second entry, menu 23, and the 2 its edition, as the checks below confirm.
    // The center is opened through its container here, so the screen's size and the role have to
    // be set by hand above.
    KXPropsContainers::shared().slot("3", landscape())->open({*core.roleModel(), entries({"18", "23"}), 1, 2, nullptr});
    settle();
    EXPECT_EQ(shownMenu(), "23");
    EXPECT_EQ(shownSubPage(), 2);
}

TEST_F(SeasonPassTest, APortraitPickLoadsThatEditionAndSelectsTheLastWhenItsListIsShorter) {
    open(false, entries({"23"}));
    takeLoads();
    pickEdition("第二季");
    EXPECT_THAT(takeLoads(), ElementsAre("23/2"));
    EXPECT_EQ(portraitPage()->currentindex(), 1);
    EXPECT_EQ(portraitPage()->propsMenuVC()->tableView().selectedPath()->row, 1u);

    // The third edition lists only two editions by now.
    auto fixture = server.fixture("props_war_order");
    // Removes the third entry from the list that the third edition itself returns. The second
    // edition's list, on show at this moment, still has three, so 第三季 can be picked.
    auto& list = fixture["editions"][2]["editionNumberList"];
    list.erase(list.begin() + 2);
    server.patchFixture("props_war_order", {{"editions", fixture["editions"]}});
    pickEdition("第三季");
    EXPECT_THAT(takeLoads(), ElementsAre("23/3"));
    EXPECT_EQ(pass().title, "第三季战令");
    // The edition is the third, but its list now ends at row 1, so the last row is selected
    // instead of one past the end. The claim below proves that the edition sent is not derived
    // from that row.
    EXPECT_EQ(portraitPage()->propsMenuVC()->tableView().selectedPath()->row, 1u);
    // Claims still name the edition on show.
    tapClaim(2, false);
    ASSERT_EQ(server.requests(kSend).size(), 1u);
    EXPECT_EQ(os::textOf(server.requests(kSend)[0].json(), "editionNumber"), "3");
    closeAndSettle();
}

TEST_F(SeasonPassTest, AnAcceptedEmptyPassShowsNoEditionsAndNoLevels) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(layoutName(landscape));
        // A successful answer whose lists are both empty. The page has to take it over, title
        // included, and not treat it as a failure.
        server.inject(kList, Fault::answer(sandbox::Response::success(
                                 {{"title", "战令"}, {"editionNumberList", Json::array()}, {"menu_info", {{"list", Json::array()}}}})));
        open(landscape, entries({"23"}));
        EXPECT_EQ(pass().title, "战令");
        EXPECT_EQ(side(0, false), nullptr);
        if (landscape) {
            EXPECT_EQ(landscapePage()->collectionView()->visibleCells().size(), 0u);
        } else {
            EXPECT_THAT(portraitPage()->propsMenuVC()->tableView().visibleCells(), IsEmpty());
            EXPECT_FALSE(portraitPage()->propsMenuVC()->tableView().selectedPath().has_value());
        }
        closeAndSettle();
        // Takes the empty answer away again, so the second layout's round starts from the regular
        // route.
        server.restore(kList);
    }
}

// Faults of the pass's routes

struct RouteFault {
    const char* name;
    Fault fault;
};

// The parameter holds the route, the fault and the layout: 3 routes, 4 faults and 2 layouts make
// 24 tests.
class SeasonPassFaults : public SeasonPassTest,
                         public WithParamInterface<std::tuple<const char*, RouteFault, bool>> {};

TEST_P(SeasonPassFaults, LeaveThePageAsItWasAndCrashNothing) {
    // Held as a std::string so that the comparisons with the route constants below compare text
    // and not addresses.
    const std::string route = std::get<0>(GetParam());
    const auto& fault = std::get<1>(GetParam()).fault;
    open(std::get<2>(GetParam()), entries({"23"}));
    // The starting point for the checks at the end: whichever request fails, the first edition has
    // to be on show still.
    ASSERT_EQ(pass().title, "第一季战令");
    takeLoads();
    server.clearRequests();
    server.inject(route, fault);
    // A stalled answer is waited for below.
    const bool settles = fault.delivery != sandbox::Delivery::stall;
    if (route == kList) {
        pickEdition("第三季", settles);
    } else if (route == kSend) {
        tapClaim(0, false, settles);
    } else {
        ASSERT_TRUE(driver::tap(claimAll()));
    }
    if (fault.delivery == sandbox::Delivery::stall) {
        // The request must have arrived before the clock moves, or there would be nothing to time
        // out. The server is released only after those 30 seconds, so its answer comes too late.
        awaitRequest(route);
        clock.advance(30s);
        server.release();
    }
    settle();
    // A default fault replaces the injected one, so the rest of the test, closing included, meets
    // a normal route.
    server.inject(route, Fault{});
    EXPECT_EQ(pass().title, "第一季战令");
    EXPECT_EQ(pass().menu_info.list.size(), 6u);
    EXPECT_FALSE(signed_(0, false));
    // Only the failed edition's load went out; no claim reloads the page.
    EXPECT_EQ(takeLoads(), route == kList ? std::vector<std::string>{"23/3"} : std::vector<std::string>{});
    closeAndSettle();
}

INSTANTIATE_TEST_SUITE_P(
    , SeasonPassFaults,
    Combine(Values(kList, kSend, kSendAll),
            Values(RouteFault{"timeOut", Fault::stall()}, RouteFault{"notJson", Fault::notJson()},
                   RouteFault{"refused", Fault::refusal("活动未开启")},
                   RouteFault{"wrongTypes",
                              Fault::answer(sandbox::Response::json({{"code", Json::array({200})}, {"data", 5}}))}),
            Bool()),
    [](const auto& info) {
        // Keeps only what follows the last slash, since test names may not contain one: the send
        // route gives "sendProp_timeOut_" followed by the layout's name.
        std::string route = std::get<0>(info.param);
        route = route.substr(route.rfind('/') + 1);
        return route + "_" + std::get<1>(info.param).name + "_" + layoutName(std::get<2>(info.param));
    });

}  // namespace
}  // namespace kx::test

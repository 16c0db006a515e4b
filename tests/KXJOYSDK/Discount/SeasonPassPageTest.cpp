/*
 * Puts single level views and heads in the key window, or the whole page in its host, feeds them
 * models, then checks what is drawn, what a tap reports and what reaches the sandbox server. Most
 * suites take a bool, true for landscape, that picks the screen size and the classes under test.
 * Reported events gather in `events` as pairs of type number and object, so a test clears the list
 * before a tap it judges on its own. settle() has to run before a check that depends on a request
 * or on a new layout.
 */
#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVRightBaseController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVWarOrderCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorContentViewController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorWarOrderMenuController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeMenuCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorWarOrderCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorWarOrderRightCell.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Driver.h"
#include "tests/KXJOYSDK/Logic/PageHostTest.h"

// The season pass of menu 23 in both layouts: its level views and head, and the page in the content
// hosts against the sandbox's pass.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// One item, so a side shows its single-slot group. The amount stays a string, and the number label
// shows it unchanged.
constexpr char kOne[] = R"([{"amount":"5","name":"金币","icon":"","mid":"1"}])";
// Three items for a side that has at most two slots: 金币 and 宝石 are expected on screen, while 强化石
// has no slot.
constexpr char kThree[] =
    R"([{"amount":"5","name":"金币","icon":"","mid":"1"},{"amount":"2","name":"宝石","icon":"","mid":"2"},)"
    R"({"amount":"1","name":"强化石","icon":"","mid":"3"}])";

// A view counts as shown only if neither it nor an ancestor is hidden, so hiding a whole group
// also hides the slots in it. The walk does not ask whether the chain ends in a window. A null
// view gives true, because the loop body never runs.
bool shown(const std::shared_ptr<os::ui::View>& view) {
    for (const auto* at = view.get(); at; at = at->superview())
        if (at->isHidden()) return false;
    return true;
}

/// A level view of either layout, alone in the key window.
struct Level {
    // The two cell classes are reached through function objects, so one test body serves both
    // layouts without being a template.
    std::shared_ptr<os::ui::View> view;
    std::function<void(const WarOrderMenuModel&)> setModel;
    // Returns a reference into the cell and not a copy, so a side that was fetched earlier also
    // reflects a later setModel.
    std::function<const KXWarOrderSide&(bool advanced)> side;
};

// Works for a cell class that offers setRow, setModel, viewLeft and viewRight. The left side is
// the normal track and the right side the advanced one. `events` is captured by reference, so the
// vector has to outlive the cell.
template <class Cell>
Level makeLevel(std::vector<Json>& events, double width, double height) {
    const auto cell = os::ui::make<Cell>();
    cell->setFrame({0, 0, width, height});
    // Row 4 is what TheLevelNumberIsThePositionPlusOne relies on: it expects the caption 5.
    cell->setRow(4);
    cell->setEventHandlerBlock([&events](KXSubviewEventType type, const Json& object) {
        // The braces build a JSON array of two elements, for example [1, {"receive": "0",
        // "good_id": "g-normal"}], which the tests compare with Json::array.
        events.push_back({static_cast<int>(type), object});
    });
    os::ui::Application::shared().keyWindow()->addSubview(cell);
    // Both functions hold the shared pointer to the cell, so it lives as long as the Level does,
    // whatever the window does with it.
    return {cell, [cell](const WarOrderMenuModel& model) { cell->setModel(model); },
            [cell](bool advanced) -> const KXWarOrderSide& { return advanced ? cell->viewRight() : cell->viewLeft(); }};
}

class SeasonPassViews : public PageHostTest, public testing::WithParamInterface<bool> {
protected:
    bool landscape() const { return GetParam(); }
    Level level() {
        // The screen size is set before the cell is made and before the scale is asked for, so
        // that both belong to the layout under test.
        os::ui::Screen::main().setSize(landscape() ? kLandscapeScreen : kPortraitScreen);
        if (landscape()) return makeLevel<KXMVWarOrderChildCollectionViewCell>(events, 61, 229);
        // The portrait width is 270 design units times the current scale, while the height of 74
        // and the landscape frame are plain points.
        return makeLevel<KXMVWarOrderChildTableViewCell>(events, 270 * kit::scaleOf(kit::Canvas::portrait), 74);
    }
    std::shared_ptr<KXWarOrderHead> head() {
        os::ui::Screen::main().setSize(landscape() ? kLandscapeScreen : kPortraitScreen);
        std::shared_ptr<KXWarOrderHead> view;
        if (landscape())
            view = KXMVLanWarOrderChildHeadView::getView();
        else
            view = KXMVWarOrderChildHeadView::getView();
        // The same frames as in level(): 61 by 229 in landscape, and 270 scaled units by 74 in
        // portrait.
        view->setFrame({0, 0, landscape() ? 61 : 270 * kit::scaleOf(kit::Canvas::portrait), landscape() ? 229.0 : 74.0});
        view->setEventHandlerBlock([this](KXSubviewEventType type, const Json& object) {
            events.push_back({static_cast<int>(type), object});
        });
        os::ui::Application::shared().keyWindow()->addSubview(view);
        return view;
    }
};

// Fills one side and leaves the fields of the other at their defaults, so a test can see that the
// sides do not mix. Both good ids are set, which makes an event that names the wrong track's id
// show up.
WarOrderMenuModel levelWith(bool advanced, const std::string& items, const std::string& open, const std::string& sent) {
    WarOrderMenuModel model;
    model.good_id = "g-normal";
    model.good_id2 = "g-advanced";
    (advanced ? model.luxuriousItems : model.commonItems) = items;
    (advanced ? model.luxuriousItemsIsOpen : model.commonItemsIsOpen) = open;
    (advanced ? model.luxuriousItemsIsSend : model.commonItemsIsSend) = sent;
    return model;
}

// Each case runs on the normal side and then on the advanced side of one reused view. It first
// checks the drawing, then taps the claim control and checks the log lines and the event.
TEST_P(SeasonPassViews, ASideShowsItsSlotsMarksAndClaimByItsItemsAndFlags) {
    // The slot group that is expected on screen: the single slot, the pair of slots, or neither.
    enum Group { none, one, two };
    struct Case {
        const char* name;
        std::string items;
        const char* open;
        const char* sent;
        Group group;
        bool mask;
        bool sign;
        const char* background;
        const char* log;  ///< a tap's console line after the side's own; null when the tap claims
    };
    // The first string is the open flag, the second the claimed flag. With "0" and "1" a tap logs
    // 未开服 and not 已领取, so the lock is judged before the claim. The claimed flag also picks the
    // grey-named background, as threeLockedAndClaimed shows. Items that are missing, no array,
    // broken or empty leave neither group, mask nor mark, whatever the flags say.
    const Case cases[] = {
        {"oneOpenUnclaimed", kOne, "1", "0", one, false, false, "oneprop_bg_gold", nullptr},
        {"threeOpenClaimedShowsTheFirstTwo", kThree, "1", "1", two, false, true, "oneprop_bg_grep", "已领取"},
        {"oneLocked", kOne, "0", "0", one, true, false, "oneprop_bg_gold", "未开服"},
        {"threeLockedAndClaimed", kThree, "0", "1", two, true, true, "oneprop_bg_grep", "未开服"},
        {"anyNonZeroFlagIsSet", kOne, "7", "0", one, false, false, "oneprop_bg_gold", nullptr},
        {"missingItems", "", "1", "0", none, false, false, nullptr, ""},
        {"itemsNotAnArray", R"({"amount":"5"})", "1", "0", none, false, false, nullptr, ""},
        {"itemsNotJson", "金币x5", "1", "0", none, false, false, nullptr, ""},
        {"noItems", "[]", "0", "1", none, false, false, nullptr, ""},
    };
    const auto shownLevel = level();
    for (const bool advanced : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (advanced ? " advanced" : " normal"));
            // A reused view first shows another level with the most that a side can show.
            shownLevel.setModel(levelWith(advanced, kThree, "0", "1"));
            // Replaces the locked and claimed three-item state, so a mask, a mark or a second slot
            // that the view failed to reset would still be visible in the checks below.
            shownLevel.setModel(levelWith(advanced, c.items, c.open, c.sent));
            settle();
            const auto& side = shownLevel.side(advanced);
            EXPECT_EQ(shown(side.viewOne), c.group == one);
            EXPECT_EQ(shown(side.viewTwo), c.group == two);
            EXPECT_EQ(shown(side.mask), c.mask);
            // The claimed mark exists once per group, and either of them satisfies the check.
            EXPECT_EQ(shown(side.viewOneSign) || shown(side.viewTwoSign), c.sign);
            if (c.group == one) {
                EXPECT_TRUE(driver::showsImage(*side.viewOneBg0, c.background));
                EXPECT_EQ(side.viewOnePropTitle0->text(), "金币");
                EXPECT_EQ(side.viewOneNumber0->text(), "5");
            }
            if (c.group == two) {
                EXPECT_TRUE(driver::showsImage(*side.viewTwoBg1, c.background));
                EXPECT_TRUE(driver::showsImage(*side.viewTwoBg2, c.background));
                EXPECT_EQ(side.viewTwoPropTitle1->text(), "金币");
                EXPECT_EQ(side.viewTwoPropTitle2->text(), "宝石");
                EXPECT_EQ(side.viewTwoNumber2->text(), "2");
            }
            // The other side has no items and shows nothing.
            EXPECT_FALSE(shown(shownLevel.side(!advanced).viewOne) || shown(shownLevel.side(!advanced).viewTwo));

            // Events and log lines of earlier cases would otherwise count for this tap. The log is
            // not cleared, so its length is noted and only the later lines are compared.
            events.clear();
            const auto before = logLines().size();
            const bool tapped = driver::tap(side.claim);
            // A side without items takes no tap at all, which is why the empty `log` of those
            // cases is never compared.
            EXPECT_EQ(tapped, c.group != none);
            const auto all = logLines();
            const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
            if (!tapped) {
                EXPECT_THAT(events, IsEmpty());
                continue;
            }
            // The side logs its own line on each tap that lands, also when the claim is then
            // turned down.
            EXPECT_THAT(lines, Contains(advanced ? "右边领取" : "左边领取"));
            if (c.log) {
                EXPECT_THAT(lines, Contains(c.log));
                EXPECT_THAT(events, IsEmpty());
            } else {
                // Type 1 carries the claim: `receive` is "1" for the advanced track and "0" for
                // the normal one, with the good id that levelWith gave that track.
                EXPECT_THAT(events, ElementsAre(Json::array(
                                        {1, {{"receive", advanced ? "1" : "0"},
                                             {"good_id", advanced ? "g-advanced" : "g-normal"}}})));
            }
        }
    }
}

// level() sets row 4 and this test sets no model, so the 5 on screen comes from the row and not
// from an item's amount.
TEST_P(SeasonPassViews, TheLevelNumberIsThePositionPlusOne) {
    const auto shownLevel = level();
    settle();
    EXPECT_NE(driver::findText("5", shownLevel.view), nullptr);
}

// Goes through is_buy values on one head: "0" and an empty string leave the pass locked, while "1"
// and "2" unlock it. The last two follow two locked binds, so the mask has to be taken away again
// and not merely start hidden.
TEST_P(SeasonPassViews, TheHeadSellsThePassUntilItIsBought) {
    struct Case {
        const char* isBuy;
        bool locked;
    };
    const auto view = head();
    for (const auto& c : {Case{"0", true}, Case{"", true}, Case{"1", false}, Case{"2", false}}) {
        SCOPED_TRACE(c.isBuy);
        KXMVWarOrderModel pass;
        pass.is_buy = c.isBuy;
        pass.price = "68";
        pass.good_id = "2301";
        pass.good_name = "进阶战令";
        pass.title = "第一季战令";
        view->setOrdermodel(pass);
        settle();
        EXPECT_EQ(shown(view->viewRightMask()), c.locked);
        EXPECT_EQ(shown(view->UnactivatedView()), c.locked);
        // The normal track needs no purchase, so its mask stays away in all four cases.
        EXPECT_FALSE(shown(view->viewLeftMask()));
        EXPECT_EQ(view->unactivatedBtnLabel()->text(), "68元激活");
        events.clear();
        // The control takes the tap in both states. Once the pass is bought, the tap logs 已解锁 and
        // sends no event.
        ASSERT_TRUE(driver::tap(view->activateControl()));
        if (c.locked) {
            // The order's title is the pass's good_name, 进阶战令, and not its title, 第一季战令. The good
            // id is sent twice, as good_id and as remark.
            EXPECT_THAT(events, ElementsAre(Json::array(
                                    {14, {{"good_id", "2301"}, {"money", "68"}, {"title", "进阶战令"}, {"remark", "2301"}}})));
        } else {
            EXPECT_THAT(events, IsEmpty());
            EXPECT_THAT(logLines(), Contains("已解锁"));
        }
    }
}

// The empty first argument leaves the suite without a prefix, so the parameter names alone tell
// the two runs apart.
INSTANTIATE_TEST_SUITE_P(, SeasonPassViews, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

// Only the landscape head is asked for its titles, so this is a plain test without a layout
// parameter. No model is bound: the captions are there as soon as getView() returns.
TEST_F(PageHostTest, TheLandscapeHeadTitlesTheTracks) {
    const auto view = KXMVLanWarOrderChildHeadView::getView();
    EXPECT_EQ(view->normalTitleLabel()->text(), "普通奖励");
    EXPECT_EQ(view->highTitleLabel()->text(), "高级奖励");
}

// The page in its host

class SeasonPassPage : public PageHostTest, public testing::WithParamInterface<bool> {
protected:
    bool landscape() const { return GetParam(); }

    /// The sandbox's pass of the edition at that index.
    KXMVWarOrderModel edition(int64_t index) {
        // The callback fills this local by reference, so settle() must run before the function
        // returns. If no answer came, the expectation fails and an empty model is returned, so the
        // access itself does not throw.
        std::optional<KXMVWarOrderModel> found;
        // The index counts from 0, while requests name editions from 1: a claim from edition(2)
        // goes out with editionNumber "3".
        client_->findWarOrderListWithInfoModel(
            role(), index, [&found](const KXMVWarOrderModel& model) { found = model; }, nullptr);
        settle();
        EXPECT_TRUE(found.has_value());
        return found.value_or(KXMVWarOrderModel{});
    }

    /// Shows the layout's host with the page bound to the pass at that edition index; events are kept
    /// with whether they came on the main thread.
    std::shared_ptr<KXPropsPageCell> show(const KXMVWarOrderModel& pass, int64_t index) {
        os::ui::Screen::main().setSize(landscape() ? kLandscapeScreen : kPortraitScreen);
        if (landscape())
            host_ = showHost<KXMVRightBaseController>();
        else
            host_ = showHost<KXPorContentViewController>();
        // The handlers are attached before the first bind, so an event or a pick that binding
        // itself caused would be recorded too.
        host_->setEventHandlerBlock([this](KXSubviewEventType type, const Json& object) {
            events.push_back({static_cast<int>(type), object});
            eventsOnMain.push_back(os::dispatch::isMainThread());
        });
        host_->setSelectBlock([this](int64_t index) { picks.push_back(index); });
        rebind(pass, index);
        return host_->page();
    }
    // Binds as a reload would, under the menu id "23". The pass and the index are separate
    // arguments, so a test can bind an index that the pass does not have.
    void rebind(const KXMVWarOrderModel& pass, int64_t index) {
        KXPropsPageCell::MDict data;
        data.insert_or_assign("23", pass);
        host_->bindViewWithEvent("23", data, index);
        settle();
    }
    // Null in landscape, whose page class is another one. Callers in the portrait suite use the
    // result unchecked.
    std::shared_ptr<KXPorWarOrderMenuController> menu() const {
        const auto page = std::dynamic_pointer_cast<KXPorWarOrderCell>(host_->page());
        return page ? page->propsMenuVC() : nullptr;
    }
    std::shared_ptr<os::ui::Button> claimAll() const {
        // The landscape class is tried first, and otherwise the page has to be the portrait one,
        // so call this only after show().
        if (const auto page = std::dynamic_pointer_cast<KXMVWarOrderCell>(host_->page())) return page->oneReceiveBtn();
        return std::dynamic_pointer_cast<KXPorWarOrderCell>(host_->page())->oneReceiveBtn();
    }
    std::shared_ptr<KXWarOrderHead> headView() const {
        // The landscape page hands out its head, while in portrait the head is searched for in the
        // page's view tree.
        if (const auto page = std::dynamic_pointer_cast<KXMVWarOrderCell>(host_->page())) return page->headView();
        return driver::find<KXMVWarOrderChildHeadView>(host_->page());
    }
    /// The claim controls of the level at that row.
    std::shared_ptr<os::ui::Button> claim(size_t row, bool advanced) const {
        // Stays null when no level with that row is on the page, which
        // AnEmptyEditionListLeavesTheMenuWithoutRows relies on. Rows count from 0, so the third
        // level is row 2.
        std::shared_ptr<os::ui::Button> found;
        const auto look = [&](const auto& cells) {
            // A cell counts only while it has a superview, so one that was taken out of the table
            // cannot answer for the row.
            for (const auto& cell : cells)
                if (static_cast<size_t>(cell->row()) == row && cell->superview())
                    found = (advanced ? cell->viewRight() : cell->viewLeft()).claim;
        };
        // Both cell classes are searched without asking for the layout.
        look(driver::findAll<KXMVWarOrderChildCollectionViewCell>(host_->page()));
        look(driver::findAll<KXMVWarOrderChildTableViewCell>(host_->page()));
        return found;
    }

    // Filled in step with `events`: the entry at a position tells the thread of the event at the
    // same position.
    std::vector<bool> eventsOnMain;
    std::vector<int64_t> picks;

private:
    std::shared_ptr<KXPropsPageHost> host_;
    // Fetches passes for edition() independently of the page, so a test can get the server's new
    // state without the host's reload.
    std::shared_ptr<KXMVPropsGiftsViewModel> client_ = std::make_shared<KXMVPropsGiftsViewModel>();
};

TEST_P(SeasonPassPage, IsTheHostsPageOfMenu23AndNeverShowsTheDailyGift) {
    auto pass = edition(0);
    const auto page = show(pass, 0);
    EXPECT_EQ(landscape(), std::dynamic_pointer_cast<KXMVWarOrderCell>(page) != nullptr);
    EXPECT_EQ(!landscape(), std::dynamic_pointer_cast<KXPorWarOrderCell>(page) != nullptr);
    EXPECT_NE(driver::findText("第一季战令", page), nullptr);
    EXPECT_NE(driver::findText(pass.rule_1, page), nullptr);
    // The badge must stay away for both values of day_gift_get, so neither an open nor a claimed
    // daily gift brings it up.
    for (const int64_t claimed : {0, 1}) {
        pass.day_gift_get = claimed;
        rebind(pass, 0);
        EXPECT_FALSE(shown(page->dayGiftImage())) << claimed;
    }
}

// Follows a claim from the tap over the request to the event that asks for a reload. Both
// expectations on the event need the settle() after the tap, since it waits for the server's
// answer.
TEST_P(SeasonPassPage, AnAcceptedClaimGoesOutForItsEditionAndReloadsFromTheMainQueue) {
    const auto page = show(edition(2), 2);
    // The third level of the third edition: its normal reward is open and not claimed yet.
    const auto control = claim(2, false);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(driver::tap(control));
    settle();
    const auto sent = server.requests("/api/v1/privileges/warOrder/sendProp");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the level's good, the edition counted from 1 and the menu as funcType.
    EXPECT_EQ(os::textOf(sent[0].json(), "goodId"), "23331");
    EXPECT_EQ(os::textOf(sent[0].json(), "editionNumber"), "3");
    EXPECT_EQ(os::textOf(sent[0].json(), "funcType"), "23");
    // The type is 1 as for a level's claim, but the object now holds only the menu id.
    EXPECT_THAT(events, ElementsAre(Json::array({1, {{"menu_id", "23"}}})));
    EXPECT_THAT(eventsOnMain, ElementsAre(true));

    // Refused the second time: nothing goes up, and the page keeps its look until a reload.
    events.clear();
    // The page was not bound again after the first claim, so the level still looks open and the
    // tap reaches the server, which turns it down.
    ASSERT_TRUE(driver::tap(claim(2, false)));
    settle();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(hudMessages(), Contains("没有可领取的奖励"));
}

// The first tap finds rewards to claim and sends one request for the whole edition. After a bind
// with the new state, the second tap is answered on the page itself.
TEST_P(SeasonPassPage, ClaimAllGoesOutUntilEverythingIsClaimed) {
    const auto page = show(edition(0), 0);
    ASSERT_TRUE(driver::tap(claimAll()));
    settle();
    const auto sent = server.requests("/api/v1/privileges/warOrder/sendPropAll");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(os::textOf(sent[0].json(), "goodId"), "2301");
    EXPECT_EQ(os::textOf(sent[0].json(), "editionNumber"), "1");
    EXPECT_THAT(events, ElementsAre(Json::array({1, {{"menu_id", "23"}}})));

    // edition(0) fetches the pass again, now with the rewards marked as claimed. Binding the old
    // copy would let the second tap send a request.
    rebind(edition(0), 0);
    // The request of the first tap is still on record and would fail the check for no request
    // below.
    server.clearRequests();
    events.clear();
    ASSERT_TRUE(driver::tap(claimAll()));
    settle();
    EXPECT_THAT(hudMessages(), Contains("已全部领取"));
    EXPECT_THAT(server.requests("/api/v1/privileges/warOrder/sendPropAll"), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

// Compares with rule_3 of the pass that was bound, while the page itself shows rule_1.
TEST_P(SeasonPassPage, TheRulesShowTheThirdRule) {
    const auto pass = edition(0);
    const auto page = show(pass, 0);
    ASSERT_TRUE(driver::tapText("规则说明", page));
    settle();
    // The search is not limited to the page, as the pop-up need not be a subview of it.
    const auto rules = driver::find<KXMVVoucherRuleView>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->content()->text(), pass.rule_3);
    // Closed by hand, so the pop-up does not stay behind when the test ends.
    rules->dissmiss();
    settle();
}

TEST_P(SeasonPassPage, TheActivationGoesUpAsASeasonPassOrder) {
    const auto page = show(edition(0), 0);
    // No settle() follows, so the event has to go up during the tap itself.
    ASSERT_TRUE(driver::tap(headView()->activateControl()));
    Json expected{{"good_id", "2301"}, {"money", "68"}, {"title", "进阶战令"}, {"remark", "2301"}};
    // The portrait page names the edition too; the container reads only the four.
    if (!landscape()) expected["editionNumber"] = "1";
    EXPECT_THAT(events, ElementsAre(Json::array({14, expected})));
}

INSTANTIATE_TEST_SUITE_P(, SeasonPassPage, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

// A suite name of its own lets these tests run with `false` alone while they share the helpers.
// The tests of SeasonPassPage are not repeated here, since they belong to that suite's name.
class PortraitSeasonPass : public SeasonPassPage {};

// The pass lists three editions, so the last row is 2. Indexes 3 and 9 are cut down to 2, and -1
// is raised to 0.
TEST_P(PortraitSeasonPass, TheEditionMenuSelectsTheBoundEditionAndTheLastPastTheEnd) {
    struct Case {
        int64_t index;
        size_t selected;
    };
    const auto pass = edition(0);
    show(pass, 0);
    // The cases run on one page, so each bind also has to move the selection that the bind before
    // it left.
    for (const auto& c : {Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{9, 2}, Case{-1, 0}}) {
        SCOPED_TRACE(c.index);
        rebind(pass, c.index);
        const auto& table = menu()->tableView();
        ASSERT_TRUE(table.selectedPath().has_value());
        EXPECT_EQ(table.selectedPath()->row, c.selected);
        // Selecting tells nobody.
        EXPECT_THAT(picks, IsEmpty());
    }
}

// The pick is reported as index 2, and the bound pass is still that of the first edition when the
// claim is tapped.
TEST_P(PortraitSeasonPass, APickTellsTheHostAndTheNextClaimNamesThatEdition) {
    show(edition(0), 0);
    ASSERT_TRUE(driver::tapText("第三季", menu()->view()));
    EXPECT_THAT(picks, ElementsAre(2));
    // Until the host's reload comes, a claim already names the picked edition.
    ASSERT_TRUE(driver::tap(claim(1, false)));
    settle();
    const auto sent = server.requests("/api/v1/privileges/warOrder/sendProp");
    ASSERT_EQ(sent.size(), 1u);
    // The edition number follows the pick at once: index 2 gives "3", where the bound edition
    // would give "1".
    EXPECT_EQ(os::textOf(sent[0].json(), "editionNumber"), "3");
}

// Binds a filled pass at index 1 first, so the rows and the selection have to be removed and not
// just never made.
TEST_P(PortraitSeasonPass, AnEmptyEditionListLeavesTheMenuWithoutRows) {
    auto pass = edition(0);
    show(pass, 1);
    // Both the edition list and the level list are emptied, so neither the menu nor the page may
    // keep a row.
    pass.editionNumberList.clear();
    pass.menu_info.list.clear();
    rebind(pass, 1);
    EXPECT_THAT(menu()->tableView().visibleCells(), IsEmpty());
    EXPECT_FALSE(menu()->tableView().selectedPath().has_value());
    EXPECT_EQ(claim(0, false), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, PortraitSeasonPass, testing::Values(false), [](const auto&) { return std::string("portrait"); });

}  // namespace
}  // namespace kx::test

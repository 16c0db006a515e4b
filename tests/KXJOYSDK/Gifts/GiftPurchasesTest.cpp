/*
 * Drives purchases and claims through the gift center as a player would: it finds a row by its
 * text, taps it, and reads what reached the sandbox server. A pick goes from the slot to the
 * choice view and back into the row; an order goes to the server, then to the game through
 * `orders`, and pay() completes it so that the row reads as bought. Reloads bind rows again, so
 * the helpers look them up by text at each use, and a tap's result is read after settle().
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVOptionalGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyRow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTCChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitChildCell.h"
#include "os/ui/Driver.h"
#include "tests/KXJOYSDK/Gifts/CountdownPagesTest.h"

// Choosing, buying and claiming on the time-limited, limited-purchase and cumulative-recharge pages in the
// gift center, as far as the sandbox's records.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using sandbox::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A tap on a slot of the offer "自选礼包" and the pick in the choice that opens, or none when the tap
/// is refused.
struct Pick {
    // The tile's tag, 100 for the first slot and 101 for the second.
    int slot;
    std::string pick;
    // The exact names and order expected in the choice. A gift that a slot already holds is left
    // out, even when it is the tapped slot's own.
    std::vector<std::string> offered;
};

struct Choice {
    std::string name;
    std::vector<Pick> picks;
    std::string message;  ///< the last HUD text, if any
    std::string remarks;  ///< of the order, none when no order is placed
};

class GiftPurchases : public CountdownPagesTest {
protected:
    std::shared_ptr<KXTimeLimitChildCell> offer(std::string_view name) {
        return std::dynamic_pointer_cast<KXTimeLimitChildCell>(rowShowing(name));
    }
    std::shared_ptr<KXMVOptionalGiftView> choice() { return driver::find<KXMVOptionalGiftView>(); }
    std::vector<std::string> offered() {
        std::vector<std::string> names;
        // The result is empty both when no choice is open and when an open one offers nothing, so
        // the tests check choice() as well.
        if (const auto view = choice())
            for (const auto& gift : *view->giftArray()) names.push_back(gift.name);
        return names;
    }
    void tapSlot(int slot) {
        const auto row = offer("自选礼包");
        ASSERT_NE(row, nullptr);
        const auto tile = driver::findTag<KXMVFixButton>(slot, row);
        ASSERT_NE(tile, nullptr) << slot;
        EXPECT_TRUE(driver::tap(tile));
        settle();
    }
    void pick(const std::string& name) {
        ASSERT_NE(choice(), nullptr);
        EXPECT_TRUE(driver::within(choice()).tapText(name)) << name;
        settle();
    }
    std::vector<std::string> remarksSent() const {
        std::vector<std::string> remarks;
        for (const auto& request : server.requests("/neworder/index")) remarks.push_back(request.field("remarks"));
        return remarks;
    }
    std::string lastMessage() {
        const auto& all = hudMessages();
        return all.empty() ? "" : all.back();
    }
    /// The text of the row's button.
    template <class Row>
    std::string buttonOf(std::string_view rowText) {
        const auto row = std::dynamic_pointer_cast<Row>(rowShowing(rowText));
        // A missing row yields a text of its own, so the comparison fails readably instead of
        // reaching through a null pointer.
        if (!row) return "(no row)";
        // Decided at compile time because the row types name their buttons differently; with a
        // plain if, both branches would have to compile for each type.
        if constexpr (std::is_same_v<Row, KXTimeLimitChildCell>)
            return row->buyBtn()->currentTitle();
        else
            return row->getBtn()->currentTitle();
    }
};

const std::vector<Choice>& choices() {
    // The remarks are the offer's id, then the item in slot 100, then the one in slot 101,
    // whatever the order of the taps. 坐骑 is 3004 and 强化石 is 3101. In "replaced", slot 100 takes 坐骑
    // and then 强化石, which frees 坐骑 for slot 101, so the order reads 202|3101|3004.
    static const std::vector<Choice> all = {
        {"both_slots", {{100, "坐骑", {"坐骑", "强化石"}}, {101, "强化石", {"强化石"}}}, "", "202|3004|3101"},
        {"both_slots_backwards", {{101, "强化石", {"坐骑", "强化石"}}, {100, "坐骑", {"坐骑"}}}, "", "202|3004|3101"},
        {"one_slot", {{100, "坐骑", {"坐骑", "强化石"}}}, "请先选择自选道具", ""},
        {"replaced",
         {{100, "坐骑", {"坐骑", "强化石"}}, {100, "强化石", {"强化石"}}, {101, "坐骑", {"坐骑"}}},
         "",
         "202|3101|3004"},
        {"nothing_left_to_choose",
         {{100, "坐骑", {"坐骑", "强化石"}}, {101, "强化石", {"强化石"}}, {100, "", {}}},
         "暂无多余的自选道具可选",
         "202|3004|3101"},
    };
    return all;
}

TEST_P(GiftPurchases, ChoicesFillTheSlotsAndTheOrderNamesThemInSlotOrder) {
    for (const auto& each : choices()) {
        SCOPED_TRACE(each.name);
        open("2");
        // The server keeps the orders of the earlier cases, so each case compares with the count
        // at its own start.
        const auto orders = server.requests("/neworder/index").size();
        for (const auto& [slot, name, expected] : each.picks) {
            tapSlot(slot);
            // An empty pick means that the tap is refused: no choice opens, and the slots keep
            // what they hold, as the remarks of the order then show.
            if (name.empty()) {
                EXPECT_EQ(choice(), nullptr);
                continue;
            }
            EXPECT_EQ(offered(), expected) << slot;
            pick(name);
            EXPECT_EQ(choice(), nullptr);
            // The page binds the row again with its choices.
            const auto tile = driver::findTag<KXMVFixButton>(slot, offer("自选礼包"));
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->model().name, name);
        }
        EXPECT_TRUE(driver::within(rowShowing("自选礼包")).tapText("购 买"));
        settle();
        if (!each.message.empty()) {
            EXPECT_EQ(lastMessage(), each.message);
        }
        const auto sent = server.requests("/neworder/index");
        if (each.remarks.empty()) {
            EXPECT_EQ(sent.size(), orders);
        } else {
            ASSERT_EQ(sent.size(), orders + 1);
            EXPECT_EQ(sent.back().field("remarks"), each.remarks);
            EXPECT_EQ(sent.back().field("good_id"), "202");
        }
        center->dissmiss();
        settle();
    }
}

TEST_P(GiftPurchases, AnOfferWithoutSlotsSendsItsIdAndItsGivenItemsShowTips) {
    open("2");
    const auto row = offer("成长礼包");
    ASSERT_NE(row, nullptr);
    // Its given item shows a tip and opens no choice.
    EXPECT_TRUE(driver::within(row).tapText("金币"));
    settle();
    EXPECT_EQ(choice(), nullptr);
    // In landscape on the page, in portrait in the center that holds the row.
    const auto tip = driver::find<KXFloatTipView>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(landscape() ? tip->superview() == row->ancestorOfType<KXPropsPageCell>()->contentView().get()
                            : tip->superview() == center.get());
    advance(3s);
    EXPECT_EQ(driver::find<KXFloatTipView>(), nullptr);

    EXPECT_TRUE(driver::within(row).tapText("购 买"));
    settle();
    EXPECT_THAT(remarksSent(), ElementsAre("201"));
    // A bought offer takes no taps.
    EXPECT_EQ(buttonOf<KXTimeLimitChildCell>("豪华礼包"), "已购买");
    EXPECT_FALSE(driver::within(rowShowing("豪华礼包")).tapText("已购买"));
    settle();
    EXPECT_EQ(remarksSent().size(), 1u);
}

// A choice belongs to the offer it was opened from. Once a reload has replaced that offer, the
// pick must not land in the new one's slot, so the slot stays unfilled and buying is refused
// without an order.
TEST_P(GiftPurchases, APickAfterTheOffersWereReloadedGoesToNoOffer) {
    open("2");
    tapSlot(100);
    ASSERT_NE(choice(), nullptr);
    // The offers' refresh ends while the choice is open, and the page binds the new offers.
    const auto loads = menuRequests();
    // Long enough for the offers' countdown to run out. The check after it makes sure that a
    // reload took place, since without one the pick would rightly fill the slot.
    advance(46s);
    ASSERT_GT(menuRequests(), loads);
    pick("坐骑");
    const auto tile = driver::findTag<KXMVFixButton>(100, offer("自选礼包"));
    ASSERT_NE(tile, nullptr);
    EXPECT_NE(tile->model().name, "坐骑");
    EXPECT_TRUE(driver::within(rowShowing("自选礼包")).tapText("购 买"));
    settle();
    EXPECT_EQ(lastMessage(), "请先选择自选道具");
    EXPECT_THAT(remarksSent(), IsEmpty());
}

TEST_P(GiftPurchases, ABoughtGoodIsOrderedOnceSignedHandedToTheGameAndShownBoughtOncePaid) {
    open("7");
    ASSERT_EQ(buttonOf<KXLimitBuyRow>("进阶礼包"), "68元购买");
    const auto buy = driver::within(rowShowing("进阶礼包")).findText("68元购买");
    ASSERT_NE(buy, nullptr);
    // A second tap before the answer places nothing more.
    EXPECT_TRUE(driver::tap(buy));
    EXPECT_TRUE(driver::tap(buy));
    settle();
    const auto sent = server.requests("/neworder/index");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("menu_id"), "7");
    EXPECT_EQ(sent[0].field("good_id"), "72");
    EXPECT_EQ(sent[0].field("remarks"), "72");

    ASSERT_EQ(orders.size(), 1u);
    const auto order = os::parseJson(orders[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : order.items()) keys.push_back(key);
    // Matches the exact set of keys: a field too many fails as well as a missing one, while their
    // order is free.
    EXPECT_THAT(keys, testing::UnorderedElementsAre("super_user_id", "good_id", "good_name", "game_order_sn", "money",
                                                    "service_id", "service_name", "role_id", "role_name", "remark"));
    EXPECT_EQ(os::textOf(order, "good_id"), "72");
    EXPECT_EQ(os::textOf(order, "good_name"), "进阶礼包");
    EXPECT_EQ(os::textOf(order, "money"), "68");

    // The payment names the order by the number the game was handed, and the button is then read
    // from a row looked up anew.
    pay(os::textOf(order, "game_order_sn"));
    EXPECT_EQ(buttonOf<KXLimitBuyRow>("进阶礼包"), "已购买");
    EXPECT_THAT(keysOf("7"), ElementsAre("7-71限购礼包xg"));
}

TEST_P(GiftPurchases, APaidOfferShowsBought) {
    open("2");
    EXPECT_TRUE(driver::within(rowShowing("成长礼包")).tapText("购 买"));
    settle();
    ASSERT_EQ(orders.size(), 1u);
    pay(os::textOf(os::parseJson(orders[0]), "game_order_sn"));
    EXPECT_EQ(buttonOf<KXTimeLimitChildCell>("成长礼包"), "已购买");
    // An offer that was not paid for keeps its button, so the payment marks one offer and not the
    // whole page.
    EXPECT_EQ(buttonOf<KXTimeLimitChildCell>("自选礼包"), "购 买");
}

class GiftClaims : public GiftPurchases {
protected:
    /// The tier row of tab 单日累充 with that title and amount.
    std::string tierText(const std::string& title, const std::string& money) const {
        // The layouts title a tier differently: for 一档 and 98, landscape shows "单日累充 一档" and
        // portrait "单日累充 98元".
        return "单日累充 " + (landscape() ? title : money + "元");
    }
    // False means that the row is missing or its button took no tap; true says nothing about the
    // server's answer.
    bool claim(const std::string& title, const std::string& money) {
        const auto row = rowShowing(tierText(title, money));
        if (!row) return false;
        const bool tapped = driver::within(row).tapText("领 取");
        settle();
        return tapped;
    }
    std::string tierButton(const std::string& title, const std::string& money) {
        return buttonOf<KXTCChildCell>(tierText(title, money));
    }
    // Sends the claim through the fixture's own client instead of a row, so the page's guards play
    // no part and the server's answer can be tested alone.
    void claimDirectly(const std::string& fullID) {
        client->getpropWithMenuID("6", fullID, "61", role(), "/getprop/cumulative", {}, {});
        settle();
    }

    std::shared_ptr<KXMVPropsGiftsViewModel> client = std::make_shared<KXMVPropsGiftsViewModel>();
};

TEST_P(GiftClaims, AnOpenTierIsClaimedOnceAndReloadsClaimed) {
    open("6");
    EXPECT_EQ(tierButton("一档", "98"), "领 取");
    // The caption alone does not tell an open tier from a closed one: 二档 reads 领 取 as well,
    // although the server answers its claim, 612, with 未达到领取条件.
    EXPECT_EQ(tierButton("二档", "328"), "领 取");
    EXPECT_EQ(tierButton("三档", "6"), "已领取");
    const auto loads = menuRequests();
    ASSERT_TRUE(claim("一档", "98"));
    const auto sent = server.requests("/getprop/cumulative");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("good_id"), "611");
    EXPECT_EQ(sent[0].field("remarks"), "61");
    EXPECT_EQ(sent[0].field("menu_id"), "6");
    EXPECT_THAT(hudMessages(), Contains("领取成功"));
    EXPECT_GT(menuRequests(), loads);
    EXPECT_EQ(tierButton("一档", "98"), "已领取");

    // The claimed and the closed tier take no taps; sent all the same, they are refused.
    claim("二档", "328");
    claim("三档", "6");
    EXPECT_EQ(server.requests("/getprop/cumulative").size(), 1u);
    claimDirectly("611");
    EXPECT_EQ(lastMessage(), "已领取");
    claimDirectly("612");
    EXPECT_EQ(lastMessage(), "未达到领取条件");
}

TEST_P(GiftClaims, AClaimThatTimesOutOrIsAnsweredWithoutJsonChangesNothing) {
    open("6");
    const auto loads = menuRequests();
    server.inject("/getprop/cumulative", Fault::stall(), 1);
    const auto row = std::dynamic_pointer_cast<KXTCChildCell>(rowShowing(tierText("一档", "98")));
    ASSERT_NE(row, nullptr);
    // Tapped without claim(), whose settle() would come before the clock is moved and the answer
    // released.
    ASSERT_TRUE(driver::tap(row->getBtn()));
    awaitRequest("/getprop/cumulative");
    // The loading cover takes the taps meanwhile; one that came through would claim nothing more.
    row->getBtnClick();
    EXPECT_EQ(server.requests("/getprop/cumulative").size(), 1u);
    // The time-out has to come before the release; the other way round, the held answer could
    // still arrive as a success.
    clock.advance(10s);
    server.release();
    settle();

    server.inject("/getprop/cumulative", Fault::notJson(), 1);
    ASSERT_TRUE(claim("一档", "98"));
    // The second request shows that the time-out let go of the tier, which had still blocked
    // getBtnClick() above.
    EXPECT_EQ(server.requests("/getprop/cumulative").size(), 2u);
    EXPECT_THAT(hudMessages(), Not(Contains("领取成功")));
    EXPECT_EQ(menuRequests(), loads);
    EXPECT_EQ(tierButton("一档", "98"), "领 取");

    // Neither kept the tier from its next claim, which the server refuses: the claim that timed out
    // reached it.
    ASSERT_TRUE(claim("一档", "98"));
    EXPECT_EQ(server.requests("/getprop/cumulative").size(), 3u);
    EXPECT_EQ(lastMessage(), "已领取");
    // A refusal brings no reload either, so the count is still the one taken after opening.
    EXPECT_EQ(menuRequests(), loads);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GiftPurchases, testing::Bool(), layoutName);
// A suite derived from a parameterized one inherits its helpers but not its instantiation, so the
// GiftClaims tests need this line of their own to run.
INSTANTIATE_TEST_SUITE_P(Layouts, GiftClaims, testing::Bool(), layoutName);

}  // namespace
}  // namespace kx::test

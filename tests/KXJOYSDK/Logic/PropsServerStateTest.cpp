#include "KXJOYSDK/MVLibs/Main/Logic/KXEventHandleViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"

// What a page relies on the game server to remember, shown through the clients.
namespace kx::test {
namespace {

using os::Json;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

class PropsServerState : public PropsClientTest {
protected:
    Json menuData(const std::string& menu) {
        Json page;
        client->loadMenuDataWithDic({{"game_id", "1001"},
                                     {"server_id", "1"},
                                     {"role_id", "500001"},
                                     {"menu_id", menu},
                                     {"super_user_id", "100001"}},
                                    {}, {});
        settle();
        return std::visit([](const auto& model) { return os::model::toJson(model); },
                          client->mDict().at(menu));
    }

    std::vector<std::string> blocks() {
        std::vector<std::string> names;
        for (const auto& each : takeCalls()) names.push_back(each["block"]);
        return names;
    }

    const KXJSuperRoleModel player = role();
    std::shared_ptr<KXMVPropsGiftsViewModel> client = std::make_shared<KXMVPropsGiftsViewModel>();
};

TEST_F(PropsServerState, AClaimIsGrantedOnceAndTheRedDotFollows) {
    const auto redDot = [&](const std::string& menu) {
        std::optional<bool> shown;
        client->getBootRedlistStatusWithInfoModel(
            player, [&](const std::vector<KXRedlistItem>& list) { shown = redDotOf(list, menu); }, {});
        settle();
        return shown;
    };
    EXPECT_EQ(redDot("3"), true);
    EXPECT_EQ(menuData("3")["menu_info"]["list"][0]["is_get"], 0);

    for (int i = 0; i < 2; ++i)
        client->getpropWithMenuID("3", "31", "31", player, "/getprop/privilege", block<Json>("success"),
                                  failure());
    EXPECT_THAT(blocks(), ElementsAre("success"));
    EXPECT_THAT(hudMessages(), ElementsAre("已领取"));
    EXPECT_EQ(menuData("3")["menu_info"]["list"][0]["is_get"], 1);
    EXPECT_EQ(redDot("3"), true);  // the daily gift is still there

    for (int i = 0; i < 2; ++i)
        client->dayGiftImageGetByMenuID("3", player, block<std::vector<Items>>("success"), failure());
    EXPECT_THAT(blocks(), ElementsAre("success"));
    EXPECT_EQ(menuData("3")["day_gift_get"], 1);
    EXPECT_EQ(redDot("3"), false);
    EXPECT_EQ(redDot("12"), true);
}

TEST_F(PropsServerState, DrawsUseUpTheChancesThatTheMenuShows) {
    KXEventHandleViewModel turntable;
    const auto draw = [&](const char* times) {
        turntable.getpropWelfareWithMenuID("12", times, player, "/getprop/welfare",
                                           block<std::vector<Items>>("rows"), failure(),
                                           [this] { block<Json>("empty")(nullptr); });
        return takeCalls();
    };
    EXPECT_EQ(menuData("12")["menu_info"]["welfare_nums"], 6);
    EXPECT_EQ(draw("5").at(0)["value"].size(), 5u);
    EXPECT_EQ(menuData("12")["menu_info"]["welfare_nums"], 1);
    EXPECT_EQ(draw("5").at(0), call("failure", "抽奖次数不足", "answer"));
    EXPECT_EQ(draw("1").at(0)["value"][0]["mid"], "3105");  // the sixth prize in turn
    EXPECT_EQ(draw("1").at(0), call("failure", "抽奖次数不足", "answer"));
    EXPECT_EQ(menuData("12")["menu_info"]["welfare_nums"], 0);

    // The online-time turntable earns its draws by a rule, once.
    const auto claimRule = [&] {
        turntable.getpropBugsnumWithID("1", player, block<Json>("claimed"), failure());
        return blocks();
    };
    turntable.getpropBugWelfareWithMenuID("15", player, block<std::vector<Items>>("rows"), failure());
    turntable.getpropBugWelfareWithMenuID("15", player, block<std::vector<Items>>("rows"), failure());
    EXPECT_THAT(blocks(), ElementsAre("rows", "failure"));
    EXPECT_THAT(claimRule(), ElementsAre("claimed"));
    EXPECT_THAT(claimRule(), ElementsAre());
    EXPECT_EQ(menuData("15")["menu_info"]["list"]["bugs_nums"], 2);
}

TEST_F(PropsServerState, AnOrderIsPaidThroughThePlatformsOrderThatCarriesItsId) {
    client->commonChargeWithMenuID("3", "32", "32", player, block<Json>("order"), failure());
    const auto order = takeCalls().at(0)["value"];
    const auto orderId = os::textOf(order, "order_id");
    EXPECT_EQ(order["remark"], "props-" + orderId);
    EXPECT_EQ(menuData("3")["menu_info"]["list"][1]["is_buy"], 0);

    // The platform core places the order with the props order's id as the game's, and the payment arrives.
    server.patchFixture(
        "orders", {{"900002", {{"game_order_sn", orderId}, {"remark", order["remark"]}, {"paid", false}}}});
    EXPECT_EQ(menuData("3")["menu_info"]["list"][1]["is_buy"], 0);
    server.setOrderPaid("900002");
    EXPECT_EQ(menuData("3")["menu_info"]["list"][1]["is_buy"], 1);
    EXPECT_EQ(server.fixture("props_orders")[orderId]["good_id"], "32");
}

TEST_F(PropsServerState, TheCoinShopKeepsABalance) {
    const auto coins = [&] {
        client->getShopCoinsWithUserInfo(player, block<Json>("coins"), {});
        return takeCalls().at(0)["value"]["coins"];
    };
    const auto exchange = [&](const char* gift) {
        client->shopExchangeWithUserInfo(player, gift, block<Json>("exchanged"), {});
        return blocks();
    };
    EXPECT_EQ(coins(), 100);
    client->shopSigninWithUserInfo(player, block<Json>("signed in"), {});
    client->shopSigninWithUserInfo(player, block<Json>("signed in"), {});
    EXPECT_THAT(blocks(), ElementsAre("signed in", "signed in"));
    EXPECT_EQ(coins(), 120);

    EXPECT_THAT(exchange("801"), ElementsAre("exchanged"));
    EXPECT_EQ(coins(), 60);
    EXPECT_THAT(exchange("801"), ElementsAre());
    EXPECT_THAT(exchange("802"), ElementsAre());
    EXPECT_EQ(coins(), 60);
    EXPECT_EQ(hudMessages(), (Texts{"已兑换", "已兑换", "金币不足", "金币不足"}));

    client->getShopGiftListWithUserInfo(player, block<std::vector<KXMVShopGiftModel>>("gifts"), {});
    EXPECT_EQ(takeCalls().at(0)["value"][0]["status"], 1);
}

TEST_F(PropsServerState, SeasonPassRewardsAreSentOnce) {
    const auto claim = [&](const Json& event) {
        client->sendPropWarOrderWithInfoModel(player, event, block<Json>("sent"), {});
        return blocks();
    };
    EXPECT_THAT(claim({{"receive", "0"}, {"good_id", "23011"}, {"editionNumber", "1"}}), ElementsAre("sent"));
    EXPECT_THAT(claim({{"receive", "0"}, {"good_id", "23011"}, {"editionNumber", "1"}}), ElementsAre());
    EXPECT_THAT(claim({{"receive", "1"}, {"good_id", "23012"}, {"editionNumber", "1"}}),
                ElementsAre());  // locked
    EXPECT_THAT(claim({{"receive", "2"}, {"editionNumber", "1"}}), ElementsAre("sent"));
    EXPECT_THAT(claim({{"receive", "2"}, {"editionNumber", "1"}}), ElementsAre());

    client->findWarOrderListWithInfoModel(player, 0, block<KXMVWarOrderModel>("pass"), {});
    const auto levels = takeCalls().at(0)["value"]["menu_info"]["list"];
    EXPECT_EQ(levels[0]["commonItemsIsSend"], "1");
    EXPECT_EQ(levels[1]["commonItemsIsSend"], "1");
    EXPECT_EQ(levels[0]["luxuriousItemsIsSend"], "0");
}

}  // namespace
}  // namespace kx::test

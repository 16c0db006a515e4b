/*
 * Checks the state the sandbox server keeps for a role: claims, free activations running down,
 * paid orders and privilege lists. Everything goes through the real client calls. A test acts with
 * claim, an order or the clock and then reads the row with rowOf, which loads the menu afresh each
 * time, so the flags come from the server and not from an earlier answer. Both helpers settle
 * before they look at the result.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"

// What the cabinet and the sponsor page rely on the game server to remember, shown through the client.
namespace kx::test {
namespace {

using os::Json;
using testing::ElementsAre;

class ResourceServerState : public PropsClientTest {
protected:
    /// The row as the sandbox's role sees it now.
    Json rowOf(const std::string& menu, const std::string& id) {
        // No callbacks are passed, as the answer is read from the client's dictionary after
        // settling.
        client->loadMenuDataWithDic({{"game_id", "1001"},
                                     {"server_id", "1"},
                                     {"role_id", "500001"},
                                     {"menu_id", menu},
                                     {"super_user_id", "100001"}},
                                    {}, {});
        settle();
        // The dictionary holds a variant of model types, so whichever model the menu has is turned
        // into JSON and both menus can be searched alike.
        const auto page =
            std::visit([](const auto& model) { return os::model::toJson(model); }, client->mDict().at(menu));
        for (const auto& row : page["menu_info"]["list"])
            if (os::textOf(row, "id") == id) return row;
        // A null value stands for a row that the menu does not have.
        return nullptr;
    }

    /// "claimed", or the refusal's message.
    std::string claim(const std::string& menu, const std::string& id, const char* path) {
        // Only the ID is filled in, so the outcome cannot come from flags sent along with the row.
        RPList row;
        row.ID = id;
        client->getpropInfiniteWithMenuID(menu, player, row, path, block<Json>("claimed"), failure());
        settle();
        // Taking the calls also empties the record, so the next claim sees just its own answer.
        const auto calls = takeCalls();
        if (!calls.empty()) return calls.at(0)["block"];
        const auto& hud = hudMessages();
        // The newest message counts, because earlier refusals in the same test may still be
        // listed. The result is empty if there was neither an answer nor a message.
        return hud.empty() ? "" : hud.back();
    }

    // The digits are is_open, is_buy and prop_get in that order, so "100" is open and unclaimed
    // and "011" is bought and claimed.
    static std::string flags(const Json& row) {
        return std::to_string(os::integerOf(row["is_open"])) + std::to_string(os::integerOf(row["is_buy"])) +
               std::to_string(os::integerOf(row["prop_get"]));
    }

    const KXJSuperRoleModel player = role();
    std::shared_ptr<KXMVPropsGiftsViewModel> client = std::make_shared<KXMVPropsGiftsViewModel>();
};

TEST_F(ResourceServerState, BothMenusOfferRowsInEveryState) {
    const std::pair<const char*, const char*> cabinet[] = {
        {"111", "100"}, {"112", "000"}, {"113", "000"}, {"114", "101"}};
    for (const auto& [id, state] : cabinet) EXPECT_EQ(flags(rowOf("11", id)), state) << id;
    // Rows 112 and 113 have the same flags; the free time is what sets them apart.
    EXPECT_EQ(rowOf("11", "113")["free_times"], 90061);
    const std::pair<const char*, const char*> sponsor[] = {{"141", "100"}, {"142", "101"}, {"143", "000"},
                                                           {"144", "000"}, {"145", "010"}, {"146", "011"}};
    for (const auto& [id, state] : sponsor) EXPECT_EQ(flags(rowOf("14", id)), state) << id;
}

TEST_F(ResourceServerState, AnOpenRowIsClaimedOnceAndAClosedOneNotAtAll) {
    // Covers both claim paths, and with row 145 one that is bought but not open, which can be
    // claimed all the same.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"11", "111", "/getprop/infinite"},
        {"14", "141", "/getprop/supportpower"},
        {"14", "145", "/getprop/supportpower"},  // bought
    };
    for (const auto& [menu, id, path] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(claim(menu, id, path), "claimed");
        EXPECT_EQ(rowOf(menu, id)["prop_get"], 1);
        EXPECT_EQ(claim(menu, id, path), "今日已领取");
        // The refused second claim must leave the row as the first one made it.
        EXPECT_EQ(rowOf(menu, id)["prop_get"], 1);
    }
    // A row that exists but is not active and a row that does not exist are refused with different
    // messages.
    EXPECT_EQ(claim("11", "112", "/getprop/infinite"), "尚未激活");
    EXPECT_EQ(claim("11", "999", "/getprop/infinite"), "商品不存在");
    EXPECT_EQ(flags(rowOf("11", "112")), "000");
    // Another menu's row is not this menu's.
    EXPECT_EQ(claim("11", "141", "/getprop/infinite"), "商品不存在");
}

TEST_F(ResourceServerState, AFreeActivationRunsDownOnTheClockAndOpensTheRow) {
    EXPECT_EQ(rowOf("11", "113")["free_times"], 90061);
    advance(61s);
    // 90061 - 61 = 90000, so the free time follows the clock between two loads.
    EXPECT_EQ(rowOf("11", "113")["free_times"], 90000);
    EXPECT_EQ(claim("11", "113", "/getprop/infinite"), "尚未激活");
    // Exactly the time that is left: the row opens when the count reaches 0, not a second later.
    advance(90000s);
    const auto row = rowOf("11", "113");
    EXPECT_EQ(row["free_times"], 0);
    EXPECT_EQ(flags(row), "100");
    EXPECT_EQ(claim("11", "113", "/getprop/infinite"), "claimed");
}

TEST_F(ResourceServerState, APaidOrderMarksItsRowBought) {
    client->postInfiniteOrderMenuID(
        "11",
        [] {
            RPList row;
            row.ID = "112";
            return row;
        }(),
        player, block<Json>("order"), failure());
    settle();
    // The server makes up the order number, so it has to be taken from the answer before a payment
    // can be tied to it.
    const auto orderId = os::textOf(takeCalls().at(0)["value"], "order_id");
    // Ties the payment entry to the order while still unpaid; the flags checked next show that
    // ordering alone does not mark the row.
    server.patchFixture("orders", {{"900002", {{"game_order_sn", orderId}, {"paid", false}}}});
    EXPECT_EQ(flags(rowOf("11", "112")), "000");
    server.setOrderPaid("900002");
    EXPECT_EQ(flags(rowOf("11", "112")), "010");
    EXPECT_EQ(claim("11", "112", "/getprop/infinite"), "claimed");
    // Buying and claiming leave is_open at 0, so a bought row stays distinct from an open one.
    EXPECT_EQ(flags(rowOf("11", "112")), "011");
}

TEST_F(ResourceServerState, ThePrivilegeListIsKeptPerRole) {
    // Each call asks the server again and takes the recorded answers, which is why index 0 is
    // always the newest one.
    const auto privileges = [&] {
        client->findPrivilege4WithInfoModel(player, block<std::string>("ids"), failure());
        settle();
        return takeCalls();
    };
    EXPECT_EQ(privileges().at(0)["value"], "144,141,143,142,145,146");
    server.patchFixture("props_privileges", {{"500001", "3,1"}});
    EXPECT_EQ(privileges().at(0)["value"], "3,1");
    // A role without a list of its own has the common one, if any.
    server.patchFixture("props_privileges", {{"500001", nullptr}, {"*", "5"}});
    EXPECT_EQ(privileges().at(0)["value"], "5");
    // With neither a list of its own nor a common one, the role gets an empty answer through the
    // success block, not a failure.
    server.patchFixture("props_privileges", {{"*", nullptr}});
    EXPECT_EQ(privileges().at(0)["value"], "");
}

}  // namespace
}  // namespace kx::test

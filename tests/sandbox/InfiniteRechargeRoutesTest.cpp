#include "os/foundation/Text.h"
#include "os/security/Crypto.h"
#include "sandbox/Sandbox.h"
#include "tests/sandbox/Wire.h"
#include "tests/support/SandboxTest.h"

// What the unlimited recharge asks of the game server: a turn's start spends a chance, its end answers
// with a multiplier by taps, and a claim takes a tab's earned chances.
namespace kx::test {
namespace {

using os::Json;

class InfiniteRechargeRoutes : public SandboxTest {
protected:
    /// The sandbox's role's signed props form, as the props client sends it.
    Json send(std::string_view path, const std::string& remarks) {
        Json form{{"game_id", "1001"},      {"role_id", "500001"},       {"role_name", "云游侠"},
                  {"server_id", "1"},       {"menu_id", "20"},           {"good_id", "1"},
                  {"platform_id", "40061"}, {"super_user_id", "100001"}, {"player_id", "r-1"},
                  {"remarks", remarks},     {"random", "12345"}};
        form["sign"] = os::security::md5Hex("201" "40061100001500001r-111001" + remarks + "12345" +
                                            setting("props_sign_key"));
        std::string body;
        for (const auto& field : form.items())
            body += field.key() + "=" + os::text::percentEncode(os::textOf(field.value())) + "&";
        return os::parseJson(post(server.url(path), kFormType, body).body);
    }
    void setChances(int64_t nums) {
        server.patchFixture("props_menus", {{"20", {{"menu_info", {{"config", {{"nums", nums}}}}}}}});
    }
    int64_t chances() const {
        return os::integerOf(server.fixture("props_menus")["20"]["menu_info"]["config"]["nums"]);
    }
};

TEST_F(InfiniteRechargeRoutes, AStartSpendsAChanceAndNoneLeftIsRefused) {
    setChances(1);
    EXPECT_EQ(os::textOf(send("/infinitebrush/start", "1"), "code"), "200");
    EXPECT_EQ(chances(), 0);
    const auto refused = send("/infinitebrush/start", "1");
    EXPECT_EQ(os::textOf(refused, "code"), "400");
    EXPECT_EQ(os::textOf(refused, "msg"), "次数不足");
    EXPECT_EQ(chances(), 0);
}

TEST_F(InfiniteRechargeRoutes, AnEndAnswersTheMultiplierOfItsTapsOnceForItsStart) {
    struct Case {
        const char* taps;
        const char* code;
        const char* msg;
    };
    const Case cases[] = {{"1", "200", "1"},  {"9", "200", "1"},         {"10", "200", "2"},
                          {"29", "200", "2"}, {"30", "200", "3"},        {"500", "200", "3"},
                          {"0", "400", "次数错误"}, {"-3", "400", "次数错误"}, {"3倍", "400", "次数错误"}};
    setChances(static_cast<int64_t>(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        ASSERT_EQ(os::textOf(send("/infinitebrush/start", "1"), "code"), "200");
        const auto end = send("/infinitebrush/end", c.taps);
        EXPECT_EQ(os::textOf(end, "code"), c.code);
        EXPECT_EQ(os::textOf(end, "msg"), c.msg);
        if (std::string(c.code) == "400") continue;
        // A turn ends once.
        EXPECT_EQ(os::textOf(send("/infinitebrush/end", c.taps), "msg"), "请先开始刷充");
    }
}

TEST_F(InfiniteRechargeRoutes, AClaimTakesWhatItsTabEarnedOnce) {
    setChances(0);
    EXPECT_EQ(os::textOf(send("/infinitebrush/getall", "2"), "code"), "200");
    EXPECT_EQ(chances(), 3);
    const auto config = server.fixture("props_menus")["20"]["menu_info"]["config"];
    for (const auto& rule : config["pay_rules"]) EXPECT_NE(os::integerOf(rule["is_get"]), 1);
    EXPECT_EQ(os::integerOf(config["online_time_rules"][1]["is_get"]), 1);
    EXPECT_EQ(os::textOf(send("/infinitebrush/getall", "2"), "msg"), "暂无可领取的次数");
    EXPECT_EQ(os::textOf(send("/infinitebrush/getall", "1"), "code"), "200");
    EXPECT_EQ(chances(), 4);
}

}  // namespace
}  // namespace kx::test

#include "os/foundation/Text.h"
#include "os/security/Crypto.h"
#include "tests/sandbox/Wire.h"
#include "tests/support/SandboxTest.h"

// The cumulative-recharge claim: a tier of the tab that the remarks name, once it is open, and once.
namespace kx::test {
namespace {

using os::Json;

class CumulativeClaim : public SandboxTest {
protected:
    Json claim(const std::string& goodId, const std::string& remarks) {
        Json form{{"game_id", "1001"},      {"role_id", "500001"},       {"role_name", "云游侠"},
                  {"server_id", "1"},       {"menu_id", "6"},            {"good_id", goodId},
                  {"platform_id", "40061"}, {"super_user_id", "100001"}, {"player_id", "r-1"},
                  {"remarks", remarks},     {"random", "12345"}};
        form["sign"] = os::security::md5Hex("6" + goodId + "40061100001500001r-111001" + remarks + "12345" +
                                            setting("props_sign_key"));
        std::string body;
        for (const auto& field : form.items())
            body += field.key() + "=" + os::text::percentEncode(os::textOf(field.value())) + "&";
        return os::parseJson(post(server.url("/getprop/cumulative"), kFormType, body).body);
    }

    int64_t isGet(const std::string& tab, const std::string& fullId) {
        const auto menu = os::parseJson(
            fetch(server.url("/newmenu/index?game_id=1001&role_id=500001&server_id=1&super_user_id=100001&menu_id=6"))
                .body);
        for (const auto& each : menu["data"]["menu_info"]["list"])
            if (os::textOf(each, "id") == tab)
                for (const auto& tier : each["list"])
                    if (os::textOf(tier, "full_id") == fullId) return os::integerOf(tier["is_get"]);
        return -1;
    }
};

TEST_F(CumulativeClaim, TakesAnOpenTierOfTheNamedTabOnceAndRefusesTheRest) {
    struct Case {
        const char* good;
        const char* remarks;
        const char* code;
        const char* msg;
    };
    const Case cases[] = {
        {"611", "61", "200", ""},
        {"611", "61", "400", "已领取"},
        {"613", "61", "400", "已领取"},
        {"612", "61", "400", "未达到领取条件"},
        {"621", "61", "400", "档位不存在"},
        {"611", "69", "400", "活动不存在"},
        {"621", "62", "200", ""},
    };
    EXPECT_EQ(isGet("61", "611"), 0);
    for (const auto& each : cases) {
        const auto answer = claim(each.good, each.remarks);
        EXPECT_EQ(os::textOf(answer, "code"), each.code) << each.good << " of " << each.remarks;
        if (*each.msg) {
            EXPECT_EQ(os::textOf(answer, "msg"), each.msg) << each.good << " of " << each.remarks;
        }
    }
    EXPECT_EQ(isGet("61", "611"), 1);
    EXPECT_EQ(isGet("61", "612"), 0);
    EXPECT_EQ(isGet("62", "621"), 1);
}

}  // namespace
}  // namespace kx::test

#include "os/foundation/Text.h"
#include "os/security/Crypto.h"
#include "sandbox/Sandbox.h"
#include "tests/sandbox/Wire.h"
#include "tests/support/SandboxTest.h"

// What the discount center's large bill asks of the game server: its packs, its daily gift and its
// orders, which a paid platform order marks bought.
namespace kx::test {
namespace {

using os::Json;
using testing::ElementsAre;
using testing::StartsWith;

constexpr char kRole[] = "game_id=1001&role_id=500001&server_id=1";

class DiscountRoutes : public SandboxTest {
protected:
    Json get(const std::string& target) { return os::parseJson(fetch(server.url(target)).body); }

    Json submit(std::string_view path, const Json& fields) {
        std::string form;
        for (const auto& field : fields.items())
            form += field.key() + "=" + os::text::percentEncode(os::textOf(field.value())) + "&";
        return os::parseJson(post(server.url(path), kFormType, form).body);
    }

    Json largeBill() { return get("/newmenu/index?" + std::string(kRole) + "&super_user_id=100001&menu_id=18")["data"]; }

    /// A props form of the sandbox's role, signed as the props client signs it.
    Json propsForm(const std::string& menuId, const std::string& goodId, const std::string& remarks) {
        Json form{{"game_id", "1001"},      {"role_id", "500001"},       {"role_name", "云游侠"},
                  {"server_id", "1"},       {"menu_id", menuId},         {"good_id", goodId},
                  {"platform_id", "40061"}, {"super_user_id", "100001"}, {"player_id", "r-1"},
                  {"remarks", remarks},     {"random", "12345"}};
        form["sign"] = os::security::md5Hex(menuId + goodId + "40061100001500001r-111001" + remarks + "12345" +
                                            setting("props_sign_key"));
        return form;
    }

    /// The platform's order that carries a props order, as the platform core places it.
    std::string placePlatformOrder(const std::string& propsOrderId, const std::string& goodId) {
        const Json form{{"super_user_id", "100001"},
                        {"game_id", "1001"},
                        {"platform_id", "40061"},
                        {"service_id", "1"},
                        {"role_id", "r-1"},
                        {"game_order_sn", propsOrderId},
                        {"good_id", goodId},
                        {"good_name", "豪华礼包"},
                        {"money", "328"},
                        {"os_type", "2"},
                        {"random", "12345"},
                        {"sign", os::security::md5Hex("10000140061" + propsOrderId + "100112345" +
                                                      setting("sdk_sign_key"))}};
        return os::textOf(submit("/order/index", form)["data"], "order_id");
    }
};

TEST_F(DiscountRoutes, TheLargeBillHasABoughtPackAPackOfEightAndIconsTheImageRouteServes) {
    const auto list = largeBill()["menu_info"]["list"];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(os::integerOf(list[0]["is_buy"]), 1);
    EXPECT_EQ(os::integerOf(list[1]["is_buy"]), 0);
    EXPECT_EQ(list[1]["items"].size(), 8u);
    for (const auto& pack : list) {
        for (const auto& item : pack["items"]) {
            const auto icon = os::textOf(item, "icon");
            ASSERT_THAT(icon, StartsWith(server.url("/images/")));
            EXPECT_EQ(fetch(icon).status, 200) << icon;
        }
    }
}

TEST_F(DiscountRoutes, TheDiscountListEnablesItsMenus) {
    std::vector<std::string> enabled;
    const auto boot = server.fixture("boot");
    for (const auto& menu : boot["menu_list"]) enabled.push_back(os::textOf(menu, "menu_id"));
    for (const auto* menu : {"18", "19", "20", "3", "4", "5", "23"})
        EXPECT_NE(std::ranges::find(enabled, menu), enabled.end()) << menu;
}

TEST_F(DiscountRoutes, TheDailyGiftComesOnceADayForEachMenu) {
    const auto first = submit("/getprop/daymenu", propsForm("18", "1", "1"));
    EXPECT_EQ(os::textOf(first, "code"), "200");
    EXPECT_FALSE(first["data"]["list"].empty());
    EXPECT_EQ(os::integerOf(largeBill()["day_gift_get"]), 1);
    const auto again = submit("/getprop/daymenu", propsForm("18", "1", "1"));
    EXPECT_EQ(os::textOf(again, "code"), "400");
    EXPECT_EQ(os::textOf(again, "msg"), "今日已领取");
    // Another menu's gift is its own.
    EXPECT_EQ(os::textOf(submit("/getprop/daymenu", propsForm("4", "1", "1")), "code"), "200");
}

TEST_F(DiscountRoutes, APackOrderIsAPropsOrderThatItsPaidPlatformOrderMarksBought) {
    const auto unknown = submit("/neworder/index", propsForm("18", "999", "999"));
    EXPECT_EQ(os::textOf(unknown, "code"), "400");
    EXPECT_EQ(os::textOf(unknown, "msg"), "商品不存在");

    const auto answer = submit("/neworder/index", propsForm("18", "182", "182"));
    ASSERT_EQ(os::textOf(answer, "code"), "200");
    const auto orderId = os::textOf(answer["data"], "order_id");
    EXPECT_FALSE(orderId.empty());
    EXPECT_FALSE(os::textOf(answer["data"], "remark").empty());
    EXPECT_EQ(os::integerOf(largeBill()["menu_info"]["list"][1]["is_buy"]), 0);

    const auto platformOrder = placePlatformOrder(orderId, "182");
    ASSERT_FALSE(platformOrder.empty());
    EXPECT_EQ(os::integerOf(largeBill()["menu_info"]["list"][1]["is_buy"]), 0);
    server.setOrderPaid(platformOrder);
    std::vector<int64_t> bought;
    const auto menu = largeBill();
    for (const auto& pack : menu["menu_info"]["list"]) bought.push_back(os::integerOf(pack["is_buy"]));
    EXPECT_THAT(bought, ElementsAre(1, 1, 0));
}

}  // namespace
}  // namespace kx::test

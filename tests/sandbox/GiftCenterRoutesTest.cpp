#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXHolidayGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVKefuModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXOnlineTimeModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTimeLimitGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTotalChargeModel.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Text.h"
#include "os/security/Crypto.h"
#include "sandbox/Sandbox.h"
#include "tests/sandbox/Wire.h"
#include "tests/support/SandboxTest.h"

// What the gift center asks of the game server: its menus, red dots, daily gifts and orders, and the
// payment that the channel's server reports.
namespace kx::test {
namespace {

using os::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr char kRole[] = "game_id=1001&role_id=500001&server_id=1";

class GiftCenterRoutes : public SandboxTest {
protected:
    Json get(const std::string& target) { return os::parseJson(fetch(server.url(target)).body); }

    Json submit(std::string_view path, const Json& fields) {
        std::string form;
        for (const auto& field : fields.items())
            form += field.key() + "=" + os::text::percentEncode(os::textOf(field.value())) + "&";
        return os::parseJson(post(server.url(path), kFormType, form).body);
    }

    Json menu(const std::string& id) {
        return get("/newmenu/index?" + std::string(kRole) + "&super_user_id=100001&menu_id=" + id);
    }

    std::map<std::string, int64_t> redDots() {
        std::map<std::string, int64_t> dots;
        const auto answer = get("/boot/redlist?" + std::string(kRole) + "&player_id=r-1");
        for (const auto& row : answer["data"]["list"])
            dots[os::textOf(row, "menu_id")] = os::integerOf(row["red_status"]);
        return dots;
    }

    /// A props form of the sandbox's role, signed as the props client signs it.
    Json propsForm(const std::string& menuId, const std::string& goodId, const std::string& remarks) {
        Json form{{"game_id", "1001"},      {"role_id", "500001"},       {"role_name", "云游侠"},
                  {"server_id", "1"},       {"menu_id", menuId},         {"good_id", goodId},
                  {"platform_id", "40061"}, {"super_user_id", "100001"}, {"player_id", "r-1"},
                  {"remarks", remarks},     {"random", "12345"}};
        form["sign"] = os::security::md5Hex(menuId + goodId + "40061100001500001r-111001" + remarks +
                                            "12345" + setting("props_sign_key"));
        return form;
    }

    /// The platform's order that carries a props order, as the platform core places it.
    std::string placePlatformOrder(const std::string& propsOrderId, const std::string& goodId,
                                   const std::string& money) {
        const Json form{{"super_user_id", "100001"},
                        {"game_id", "1001"},
                        {"platform_id", "40061"},
                        {"service_id", "1"},
                        {"role_id", "r-1"},
                        {"game_order_sn", propsOrderId},
                        {"good_id", goodId},
                        {"good_name", "特权"},
                        {"money", money},
                        {"os_type", "2"},
                        {"random", "12345"},
                        {"sign", os::security::md5Hex("10000140061" + propsOrderId + "100112345" +
                                                      setting("sdk_sign_key"))}};
        return os::textOf(submit("/order/index", form)["data"], "order_id");
    }

    /// The channel server's notice of a payment, signed with `key`.
    Json notice(const std::string& orderId, const std::string& amount, const std::string& key) {
        Json form{{"order_id", "channel-" + orderId},
                  {"cp_order_id", orderId},
                  {"goods_id", "32"},
                  {"amount", amount},
                  {"time", "1700000000"}};
        std::string text;
        for (const char* name : {"order_id", "cp_order_id", "goods_id", "amount", "time"})
            text += os::textOf(form, name);
        form["sign"] = os::security::md5Hex(text + key);
        return form;
    }

    int64_t boughtInMenu3(const std::string& rowId) {
        const auto answer = menu("3");
        for (const auto& row : answer["data"]["menu_info"]["list"])
            if (os::textOf(row, "id") == rowId) return os::integerOf(row["is_buy"]);
        throw std::runtime_error("menu 3 has no row " + rowId);
    }
};

TEST_F(GiftCenterRoutes, TheBootIndexAndTheBundleGiveTheGiftCenterItsMenus) {
    const auto boot = os::model::fromJson<KXMVBootIndex>(
        get("/report/boot?" + std::string(kRole) + "&super_user_id=100001&player_id=r-1")["data"]);
    const auto local = os::model::fromJson<KXMVMenuInfo>(
        *os::foundation::Bundle::main().propertyList(KXMVTool::kMenuInfoPath));
    ASSERT_TRUE(boot && local);
    Texts gift;
    for (const auto& item : KXMVTool::menuListsWith(*boot, *local).gift) gift.push_back(item.menu_id);
    EXPECT_EQ(gift, (Texts{"3", "8", "9", "10", "19", "22"}));
}

TEST_F(GiftCenterRoutes, EveryGiftCenterMenuAnswersItsPageModelWithTheDailyGiftToClaim) {
    const auto size = [](const auto& list) { return list.size(); };
    const struct {
        const char* menu;
        std::function<size_t(const Json&)> rows;  ///< what the page lists, as its model reads it
    } cases[] = {
        {"2",
         [&](const Json& d) { return size(os::model::fromJson<KXTimeLimitGiftModel>(d)->menu_info.list); }},
        {"3", [&](const Json& d) { return size(os::model::fromJson<KXMVPropsModel>(d)->menu_info.list); }},
        {"6",
         [&](const Json& d) { return size(os::model::fromJson<KXTotalChargeModel>(d)->menu_info.list); }},
        {"7", [&](const Json& d) { return size(os::model::fromJson<KXMVPropsModel>(d)->menu_info.list); }},
        {"8", [&](const Json& d) { return size(os::model::fromJson<KXOnlineTimeModel>(d)->menu_info.list); }},
        {"9", [&](const Json& d) { return size(os::model::fromJson<KXMVPropsModel>(d)->menu_info.list); }},
        {"10",
         [&](const Json& d) {
             return size(os::model::fromJson<KXHolidayGiftModel>(d)->menu_info.list.prop_list);
         }},
        {"22", [&](const Json& d) { return os::model::fromJson<KXMVKefuModel>(d)->title.empty() ? 0u : 1u; }},
    };
    for (const auto& c : cases) {
        const auto answer = menu(c.menu);
        ASSERT_EQ(answer["code"], 200) << c.menu;
        const auto& data = answer["data"];
        EXPECT_EQ(data["menu_id"], c.menu);
        EXPECT_EQ(data["day_gift_get"], 0) << c.menu;
        EXPECT_FALSE(os::isBlank(os::textOf(data, "title"))) << c.menu;
        EXPECT_GE(c.rows(data), 1u) << c.menu;
    }
}

TEST_F(GiftCenterRoutes, MenusThreeAndNineListTheirSubMenus) {
    const auto levels = os::model::fromJson<KXMVPropsModel>(menu("3")["data"])->menu_info.list;
    ASSERT_GE(levels.size(), 2u);
    Texts closed;
    for (const auto& level : levels) {
        EXPECT_FALSE(level.ID.empty() || level.title.empty() || level.total_money.empty()) << level.ID;
        EXPECT_THAT(level.items, testing::Not(IsEmpty())) << level.ID;
        if (level.is_open == 0) closed.push_back(level.ID);
    }
    EXPECT_EQ(closed.size(), 1u);

    Texts subPages;
    const auto menu9 = os::model::fromJson<KXMVPropsModel>(menu("9")["data"]);
    for (const auto& row : menu9->menu_info.list) subPages.push_back(row.ID + " " + row.title);
    EXPECT_THAT(subPages, ElementsAre("211 每日福利", "21 问卷调查"));
}

TEST_F(GiftCenterRoutes, TheDailyGiftOfAMenuIsGivenOnceAndItsPageAndRedDotFollow) {
    const auto claim = [&](const std::string& menuId) {
        return submit("/getprop/daymenu", propsForm(menuId, "1", "1"));
    };
    ASSERT_EQ(redDots()["22"], 1);
    const auto first = claim("22");
    EXPECT_EQ(first["code"], 200);
    EXPECT_EQ(first["data"]["list"], server.fixture("props_rewards")["day_gift"]);
    EXPECT_EQ(claim("22"), (Json{{"code", "400"}, {"msg", "今日已领取"}}));
    EXPECT_EQ(menu("22")["data"]["day_gift_get"], 1);
    EXPECT_EQ(redDots()["22"], 0);

    // Each menu has a gift of its own; one the server does not run has none.
    EXPECT_EQ(menu("8")["data"]["day_gift_get"], 0);
    EXPECT_EQ(claim("8")["code"], 200);
    EXPECT_EQ(claim("99"), (Json{{"code", "400"}, {"msg", "活动未开启"}}));
    EXPECT_EQ(claim("99"), (Json{{"code", "400"}, {"msg", "活动未开启"}}));

    auto unsigned_ = propsForm("10", "1", "1");
    unsigned_.erase("sign");
    EXPECT_EQ(submit("/getprop/daymenu", unsigned_)["msg"], "签名错误");
    EXPECT_EQ(menu("10")["data"]["day_gift_get"], 0);
}

TEST_F(GiftCenterRoutes, ATestSetsAMenusRedDotUntilItTakesItBack) {
    ASSERT_EQ(submit("/getprop/daymenu", propsForm("22", "1", "1"))["code"], 200);
    ASSERT_EQ(redDots()["22"], 0);
    server.patchFixture("props_menus", {{"22", {{"red_status", 1}}}});
    EXPECT_EQ(redDots()["22"], 1);
    EXPECT_FALSE(menu("22")["data"].contains("red_status")) << "the page model is the server's";
    server.patchFixture("props_menus", {{"8", {{"red_status", 0}}}});
    EXPECT_EQ(redDots()["8"], 0);
    server.patchFixture("props_menus", {{"22", {{"red_status", nullptr}}}, {"8", {{"red_status", nullptr}}}});
    EXPECT_EQ(redDots()["22"], 0);
    EXPECT_EQ(redDots()["8"], 1);
}

TEST_F(GiftCenterRoutes, AnOrderAnswersItsIdAndRemarkEvenForNoGood) {
    const auto privilege = submit("/neworder/index", propsForm("3", "32", "32"));
    ASSERT_EQ(privilege["code"], 200);
    const auto orderId = os::textOf(privilege["data"], "order_id");
    EXPECT_EQ(privilege["data"]["remark"], "props-" + orderId);
    EXPECT_EQ(server.fixture("props_orders")[orderId]["good_id"], "32");

    // A privilege order outside the privilege menus.
    const auto empty = submit("/neworder/index", propsForm("6", "", ""));
    ASSERT_EQ(empty["code"], 200);
    EXPECT_NE(empty["data"]["order_id"], privilege["data"]["order_id"]);

    const auto before = server.fixture("props_orders");
    auto forged = propsForm("3", "31", "31");
    forged["good_id"] = "32";
    EXPECT_EQ(submit("/neworder/index", forged)["msg"], "签名错误");
    auto stranger = propsForm("3", "31", "31");
    stranger.erase("menu_id");
    EXPECT_EQ(submit("/neworder/index", stranger)["msg"], "缺少参数 menu_id");
    EXPECT_EQ(server.fixture("props_orders"), before);
}

TEST_F(GiftCenterRoutes, TheChannelsNoticeOfAPaymentMarksTheOrderPaidAndItsGoodBought) {
    const auto propsOrder =
        os::textOf(submit("/neworder/index", propsForm("3", "32", "32"))["data"], "order_id");
    const auto platformOrder = placePlatformOrder(propsOrder, "32", "328");
    const auto key = setting("channel_notify_key");
    const auto path = sandbox::Sandbox::kChannelNoticePath;
    ASSERT_EQ(boughtInMenu3("32"), 0);

    auto unsigned_ = notice(platformOrder, "328.00", key);
    unsigned_.erase("sign");
    auto otherAmount = notice(platformOrder, "328.00", key);
    otherAmount["amount"] = "3.28";
    const std::pair<Json, const char*> refused[] = {
        {unsigned_, "签名错误"},
        {notice(platformOrder, "328.00", setting("props_sign_key")), "签名错误"},
        {otherAmount, "签名错误"},
        {notice(platformOrder, "3.28", key), "金额错误"},
        {notice("900999", "328.00", key), "订单不存在"},
    };
    for (const auto& [form, msg] : refused) EXPECT_EQ(submit(path, form)["msg"], msg) << form;
    EXPECT_EQ(server.fixture("orders")[platformOrder]["paid"], false);
    EXPECT_EQ(boughtInMenu3("32"), 0);

    EXPECT_EQ(submit(path, notice(platformOrder, "328.00", key))["code"], 200);
    EXPECT_EQ(server.fixture("orders")[platformOrder]["paid"], true);
    EXPECT_EQ(boughtInMenu3("32"), 1);
    EXPECT_EQ(boughtInMenu3("31"), 0);
    EXPECT_EQ(os::textOf(get("/checkorder/index?order_id=" + platformOrder), "code"), "200");
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

TEST_F(GiftCenterRoutes, APrivilegeLevelIsClaimedOnceOnceReachedAndASponsorLevelOpensWhenItsTimeIsUp) {
    const auto level = [&](const std::string& menuId, const std::string& id) {
        const auto answer = menu(menuId);
        for (const auto& row : answer["data"]["menu_info"]["list"])
            if (os::textOf(row, "id") == id) return row;
        throw std::runtime_error("menu " + menuId + " has no level " + id);
    };
    struct Claim {
        const char* path;
        const char* menu;
        const char* level;
        const char* msg;  ///< "" for a grant
    };
    const Claim claims[] = {
        {"/getprop/privilege4", "4", "42", ""},
        {"/getprop/privilege4", "4", "42", "已领取"},
        {"/getprop/privilege4", "4", "41", "已领取"},
        {"/getprop/privilege4", "4", "43", ""},  // closed, but bought
        {"/getprop/privilege4", "4", "45", "未达成"},
        {"/getprop/privilege", "3", "32", "未达成"},
        {"/getprop/privilege5", "5", "52", ""},
        {"/getprop/privilege5", "4", "44", "参数错误"},
        {"/getprop/privilege4", "4", "99", "档位不存在"},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(std::string(c.path) + " " + c.level);
        const auto answer = submit(c.path, propsForm(c.menu, c.level, c.level));
        if (*c.msg) {
            EXPECT_EQ(answer["code"], "400");
            EXPECT_EQ(answer["msg"], c.msg);
        } else {
            EXPECT_EQ(os::textOf(answer, "code"), "200");
            EXPECT_EQ(answer["data"]["list"], level(c.menu, c.level)["items"]);
            EXPECT_EQ(level(c.menu, c.level)["is_get"], 1);
        }
    }

    // Level 44 opens for free five seconds after the role first saw it.
    EXPECT_EQ(level("4", "44")["refresh_time"], 5);
    clock.advance(2s);
    EXPECT_EQ(level("4", "44")["refresh_time"], 3);
    EXPECT_EQ(level("4", "44")["is_open"], 0);
    EXPECT_EQ(submit("/getprop/privilege4", propsForm("4", "44", "44"))["msg"], "未达成");
    clock.advance(3s);
    EXPECT_EQ(level("4", "44")["refresh_time"], 0);
    EXPECT_EQ(level("4", "44")["is_open"], 1);
    EXPECT_EQ(os::textOf(submit("/getprop/privilege4", propsForm("4", "44", "44")), "code"), "200");
}

}  // namespace
}  // namespace kx::test

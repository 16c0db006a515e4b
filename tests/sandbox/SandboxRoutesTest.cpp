#include <set>

#include "os/foundation/Text.h"
#include "os/security/Crypto.h"
#include "tests/sandbox/Wire.h"
#include "tests/support/SandboxTest.h"

namespace kx::test {
namespace {

using os::Json;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The signs and the cipher text were made with md5sum and openssl from the keys in the fixtures.
const Json& roleReport() {
    static const Json fields{{"super_user_id", "100001"}, {"game_id", "1001"},
                             {"service_id", "1"},         {"service_name", "一区"},
                             {"role_id", "r-1"},          {"role_name", "云"},
                             {"role_level", "3"},         {"os_type", "2"},
                             {"random", "12345"},         {"sign", "9d46b086b6d8e95ed4da63c223c0f8b8"}};
    return fields;
}

const Json& order() {
    static const Json fields{{"super_user_id", "100001"},
                             {"game_id", "1001"},
                             {"platform_id", "40061"},
                             {"service_id", "1"},
                             {"role_id", "r-1"},
                             {"game_order_sn", "cp-2"},
                             {"good_id", "g"},
                             {"good_name", "元宝"},
                             {"money", "6"},
                             {"os_type", "2"},
                             {"random", "12345"},
                             {"sign", "7872912d7adea9f1a9327bd899276978"}};
    return fields;
}

constexpr char kAlipayPage[] =
    "/pay/index?order_id=900001&pay_type=1&random=12345&sign=58eea521cb7b04be1128f4b7de0e5bd8";
constexpr char kWechatPage[] =
    "/pay/index?order_id=900001&pay_type=2&random=12345&sign=5855d9188f5dbb084c4418db050726b8";
constexpr char kEncryptedGameId[] = "aIZIm1Npl3+evTd5hT1C3+LGC5uxATuO";

class SandboxRoutesTest : public SandboxTest {
protected:
    Json get(std::string_view target) { return os::parseJson(fetch(server.url(target)).body); }

    Json submit(std::string_view path, Json fields, const Json& changes = Json::object()) {
        fields.merge_patch(changes);
        std::string form;
        for (const auto& field : fields.items())
            form += field.key() + "=" + os::text::percentEncode(os::textOf(field.value())) + "&";
        return os::parseJson(post(server.url(path), kFormType, form).body);
    }

    Json logIn(const std::string& uid) {
        return submit("/login/index", {{"game_id", "1001"},
                                       {"token", "t"},
                                       {"platform_id", "40061"},
                                       {"uid", uid},
                                       {"os_type", "2"}})
            .at("data");
    }

    std::string sign(const std::string& text) { return os::security::md5Hex(text + setting("sdk_sign_key")); }

    /// A claim of the sandbox's role, signed as the props client signs it.
    Json claim(std::string_view path, const std::string& menu, const std::string& good,
               const std::string& remarks) {
        Json fields{{"game_id", "1001"},  {"role_id", "500001"},    {"role_name", "云游侠"},
                    {"server_id", "1"},   {"platform_id", "40061"}, {"super_user_id", "100001"},
                    {"player_id", "r-1"}, {"menu_id", menu},        {"good_id", good},
                    {"remarks", remarks}, {"random", "12345"}};
        std::string signed_;
        for (const auto* key : {"menu_id", "good_id", "platform_id", "super_user_id", "role_id", "player_id",
                                "server_id", "game_id", "remarks", "random"})
            signed_ += os::textOf(fields, key);
        fields["sign"] = os::security::md5Hex(signed_ + setting("props_sign_key"));
        return submit(path, fields);
    }
    Json menu(const std::string& number) {
        return get("/newmenu/index?game_id=1001&server_id=1&role_id=500001&menu_id=" + number +
                   "&super_user_id=100001")
            .at("data")
            .at("menu_info");
    }
};

TEST_F(SandboxRoutesTest, TheSameUserAndRoleKeepTheirIdsAndNewOnesGetTheirOwn) {
    EXPECT_EQ(logIn("sandbox-player").at("super_user_id"), "100001");
    const auto newcomer = logIn("newcomer");
    const std::string user = newcomer.at("super_user_id");
    EXPECT_NE(user, "100001");
    EXPECT_NE(logIn("another").at("super_user_id"), user);
    EXPECT_EQ(logIn("newcomer"), newcomer);

    const auto roleId = [&](const Json& changes) {
        return submit("/role/index", roleReport(), changes).at("data").at("role_id");
    };
    EXPECT_EQ(roleId({{"role_level", "31"}}), "500001");
    const std::vector<Json> others{
        {{"role_id", "r-2"}},
        {{"service_id", "2"}, {"sign", sign("1000011001212345")}},
        {{"super_user_id", user}, {"sign", sign(user + "1001112345")}},
        {{"super_user_id", "200002"}, {"sign", sign("2000021001112345")}},  // an alt account
    };
    std::set<Json> ids{"500001"};
    for (const auto& changes : others) {
        const auto id = roleId(changes);
        EXPECT_TRUE(ids.insert(id).second) << changes;
        EXPECT_EQ(roleId(changes), id);
    }
    // The index that finds users quickly follows a table that changed behind its back.
    server.patchFixture("users", {{user, nullptr}});
    EXPECT_NE(logIn("newcomer"), newcomer);
}

TEST_F(SandboxRoutesTest, RefusesWhatARealServerWouldAndStoresNothing) {
    const struct {
        const char* path;
        Json fields, changes;
        const char* msg;
    } cases[] = {
        {"/role/index", roleReport(), {{"sign", nullptr}}, "签名错误"},
        {"/role/index", roleReport(), {{"sign", "9D46B086B6D8E95ED4DA63C223C0F8B8"}}, "签名错误"},
        {"/role/index", roleReport(), {{"service_id", "2"}}, "签名错误"},
        {"/role/index", roleReport(), {{"random", "1234"}, {"sign", sign("100001100111234")}}, "随机数错误"},
        {"/role/index", roleReport(), {{"role_name", "(null)"}}, "缺少参数 role_name"},
        {"/role/index", roleReport(), {{"game_id", "7"}, {"sign", sign("1000017112345")}}, "游戏不存在"},
        {"/role/index", roleReport(), {{"super_user_id", "9"}, {"sign", sign("91001112345")}}, "用户不存在"},
        {"/login/enter", roleReport(), {{"super_user_id", "9"}}, "用户不存在"},
        {"/order/index", order(), {{"game_order_sn", "cp-3"}}, "签名错误"},
        {"/order/index", order(), {{"role_id", "500001"}}, "角色不存在"},
    };
    const auto records = [&] { return Json{server.fixture("roles"), server.fixture("orders")}; };
    const auto before = records();
    for (const auto& c : cases) {
        EXPECT_EQ(submit(c.path, c.fields, c.changes), (Json{{"code", "400"}, {"msg", c.msg}}))
            << c.path << c.changes;
    }
    EXPECT_EQ(records(), before);
    EXPECT_EQ(fetch(server.url("/order/index")).status, 405);
    EXPECT_EQ(submit("/login/enter", roleReport()).at("code"), 200);
}

TEST_F(SandboxRoutesTest, TheClaimGridsGiveWhatIsOpenOnceAndShowItClaimed) {
    const struct {
        const char* path;
        const char *menu, *good, *remarks;
        const char* msg;  ///< null for a grant
    } cases[] = {
        // A row claims all its open rewards at once; then it has nothing more to give.
        {"/getprop/online", "8", "81", "81", nullptr},
        {"/getprop/online", "8", "81", "81", "没有可领取的奖励"},
        {"/getprop/online", "8", "84", "84", "没有可领取的奖励"},
        {"/getprop/online", "8", "99", "99", "没有可领取的奖励"},
        // A tier is named by the activity and its own id.
        {"/getprop/holiday", "10", "12", "102", nullptr},
        {"/getprop/holiday", "10", "12", "102", "已领取"},
        {"/getprop/holiday", "10", "12", "101", "已领取"},
        {"/getprop/holiday", "10", "12", "105", "未达到领取条件"},
        {"/getprop/holiday", "10", "13", "103", "活动不存在"},
        {"/getprop/holiday", "10", "12", "999", "档位不存在"},
        {"/getprop/holiday", "10", "12", "104", nullptr},
    };
    for (const auto& c : cases) {
        const auto answer = claim(c.path, c.menu, c.good, c.remarks);
        if (c.msg)
            EXPECT_EQ(answer, (Json{{"code", "400"}, {"msg", c.msg}}))
                << c.path << " " << c.good << " " << c.remarks;
        else
            EXPECT_EQ(answer.at("code"), 200) << c.path << " " << c.good << " " << c.remarks;
    }
    const auto isGet = [](const Json& list, const char* key) {
        std::vector<int64_t> marks;
        for (const auto& each : list) marks.push_back(os::integerOf(os::field(each, key)));
        return marks;
    };
    const auto rows = menu("8").at("list");
    EXPECT_EQ(isGet(rows[0]["pay_rules"], "is_get"), (std::vector<int64_t>{1, 1, 1}));
    EXPECT_EQ(isGet(rows[1]["pay_rules"], "is_get"), (std::vector<int64_t>{0, 0, 0}));
    EXPECT_EQ(isGet(menu("10").at("list").at("prop_list"), "is_get"), (std::vector<int64_t>{1, 1, 0, 1, 0}));
}

TEST_F(SandboxRoutesTest, AnEncryptedRouteTakesOnlyWhatDecryptsToAnObject) {
    const auto url = server.url("/api/v1/Game/OpenService/newList");
    const auto send = [&](std::string_view body) {
        return os::parseJson(post(url, "application/json", body).body);
    };
    const auto encrypt = [&](std::string_view plain, std::string_view key) {
        return os::security::base64Encode(*os::security::tripleDesEncrypt(plain, key, setting("des_iv")));
    };

    EXPECT_THAT(send(kEncryptedGameId).at("data").at("resultOpenList"), IsEmpty());
    EXPECT_EQ(lastRequest().decryptedBody, R"({"gameId":"1001"})");

    const std::string bodies[] = {"", R"({"gameId":"1001"})", std::string(kEncryptedGameId, 28),
                                  encrypt(R"({"gameId":"1001"})", setting("sdk_sign_key")),
                                  encrypt("[]", setting("des_key"))};
    for (const auto& body : bodies) EXPECT_EQ(send(body).at("msg"), "解密失败") << body;
}

TEST_F(SandboxRoutesTest, TheH5ShopsPageListsItsGoodsAndItsServerReadsTheUserInfo) {
    server.patchFixture("h5_shop", {{"goods", {{{"goodId", "g-1"}, {"goodName", "</script><b>礼包"}}}}});
    const auto page = fetch(server.url("/super-mall?ostype=1")).body;
    EXPECT_THAT(page, HasSubstr("<body class=\"landscape\">"));
    EXPECT_THAT(page, HasSubstr(R"("goodId":"g-1")"));
    EXPECT_THAT(page, testing::Not(HasSubstr("</script><b>"))) << "a good's name cannot end the script";
    EXPECT_THAT(fetch(server.url("/super-mall?ostype=2")).body, HasSubstr("<body class=\"portrait\">"));
    EXPECT_EQ(get("/super-mall").at("msg"), "缺少参数 ostype");

    const auto readUser = [&](const Json& info) {
        const auto plain = os::jsonText(info, os::JsonLayout::indented);
        const auto cipher = os::security::tripleDesEncrypt(plain, setting("des_key"), setting("des_iv"));
        return os::parseJson(
            post(server.url("/super-mall/user"), "application/json", os::security::base64Encode(*cipher))
                .body);
    };
    const Json user = {{"gameId", "1001"}, {"userId", "100001"}, {"roleId", "r-1"}, {"roleName", "云"}};
    EXPECT_EQ(readUser(user).at("data"), Json({{"userId", "100001"}, {"roleId", "r-1"}, {"roleName", "云"}}));
    auto otherGame = user;
    otherGame["gameId"] = "9";
    EXPECT_EQ(readUser(otherGame).at("msg"), "游戏不存在");
}

TEST_F(SandboxRoutesTest, TheServiceSitesPagesTalkThroughTheBridgeAndItsServerReadsTheUserInfo) {
    for (const char* path : {"/service/index", "/service/notice"}) {
        const auto page = fetch(server.url(path)).body;
        EXPECT_THAT(page, HasSubstr("messageHandlers.eventComplete"));
        EXPECT_THAT(page, HasSubstr("CallbackFromIOS"));
    }
    EXPECT_THAT(fetch(server.url("/service/notice")).body, HasSubstr("消息通知"));
    const auto readUser = [&](const Json& info) {
        const auto cipher = os::security::tripleDesEncrypt(os::jsonText(info), setting("des_key"), setting("des_iv"));
        return os::parseJson(
            post(server.url("/service/user"), "application/json", os::security::base64Encode(*cipher)).body);
    };
    const Json user = {{"gameId", "1001"}, {"roleId", "r-1"}, {"roleIdPublish", "500001"}, {"osType", "2"}};
    EXPECT_EQ(readUser(user).at("data"), user);
    EXPECT_EQ(readUser({{"gameId", "1001"}, {"roleId", "r-1"}}).at("msg"), "缺少参数 roleIdPublish");
}

TEST_F(SandboxRoutesTest, AnOrderIsUnpaidUntilItIsSetPaid) {
    const auto placed = submit("/order/index", order()).at("data");
    EXPECT_EQ(placed.at("extend_status"), "0");
    server.patchFixture("payment", {{"extend_status", "1"}});
    const auto next = submit("/order/index", order()).at("data");
    EXPECT_EQ(next.at("extend_status"), "1");

    const auto check = [&](const std::string& id) {
        return os::textOf(get("/checkorder/index?order_id=" + id), "code");
    };
    EXPECT_EQ(check(placed.at("order_id")), "400");
    server.setOrderPaid(placed.at("order_id"));
    EXPECT_EQ(check(placed.at("order_id")), "200");
    EXPECT_EQ(check(next.at("order_id")), "400");
    EXPECT_THROW(server.setOrderPaid("7"), std::out_of_range);
    EXPECT_EQ(check("7"), "400");
}

TEST_F(SandboxRoutesTest, WechatPaymentPassesTheCheckPageOnlyWithTheServersReferer) {
    const auto checkPage = fetch(server.url(kWechatPage)).location;
    ASSERT_THAT(checkPage, StartsWith(server.paymentUrl("/cgi-bin/mmpayweb-bin/checkmweb?")));
    EXPECT_THAT(checkPage, HasSubstr("&redirect_url="));

    EXPECT_EQ(fetch(checkPage, {{"Referer", server.url()}}).location, "weixin://wap/pay?prepayid=900001");
    EXPECT_EQ(fetch(checkPage).status, 403);
    for (const auto& referer : {server.paymentUrl(), server.url("0"), server.url(".example.com")})
        EXPECT_EQ(fetch(checkPage, {{"Referer", referer}}).status, 403) << referer;

    const auto onTheWrongOrigin = os::text::replaceAll(checkPage, server.paymentUrl("/"), server.url("/"));
    EXPECT_EQ(fetch(onTheWrongOrigin, {{"Referer", server.url()}}).status, 404);
}

TEST_F(SandboxRoutesTest, AlipayIsHandedOnlyASignedKnownOrder) {
    constexpr std::string_view kPrefix = "alipay://alipayclient/?";
    const auto location = fetch(server.url(kAlipayPage)).location;
    ASSERT_THAT(location, StartsWith(std::string(kPrefix) + "%7B"));
    EXPECT_EQ(os::parseJson(os::text::percentDecode(location.substr(kPrefix.size()))).at("fromAppUrlScheme"),
              "alipays");

    const std::pair<std::string, const char*> refused[] = {
        {os::text::replaceAll(kAlipayPage, "pay_type=1", "pay_type=2"), "签名错误"},
        {"/pay/index?order_id=7&pay_type=1&random=12345&sign=" + sign("7112345"), "订单不存在"},
        {"/pay/index?order_id=900001&pay_type=3&random=12345&sign=" + sign("900001312345"), "支付方式错误"},
    };
    for (const auto& [target, msg] : refused) EXPECT_EQ(get(target).at("msg"), msg);
}

TEST_F(SandboxRoutesTest, ListsAnswerWithTheirChangedFixturesForThisGameOnly) {
    const Json skins = Json::array({{{"resourceName", "img_luck"}, {"resourcePath", "x"}}});
    const struct {
        const char *target, *fixture;
        Json changes, data;
    } cases[] = {
        {"/usertrumpet/index?game_id=1001&plat_id=1", "alt_accounts", Json::array(), Json::array()},
        {"/notice/index?game_id=1001&platform_id=1",
         "notice",
         {{"title", "新"}, {"content", nullptr}},
         {{"title", "新"}}},
        {"/api/v1/menu/imgUrl/findMenuImg/1001/1", "skins", {{"menu", skins}}, skins},
        {"/api/v1/menu/imgUrl/findActiveImg/1001/DEVICE",
         "skins",
         {{"active", {{"openImgTime", 5}}}},
         {{"imgObject", Json::array()}, {"openImgTime", 5}}},
    };
    for (const auto& c : cases) {
        server.patchFixture(c.fixture, c.changes);
        EXPECT_EQ(get(c.target).at("data"), c.data) << c.target;
        EXPECT_EQ(get(os::text::replaceAll(c.target, "1001", "7")).at("msg"), "游戏不存在") << c.target;
    }
}

TEST_F(SandboxRoutesTest, ServesThePicturesAndPagesThatItsFixturesName) {
    std::set<std::string> pictures;
    for (const auto& url : {setting("wechat_icon_url"), setting("alipay_icon_url"),
                            os::textOf(server.fixture("open_service"), "imgUrl"),
                            server.url("/images/skin/a.png"), server.url("/images/skin/b.png")}) {
        const auto picture = fetch(url).body;
        EXPECT_THAT(picture, StartsWith("\x89PNG")) << url;
        EXPECT_TRUE(pictures.insert(picture).second) << url << " looks like another one";
    }

    const auto legal = server.url("/gamePrivacy/privacy.html?gameId=1001&platformId=1&type=");
    const std::pair<std::string, const char*> pages[] = {{legal + "1", "用户隐私政策"},
                                                         {legal + "2", "用户服务协议"},
                                                         {setting("icp_site_url"), "备案"},
                                                         {server.url("/pages/notice.html"), "公告"}};
    for (const auto& [url, text] : pages) EXPECT_THAT(fetch(url).body, HasSubstr(text)) << url;
    for (const auto* path : {"/images/none.png", "/pages/../settings.json"})
        EXPECT_EQ(fetch(server.url(path)).status, 404) << path;
}

}  // namespace
}  // namespace kx::test

/*
 * Checks how JSON in its different forms becomes role and order records, and how SKXDetectParam
 * refuses or completes those records. The first tests compare whole records through toJson, so a
 * value landing in the wrong field shows up. The later ones build records from JSON or by member
 * name, pass them to the detector, and look at its return value, the messages on screen and the
 * changed records.
 */
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXDetectParam.h"
#include "tests/support/AppTest.h"

namespace kx::test {
namespace {

using os::Json;
using os::model::fromJson;
using os::model::toJson;

// Gives the same input three times: as a JSON string, as the parsed value and as raw bytes. A test
// that loops over the result needs only one expectation for all three.
std::vector<Json> asTextDictionaryAndBytes(const std::string& text) {
    return {text, os::parseJson(text), Json::binary(std::vector<uint8_t>(text.begin(), text.end()))};
}

TEST(Records, ARoleComesFromTextDictionaryOrBytes) {
    // The values are positional, so they follow the order of the record's members.
    // 9007199254740993 is 2^53 + 1, which a double can't hold: a conversion through double would
    // end in 992 and fail here.
    const KXJSuperRoleModel expected{
        "9007199254740993", "u", "7", "s", "g", "3", "一区😀", "勇者", "35", "d", "6.5", "e", "p",
        "createrole"};
    for (const auto& input : asTextDictionaryAndBytes(R"({
        "power_value": 9007199254740993, "super_user_id": "u", "role_id": 7, "superrole_id": "s",
        "game_id": "g", "service_id": 3, "service_name": "一区😀", "role_name": "勇者", "role_level": 35,
        "describe": "d", "money": 6.5, "experience": "e", "platform_id": "p", "role_type": "createrole",
        "unknown": 1})")) {
        EXPECT_EQ(toJson(fromJson<KXJSuperRoleModel>(input)), toJson(expected)) << input.type_name();
    }
}

TEST(Records, AnOrderComesFromTextDictionaryOrBytes) {
    // Positional again, but in another order than the JSON below. The order number also exceeds
    // what a double keeps exactly and would come back ending in 000; 0.01 must keep its short
    // form.
    const KXJJoyPayModel expected{
        "12", "礼包", "r", "s", "20240101000000001", "k", "0.01", "i", "n", "m", "l", "p", "u", "x", "o"};
    for (const auto& input : asTextDictionaryAndBytes(R"({
        "good_id": 12, "good_name": "礼包", "role_id": "r", "superrole_id": "s",
        "game_order_sn": 20240101000000001, "package": "k", "money": 0.01, "service_id": "i",
        "service_name": "n", "role_name": "m", "role_level": "l", "platform_id": "p", "super_user_id": "u",
        "remark": "x", "superOrderID": "o"})")) {
        EXPECT_EQ(toJson(fromJson<KXJJoyPayModel>(input)), toJson(expected)) << input.type_name();
    }
}

TEST(Records, FieldsOfTheWrongKindStayEmptyAndOtherInputGivesNoRecord) {
    const auto role =
        fromJson<KXJSuperRoleModel>(R"({"role_id": null, "role_name": ["a"], "money": {}, "role_level": 2})");
    // Null, a list and an object each leave their member empty without spoiling the record, while
    // the number 2 beside them still arrives as text.
    EXPECT_EQ(toJson(role), toJson(KXJSuperRoleModel{.role_level = "2"}));

    // Valid JSON that is not an object gives no record either, and an object inside a list is not
    // unwrapped. The last text lacks its closing brace.
    for (const char* text : {"", "[{}]", "35", "null", R"({"role_id": "7")"}) {
        for (const auto& input : asTextDictionaryAndBytes(text)) {
            EXPECT_FALSE(fromJson<KXJSuperRoleModel>(input)) << text << " as " << input.type_name();
        }
    }
}

class FieldCheckTest : public AppTest {
protected:
    using Messages = std::vector<std::pair<const char*, const char*>>;

    // Fills the fields one by one: each time only the first blank one may be reported.
    template <class Record>
    void expectChecksInOrder(bool (SKXDetectParam::*check)(const Record&) const, const Messages& messages) {
        // Starts empty and grows by one field per round. Earlier fields are then filled and later
        // ones absent, so a check made in another order would report a different message.
        auto fields = Json::object();
        std::vector<std::string> expected;
        for (const auto& [field, message] : messages) {
            for (const char* blank : {"", " \n", "NULL", "(null)"}) {
                fields[field] = blank;
                EXPECT_TRUE((detect.*check)(*fromJson<Record>(fields))) << field;
                // Four blank forms per field give four messages each: 32 for the eight role
                // fields, 44 for the eleven order fields.
                expected.push_back(message);
            }
            // Zero counts as filled; only blank text and the two null spellings are refused.
            fields[field] = "0";
        }
        EXPECT_FALSE((detect.*check)(*fromJson<Record>(fields)));
        // Compared once at the end, which also proves that the passing check above added no
        // message.
        EXPECT_EQ(hudMessages(), expected);
    }

    SKXDetectParam detect;
};

TEST_F(FieldCheckTest, ARoleIsRefusedWithTheMessageOfItsFirstBlankField) {
    // The order of the rows is part of the expectation. Fields not listed, such as superrole_id or
    // money, may stay empty, since the final check passes without them.
    const Messages messages = {
        {"super_user_id", "未检测到您的登录信息"},
        {"service_id", "区服ID为空"},
        {"service_name", "区服名称为空"},
        {"role_name", "角色名为空"},
        {"role_level", "角色等级为空"},
        {"game_id", "填入的游戏ID有误"},
        {"role_id", "角色ID为空"},
        {"platform_id", "未检测到您的初始化信息"},
    };
    expectChecksInOrder(&SKXDetectParam::kx_detectContainsEmptyString, messages);
}

TEST_F(FieldCheckTest, AnOrderIsRefusedWithTheMessageOfItsFirstBlankField) {
    // The package, role_level, remark and superOrderID are not listed and may be empty.
    const Messages messages = {
        {"role_id", "role_id为空"},
        {"superrole_id", "未检测到您的角色信息"},
        {"super_user_id", "未检测到您的登录信息"},
        {"good_id", "商品ID为空"},
        {"good_name", "商品名称为空"},
        {"platform_id", "未检测到您的初始化信息"},
        {"game_order_sn", "订单号为空"},
        {"money", "支付金额为空"},
        {"service_id", "区服id为空"},
        {"service_name", "区服名称为空"},
        {"role_name", "角色名为空"},
    };
    expectChecksInOrder(&SKXDetectParam::kx_detectPayContainsEmptyString, messages);
}

TEST_F(FieldCheckTest, DefaultsReplaceOnlyWhatIsBlankOrZero) {
    // Each row gives one input and its result under three rules. Power is replaced only when
    // blank, amounts also when their leading whole number is zero, and free text is merely emptied
    // when blank. So "0.5" and "abc" become "1" as amounts, while "12abc" stays. 4294967296 is
    // 2^32, whose low 32 bits are zero; it must not be taken for zero.
    const struct {
        const char *given, *powerValue, *amount, *freeText;
    } cases[] = {
        {"", "1", "1", ""},
        {" ", "1", "1", ""},
        {"NULL", "1", "1", ""},
        {"(null)", "1", "1", ""},
        {"0", "0", "1", "0"},
        {"0.5", "0.5", "1", "0.5"},
        {"-0", "-0", "1", "-0"},
        {"abc", "abc", "1", "abc"},
        {"12abc", "12abc", "12abc", "12abc"},
        {" -3", " -3", " -3", " -3"},
        {"4294967296", "4294967296", "4294967296", "4294967296"},
    };
    for (const auto& [given, powerValue, amount, freeText] : cases) {
        KXJSuperRoleModel role{.power_value = given, .describe = given, .money = given, .experience = given};
        KXJJoyPayModel order{.money = given, .remark = given};
        detect.kx_handleRoleParam(role);
        detect.kx_handlePayParam(order, role);
        EXPECT_EQ(
            toJson(role),
            toJson(KXJSuperRoleModel{
                .power_value = powerValue, .describe = freeText, .money = amount, .experience = amount}));
        // The order's money stays as given even where the role's money became "1".
        EXPECT_EQ(toJson(order), toJson(KXJJoyPayModel{.money = given, .remark = freeText}));
    }
}

}  // namespace
}  // namespace kx::test

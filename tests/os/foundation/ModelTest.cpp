/*
 * Checks how JSON is mapped to structs that list their members with OS_MODEL_FIELDS or
 * OS_MODEL_EXTENDS, and back again. Each member starts with a recognisable default such as "none"
 * or -1, which tells a value that was left alone from one that was converted to an empty text or
 * 0. Input may be a parsed value, its text or its bytes.
 */
#include "os/foundation/Model.h"

#include <gmock/gmock.h>

namespace os::model {
namespace {

struct Row {
    std::string ID = "none";
    int64_t count = -1;
    double ratio = -1;
    bool flag = false;

    // The member ID is read from and written to the key "id" in lower case.
    OS_MODEL_FIELDS(ID, count, ratio, flag)
};

struct Tree : Row {
    std::optional<Row> best;
    std::vector<Row> rows;
    std::vector<std::string> tiers;
    std::vector<int64_t> counts;
    Json raw;
    int64_t unlisted = 0;

    OS_MODEL_EXTENDS(Row, best, rows, tiers, counts, raw)
};

TEST(Model, ConvertsBetweenTextsNumbersAndBooleans) {
    // Null keeps the default, and so does an integer that does not fit: "9223372036854775808" is
    // INT64_MAX + 1 and leaves -1. A text without a number gives 0 instead, while " 12元" gives its
    // leading 12.
    const struct {
        const char* key;
        Json sent, mapped;
    } cases[] = {
        {"id", 7, "7"},
        {"id", 6.5, "6.5"},
        {"id", 6.0, "6"},
        {"id", UINT64_MAX, "18446744073709551615"},
        {"id", true, "1"},
        {"id", "", ""},
        {"id", nullptr, "none"},
        {"count", " 12元", 12},
        {"count", "-2.9", -2},
        {"count", 2.9, 2},
        {"count", "many", 0},
        {"count", "9007199254740993", 9007199254740993},
        {"count", INT64_MAX, INT64_MAX},
        {"count", "-9223372036854775808", INT64_MIN},
        {"count", "9223372036854775808", -1},
        {"count", -1e19, -1},
        {"ratio", "1.5", 1.5},
        {"ratio", "inf", 0},
        {"flag", "YES", true},
        {"flag", "true", true},
        {"flag", 2, true},
        {"flag", "0", false},
        {"flag", "no", false},
    };
    for (const auto& [key, sent, mapped] : cases) {
        EXPECT_EQ(toJson(fromJson<Row>({{key, sent}})).at(key), mapped) << key << " given " << sent;
    }
}

TEST(Model, MapsInheritedAndListedMembersOnly) {
    // "id" wins over "ID". In rows, null and [] are no dictionaries and are dropped, whereas raw
    // keeps its value as it came, nulls included.
    const auto tree = fromJson<Tree>(R"({"id": 1, "ID": 2, "rows": [{"count": 3}, null, [], {"count": 4}],
                                         "raw": [1, {"a": null}], "unlisted": 5})")
                          .value();
    EXPECT_EQ(tree.ID, "1");
    EXPECT_THAT(tree.rows,
                testing::ElementsAre(testing::Field(&Row::count, 3), testing::Field(&Row::count, 4)));
    EXPECT_EQ(tree.raw, Json::parse(R"([1, {"a": null}])"));
    EXPECT_EQ(tree.unlisted, 0);
}

TEST(Model, PlainValuesKeepTheirPositionsWhereModelsOfAnotherClassAreDropped) {
    // Texts and numbers stay at their index, and what cannot be converted becomes "" or 0: 1e300
    // is 0 here, though a single count would keep its default.
    const auto tree =
        fromJson<Tree>(R"({"rows": [null, {"count": 4}], "tiers": [6, null, "30", {"a": 1}, [98], true],
                           "counts": ["1", "many", null, 1e300, 5]})")
            .value();
    EXPECT_THAT(tree.rows, testing::ElementsAre(testing::Field(&Row::count, 4)));
    EXPECT_THAT(tree.tiers, testing::ElementsAre("6", "", "30", "", "", "1"));
    EXPECT_THAT(tree.counts, testing::ElementsAre(1, 0, 0, 0, 5));
}

TEST(Model, WritesNoKeyForWhatIsAbsent) {
    // The empty optional best and the null raw get no key; empty lists are still written.
    EXPECT_EQ(toJson(Tree{}),
              Json::parse(R"({"id": "none", "count": -1, "ratio": -1, "flag": false, "rows": [], "tiers": [],
                                         "counts": []})"));
}

TEST(Model, TakesAValueItsTextOrItsBytes) {
    const auto formsOf = [](const std::string& text) {
        return std::vector<Json>{Json::parse(text), text,
                                 Json::binary(std::vector<uint8_t>(text.begin(), text.end()))};
    };
    for (const auto& input : formsOf(R"({"id": 1})")) {
        EXPECT_EQ(fromJson<Row>(input).value().ID, "1") << input;
        EXPECT_TRUE(arrayFromJson<Row>(input).empty()) << input;
    }
    for (const auto& input : formsOf(R"([{"id": 1}])")) {
        EXPECT_EQ(arrayFromJson<Row>(input).at(0).ID, "1") << input;
        EXPECT_FALSE(fromJson<Row>(input)) << input;
    }
}

TEST(Model, GivesNothingForInputThatIsNoDictionary) {
    // 200,000 open brackets must be refused without exhausting the stack.
    const std::string bottomless =
        R"({"raw": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // 1e999 is too large for a double, and the byte \xff is not valid UTF-8.
    const Json inputs[] = {nullptr,   7, "", R"({"id": )", R"({"count": 1e999})", "{\"id\": \"\xff\"}",
                           bottomless};
    for (const auto& input : inputs) EXPECT_FALSE(fromJson<Tree>(input)) << textOf(input).substr(0, 20);
}

}  // namespace
}  // namespace os::model

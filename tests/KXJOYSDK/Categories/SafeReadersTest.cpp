/*
 * Pins down what the readers of JSON answers return for values of unexpected kinds, odd key paths
 * and answers without entries, and how the object helpers describe values and call methods. The
 * larger tests run tables of cases, and each failure names the JSON or key path it came from. The
 * expectations do not stop a test, so one run shows every mismatch.
 */
#include <gtest/gtest.h>

#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNObject.h"

namespace kx::test {
namespace {

using os::Json;
using os::parseJson;

// Each value is placed at "data.v" and read by all the readers, so one row states the whole
// behaviour for that value.
TEST(SafeReaders, EveryKindOfValueReadsAsEveryKind) {
    // An empty truth means that the value decides nothing and the caller's default comes back.
    constexpr std::optional<bool> kDefault;
    const struct {
        const char* json;
        // True for null and for text of nothing but white space. Zero, false and empty containers
        // are not blank.
        bool blank;
        // Text keeps its surrounding spaces, booleans read as "1" and "0", and containers as empty
        // text.
        const char* text;
        // Fractions are cut towards zero, so 3.9 gives 3, and 4294967296 stops at INT32_MAX
        // instead of wrapping round. Text gives its leading number, 12 for "12.346abc".
        int32_t integer;
        // Rounded where the integer is cut: "12.346abc" gives 12.35.
        const char* twoDecimals;
        // A number is true unless it is zero, but text only if it says so: 200 and "1" are true,
        // "2" is false.
        std::optional<bool> truth;
    } cases[] = {
        {"200", false, "200", 200, "200.00", true},
        {"0", false, "0", 0, "0.00", false},
        {"3.9", false, "3.9", 3, "3.90", true},
        {"-0.5", false, "-0.5", 0, "-0.50", true},
        {"4294967296", false, "4294967296", INT32_MAX, "4294967296.00", true},
        {"true", false, "1", 1, "1.00", true},
        {"false", false, "0", 0, "0.00", false},
        {R"(" 200 ")", false, " 200 ", 200, "200.00", false},
        {R"("12.346abc")", false, "12.346abc", 12, "12.35", false},
        {R"("1")", false, "1", 1, "1.00", true},
        {R"("2")", false, "2", 2, "2.00", false},
        {R"(" YES ")", false, " YES ", 0, "0.00", true},
        {R"("True")", false, "True", 0, "0.00", true},
        {R"("no")", false, "no", 0, "0.00", false},
        {R"("NULL")", false, "NULL", 0, "0.00", false},
        {R"(" \r\n")", true, " \r\n", 0, "0.00", kDefault},
        {"null", true, "", 0, "0.00", kDefault},
        {"[]", false, "", 0, "0.00", kDefault},
        {"[1]", false, "", 0, "0.00", kDefault},
        {R"({"a": 1})", false, "", 0, "0.00", kDefault},
    };
    for (const auto& [json, blank, text, integer, twoDecimals, truth] : cases) {
        SCOPED_TRACE(json);
        const auto value = parseJson(json);
        const Json answer = {{"data", {{"v", value}}}};
        // Despite its name, the function returns true for the blank values.
        EXPECT_EQ(drn_isValidObject(value), blank);
        EXPECT_EQ(drn_safeStringForKeyPath(answer, "data.v"), text);
        // Only a real text comes through here; the number 200 gives "" although the reader above
        // gives "200".
        EXPECT_EQ(drn_safeOriginStringForKeyPath(answer, "data.v"), value.is_string() ? text : "");
        EXPECT_EQ(drn_safeIntForKeyPath(answer, "data.v"), integer);
        EXPECT_EQ(drn_safeFloatString2DecimalForKeyPath(answer, "data.v"), twoDecimals);
        EXPECT_EQ(drn_safeBoolForKeyPath(answer, "data.v"), truth.value_or(false));
        // Together with the line before, this tells a value that reads as false from one that
        // falls back to the default.
        EXPECT_EQ(drn_safeBoolForKeyPath(answer, "data.v", true), truth.value_or(true));
        EXPECT_EQ(drn_safeArrayForKeyPath(answer, "data.v"), value.is_array() ? value : Json::array());
        EXPECT_EQ(drn_safeDictionaryForKeyPath(answer, "data.v"), value.is_object() ? value : Json::object());
    }
}

TEST(SafeReaders, KeyPaths) {
    // The keys are chosen to clash with path syntax: "x.y" is a single key with a dot in it, and
    // "@p.q" exists both as a key and as a path.
    const auto answer = parseJson(
        R"({"a": {"b": {"c": 1}}, "x.y": 2, "@p.q": 3, "@p": {"q": 4}, " ": 5, "": 6, "list": [{"c": 7}]})");
    const struct {
        const char* keyPath;
        int32_t integer;
        const char* text;
    } cases[] = {
        {"a.b.c", 1, "1"}, {"a.b.c.d", 0, ""},  {"a.missing.c", 0, ""}, {"a..b.c", 0, ""},
        {"x.y", 0, ""},    {"@p.q", 3, "4"},    {" ", 0, ""},           {"", 0, ""},
        {"list.c", 0, ""}, {"list.0.c", 0, ""},
    };
    // For "@p.q" the two readers differ: the integer is the 3 under the whole key, the text the 4
    // found by going through "@p" to "q". Lists are not entered, with or without an index.
    for (const auto& [keyPath, integer, text] : cases) {
        EXPECT_EQ(drn_safeIntForKeyPath(answer, keyPath), integer) << keyPath;
        EXPECT_EQ(drn_safeStringForKeyPath(answer, keyPath), text) << keyPath;
    }
}

TEST(SafeReaders, AnAnswerWithoutEntriesGivesTheDefaults) {
    // The list and the text contain the word "data" but have no such key, so they must behave like
    // the empty object.
    for (const char* json : {"{}", "null", R"(["data"])", R"("data")", "7"}) {
        SCOPED_TRACE(json);
        const auto answer = parseJson(json);
        EXPECT_EQ(drn_safeStringTrim(answer, "data"), "");
        EXPECT_EQ(drn_safeMutableDictionaryForKeyPath(answer, "data"), Json::object());
        EXPECT_EQ(drn_safeMutableArrayAllKey(answer, "data"), Json::array());
        EXPECT_EQ(drn_deleteEmptyValue(answer), Json::object());
        EXPECT_EQ(drn_firstKey(answer), "");
        EXPECT_EQ(drn_firstValue(answer), "");
        EXPECT_FALSE(drn_containsObjectForKey(answer, "data"));
    }
}

TEST(SafeReaders, ListsKeepOnlyTheirDictionaries) {
    const auto answer = parseJson(R"({"data": [{"id": 1}, 5, null, [{}], {"id": 2}]})");
    // [{}] is dropped as well: it is a list, even though it holds a dictionary. The order of the
    // rest is kept.
    EXPECT_EQ(drn_safeMutableArrayAllKey(answer, "data"), parseJson(R"([{"id": 1}, {"id": 2}])"));
}

TEST(SafeReaders, OnlyNullsAndBlankTextsAreEmptyEntries) {
    const auto answer = parseJson(R"({"a": 0, "blank": " \n", "null": null, "list": [], "text": " x "})");
    // "text" stays with its spaces, since this removes entries and does not trim the ones it
    // keeps.
    EXPECT_EQ(drn_deleteEmptyValue(answer), parseJson(R"({"a": 0, "list": [], "text": " x "})"));
    // A key counts as present even if its value is null.
    EXPECT_TRUE(drn_containsObjectForKey(answer, "null"));
    EXPECT_EQ(drn_safeStringTrim(answer, "text"), "x");
    // "a" comes first both in the document and in the alphabet, so this does not settle which
    // order decides.
    EXPECT_EQ(drn_firstKey(answer) + "=" + drn_firstValue(answer), "a=0");
}

TEST(ObjectAdditions, DescriptionsLeaveTextsReadable) {
    // The Chinese key must appear as written, not escaped. Lines of the nested list get no deeper
    // indentation than the key that holds it.
    EXPECT_EQ(descriptionWithLocale(parseJson(R"({"礼包": ["a", 2]})")),
              "{\n\t礼包 = (\n\ta,\n\t2,\n);\n}\n");
}

struct Methods {
    static Json both(const Json& first, const Json& second) { return Json::array({first, second}); }
    static void nothing() {}
};

TEST(ObjectAdditions, ADynamicCallPassesAsManyObjectsAsTheMethodTakes) {
    // A vector is spread over the parameters, and the third object is dropped because the method
    // takes two.
    EXPECT_EQ(performSelector(&Methods::both, std::vector<Json>{1, "b", 3}), parseJson(R"([1, "b"])"));
    // A parameter without an object receives null.
    EXPECT_EQ(performSelector(&Methods::both, "a"), parseJson(R"(["a", null])"));
    // A method that returns nothing gives a null value, and both surplus objects are ignored.
    EXPECT_EQ(performSelector(&Methods::nothing, 1, 2), Json());
}

}  // namespace
}  // namespace kx::test

#include "os/foundation/Value.h"

#include <gmock/gmock.h>

#include <limits>

#include "os/foundation/Text.h"

namespace os {
namespace {

using testing::ElementsAre;

TEST(Value, TextForms) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"v": 200})", "200"},
        {R"({"v": "200"})", "200"},
        {R"({"v": 200.0})", "200"},
        {R"({"v": 1e6})", "1000000"},
        {R"({"v": -0.01})", "-0.01"},
        {R"({"v": 18446744073709551615})", "18446744073709551615"},
        {R"({"v": 1e300})", "1e+300"},
        {R"({"v": true})", "1"},
        {R"({"v": null})", "(null)"},
        {R"({"w": 1})", "(null)"},
        {R"(["v"])", "(null)"},
        {R"({"v": )", "(null)"},
        {R"({"v": ["区", {"k": 1}]})", "(\n\t区,\n\t{\n\tk = 1;\n}\n,\n)"},
    };
    for (const auto& [json, text] : cases) EXPECT_EQ(textOf(parseJson(json), "v"), text) << json;
}

TEST(Value, BlankTexts) {
    for (const auto* text : {"", " \t\r\n", "NULL", "(null)", "\u3000\u00A0"})
        EXPECT_TRUE(isBlank(text)) << text;
    // The last byte of "堠" is a no-break space in Latin-1.
    for (const auto* text : {"null", "0", " a ", " NULL", "堠", "\xA0"}) EXPECT_FALSE(isBlank(text)) << text;
}

TEST(Value, NumbersComeFromTheStartOfATextAndSaturate) {
    using Limits = std::numeric_limits<int64_t>;
    const std::tuple<Json, int64_t, double> cases[] = {
        {"12abc", 12, 12},
        {" +7", 7, 7},
        {"-0.5", 0, -0.5},
        {"+-3", 0, 0},
        {"nan", 0, 0},
        {"", 0, 0},
        {3.9, 3, 3.9},
        {true, 1, 1},
        {Json::array({1}), 0, 0},
        {"-99999999999999999999", Limits::min(), -1e20},
        {1e300, Limits::max(), 1e300},
        {uint64_t{1} << 63, Limits::max(), 0x1p63},
    };
    for (const auto& [value, integer, real] : cases) {
        EXPECT_EQ(integerOf(value), integer) << value;
        EXPECT_EQ(doubleOf(value), real) << value;
    }
}

TEST(Value, HostileInputNeitherThrowsNorOverflowsTheStack) {
    const std::string open(200000, '['), close(200000, ']');
    EXPECT_TRUE(parseJson(open + close).is_null());
    EXPECT_TRUE(parseJson(R"(["\")" + open + R"("])").is_array()) << "brackets inside a text are no nesting";
    EXPECT_TRUE(parseJson("1e999").is_null());
    EXPECT_EQ(jsonText("a\xE4"), "\"a\uFFFD\"");
}

// The text with the type of every value in it, so that 1, 1u and 1.0 differ.
std::string shapeOf(const Json& value) {
    std::string shape = value.type_name();
    if (value.is_number_unsigned()) shape += "+";
    for (const auto& element : value) {
        if (value.is_structured()) shape += " " + shapeOf(element);
    }
    return shape + " " + value.dump();
}

TEST(Value, ReadsAnswersAsTheJsonLibraryDoes) {
    const std::string cases[] = {
        R"({"b": [1, -1, -0, 0.5, -0.0, 1E+2, 1e-2, 2.5e-400, 1e400]})",
        R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809])",
        R"([01] [1.] [.5] [-] [+1] [1e] [0x1])",
        R"({"k": 1, "k": [2], "a": {}, "z": []})",
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4E0A\ud83d\ude00\u0000"])",
        R"(["\ud83d"] ["\ude00"] ["\ud83d\u0041"] ["\x"] ["\u12"])",
        "[\"区\xF0\x9F\x98\x80\x7F\"]",
        "[\"\xC0\xAF\"] [\"\xED\xA0\x80\"] [\"\xF4\x90\x80\x80\"] [\"\xE4\"] [\"\x01\"]",
        "\xEF\xBB\xBF{\"bom\": true}",
        " \t\r\n[true, false, null] \n",
        "[tru] [nul] {\"a\" 1} {\"a\": 1,} [1,] [1 2] {1: 2} 7 x",
        std::string("[1]\0[", 5),
        "",
    };
    for (const auto& line : cases) {
        // Each case is one text; a case of several is also tried as separate texts.
        std::vector<std::string> texts{line};
        for (const auto& part : text::split(line, " ")) texts.push_back(part);
        for (const auto& json : texts)
            EXPECT_EQ(shapeOf(parseJson(json)), shapeOf(detail::parseJsonByLibrary(json))) << json;
    }
}

TEST(Text, CharactersAreNeverSplit) {
    EXPECT_EQ(text::trim("\u3000 堠a\u2028堠\u00A0\n"), "堠a\u2028堠");
    EXPECT_EQ(text::trim("a\u3000 b"), "a\u3000 b");
    EXPECT_EQ(text::trim("a b\u3000"), "a b");
    EXPECT_EQ(text::codePoints("a¢区😀"), U"a¢区😀");

    const std::string whole = "😀";
    for (size_t length = 1; length < whole.size(); ++length)
        EXPECT_FALSE(text::isValidUtf8(whole.substr(0, length)));
    for (const auto* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE4 a"})
        EXPECT_FALSE(text::isValidUtf8(bad));
}

TEST(Text, SplittingKeepsEmptyParts) {
    EXPECT_THAT(text::split(",1,", ","), ElementsAre("", "1", ""));
    EXPECT_THAT(text::split("ab", ""), ElementsAre("ab"));
    EXPECT_EQ(text::replaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(Text, PercentEscapes) {
    EXPECT_EQ(text::percentEncode("a-._~ &=+/区"), "a-._~%20%26%3D%2B%2F%E5%8C%BA");
    EXPECT_EQ(text::percentEncode("/a b", "/"), "/a%20b");
    EXPECT_EQ(text::percentDecode("%e5%8C%BA+%2525%zz%-1%4"), "区+%25%zz%-1%4");
}

}  // namespace
}  // namespace os

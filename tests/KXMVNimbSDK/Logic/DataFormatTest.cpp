#include <set>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "common/Settings.h"
#include "os/device/Device.h"
#include "tests/support/AppTest.h"

namespace kx::test {
namespace {

using Format = KXMVJoyDataFormat;
using os::Json;
using DataFormatTest = AppTest;

TEST_F(DataFormatTest, BlankTests) {
    const struct {
        Json value;
        bool blankString, blankDictionary, blankArray;
    } cases[] = {
        {nullptr, true, true, true},
        {"", true, true, true},
        {" \t\r\n\u3000", true, true, true},
        {"NULL", true, true, true},
        {"(null)", true, true, true},
        {"null", false, true, true},
        {" NULL", false, true, true},
        {"0", false, true, true},
        {" a ", false, true, true},
        {0, false, true, true},
        {Json::object(), false, true, true},
        {Json::array(), false, true, true},
        {Json::object({{"a", nullptr}}), false, false, true},
        {Json::array({nullptr}), false, true, false},
    };
    for (const auto& [value, blankString, blankDictionary, blankArray] : cases) {
        EXPECT_EQ(Format::isBlankString(value), blankString) << value;
        EXPECT_EQ(Format::isBlankDictionary(value), blankDictionary) << value;
        EXPECT_EQ(Format::isBlankArr(value), blankArray) << value;
    }
}

TEST_F(DataFormatTest, JsonTextGivesWhateverItHoldsOrNothing) {
    const std::pair<Json, Json> cases[] = {
        {R"({"名": 1})", Json::object({{"名", 1}})},
        {"[1, 2]", Json::array({1, 2})},
        {R"({"a": [1)", nullptr},
        {"", nullptr},
        {nullptr, nullptr},
        {7, nullptr},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Format::dictionaryWithJsonString(text), value) << text;
}

TEST_F(DataFormatTest, TheGameIdFollowsThePlist) {
    EXPECT_EQ(Format::KXMVGetGameID(), "") << "no plist";
    const std::pair<Json, const char*> cases[] = {
        {1001, "1001"}, {"g7", "g7"}, {" ", ""}, {"NULL", ""}, {nullptr, ""}, {"1002", "1002"},
    };
    for (const auto& [stored, gameId] : cases) {
        configure({{"game_id", stored}});
        EXPECT_EQ(Format::KXMVGetGameID(), gameId) << stored;
    }
    ASSERT_TRUE(os::files::writeAtomically(bundlePath() / settings::kFileName, "<plist><dict><key>game_"));
    EXPECT_EQ(Format::KXMVGetGameID(), "") << "malformed plist";
}

TEST_F(DataFormatTest, TheRandomTextHasFiveDigitsAndUsesItsWholeRange) {
    std::set<char> firstDigits;
    for (int i = 0; i < 5000; ++i) {
        const auto text = Format::KXMVMD5GetRandomStr();
        ASSERT_THAT(text, testing::MatchesRegex("[1-9][0-9]{4}"));
        firstDigits.insert(text.front());
    }
    EXPECT_EQ(firstDigits.size(), 9u);
}

TEST_F(DataFormatTest, TheDigestEndsAtTheFirstZeroByte) {
    using namespace std::string_view_literals;
    EXPECT_EQ(Format::KXMVMD5WithNSString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Format::KXMVMD5WithNSString("abc\0def"sv), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(DataFormatTest, DeviceFactsAreSpelledAsTheServersKnowThem) {
    using enum os::device::CpuType;
    const struct {
        const char *machine, *model;
        os::device::CpuType cpu;
        const char* cpuName;
    } cases[] = {
        {"iPhone10,4", "iPhone_8", arm64, "arm64"},
        {"iPad8,1", "iPad Pro (11-inch) ", arm, "arm"},
        {"iPad8,10", "iPad Pro (11-inch) 2nd", x86, "x86"},
        {"x86_64", "Simulator", x86_64, "x86_64"},
        {"riscv64", "riscv64", other, "unkown"},
    };
    for (const auto& expected : cases) {
        os::device::update([&](auto& device) {
            device.machine = expected.machine;
            device.cpuType = expected.cpu;
        });
        EXPECT_EQ(Format::getCurrentDeviceModel(), expected.model);
        EXPECT_EQ(Format::deviceCPUType(), expected.cpuName);
    }
}

TEST_F(DataFormatTest, TheTimeTextIsTruncatedToSeconds) {
    clock.setWallTime(std::chrono::system_clock::time_point(1'700'000'000'999ms));
    EXPECT_EQ(Format::getNowTimeTimestamp(), "1700000000");
}

TEST_F(DataFormatTest, UrlEncodingEscapesOnlyItsOwnSet) {
    EXPECT_EQ(Format::urlEncodeStr("?!@#$^&%*+,:;='\"`<>()[]{}/\\| "),
              "%3F%21%40%23%24%5E%26%25%2A%2B%2C%3A%3B%3D%27%22%60%3C%3E%28%29%5B%5D%7B%7D%2F%5C%7C%20");
    EXPECT_EQ(Format::urlEncodeStr("aZ9-._~\n礼 包"), "aZ9-._~\n礼%20包");
}

TEST_F(DataFormatTest, OnlyThreeByteCharactersCountAsChinese) {
    for (const char* text : {"礼", "😀a包", "\u0800", "\uffff"})
        EXPECT_TRUE(Format::isHasChineseChar(text)) << text;
    for (const char* text : {"", "abc", "é\u07ff", "😀", "a\xe7\xa4"}) {
        EXPECT_FALSE(Format::isHasChineseChar(text)) << text;
    }
}

}  // namespace
}  // namespace kx::test

#include <set>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "common/Settings.h"
#include "os/device/Device.h"
#include "os/ui/Application.h"
#include "os/ui/Exif.h"
#include "os/ui/ImageCodec.h"
#include "os/ui/Screen.h"
#include "os/ui/TextLayout.h"
#include "tests/support/SandboxTest.h"

namespace kx::test {
namespace {

using namespace std::literals;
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

TEST_F(DataFormatTest, RuleTextsAreIndentedAndSpacedInTheCallersFont) {
    const auto font = os::ui::Font::system(20);
    const auto plain = os::ui::measureText("活动规则\n一", font);
    const auto styled = os::ui::measureText(Format::attContentText("活动规则\n一"), font);
    EXPECT_NEAR(styled.width, plain.width + 15, 0.1);
    EXPECT_NEAR(styled.height, plain.height + 2, 0.1);
}

TEST_F(DataFormatTest, OnlyABottomInsetMakesABangsScreen) {
    os::ui::Application::shared().keyWindow();
    os::ui::Screen::main().setSafeAreaInsets({.top = 20, .left = 44, .right = 44});
    EXPECT_FALSE(Format::isBangsScreen());
    os::ui::Screen::main().setSafeAreaInsets({.bottom = 21});
    EXPECT_TRUE(Format::isBangsScreen());
}

class ImageSizeTest : public SandboxTest {
protected:
    static std::string png() { return os::ui::codec::encodePng({3, 2}); }

    // Both carry one directory of two entries: another tag, then the orientation.
    static std::string jpegTurned(char orientation) {
        const auto segment = "\xFF\xE1\0\x2A"s + "Exif\0\0II*\0\x08\0\0\0\x02\0"s +
                             "\0\x01\x03\0\x01\0\0\0\x07\0\0\0"s + "\x12\x01\x03\0\x01\0\0\0"s + orientation +
                             "\0\0\0"s;
        return os::ui::codec::encodeJpeg({3, 2}, 1).insert(20, segment);
    }
    static std::string pngTurned(char orientation) {
        const auto chunk = "\0\0\0\x22"s + "eXIfMM\0*\0\0\0\x08\0\x02"s +
                           "\x01\0\0\x03\0\0\0\x01\0\x07\0\0"s + "\x01\x12\0\x03\0\0\0\x01\0"s + orientation +
                           "\0\0"s + "CRC!";
        return png().insert(33, chunk);
    }
};

TEST_F(ImageSizeTest, AQuarterTurnExchangesWidthAndHeight) {
    const struct {
        const char* name;
        std::string bytes;
        os::Size size;
    } cases[] = {
        {"plain", png(), {3, 2}},
        {"upside down", jpegTurned(3), {3, 2}},
        {"turned JPEG", jpegTurned(5), {2, 3}},
        {"turned PNG", pngTurned(8), {2, 3}},
        {"mirrored PNG", pngTurned(2), {3, 2}},
        {"no such orientation", jpegTurned(9), {3, 2}},
        {"no image", "<html>", {}},
    };
    for (const auto& [name, bytes, size] : cases) {
        ASSERT_TRUE(os::files::writeAtomically(dataPath() / "a b.img", bytes));
        EXPECT_EQ(Format::getImageSizeWithURL("file://" + dataPath().string() + "/a%20b.img"), size) << name;
    }
}

TEST_F(ImageSizeTest, AFileCutShortAnywhereIsReadWithinItsBytes) {
    for (const auto& whole : {jpegTurned(6), pngTurned(6)}) {
        for (size_t length = 0; length < whole.size(); ++length) {
            const std::vector<char> cut(whole.begin(), whole.begin() + length);
            EXPECT_THAT(os::ui::exifOrientation({cut.data(), cut.size()}), testing::AnyOf(1, 6)) << length;
        }
    }
}

TEST_F(ImageSizeTest, OnlyAGoodAnswerCounts) {
    server.route("/found", sandbox::Response::bytes(png()));
    server.route("/placeholder", sandbox::Response{.status = 404, .body = png()});
    EXPECT_EQ(Format::getImageSizeWithURL(server.url("/found")), (os::Size{3, 2}));
    for (const auto& url : {server.url("/placeholder"), "file:///no/such.png"s, "no address"s, ""s}) {
        EXPECT_EQ(Format::getImageSizeWithURL(url), os::Size{}) << url;
    }
}

}  // namespace
}  // namespace kx::test

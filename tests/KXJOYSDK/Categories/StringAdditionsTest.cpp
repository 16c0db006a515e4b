/*
 * Checks the text helpers against fixed inputs and results, and the picture lookup against files
 * really written to the app's documents folder. The lookup and measuring tests run on the AppTest
 * fixture because they need the app's folders or its fonts; the others are plain tests of
 * functions that keep no state between calls. Most of them walk a table or a list and print the
 * failing text with the message.
 */
#include <cmath>

#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNGeneral.h"
#include "os/foundation/Bundle.h"
#include "os/ui/TextLayout.h"
#include "tests/support/AppTest.h"

namespace kx::test {
namespace {

class SkinLookupTest : public AppTest {
protected:
    // Returns the full path, which the tests then expect from the lookup. The content is a plain
    // word and no image data, so a lookup that finds the file goes by its path alone.
    static std::string addFile(const std::string& name) {
        const auto path = os::foundation::Bundle::main().documentsPath() / name;
        EXPECT_TRUE(os::files::writeAtomically(path, "picture"));
        return path;
    }
};

TEST_F(SkinLookupTest, ASkinAtAnyDepthReplacesTheBundledImage) {
    const std::string bundled = "KXJOYSDK.bundle/luck/img_luck";
    EXPECT_EQ(drn_getUpdateImageStr(bundled), bundled) << "there is no Documents folder yet";

    // The part between the double underscore and ".png" is the name that counts: this file stands
    // in for "img_luck" whatever folder the bundled path names, with or without the extension.
    const auto luck = addFile("luck_v2__img_luck.png");
    const auto button = addFile("皮肤/2/b__img_btn.png");
    EXPECT_EQ(drn_getUpdateImageStr(bundled), luck);
    EXPECT_EQ(drn_getUpdateImageStr(bundled + ".png"), luck);
    EXPECT_EQ(drn_getUpdateImageStr("img_luck"), luck);
    EXPECT_EQ(getLocalUpdateImageStr("img_btn"), button);
    // Without a match this function gives an empty string, while drn_getUpdateImageStr gives its
    // input back. "img_active_luck" also shows that a shared ending such as "_luck" is no match.
    EXPECT_EQ(getLocalUpdateImageStr("img_active_luck"), "");
}

TEST_F(SkinLookupTest, NeverGivesAnotherResourcesFileOrAFolder) {
    // Each name misses by one detail: a longer name, a single underscore, a folder instead of a
    // file, text after the extension, or the wanted name in the middle. The files pile up, so a
    // later round also checks the earlier names again.
    for (const char* name : {"a__img_btn_close.png", "a__img_btn2.png", "a_img_btn.png",
                             "a__img_btn/save.dat", "a__img_btn.png.x7Qk2P", "old__img_btn__img_luck.png"}) {
        addFile(name);
        EXPECT_EQ(getLocalUpdateImageStr("img_btn"), "") << name;
    }
    EXPECT_EQ(drn_getUpdateImageStr("luck/"), "luck/");
}

TEST(StringAdditions, TrimmingKnowsAllWhiteSpaceAndJoinsLineEnds) {
    // White space goes from the ends only, including the wide and the no-break space. Inside the
    // text "\r\n" becomes "\n", but a lone "\r" stays.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {" \r\n\t\u3000", ""},
        {"  a ", "a"},
        {"NULL", "NULL"},
        {"\r\na\r\nb\rc\n", "a\nb\rc"},
        {"\u3000礼 包\u00a0", "礼 包"},
        {"勇\u4e85", "勇\u4e85"},  // ends in the byte 0x85, which on its own would be a line break
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(drn_trim(text), trimmed);
        // Emptiness is judged after trimming, so a text of mere white space is empty and the word
        // "NULL" is not.
        EXPECT_EQ(drn_isEmpty(text), *trimmed == '\0') << text;
        EXPECT_EQ(drn_isNotEmpty(text), *trimmed != '\0') << text;
    }
}

TEST(StringAdditions, SubstringsCountCharactersAndStayInsideTheText) {
    const std::vector<std::string> characters = {"a", "é", "礼", "😀", "z"};
    for (size_t start = 0; start <= 7; ++start) {
        std::string expected;
        // The end is exclusive: expected grows only after the comparison, so 1 to 2 gives "é" and
        // 1 to 1 gives nothing. An end before the start gives an empty text, and both run to 7,
        // past the five characters, to show that the range is clipped.
        for (size_t end = 0; end <= 7; ++end) {
            EXPECT_EQ(drn_getSubstringFrom("aé礼😀z", start, end), expected) << start << " to " << end;
            if (end >= start && end < characters.size()) expected += characters[end];
        }
    }
}

TEST(StringAdditions, RemovingAndReplacing) {
    // Only the first occurrence goes, while the replacement below handles all three and does not
    // search the text it has just inserted.
    EXPECT_EQ(drn_removeSubString("banana", "a"), "bnana");
    EXPECT_EQ(drn_removeSubString("banana", "x"), "banana");
    EXPECT_EQ(drn_replaceCharcter("banana", "a", "aa"), "baanaanaa");
    EXPECT_EQ(drn_replaceCharcter("banana", "", "x"), "banana");
    // Traced: "-" leaves "ab礼1ab", the number 1 is skipped because it is no string, "ab" leaves
    // "礼1", and "礼" leaves "1".
    EXPECT_EQ(drn_deleteSpecialCharacters("a-b礼1ab", {"-", 1, "ab", "礼"}), "1");
    EXPECT_EQ(drn_deleteSpecialCharacters("a-b", {"ab", "-"}), "ab") << "in the array's order";
    EXPECT_EQ(drn_deleteSpecialCharacters("a-b", "-"), "a-b") << "not an array";
}

TEST(StringAdditions, EmailAddresses) {
    for (const char* text : {"a@b.cn", "A.b_c%d+e-9@x-1.y.info"}) EXPECT_TRUE(drn_isValidEmail(text)) << text;
    // The last label needs two to four letters, so "c", "games" and "c1" fail where "info" passes.
    // The whole text must match, so a leading space or a trailing line break fails too.
    for (const char* text : {"", "a@cn", "@b.cn", "a@.cn", "a@b..cn", "a@b.c", "a@b.games", "a@b.c1",
                             "a@b_c.cn", "a@b@c.cn", " a@b.cn", "a@b.cn\n", "礼@b.cn"}) {
        EXPECT_FALSE(drn_isValidEmail(text)) << text;
    }
}

TEST(StringAdditions, Urls) {
    for (const char* text : {"https://a.cn/礼?x=1", "weixin://", "my_app://x"}) {
        EXPECT_TRUE(drn_isValidUrl(text)) << text;
    }
    // A scheme may hold letters and underscores but not the digit in "h2", and white space is
    // refused anywhere, the wide space included. Nothing has to follow "://".
    for (const char* text : {"", "a.cn", "://a", "h2://a", "http:/a", "http://a b", "http://a\u3000"}) {
        EXPECT_FALSE(drn_isValidUrl(text)) << text;
    }
    // A matcher that recurses for each character could run out of stack on a text this long.
    EXPECT_TRUE(drn_isValidUrl("http://" + std::string(200'000, 'a')));
}

TEST(StringAdditions, BytesBecomeTextOnlyWhenTheyAreUtf8) {
    auto bytes = drn_convertToData("a礼");
    EXPECT_EQ(drn_getStringFromData(bytes), "a礼");
    // Cuts the last of the three bytes of "礼". The result must be no text at all, not the "a" that
    // is still whole.
    bytes.pop_back();
    EXPECT_EQ(drn_getStringFromData(bytes), std::nullopt);
}

TEST(StringAdditions, DisplayLength) {
    // An ASCII character counts half and the sum is rounded up: "abc" is 1.5 and gives 2. "😀"
    // counts 2, which matches its two UTF-16 units.
    const std::pair<const char*, size_t> cases[] = {{"", 0},    {"ab", 1}, {"abc", 2}, {"礼包", 2},
                                                    {"a礼", 2}, {"é", 1},  {"😀", 2}};
    for (const auto& [text, length] : cases) EXPECT_EQ(drn_unicodeLengthOfString(text), length) << text;
}

using TextMeasuringTest = AppTest;

TEST_F(TextMeasuringTest, TextWrapsAtTheWidthAndEndsWithTheBox) {
    using os::ui::Font;
    constexpr auto kMode = os::ui::LineBreakMode::TruncateTail;
    const std::string text = "每日礼包限时领取";
    const auto line = drn_sizeForFont(text, std::nullopt, {1000, 1000}, kMode);
    ASSERT_GT(line.height, 0);
    EXPECT_EQ(line, drn_sizeForFont(text, Font::system(12), {1000, 1000}, kMode));
    EXPECT_EQ(sizeWithString(text, Font::system(12)),
              (os::Size{std::ceil(line.width), std::ceil(line.height)}));

    // Eight equally wide characters at 0.3 of their line leave room for 2.4, so two fit on each
    // line and four lines result. A box 2.5 lines high then keeps the two whole lines.
    const double narrow = line.width * 0.3;
    EXPECT_NEAR(drn_heightForFont(text, std::nullopt, narrow), 4 * line.height, 1);
    EXPECT_NEAR(drn_sizeForFont(text, std::nullopt, {narrow, 2.5 * line.height}, kMode).height,
                2 * line.height, 1);
}

}  // namespace
}  // namespace kx::test

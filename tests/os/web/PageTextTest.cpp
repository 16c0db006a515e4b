/*
 * Checks the reduction of a response body to readable text: markup goes, blocks become lines,
 * entities are decoded, and the content type decides whether any of this applies. Both tests call
 * pageText directly, with no web view or server.
 */
#include "os/web/PageText.h"

#include <gtest/gtest.h>

#include "os/foundation/Text.h"

namespace os::web {
namespace {

TEST(PageTextTest, KeepsWhatAReaderWouldSee) {
    // Entities are decoded once only, so "&amp;lt;" becomes "&lt;" and not "<". Plain text keeps
    // its tags and entities, and an image gives nothing.
    const struct {
        std::string body, text, type = "text/html; charset=utf-8";
    } cases[] = {
        {"\uFEFF<!DOCTYPE html><head><title>t</title></head><H1>公告</H1> <p>a\n  <b>b</b>c<br/>d </p>",
         "公告\na bc\nd"},
        {"a<script>if (1<2) x='<p>'</SCRIPT >b<style>p{}</style><!-- <p> -->c", "abc"},
        {"<a title=\"1>2\" alt='>' x=it's>link</a>", "link"},
        {"<tr><td>a</td><td>b</td></tr><tr><td>c</td></tr>", "a b\nc"},
        {"&lt;p&gt; &amp;lt; &#65;&#233;&#x4E2D;&#128512;", "<p> &lt; Aé中😀"},
        {"1 < 2 & 3 &what; &#; &#x; <", "1 < 2 & 3 &what; &#; &#x; <"},
        {"&#0;&#xD800;&#x110000;\xFF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut<script>secret", "cut"},
        {"cut<a href=\"x", "cut"},
        {"a  <b>\n&amp;", "a  <b>\n&amp;", "text/plain"},
        {"PNG", "", "image/png"},
    };
    for (const auto& [body, text, type] : cases) EXPECT_EQ(pageText(body, type), text) << body;
}

TEST(PageTextTest, CutsAHugePageBetweenCharacters) {
    std::string body;
    // Each character takes three bytes, 300,000 in all, so a cut at an arbitrary byte could split
    // one and leave invalid UTF-8.
    for (int i = 0; i < 100'000; ++i) body += "中";
    const auto shown = pageText(body);
    EXPECT_LT(shown.size(), body.size() / 2);
    EXPECT_TRUE(body.starts_with(shown) && !shown.empty() && text::isValidUtf8(shown));
}

}  // namespace
}  // namespace os::web

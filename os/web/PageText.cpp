/*
 * Reduces a page to its readable text in one forward pass. For HTML the Reader tries space, markup
 * and entity in turn at its position; each either consumes input and returns true or leaves the
 * position alone, and readCharacter() copies what none of them took. Names are matched in a
 * lowered copy while the text comes from the original, with one index for both.
 */
#include "os/web/PageText.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "os/foundation/Text.h"

namespace os::web {
namespace {

// 32768 bytes, checked before each step, so the last character or entity may reach slightly past
// it.
constexpr size_t kMaxTextBytes = 32 << 10;
// Counts from the "&" through the ";", which is just enough for "&#1114111;", the highest code
// point in decimal.
constexpr size_t kMaxEntityLength = 10;
constexpr std::string_view kReplacement = "\uFFFD";
constexpr std::string_view kSpaces = " \t\r\n\f";

constexpr std::string_view kUnseenElements[] = {"script", "style", "template", "title"};
constexpr std::string_view kBlockElements[] = {
    "article", "blockquote", "br", "dd", "div", "dt", "footer", "h1",      "h2",    "h3", "h4", "h5",
    "h6",      "header",     "hr", "li", "ol",  "p",  "pre",    "section", "table", "tr", "ul"};
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"amp", "&"},   {"lt", "<"},    {"gt", ">"},     {"quot", "\""},  {"apos", "'"},  {"nbsp", "\u00A0"},
    {"ldquo", "“"}, {"rdquo", "”"}, {"hellip", "…"}, {"middot", "·"}, {"mdash", "—"}, {"copy", "©"}};

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

std::string utf8(uint32_t c) {
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::string(kReplacement);
    if (c < 0x80) return {static_cast<char>(c)};
    const int trailing = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The shift leaves the length marker in the low byte. For U+20AC, trailing is 2: 0xFF80 >> 2
    // ends in 0xE0, and with 0x20AC >> 12 = 2 that makes 0xE2; the loop adds 0x82 and 0xAC.
    std::string bytes{static_cast<char>((0xFF80 >> trailing) | (c >> (6 * trailing)))};
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
    return bytes;
}

/// For what stands between "&" and ";", in lower case. Empty when it is unknown.
std::string entityText(std::string_view name) {
    for (const auto& [known, text] : kEntities)
        if (name == known) return std::string(text);
    if (!name.starts_with('#')) return {};
    const bool isHex = name.starts_with("#x");
    const auto digits = name.substr(isHex ? 2 : 1);
    const char* last = digits.data() + digits.size();
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value, isHex ? 16 : 10);
    // The number must fill the whole name: "#12x" or an overflowing value gives nothing, and the
    // "&" then stays as plain text.
    return error == std::errc() && end == last ? utf8(value) : "";
}

class Reader {
public:
    // Both strings are read at at_, so lowercase() must keep each byte in its place.
    explicit Reader(std::string_view body) : body_(body), lowered_(text::lowercase(body)) {}

    std::string read(bool isHtml) && {
        if (body_.starts_with("\uFEFF")) skipPast("\uFEFF");
        while (at_ < body_.size() && text_.size() < kMaxTextBytes) {
            const bool handled = isHtml && (readSpace() || readMarkup() || readEntity());
            if (!handled) readCharacter();
        }
        return std::string(text::trim(text_));
    }

private:
    std::string_view rest() const { return std::string_view(lowered_).substr(at_); }

    void skipPast(std::string_view end) {
        const size_t found = rest().find(end);
        at_ = found == std::string_view::npos ? body_.size() : at_ + found + end.size();
    }

    /// Runs of separators collapse into one, and a line break wins over a space.
    void separate(char separator) {
        // Dropping the space first lets a line break replace it: "a", a space and a block give
        // "a\n". Separators before any text vanish.
        if (text_.ends_with(' ')) text_.pop_back();
        if (!text_.empty() && !text_.ends_with('\n')) text_ += separator;
    }

    bool readSpace() {
        if (kSpaces.find(body_[at_]) == std::string_view::npos) return false;
        separate(' ');
        ++at_;
        return true;
    }

    bool readMarkup() {
        if (rest().starts_with("<!--")) {
            skipPast("-->");
            return true;
        }
        if (!rest().starts_with('<')) return false;
        const bool closes = rest().starts_with("</");
        const auto tag = rest().substr(closes ? 2 : 1);
        // A "<" before anything else is text, as in "a < b".
        if (tag.empty() || !((tag[0] >= 'a' && tag[0] <= 'z') || tag[0] == '!' || tag[0] == '?'))
            return false;

        const std::string name(tag.substr(0, tag.find_first_of(" \t\r\n\f/>")));
        skipTag();
        if (!closes && isOneOf(name, kUnseenElements)) {
            // Skips the content unread; without a closing tag the rest of the body goes with it.
            skipPast("</" + name);
            skipTag();
        }
        if (isOneOf(name, kBlockElements)) separate('\n');
        if (name == "td" || name == "th") separate(' ');
        return true;
    }

    /// A ">" in a quoted attribute value does not end the tag.
    void skipTag() {
        for (char previous = 0; at_ < body_.size();) {
            const char c = body_[at_++];
            if (c == '>') return;
            // at_ already stands behind the opening quote, so this finds the closing one.
            if (previous == '=' && (c == '"' || c == '\'')) skipPast({&c, 1});
            previous = c;
        }
    }

    bool readEntity() {
        if (!rest().starts_with('&')) return false;
        const size_t end = rest().substr(0, kMaxEntityLength).find(';');
        if (end == std::string_view::npos) return false;
        const auto decoded = entityText(rest().substr(1, end - 1));
        if (decoded.empty()) return false;
        text_ += decoded;
        at_ += end + 1;
        return true;
    }

    void readCharacter() {
        const auto character = text::firstCodePoint(body_.substr(at_));
        text_ += character.valid && character.value != 0 ? body_.substr(at_, character.length) : kReplacement;
        at_ += character.length;
    }

    std::string_view body_;
    std::string lowered_;
    size_t at_ = 0;
    std::string text_;
};

}  // namespace

std::string pageText(std::string_view body, std::string_view contentType) {
    const auto type = text::lowercase(contentType);
    // Searched for within the type, which may carry parameters, as in "text/html; charset=utf-8".
    const bool isHtml = text::contains(type, "html");
    if (!isHtml && !type.starts_with("text/") && !text::contains(type, "json")) return {};
    return Reader(body).read(isHtml);
}

}  // namespace os::web

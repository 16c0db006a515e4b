/*
 * Works on UTF-8 texts held as bytes: it finds replacement images, trims, validates, cuts, counts
 * and measures. Positions given in characters go through byteOffset() before any cut, so a cut
 * falls between code points. The email check is built from isWordOf() and isLetter(), and the
 * blank test here also decides what the JSON readers treat as empty.
 */
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNGeneral.h"

#include <algorithm>
#include <cmath>

#include "KXMVNimbSDK/MVLibs/Main/Logic/SkinFiles.h"
#include "os/foundation/Text.h"
#include "os/ui/TextLayout.h"

namespace kx {
namespace {

// ASCII only and independent of the locale. The bytes of a multi-byte character are never letters,
// whether char is signed or not.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The empty text is refused explicitly, because all_of() is true for it. That is what rejects an
// address with an empty part, such as "a@b..com".
bool isWordOf(std::string_view text, std::string_view punctuation) {
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || punctuation.find(c) != punctuation.npos;
    });
}

// Steps over one code point at a time and stops at the end of the text, so the result never
// exceeds text.size() and is valid for substr(). For "é1" and 1 character it gives 2 bytes.
size_t byteOffset(std::string_view text, size_t characters) {
    size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters) {
        offset += os::text::firstCodePoint(text.substr(offset)).length;
    }
    return offset;
}

}  // namespace

std::string drn_getUpdateImageStr(std::string_view imagePath) {
    // Only the last part of the path counts: "a/b/icon.png" asks for "icon.png".
    const auto skin = getLocalUpdateImageStr(os::text::split(imagePath, "/").back());
    return skin.empty() ? std::string(imagePath) : skin;
}

std::string getLocalUpdateImageStr(std::string_view resourceName) {
    const auto files = skins::filesOf(resourceName);
    return files.empty() ? "" : files.front().string();
}

std::string drn_trim(std::string_view text) {
    return os::text::replaceAll(os::text::trim(text), "\r\n", "\n");
}

bool drn_isEmpty(std::string_view text) {
    return os::text::trim(text).empty();
}

bool drn_isNotEmpty(std::string_view text) {
    return !drn_isEmpty(text);
}

bool drn_isBeginsWith(std::string_view text, std::string_view start) {
    return text.starts_with(start);
}

bool drn_isEndsWith(std::string_view text, std::string_view end) {
    return text.ends_with(end);
}

// These two are matched by hand because std::regex runs out of stack on a long text.

// [A-Z0-9a-z\._%+-]+@([A-Za-z0-9-]+\.)+[A-Za-z]{2,4}
bool drn_isValidEmail(std::string_view text) {
    const auto halves = os::text::split(text, "@");
    if (halves.size() != 2 || !isWordOf(halves[0], "._%+-")) return false;
    const auto labels = os::text::split(halves[1], ".");
    const auto& last = labels.back();
    return labels.size() >= 2 &&
           std::ranges::all_of(labels, [](const auto& label) { return isWordOf(label, "-"); }) &&
           last.size() >= 2 && last.size() <= 4 && std::ranges::all_of(last, isLetter);
}

// [a-zA-z]+://[^\s]*
bool drn_isValidUrl(std::string_view text) {
    const auto schemeLength = text.find("://");
    // Position 0 means that nothing stands before "://", and npos that it is missing; both are
    // refused.
    return schemeLength != 0 && schemeLength != text.npos &&
           std::ranges::all_of(text.substr(0, schemeLength), [](char c) { return c >= 'A' && c <= 'z'; }) &&
           std::ranges::none_of(os::text::codePoints(text), os::text::isWhiteSpace);
}

std::string drn_replaceCharcter(std::string_view text, std::string_view older, std::string_view newer) {
    return os::text::replaceAll(text, older, newer);
}

std::string drn_deleteSpecialCharacters(std::string_view text, const os::Json& characters) {
    std::string result(text);
    if (!characters.is_array()) return result;
    for (const auto& unwanted : characters) {
        // Each removal works on the result of the one before, so the order matters: "b" then "ac"
        // turns "abc" into "ac" and then into "". Elements that are not texts are skipped.
        if (unwanted.is_string()) result = os::text::replaceAll(result, os::textOf(unwanted), "");
    }
    return result;
}

std::string drn_removeSubString(std::string_view text, std::string_view part) {
    std::string result(text);
    // An empty `part` is found at 0 and erases nothing.
    if (const auto at = result.find(part); at != result.npos) result.erase(at, part.size());
    return result;
}

std::string drn_appendString(std::string_view text, std::string_view tail) {
    return std::string(text).append(tail);
}

std::string drn_getSubstringFrom(std::string_view text, size_t start, size_t end) {
    // The end is cut first and `start` is then counted within the head, so a start beyond the end
    // gives an empty text, not an exception. "héllo" from 1 to 3 gives the head "hél", then "él".
    const auto head = text.substr(0, byteOffset(text, end));
    return std::string(head.substr(byteOffset(head, start)));
}

std::vector<uint8_t> drn_convertToData(std::string_view text) {
    return {text.begin(), text.end()};
}

std::optional<std::string> drn_getStringFromData(const std::vector<uint8_t>& data) {
    std::string text(data.begin(), data.end());
    return os::text::isValidUtf8(text) ? std::optional(std::move(text)) : std::nullopt;
}

size_t drn_unicodeLengthOfString(std::string_view text) {
    size_t halves = 0;
    // Counted in UTF-16 units, of which a character beyond U+FFFF takes two.
    for (const char32_t c : os::text::codePoints(text)) halves += c < 0x80 ? 1 : c <= 0xFFFF ? 2 : 4;
    // Adding 1 rounds up: "ab中" counts 1 + 1 + 2 = 4 halves and gives 2, while "a" alone gives 1.
    return (halves + 1) / 2;
}

os::Size drn_sizeForFont(std::string_view text, const std::optional<os::ui::Font>& font, os::Size box,
                         os::ui::LineBreakMode mode) {
    return os::ui::measureText(text, font.value_or(os::ui::Font::system(12)), box, mode);
}

double drn_heightForFont(std::string_view text, const std::optional<os::ui::Font>& font, double width) {
    // The height is left unlimited so that the width alone decides where lines wrap.
    return drn_sizeForFont(text, font, {width, os::ui::kUnlimited}, os::ui::LineBreakMode::WordWrap).height;
}

os::Size sizeWithString(std::string_view text, const os::ui::Font& font) {
    const auto size = os::ui::measureText(text, font);
    // Rounding down would leave less room than the text takes.
    return {std::ceil(size.width), std::ceil(size.height)};
}

}  // namespace kx

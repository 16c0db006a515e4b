/*
 * Works on UTF-8 byte by byte, without the locale. firstCodePoint is the one decoder: codePoints,
 * isValidUtf8 and trim step through a text by the length it reports, which is at least 1, so their
 * loops end on malformed input too. The number readers share leadingNumber, which brings a text
 * into the form std::from_chars accepts, and replaceAll is built on split.
 */
#include "os/foundation/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace os::text {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUnreserved(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // The bytes of a multi-byte character lie outside the ASCII letters, so they pass
        // unchanged.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

// The text from its number on, in the form from_chars takes; empty when no digits stand there.
std::string_view leadingNumber(std::string_view text) {
    text = trim(text);
    const auto digits = text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    // Without this check from_chars would read "inf" and "nan" as doubles.
    if (digits.empty() || !(isDigit(digits.front()) || digits.front() == '.')) return {};
    // from_chars takes a minus sign but no plus sign.
    return text.starts_with('+') ? digits : text;
}

}  // namespace

CodePoint firstCodePoint(std::string_view text) {
    // A length of 1 lets the caller go on at the next byte, where a valid character may start.
    constexpr CodePoint kInvalid{0xFFFD, 1, false};
    // The smallest value that needs each length. C0 80 decodes to 0 in two bytes, which is below
    // 0x80, and is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return {lead, 1, true};
    // Bytes from 80 to BF only continue a character, and F8 and above start none; both get 0.
    const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) return kInvalid;

    // The mask keeps the lead byte's payload, 4 bits for length 3. E2 82 AC gives 2, then 0x82,
    // then 0x20AC, the euro sign.
    char32_t value = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kInvalid;
        value = value << 6 | (byte & 0x3F);
    }
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return kInvalid;
    return {value, length, true};
}

std::u32string codePoints(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const auto next = firstCodePoint(text);
        result += next.value;
        text.remove_prefix(next.length);
    }
    return result;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto next = firstCodePoint(text);
        if (!next.valid) return false;
        text.remove_prefix(next.length);
    }
    return true;
}

bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string_view trim(std::string_view text) {
    // An ASCII byte is a character of its own: between two that are no space, nothing is cut.
    const auto solid = [](char c) { return static_cast<unsigned char>(c) < 0x80 && !isWhiteSpace(c); };
    if (!text.empty() && solid(text.front()) && solid(text.back())) return text;
    // These start out crossed, so a text of nothing but white space leaves begin behind end and
    // gives an empty view.
    size_t begin = text.size(), end = 0;
    for (size_t at = 0; at < text.size();) {
        const auto next = firstCodePoint(text.substr(at));
        // A malformed byte decodes to U+FFFD, which is no white space, so it is kept.
        if (!isWhiteSpace(next.value)) {
            begin = std::min(begin, at);
            end = at + next.length;
        }
        at += next.length;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at 0 forever; the text then stays one part.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    const auto parts = split(text, from);
    // split gives at least one part, so front() exists. Replacements are not searched again: "aaa"
    // with "aa" replaced by "a" becomes "aa".
    std::string result = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) result.append(to).append(parts[i]);
    return result;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string lowercase(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string uppercase(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

int64_t integerValue(std::string_view text) {
    using Limits = std::numeric_limits<int64_t>;
    text = leadingNumber(text);
    int64_t value = 0;
    // Without digits value stays 0, and what follows the digits is ignored: "12abc" gives 12.
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc::result_out_of_range) return value;
    return text.starts_with('-') ? Limits::min() : Limits::max();
}

double doubleValue(std::string_view text) {
    text = leadingNumber(text);
    double value = 0;
    if (!text.empty()) std::from_chars(text.begin(), text.end(), value);
    return value;
}

std::string fixed(double value, int decimals) {
    // Room for the largest double: 309 digits before the point, a sign, the point and the
    // decimals.
    std::string result(std::numeric_limits<double>::max_exponent10 + 4 + decimals, '\0');
    const auto end = std::to_chars(result.data(), result.data() + result.size(), value,
                                   std::chars_format::fixed, decimals);
    result.resize(end.ptr - result.data());
    return result;
}

std::string hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string result;
    // The byte is unsigned so that the shift gives an index from 0 to 15; a negative char would
    // not.
    for (const unsigned char byte : bytes) result += {kDigits[byte >> 4], kDigits[byte & 0x0F]};
    return result;
}

void appendPercentEncoded(std::string& result, std::string_view text, std::string_view alsoAllowed) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    result.reserve(result.size() + text.size());
    for (const char c : text) {
        if (isUnreserved(c) || alsoAllowed.find(c) != alsoAllowed.npos) {
            result += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            const char escape[] = {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
            // The array has no closing NUL, so its size must be passed.
            result.append(escape, sizeof escape);
        }
    }
}

std::string percentEncode(std::string_view text, std::string_view alsoAllowed) {
    std::string result;
    appendPercentEncoded(result, text, alsoAllowed);
    return result;
}

std::string percentDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be consumed: in "%4G" the reading stops after the 4, and the "%" is
        // copied as it is.
        const bool escaped =
            text.front() == '%' && text.size() >= 3 &&
            std::from_chars(text.begin() + 1, text.begin() + 3, byte, 16).ptr == text.begin() + 3;
        result += escaped ? static_cast<char>(byte) : text.front();
        // Decoded bytes are not looked at again, so "%2541" becomes "%41" and not "A".
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

}  // namespace os::text

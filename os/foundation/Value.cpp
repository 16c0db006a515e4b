/*
 * Turns text into JSON values, and values into text and numbers. Parsing has two steps:
 * QuickReader walks the text with one moving pointer, and if it gives up, the library parses the
 * whole text again from the start, so giving up costs time but does not decide the result. Both
 * steps stop at the same depth. The accessors test a value's type before they read it, so a
 * mismatch gives a default, and they build on one another: integerOf falls back on doubleOf, and
 * textOf calls itself for nested values.
 */
#include "os/foundation/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "os/foundation/Text.h"

namespace os {
namespace {

// Copying, comparing and printing a value recurse, so depth is stack.
constexpr int kMaxDepth = 128;

// Counts open brackets outside quoted text without checking that they match, which is left to the
// parser. With a limit of 128, the 129th bracket open at once gives true.
bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') quoted = !quoted;
        if (quoted) {
            // Skips the escaped character, so that the quote in \" does not end the quoted text.
            if (c == '\\') ++at;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The shortest digits that read back as the same number, with an exponent only at the extremes.
std::string decimalText(double number) {
    const double magnitude = std::abs(number);
    // Zero is named because it lies below the lower bound yet must print as "0". 1e20 is written
    // out with all its digits, while 1e21 becomes "1e+21". The bounds also keep the plain form
    // well within the 64 characters.
    const bool plain = magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e21);
    char digits[64];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number, format).ptr};
}

/// Reads well-formed JSON straight into values, several times faster than the library's own parser,
/// which reads a byte at a time through its lexer. It gives up on whatever is not plainly valid (an
/// error, a byte order mark, a number beyond a double's range) and leaves that to the library, so
/// that both agree on every text.
class QuickReader {
public:
    // Holds pointers into the text and copies nothing, so the text must outlive the reader.
    explicit QuickReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    // Anything but white space after the first value is refused, as in "1 2". When this returns
    // false, `value` may be half filled and must be dropped.
    bool read(Json& value) {
        skipSpace();
        if (!readValue(value, 0)) return false;
        skipSpace();
        return at_ == end_;
    }

private:
    // `depth` counts the containers around this value, and the one about to open is passed on as
    // depth + 1. The 128th level is still read and the 129th gives up. Each branch assigns `value`
    // first, which replaces what a repeated key left there.
    bool readValue(Json& value, int depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return readObject(value, depth + 1);
            case '[':
                return readArray(value, depth + 1);
            case '"':
                value = std::string();
                // The text is built inside the value itself, which saves a copy.
                return readText(value.get_ref<std::string&>());
            case 't':
                value = true;
                return take("true");
            case 'f':
                value = false;
                return take("false");
            case 'n':
                value = nullptr;
                return take("null");
            default:
                return readNumber(value);
        }
    }

    bool readObject(Json& value, int depth) {
        if (depth > kMaxDepth) return false;
        value = Json::object();
        auto& members = value.get_ref<Json::object_t&>();
        ++at_;
        skipSpace();
        if (at_ != end_ && *at_ == '}') return ++at_, true;
        std::string key;
        for (;;) {
            // This also refuses a comma before the closing brace, as in {"a":1,}, because a quote
            // must follow each comma.
            if (at_ == end_ || *at_ != '"' || !readText(key)) return false;
            skipSpace();
            if (at_ == end_ || *at_++ != ':') return false;
            skipSpace();
            // The member is inserted as null and then filled in place. The reference holds while
            // nested values are read, since they grow containers of their own.
            if (!readValue(memberAt(members, std::move(key)), depth)) return false;
            // The key may have been moved from, which leaves its content unspecified, and readText
            // appends to what it finds.
            key.clear();
            skipSpace();
            if (at_ == end_) return false;
            const char next = *at_++;
            if (next == '}') return true;
            if (next != ',') return false;
            skipSpace();
        }
    }

    // A key given twice keeps its last value, as the library's parser does. Keys often come sorted.
    static Json& memberAt(Json::object_t& members, std::string&& key) {
        // A key greater than the last one goes in at the end without a search. An equal or smaller
        // one takes the ordinary path, which also finds a key that is there already.
        if (members.empty() || members.rbegin()->first < key)
            return members.emplace_hint(members.end(), std::move(key), nullptr)->second;
        return members[std::move(key)];
    }

    bool readArray(Json& value, int depth) {
        if (depth > kMaxDepth) return false;
        value = Json::array();
        auto& elements = value.get_ref<Json::array_t&>();
        ++at_;
        skipSpace();
        if (at_ != end_ && *at_ == ']') return ++at_, true;
        for (;;) {
            // After a comma a value must follow: in [1,] the closing bracket reaches readNumber,
            // which finds no digit and refuses it.
            if (!readValue(elements.emplace_back(), depth)) return false;
            skipSpace();
            if (at_ == end_) return false;
            const char next = *at_++;
            if (next == ']') return true;
            if (next != ',') return false;
            skipSpace();
        }
    }

    // At the opening quote.
    bool readText(std::string& text) {
        // Copies whole runs of plain ASCII at once and stops for what needs a closer look: the
        // closing quote, an escape, a byte from 0x80 up or a control character. Text that ends
        // before the closing quote is refused.
        ++at_;
        for (;;) {
            const char* plain = at_;
            while (at_ != end_ && isPlain(static_cast<unsigned char>(*at_))) ++at_;
            text.append(plain, static_cast<size_t>(at_ - plain));
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') return ++at_, true;
            if (c == '\\') {
                if (!readEscape(text)) return false;
            } else if (c < 0x80 || !readUtf8(text)) {
                return false;  // a control character, or a byte that is no UTF-8
            }
        }
    }

    static bool isPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

    // RFC 3629: no overlong forms, no surrogates, nothing beyond U+10FFFF.
    bool readUtf8(std::string& text) {
        const auto lead = static_cast<unsigned char>(*at_);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        // The lead byte gives the length and, in four cases, a narrower range for the second byte.
        // E0 80 80 fails because 80 is below A0, and ED A0 80, a surrogate, fails because A0 is
        // above 9F.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end_ - at_ < length) return false;
        for (int i = 1; i < length; ++i) {
            const auto c = static_cast<unsigned char>(at_[i]);
            if (c < low || c > high) return false;
            // The narrower range is for the second byte alone; later ones may be anything from 80
            // to BF.
            low = 0x80, high = 0xBF;
        }
        text.append(at_, at_ + length);
        at_ += length;
        return true;
    }

    bool readEscape(std::string& text) {
        // The cursor is on the backslash, so two characters must be left before the second is
        // looked at.
        if (end_ - at_ < 2) return false;
        const char kind = at_[1];
        at_ += 2;
        switch (kind) {
            case '"':
            case '\\':
            case '/':
                text += kind;
                return true;
            case 'b':
                text += '\b';
                return true;
            case 'f':
                text += '\f';
                return true;
            case 'n':
                text += '\n';
                return true;
            case 'r':
                text += '\r';
                return true;
            case 't':
                text += '\t';
                return true;
            case 'u':
                return readCodePoint(text);
            default:
                return false;
        }
    }

    // After "\\u". A surrogate must come in a pair.
    bool readCodePoint(std::string& text) {
        auto code = hex4();
        // A negative code means that hex4 met something other than four hexadecimal digits. A low
        // surrogate cannot come first.
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
            at_ += 2;
            const auto second = hex4();
            if (second < 0xDC00 || second > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
        }
        appendUtf8(text, static_cast<uint32_t>(code));
        return true;
    }

    // Gives -1 for bad or missing digits, which no valid code can equal. The cursor may then stand
    // amid the digits, which does no harm because the whole read is given up.
    long hex4() {
        if (end_ - at_ < 4) return -1;
        long code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *at_++;
            int digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return -1;
            }
            code = code * 16 + digit;
        }
        return code;
    }

    // Puts the high bits into the lead byte and six bits into each byte after it: 0xE9 becomes C3
    // A9. The caller has already joined or refused surrogates.
    static void appendUtf8(std::string& text, uint32_t code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Whole numbers without a sign are unsigned, with one signed; a fraction, an exponent or a whole
    // number too large for 64 bits is a double.
    bool readNumber(Json& value) {
        const char* start = at_;
        const bool negative = at_ != end_ && *at_ == '-';
        if (negative) ++at_;
        const char* digits = at_;
        if (!skipDigits()) return false;
        // Refuses "01" but lets "0" and "0.5" pass.
        if (*digits == '0' && at_ - digits > 1) return false;
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            if (!skipDigits()) return false;
            whole = false;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!skipDigits()) return false;
            whole = false;
        }
        if (whole) {
            uint64_t magnitude = 0;
            // Reads the digits without the sign, so that the full unsigned range fits. 2^64 and
            // more report an error here and go on to the double below.
            const auto [end, error] = std::from_chars(digits, at_, magnitude);
            if (error == std::errc() && end == at_) {
                if (!negative) return value = magnitude, true;
                // Negating in unsigned arithmetic wraps without overflow, so even -2^63, whose
                // magnitude does not fit a signed number, comes out right. One less than that
                // becomes a double.
                if (magnitude <= uint64_t{1} << 63) return value = static_cast<int64_t>(0 - magnitude), true;
            }
        }
        double number = 0;
        // Starts at the sign this time, since the minus belongs to the double.
        const auto [end, error] = std::from_chars(start, at_, number);
        // Out of range: the library rejects an overflow but keeps what an underflow rounds to.
        if (error != std::errc() || end != at_ || !std::isfinite(number)) return false;
        value = number;
        return true;
    }

    // False when there is no digit at all, which is how "-", "1." and "1e" are refused.
    bool skipDigits() {
        const char* first = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
        return at_ != first;
    }

    // Compares the beginning alone: "nullx" passes here and fails at the x, where the caller
    // expects a separator or the end.
    bool take(std::string_view word) {
        if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    // The next character to read. The text has no closing zero to rely on, so compare with end_
    // before looking at it.
    const char* at_;
    const char* const end_;
};

}  // namespace

Json parseJson(std::string_view text) {
    // A half-filled value is dropped with the condition's scope, and the library starts from the
    // untouched text.
    if (Json value; QuickReader(text).read(value)) return value;
    return detail::parseJsonByLibrary(text);
}

Json detail::parseJsonByLibrary(std::string_view text) {
    // Checked before parsing, so that a value this deep is not built at all.
    if (isNestedTooDeeply(text)) return nullptr;
    // With exceptions turned off, an error comes back as a discarded value. That is turned into
    // null, so a caller cannot tell it from the text "null".
    auto value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json() : std::move(value);
}

std::string jsonText(const Json& value, JsonLayout layout) {
    // An indent of -1 puts everything on one line. Without the replace handler, dump() would throw
    // on bytes that are not UTF-8.
    return value.dump(layout == JsonLayout::indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// The result points into `object` and must not outlive it. On anything but a dictionary find()
// gives the end, hence the shared null, which is never destroyed.
const Json& field(const Json& object, std::string_view key) {
    static const auto& nothing = *new Json;
    const auto member = object.find(key);
    return member == object.end() ? nothing : *member;
}

std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    // Must come before the general number case: a double of 200 reads "200" here, while dump()
    // would write "200.0".
    if (value.is_number_float()) return decimalText(value.get<double>());
    if (value.is_number()) return value.dump();
    if (value.is_binary()) {
        const auto& bytes = value.get_binary();
        return "<" + text::hex(std::string(bytes.begin(), bytes.end())) + ">";
    }
    if (value.is_array()) {
        std::string description = "(\n";
        for (const auto& element : value) description += "\t" + textOf(element) + ",\n";
        return description + ")";
    }
    if (value.is_object()) {
        std::string description = "{\n";
        for (const auto& [key, member] : value.items())
            description += "\t" + key + " = " + textOf(member) + ";\n";
        return description + "}\n";
    }
    return "(null)";
}

std::string textOf(const Json& object, std::string_view key) {
    return textOf(field(object, key));
}

int64_t integerOf(const Json& value) {
    using Limits = std::numeric_limits<int64_t>;
    if (value.is_string()) return text::integerValue(value.get_ref<const std::string&>());
    // Asked before the signed case, because the library counts unsigned numbers as integers too.
    // Values above 2^63 - 1 are cut to it.
    if (value.is_number_unsigned()) return std::min<uint64_t>(value.get<uint64_t>(), Limits::max());
    if (value.is_number_integer()) return value.get<int64_t>();

    const double number = doubleOf(value);
    if (std::isnan(number)) return 0;
    // Casting a double outside the range is undefined, so it is clamped first. 2^63 is already one
    // too many, while -2^63 is exactly the minimum.
    if (std::abs(number) >= 0x1p63) return number < 0 ? Limits::min() : Limits::max();
    // Drops the fraction towards zero: -2.7 gives -2.
    return static_cast<int64_t>(number);
}

double doubleOf(const Json& value) {
    if (value.is_string()) return text::doubleValue(value.get_ref<const std::string&>());
    if (value.is_boolean()) return value.get<bool>();
    return value.is_number() ? value.get<double>() : 0;
}

bool isBlank(std::string_view text) {
    // The two words must match exactly, so "NULL " with a space is not blank. "(null)" is what
    // textOf writes for null.
    return text == "NULL" || text == "(null)" || text::trim(text).empty();
}

}  // namespace os

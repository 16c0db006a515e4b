#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 texts. None of them splits a character.
namespace os::text {

struct CodePoint {
    char32_t value;  ///< U+FFFD for a byte that starts no valid sequence
    size_t length;   ///< in bytes
    bool valid;
};

/// The character that a non-empty text starts with.
CodePoint firstCodePoint(std::string_view text);
std::u32string codePoints(std::string_view text);
bool isValidUtf8(std::string_view text);

/// White space and line breaks, all of Unicode's.
bool isWhiteSpace(char32_t c);
/// Without the white space at both ends.
std::string_view trim(std::string_view text);

/// Keeps empty parts: "" is one part and "a," is two.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);

/// Only ASCII letters change.
std::string lowercase(std::string_view text);
std::string uppercase(std::string_view text);

/// The number a text starts with, after white space; 0 without one. Integers saturate.
int64_t integerValue(std::string_view text);
double doubleValue(std::string_view text);

/// `value` with that many decimals and a "." whatever the locale.
std::string fixed(double value, int decimals);

/// Two lower-case digits per byte.
std::string hex(std::string_view bytes);

/// Escapes every byte but letters, digits, "-._~" and the characters of `alsoAllowed`.
std::string percentEncode(std::string_view text, std::string_view alsoAllowed = {});
/// The same, added to the end of `result`.
void appendPercentEncoded(std::string& result, std::string_view text, std::string_view alsoAllowed = {});
/// A "%" that starts no escape stays as it is, and so does "+".
std::string percentDecode(std::string_view text);

}  // namespace os::text

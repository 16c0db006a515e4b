#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// Dynamic values: dictionaries, arrays and server answers. Null stands for "nothing".
/// Nothing here throws, whatever a value holds.
namespace os {

using Json = nlohmann::json;

/// Null when the text is not JSON or is nested too deeply to be handled safely.
Json parseJson(std::string_view text);

namespace detail {
/// What parseJson gives, read by the JSON library's own parser alone: slower, and the measure of it.
Json parseJsonByLibrary(std::string_view text);
}  // namespace detail

enum class JsonLayout { compact, indented };

/// Bytes that are not UTF-8 are written as U+FFFD.
std::string jsonText(const Json& value, JsonLayout layout = JsonLayout::compact);

/// The member `key`; null when it is missing or `object` is not a dictionary.
const Json& field(const Json& object, std::string_view key);

/// The text form: a text itself, a number in decimal (200 reads "200"), a boolean as "1" or "0",
/// nothing as "(null)", and an array or dictionary as its description for logs.
std::string textOf(const Json& value);
std::string textOf(const Json& object, std::string_view key);

/// A number or boolean as it is, a text by the number it starts with, anything else 0.
int64_t integerOf(const Json& value);
double doubleOf(const Json& value);

/// Empty, "NULL", "(null)" or nothing but white space.
bool isBlank(std::string_view text);

}  // namespace os

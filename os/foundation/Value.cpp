#include "os/foundation/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "os/foundation/Text.h"

namespace os {
namespace {

// Copying, comparing and printing a value recurse, so depth is stack.
bool isNestedTooDeeply(std::string_view text) {
    constexpr int kMaxDepth = 128;
    int depth = 0;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') quoted = !quoted;
        if (quoted) {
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
    const bool plain = magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e21);
    char digits[64];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number, format).ptr};
}

}  // namespace

Json parseJson(std::string_view text) {
    if (isNestedTooDeeply(text)) return nullptr;
    auto value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json() : std::move(value);
}

std::string jsonText(const Json& value, JsonLayout layout) {
    return value.dump(layout == JsonLayout::indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& object, std::string_view key) {
    static const auto& nothing = *new Json;
    const auto member = object.find(key);
    return member == object.end() ? nothing : *member;
}

std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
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
    if (value.is_number_unsigned()) return std::min<uint64_t>(value.get<uint64_t>(), Limits::max());
    if (value.is_number_integer()) return value.get<int64_t>();

    const double number = doubleOf(value);
    if (std::isnan(number)) return 0;
    if (std::abs(number) >= 0x1p63) return number < 0 ? Limits::min() : Limits::max();
    return static_cast<int64_t>(number);
}

double doubleOf(const Json& value) {
    if (value.is_string()) return text::doubleValue(value.get_ref<const std::string&>());
    if (value.is_boolean()) return value.get<bool>();
    return value.is_number() ? value.get<double>() : 0;
}

bool isBlank(std::string_view text) {
    return text == "NULL" || text == "(null)" || text::trim(text).empty();
}

}  // namespace os

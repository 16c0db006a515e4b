#include "sandbox/Request.h"

#include "os/foundation/Text.h"
#include "os/security/Crypto.h"

namespace sandbox {
namespace {

std::pair<std::string_view, std::string_view> cutAt(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::string formDecode(std::string_view text) {
    return os::text::percentDecode(os::text::replaceAll(text, "+", " "));
}

void readFields(std::string_view form, Fields& fields) {
    for (const auto& pair : os::text::split(form, "&")) {
        const auto [name, value] = cutAt(pair, '=');
        if (!name.empty()) fields[formDecode(name)] = formDecode(value);
    }
}

}  // namespace

std::optional<std::string> Request::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (os::text::lowercase(key) == os::text::lowercase(name)) return value;
    }
    return std::nullopt;
}

std::string Request::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

os::Json Request::json() const {
    return os::parseJson(decryptedBody.value_or(""));
}

void Request::decode(std::string_view desKey, std::string_view desIv) {
    const auto [rawPath, query] = cutAt(target, '?');
    path = os::text::percentDecode(rawPath);
    readFields(query, fields);

    const auto type = header("Content-Type").value_or("");
    if (type.starts_with("application/x-www-form-urlencoded")) {
        readFields(body, fields);
    } else if (type.starts_with("application/json")) {
        if (const auto cipher = os::security::base64Decode(body))
            decryptedBody = os::security::tripleDesDecrypt(*cipher, desKey, desIv);
    }
}

bool pathMatches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

}  // namespace sandbox

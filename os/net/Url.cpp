#include "os/net/Url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "os/foundation/Text.h"

namespace os::net {
namespace {

bool isScheme(std::string_view name) {
    const auto lower = text::lowercase(name);
    return !lower.empty() && lower.front() >= 'a' && lower.front() <= 'z' &&
           lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == lower.npos;
}

bool startsWithEscape(std::string_view text) {
    return text.size() >= 3 && text.front() == '%' && text::percentDecode(text.substr(0, 3)).size() == 1;
}

int defaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    return scheme == "https" || scheme == "wss" ? 443 : 0;
}

// Cuts `text` at the first `mark` and returns what followed it.
std::optional<std::string> cutTail(std::string_view& text, char mark) {
    const auto at = text.find(mark);
    if (at == text.npos) return std::nullopt;
    std::string tail(text.substr(at + 1));
    text = text.substr(0, at);
    return tail;
}

std::string withoutDotSegments(const std::string& path) {
    if (!path.starts_with('/')) return path;
    const auto segments = text::split(path.substr(1), "/");
    std::string result;
    for (const auto& segment : segments) {
        if (segment == ".." && !result.empty()) result.erase(result.rfind('/'));
        if (segment != "." && segment != "..") result += "/" + segment;
    }
    if (segments.back() == "." || segments.back() == "..") result += '/';
    return result;
}

}  // namespace

Url::Url(std::string_view text) {
    fragment_ = cutTail(text, '#');
    query_ = cutTail(text, '?');
    if (const auto colon = text.find(':'); colon != text.npos && isScheme(text.substr(0, colon))) {
        scheme_ = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        const auto end = std::min(text.find('/', 2), text.size());
        authority_ = text.substr(2, end - 2);
        text.remove_prefix(end);
    }
    path_ = text;
}

std::string Url::encode(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (; !text.empty(); text.remove_prefix(1)) {
        if (startsWithEscape(text)) {
            result += '%';
        } else {
            text::appendPercentEncoded(result, text.substr(0, 1), ":/?#[]@!$&'()*+,;=");
        }
    }
    return result;
}

Url::Fields Url::parseQuery(std::string_view query) {
    Fields fields;
    for (const auto& pair : text::split(text::replaceAll(query, "+", " "), "&")) {
        if (pair.empty()) continue;
        std::string_view name = pair;
        const auto value = cutTail(name, '=');
        fields.emplace_back(text::percentDecode(name), text::percentDecode(value.value_or("")));
    }
    return fields;
}

std::string Url::text() const {
    std::string result = scheme_.empty() ? "" : scheme_ + ":";
    if (authority_) result += "//" + *authority_;
    result += path_;
    if (query_) result += "?" + *query_;
    if (fragment_) result += "#" + *fragment_;
    return result;
}

std::string Url::scheme() const {
    return text::lowercase(scheme_);
}

std::pair<std::string_view, std::string_view> Url::hostAndPort() const {
    if (!authority_) return {};
    std::string_view rest = *authority_;
    if (const auto user = rest.rfind('@'); user != rest.npos) rest.remove_prefix(user + 1);
    const auto colon = rest.rfind(':');
    if (colon == rest.npos || rest.ends_with(']')) return {rest, {}};
    return {rest.substr(0, colon), rest.substr(colon + 1)};
}

std::string Url::host() const {
    const auto name = hostAndPort().first;
    const bool bracketed = name.starts_with('[') && name.ends_with(']');
    return text::lowercase(bracketed ? name.substr(1, name.size() - 2) : name);
}

int Url::port() const {
    const auto digits = hostAndPort().second;
    if (digits.empty()) return defaultPort(scheme());
    uint16_t port = 0;
    return std::from_chars(digits.begin(), digits.end(), port).ptr == digits.end() ? port : 0;
}

std::string Url::origin() const {
    if (scheme_.empty() || host().empty()) return {};
    const auto site = scheme() + "://" + text::lowercase(hostAndPort().first);
    return port() == defaultPort(scheme()) ? site : site + ":" + std::to_string(port());
}

std::optional<std::string> Url::queryValue(std::string_view name) const {
    for (auto& [key, value] : parseQuery(query())) {
        if (key == name) return std::move(value);
    }
    return std::nullopt;
}

bool Url::isHttp() const {
    return (scheme() == "http" || scheme() == "https") && !host().empty();
}

bool Url::isLoopback() const {
    const auto name = host();
    unsigned char address[4];
    return name == "localhost" || name == "::1" ||
           (inet_pton(AF_INET, name.c_str(), address) == 1 && address[0] == 127);
}

Url Url::resolve(std::string_view reference) const {
    Url target(reference);
    if (!target.scheme_.empty()) return target;

    target.scheme_ = scheme_;
    if (!target.authority_) {
        target.authority_ = authority_;
        if (target.path_.empty()) {
            target.path_ = path_;
            if (!target.query_) target.query_ = query_;
        } else if (!target.path_.starts_with('/')) {
            target.path_.insert(0, path_.empty() ? "/" : path_.substr(0, path_.rfind('/') + 1));
        }
    }
    target.path_ = withoutDotSegments(target.path_);
    return target;
}

}  // namespace os::net

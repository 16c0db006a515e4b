#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace os::net {

/// A URL of any scheme, or a relative reference. Every text is accepted; the parts it lacks are empty.
class Url {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    explicit Url(std::string_view text);

    /// Escapes what may not stand in a URL, such as spaces and non-ASCII characters.
    /// The escapes that are already there stay as they are.
    static std::string encode(std::string_view text);
    /// The decoded pairs of a query or form body, in their order; "+" reads as a space.
    static Fields parseQuery(std::string_view query);

    std::string text() const;

    /// In lower case.
    std::string scheme() const;
    /// In lower case; an IPv6 address without its brackets.
    std::string host() const;
    /// The port that is named, else that of http, https, ws or wss. 0 for none or a malformed one.
    int port() const;
    /// "scheme://host", with ":port" unless it is the scheme's own. Empty without a scheme or host.
    std::string origin() const;
    /// The path and the query as they are written, escapes included.
    const std::string& path() const { return path_; }
    std::string query() const { return query_.value_or(""); }
    /// The decoded value of the first query field of that name.
    std::optional<std::string> queryValue(std::string_view name) const;

    /// Whether this is an http or https address with a host.
    bool isHttp() const;
    bool isLoopback() const;

    /// Where a link on the page at this address leads.
    Url resolve(std::string_view reference) const;

private:
    std::pair<std::string_view, std::string_view> hostAndPort() const;

    std::string scheme_;
    std::optional<std::string> authority_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

}  // namespace os::net

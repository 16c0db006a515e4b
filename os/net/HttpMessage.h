#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "os/dispatch/Clock.h"
#include "os/net/Error.h"

namespace os::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { get, post };

    std::string url;
    Method method = Method::get;
    /// Sent in this order, without their control characters. "Content-Length" is added by the client.
    Headers headers;
    std::string body;
    /// For the whole transfer, on the dispatch clock.
    dispatch::Seconds timeout{60};
    /// Follows to http and https addresses only. When off, a redirect is the answer.
    bool followRedirects = true;
    /// For API requests: a redirect to another origin (https to http included) fails the transfer
    /// with Error::redirectRefused before anything is sent there.
    bool sameOriginRedirectsOnly = false;
    size_t maxAnswerBytes = 16 << 20;
};

/// An HTTP error status is an answer like any other. With an `error`, only `url` is filled.
struct HttpResponse {
    Error error = Error::none;
    int status = 0;
    Headers headers;
    std::string body;
    /// The address that answered, after any redirects.
    std::string url;

    /// Whether a whole answer with a 2xx status arrived.
    bool ok() const { return status >= 200 && status < 300; }
    /// The first header of that name, in any case.
    std::optional<std::string> header(std::string_view name) const;
    /// The absolute address, of any scheme, to which this answer redirects.
    std::optional<std::string> redirectUrl() const;
};

}  // namespace os::net

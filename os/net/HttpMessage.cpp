/*
 * Finds an answer's headers in any case and makes a redirect's address absolute.
 */
#include "os/net/HttpMessage.h"

#include "os/foundation/Text.h"
#include "os/net/Url.h"

namespace os::net {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    const auto wanted = text::lowercase(name);
    for (const auto& [key, value] : headers) {
        if (text::lowercase(key) == wanted) return value;
    }
    return std::nullopt;
}

std::optional<std::string> HttpResponse::redirectUrl() const {
    const auto location = header("Location");
    if (status / 100 != 3 || !location) return std::nullopt;
    // A Location may be relative, so it is resolved against the address that answered, not the one
    // first requested.
    return Url(url).resolve(*location).text();
}

}  // namespace os::net

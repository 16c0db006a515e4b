#pragma once

#include <string>

#include "os/net/HttpMessage.h"

namespace os::web {

/// The web view keeps no cache of its own; a reload also tells the caches on the way to stand aside.
enum class CachePolicy { standard, reloadIgnoringCache };

/// A page to GET.
struct Request {
    std::string url;
    net::Headers headers;
    /// Starts anew with each redirect.
    dispatch::Seconds timeout{60};
    CachePolicy cachePolicy = CachePolicy::standard;
};

}  // namespace os::web

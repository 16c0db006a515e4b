#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "os/foundation/Value.h"

namespace sandbox {

/// Names and values, in the order and spelling of the wire.
using Headers = std::vector<std::pair<std::string, std::string>>;
using Fields = std::map<std::string, std::string>;

/// A request as the sandbox received it.
struct Request {
    std::string origin;  ///< the address it came in at: "http://127.0.0.1:port"
    std::string method;
    std::string target;  ///< path and query, still encoded
    Headers headers;
    std::string body;

    std::string path;                          ///< decoded
    Fields fields;                             ///< of the query and of a form body, decoded
    std::optional<std::string> decryptedBody;  ///< of an encrypted JSON POST, when it decrypts

    /// In a recorded request, the answer it was given; null when that was not JSON or was over 64 KiB.
    os::Json answer;
    /// Counts the requests as they came in, over every connection, from 1.
    size_t arrival = 0;

    /// Whatever the case of the name.
    std::optional<std::string> header(std::string_view name) const;
    /// Empty when it is missing.
    std::string field(const std::string& name) const;
    /// The decrypted body, parsed; null without one.
    os::Json json() const;

    /// Fills `path`, `fields` and `decryptedBody` from what came over the wire.
    void decode(std::string_view desKey, std::string_view desIv);
};

/// A pattern is a whole path, or the start of one followed by "*".
bool pathMatches(std::string_view pattern, std::string_view path);

}  // namespace sandbox

#pragma once

#include <string>

#include "os/foundation/Value.h"
#include "sandbox/Request.h"

namespace sandbox {

struct Response {
    static constexpr int kSwitchingProtocols = 101;  ///< accepts a WebSocket handshake

    int status = 200;
    Headers headers;
    std::string body;

    /// The servers' envelope with code 200.
    static Response success(const os::Json& data = os::Json::object());
    /// The envelope with any other code, a text or a number.
    static Response refusal(const std::string& msg, const os::Json& code = "400");
    static Response json(const os::Json& value);
    static Response html(std::string page, int status = 200);
    static Response bytes(std::string body, std::string contentType = "application/octet-stream");
    static Response redirect(std::string location);
    /// A status without a body.
    static Response empty(int status);
};

}  // namespace sandbox

#pragma once

#include <memory>
#include <string>

#include "os/net/WebSocket.h"

namespace kx {

/// One connection of the push channel. Letting go of it closes it and silences its events.
class KXMVSocketConnection {
public:
    virtual ~KXMVSocketConnection() = default;

    virtual os::net::WebSocket::ReadyState readyState() const = 0;
    /// False, and nothing is sent, unless the connection is open.
    virtual bool send(std::string text) = 0;
    virtual bool ping() = 0;
    virtual void close() = 0;
};

/// Where the push channel's connections come from: WebSockets, or a script in tests.
class KXMVSocketTransport {
public:
    virtual ~KXMVSocketTransport() = default;

    /// The connection starts opening. Its events come on the main queue, each connection's in order.
    virtual std::unique_ptr<KXMVSocketConnection> open(const std::string& url,
                                                       os::net::WebSocket::Events events) = 0;

    static std::shared_ptr<KXMVSocketTransport> webSockets();
};

}  // namespace kx

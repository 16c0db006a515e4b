#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "os/net/Error.h"

namespace os::net {

/// One connection to a "ws" address. It starts opening when it is created. Safe on any thread.
class WebSocket {
public:
    enum class ReadyState { connecting = 0, open = 1, closing = 2, closed = 3 };

    static constexpr uint16_t kNormalClosure = 1000;
    /// Only ever reported: a close frame without a code, and an end without a close frame.
    static constexpr uint16_t kNoStatus = 1005;
    static constexpr uint16_t kAbnormalClosure = 1006;

    /// Called on the main queue; any may be empty, and any may destroy the WebSocket.
    /// A connection ends with exactly one of `failed` and `closed`. The next message is read only once
    /// the main queue has handed on the last, so that at most one waits there.
    struct Events {
        std::function<void()> opened;
        std::function<void(const std::string& text)> message;
        std::function<void(const std::string& payload)> pong;
        /// It could not be opened within a minute, or the server broke the protocol.
        std::function<void(Error error)> failed;
        /// Either side closed it, or the network did.
        std::function<void(int code, const std::string& reason, bool wasClean)> closed;
    };

    WebSocket(std::string_view url, Events events);
    /// Closes the connection and drops the events that have not been delivered.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    ReadyState readyState() const;

    /// These leave in the order of the calls. False, and nothing is sent, unless the connection is open.
    bool send(std::string text);
    bool ping();

    /// What was sent before still leaves.
    void close(uint16_t code = kNormalClosure);

private:
    class Connection;

    const std::shared_ptr<const Events> events_;
    const std::shared_ptr<Connection> connection_;
};

}  // namespace os::net

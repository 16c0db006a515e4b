#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sandbox/Fault.h"
#include "sandbox/Request.h"
#include "sandbox/Response.h"

namespace sandbox {

/// Something a WebSocket client did.
struct WebSocketEvent {
    enum class Kind { opened, text, ping, closed };

    Kind kind;
    std::string text;  ///< the message, the ping's payload or the reason for closing
    int code = 0;      ///< the close code; 0 when the connection just ended

    bool operator==(const WebSocketEvent&) const = default;
};

/// HTTP/1.1 and WebSocket on loopback. One thread of its own serves the sockets and runs the WebSocket
/// observer. Workers run the request handler: for requests of up to 64 KiB one at a time, in the order
/// they came; for a larger one beside them. WebSockets echo every message and answer pings.
class HttpServer {
public:
    struct Reply {
        Response response;
        Delivery delivery = Delivery::whole;
        std::string label;  ///< what `release` knows a held reply by
        /// On the socket thread, as the answer starts to go out or is held; `release` sees a held one by
        /// then.
        std::function<void()> delivering;
    };
    /// So far, over every HTTP connection.
    struct Traffic {
        uint64_t bytesWritten = 0;  ///< handed to the network, headers included
        uint64_t connectionsEnded = 0;  ///< an upgraded one included
    };
    using RequestHandler = std::function<Reply(Request)>;
    using WebSocketObserver = std::function<void(WebSocketEvent)>;

    HttpServer(RequestHandler handler, WebSocketObserver observer);
    /// Closes every connection, whatever it is doing.
    ~HttpServer();

    /// Opens a port (0 for any free one) before `start` and returns its origin.
    /// Throws std::runtime_error when the port cannot be had.
    std::string listen(uint16_t port);
    void start();

    /// Completes the held replies whose label fits the path pattern.
    void release(std::string pattern);
    Traffic traffic() const;

    // To every WebSocket, in the order of the calls.
    void pushText(std::string text);
    void closeWebSockets(uint16_t code, std::string reason);
    void dropWebSockets();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace sandbox

/*
 * Adapts the platform's WebSocket to the connection interface that the push channel holds, so that
 * a scripted transport can stand in for it. A transport's `open` makes a new connection object on
 * each call, and that object owns one socket and forwards its calls to it unchanged.
 */
#include "KXJOYSDK/MVLibs/Main/Push/KXMVSocketTransport.h"

namespace kx {
namespace {

class WebSocketConnection : public KXMVSocketConnection {
public:
    WebSocketConnection(const std::string& url, os::net::WebSocket::Events events)
        : socket_(url, std::move(events)) {}

    os::net::WebSocket::ReadyState readyState() const override { return socket_.readyState(); }
    bool send(std::string text) override { return socket_.send(std::move(text)); }
    bool ping() override { return socket_.ping(); }
    void close() override { socket_.close(); }

private:
    // Held by value, so it is destroyed together with the connection object that a caller lets go
    // of.
    os::net::WebSocket socket_;
};

class WebSocketTransport : public KXMVSocketTransport {
public:
    std::unique_ptr<KXMVSocketConnection> open(const std::string& url,
                                               os::net::WebSocket::Events events) override {
        return std::make_unique<WebSocketConnection>(url, std::move(events));
    }
};

}  // namespace

std::shared_ptr<KXMVSocketTransport> KXMVSocketTransport::webSockets() {
    return std::make_shared<WebSocketTransport>();
}

}  // namespace kx

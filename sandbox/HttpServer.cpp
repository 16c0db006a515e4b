#include "sandbox/HttpServer.h"

// Asio's fences order nothing here: one thread does all the socket work, and the workers hand over
// through the io_context's queue, which locks.
#if defined(__SANITIZE_THREAD__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <atomic>
#include <deque>
#include <list>
#include <thread>
#include <variant>

#include "os/security/Crypto.h"

namespace sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Error = beast::error_code;
using Message = http::request<http::string_body>;
using Kind = WebSocketEvent::Kind;

constexpr size_t kMaxRequestBody = 16 << 20;
constexpr size_t kFloodBlock = 64 << 10;
constexpr size_t kFloodBlocks = 4096;
// Answers are worked out off the socket thread. Those to small requests are worked out one at a time,
// in the order the requests came, since a client's parallel requests may change the same state; a
// large form is served on a worker beside them, so that it holds up only its own connection.
constexpr size_t kWorkers = 4;
constexpr size_t kLargeBody = 64 << 10;

class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    struct Drop {};
    using Command = std::variant<std::string, websocket::close_reason, Drop>;

    WebSocketSession(tcp::socket socket, const HttpServer::WebSocketObserver& observer)
        : stream_(std::move(socket)), observer_(observer) {}

    void accept(const Message& handshake) {
        stream_.control_callback([this](websocket::frame_type type, beast::string_view payload) {
            if (type == websocket::frame_type::ping) observer_({Kind::ping, std::string(payload)});
        });
        stream_.async_accept(handshake, [self = shared_from_this()](Error error) {
            if (error) return;
            self->observer_({Kind::opened});
            self->read();
            self->runNext();
        });
    }

    void enqueue(Command command) {
        commands_.push_back(std::move(command));
        if (!busy_) runNext();
    }

private:
    void read() {
        stream_.async_read(buffer_,
                           [self = shared_from_this()](Error error, size_t) { self->onRead(error); });
    }

    void onRead(Error error) {
        if (error) {
            const auto& close = stream_.reason();
            return observer_({Kind::closed, {close.reason.data(), close.reason.size()}, close.code});
        }
        auto text = beast::buffers_to_string(buffer_.data());
        buffer_.clear();
        observer_({Kind::text, text});
        enqueue(std::move(text));
        read();
    }

    void runNext() {
        busy_ = !commands_.empty();
        if (!busy_) return;
        auto done = [self = shared_from_this()](Error error, size_t = 0) {
            self->commands_.pop_front();
            if (!error) self->runNext();
        };
        if (const auto* text = std::get_if<std::string>(&commands_.front())) {
            stream_.async_write(asio::buffer(*text), std::move(done));
        } else if (const auto* reason = std::get_if<websocket::close_reason>(&commands_.front())) {
            stream_.async_close(*reason, std::move(done));
        } else {
            beast::close_socket(stream_.next_layer());
        }
    }

    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_;
    const HttpServer::WebSocketObserver& observer_;
    beast::flat_buffer buffer_;
    std::deque<Command> commands_;
    bool busy_ = true;  // commands wait for the handshake
};

class HttpSession;

/// Counted on the socket thread, read on any. The sessions share it, since the last of them may go
/// after the hub.
struct Counters {
    std::atomic<uint64_t> bytesWritten = 0;
    std::atomic<uint64_t> connectionsEnded = 0;
};

/// Counts its session's end once the rest of the session, what it was writing too, is gone.
class EndCount {
public:
    explicit EndCount(std::shared_ptr<Counters> counters) : counters_(std::move(counters)) {}
    EndCount(const EndCount&) = delete;
    EndCount& operator=(const EndCount&) = delete;
    ~EndCount() { ++counters_->connectionsEnded; }

private:
    std::shared_ptr<Counters> counters_;
};

/// What the connections share.
struct Hub {
    HttpServer::RequestHandler handler;
    HttpServer::WebSocketObserver observer;
    asio::thread_pool workers{kWorkers};
    asio::strand<asio::thread_pool::executor_type> inTurn = asio::make_strand(workers);
    size_t arrivals = 0;
    std::shared_ptr<Counters> counters = std::make_shared<Counters>();
    std::vector<std::shared_ptr<HttpSession>> held;
    std::vector<std::weak_ptr<WebSocketSession>> webSockets;
};

/// Takes the body, which nothing else needs.
Request requestOf(Message& message, const std::string& origin) {
    Request request{origin, std::string(message.method_string()), std::string(message.target())};
    for (const auto& header : message) request.headers.emplace_back(header.name_string(), header.value());
    request.body = std::move(message.body());
    return request;
}

/// The handshake's key must be 16 bytes in Base64.
bool hasValidKey(const Message& handshake) {
    const auto key = handshake[http::field::sec_websocket_key];
    const auto bytes = os::security::base64Decode({key.data(), key.size()});
    return key.size() == 24 && bytes && bytes->size() == 16;
}

/// The status line and the response's own headers, to be continued.
std::string headOf(const Response& response) {
    auto head = "HTTP/1.1 " + std::to_string(response.status) + " " +
                std::string(http::obsolete_reason(http::int_to_status(response.status))) + "\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    return head;
}

// Answers are written as plain bytes, since faults break them off where no serializer would.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, std::string origin, Hub& hub)
        : ended_(hub.counters), socket_(std::move(socket)), origin_(std::move(origin)), hub_(hub) {}

    void read() {
        parser_.emplace().body_limit(kMaxRequestBody);
        http::async_read(socket_, buffer_, *parser_, [self = shared_from_this()](Error error, size_t) {
            if (!error) self->answer();
        });
    }

    const std::string& label() const { return reply_.label; }

    /// Goes on once everything that the rest of the answer waits for has happened.
    void proceed() {
        if (--awaited_ > 0) return;
        if (reply_.response.status == Response::kSwitchingProtocols) {
            if (hasValidKey(parser_->get())) return upgrade();
            return write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", [] {});
        }
        write(std::move(rest_), [this] {
            if (parser_->keep_alive()) read();
        });
    }

private:
    // A session ends, and its socket closes, as soon as nothing is under way and the hub does not hold it.
    void answer() {
        auto request = requestOf(parser_->get(), origin_);
        request.arrival = ++hub_.arrivals;
        const bool large = request.body.size() > kLargeBody;
        auto work = [self = shared_from_this(), request = std::move(request)]() mutable {
            auto reply = self->hub_.handler(std::move(request));
            asio::post(self->socket_.get_executor(),
                       [self, reply = std::move(reply)]() mutable { self->deliver(std::move(reply)); });
        };
        if (large) return asio::post(hub_.workers, std::move(work));
        asio::post(hub_.inTurn, std::move(work));
    }

    void deliver(HttpServer::Reply reply) {
        reply_ = std::move(reply);
        if (reply_.delivering) std::exchange(reply_.delivering, {})();
        const auto& body = reply_.response.body;
        rest_ =
            headOf(reply_.response) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        awaited_ = 1;
        switch (reply_.delivery) {
            case Delivery::whole:
                return proceed();
            case Delivery::stall:
                return hub_.held.push_back(shared_from_this());
            case Delivery::drip:
                hub_.held.push_back(shared_from_this());
                ++awaited_;
                return write(takeUpToMidBody(), [this] { proceed(); });
            case Delivery::cut:
                return write(takeUpToMidBody(), [] {});
            case Delivery::flood:
                return write(headOf(reply_.response) + "Connection: close\r\n\r\n",
                             [this] { flood(kFloodBlocks); });
            case Delivery::drop:
                return;
        }
    }

    std::string takeUpToMidBody() {
        const auto length = rest_.size() - (reply_.response.body.size() + 1) / 2;
        auto start = rest_.substr(0, length);
        rest_.erase(0, length);
        return start;
    }

    void flood(size_t blocks) {
        if (blocks > 0) write(std::string(kFloodBlock, ' '), [this, blocks] { flood(blocks - 1); });
    }

    void write(std::string bytes, std::function<void()> then) {
        writing_ = std::move(bytes);
        asio::async_write(socket_, asio::buffer(writing_),
                          [self = shared_from_this(), then = std::move(then)](Error error, size_t bytes) {
                              self->hub_.counters->bytesWritten += bytes;
                              if (!error) then();
                          });
    }

    void upgrade() {
        const auto session = std::make_shared<WebSocketSession>(std::move(socket_), hub_.observer);
        std::erase_if(hub_.webSockets, [](const auto& other) { return other.expired(); });
        hub_.webSockets.push_back(session);
        session->accept(parser_->get());
    }

    EndCount ended_;  // first, so that it goes last
    tcp::socket socket_;
    std::string origin_;
    Hub& hub_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpServer::Reply reply_;
    std::string writing_;
    std::string rest_;
    int awaited_ = 0;
};

}  // namespace

class HttpServer::Loop {
public:
    Loop(RequestHandler handler, WebSocketObserver observer)
        : hub_{std::move(handler), std::move(observer)} {}

    ~Loop() {
        context_.stop();
        if (thread_.joinable()) thread_.join();
        hub_.workers.join();
    }

    std::string listen(uint16_t port) {
        auto& acceptor =
            acceptors_.emplace_back(context_, tcp::endpoint(asio::ip::address_v4::loopback(), port));
        auto origin = "http://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port());
        accept(acceptor, origin);
        return origin;
    }

    void start() {
        thread_ = std::thread([this] { context_.run(); });
    }

    void release(std::string pattern) {
        // Behind the answers under way, so that one whose stall was decided before this call is held by
        // the time it runs.
        asio::post(hub_.inTurn, [this, pattern = std::move(pattern)]() mutable {
            asio::post(context_, [this, pattern = std::move(pattern)] {
                for (auto& session : std::exchange(hub_.held, {})) {
                    if (pathMatches(pattern, session->label())) {
                        session->proceed();
                    } else {
                        hub_.held.push_back(std::move(session));
                    }
                }
            });
        });
    }

    Traffic traffic() const {
        return {hub_.counters->bytesWritten, hub_.counters->connectionsEnded};
    }

    void broadcast(WebSocketSession::Command command) {
        asio::post(context_, [this, command = std::move(command)] {
            for (const auto& weak : hub_.webSockets) {
                if (const auto session = weak.lock()) session->enqueue(command);
            }
        });
    }

private:
    void accept(tcp::acceptor& acceptor, const std::string& origin) {
        acceptor.async_accept([this, &acceptor, origin](Error error, tcp::socket socket) {
            if (!error) socket.set_option(tcp::no_delay(true), error);
            if (!error) std::make_shared<HttpSession>(std::move(socket), origin, hub_)->read();
            accept(acceptor, origin);
        });
    }

    asio::io_context context_{1};  // first: every socket has to go before it
    Hub hub_;
    std::list<tcp::acceptor> acceptors_;
    std::thread thread_;
};

HttpServer::HttpServer(RequestHandler handler, WebSocketObserver observer)
    : loop_(std::make_unique<Loop>(std::move(handler), std::move(observer))) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::listen(uint16_t port) {
    return loop_->listen(port);
}

void HttpServer::start() {
    loop_->start();
}

void HttpServer::release(std::string pattern) {
    loop_->release(std::move(pattern));
}

HttpServer::Traffic HttpServer::traffic() const {
    return loop_->traffic();
}

void HttpServer::pushText(std::string text) {
    loop_->broadcast(std::move(text));
}

void HttpServer::closeWebSockets(uint16_t code, std::string reason) {
    loop_->broadcast(websocket::close_reason(static_cast<websocket::close_code>(code), reason));
}

void HttpServer::dropWebSockets() {
    loop_->broadcast(WebSocketSession::Drop{});
}

}  // namespace sandbox

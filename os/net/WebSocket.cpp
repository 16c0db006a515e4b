#include "os/net/WebSocket.h"

// Asio's fences order nothing here, where one thread does all the work.
#if defined(__SANITIZE_THREAD__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdlib>
#include <deque>

#include "os/dispatch/Timer.h"
#include "os/net/NetworkThread.h"
#include "os/net/Url.h"

namespace os::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using Activity = std::shared_ptr<dispatch::Activity>;

constexpr dispatch::Seconds kOpenTimeout{60};
constexpr dispatch::Seconds kCloseTimeout{5};
constexpr size_t kMaxMessageBytes = 16 << 20;

/// The thread that serves every WebSocket. It runs no code of its callers.
class SocketThread {
public:
    static asio::io_context& context() { return shared().context_; }

private:
    static SocketThread& shared() {
        static auto& thread = *new SocketThread;
        return thread;
    }

    SocketThread() {
        std::atexit([] {
            shared().context_.stop();
            shared().thread_.join();
        });
    }

    asio::io_context context_{1};
    std::thread thread_ = detail::startNetworkThread("kx-websocket", [this] {
        const auto work = asio::make_work_guard(context_);
        context_.run();
    });
};

bool breaksProtocol(error_code error) {
    return error == websocket::condition::protocol_violation || error == websocket::error::message_too_big;
}

}  // namespace

/// Apart from its public calls, it lives on the socket thread.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    struct Frame {
        enum class Kind { text, ping, close } kind;
        std::string text;
        uint16_t closeCode = 0;
    };

    Connection(std::string_view url, std::weak_ptr<const Events> events)
        : url_(Url::encode(url)), events_(std::move(events)) {}

    ReadyState state() const { return state_; }

    void open() {
        awaitServer(kOpenTimeout);
        post([this] { resolve(); });
    }

    bool send(Frame frame) {
        if (state_ != ReadyState::open) return false;
        post([this, frame = std::move(frame)]() mutable { enqueue(std::move(frame)); });
        return true;
    }

    void close(uint16_t code) {
        if (advance(ReadyState::connecting, ReadyState::closing)) {
            post([this] { endUncleanly(); });
        } else if (advance(ReadyState::open, ReadyState::closing)) {
            post([this, code] {
                enqueue({.kind = Frame::Kind::close, .closeCode = code});
                awaitServer(kCloseTimeout);
            });
        }
    }

private:
    struct Outgoing {
        Frame frame;
        Activity activity = std::make_shared<dispatch::Activity>();
    };

    bool advance(ReadyState from, ReadyState to) { return state_.compare_exchange_strong(from, to); }
    bool hasEnded() const { return state_ == ReadyState::closed; }

    template <class Work>
    void post(Work work) {
        asio::post(stream_.get_executor(), [self = shared_from_this(), work = std::move(work),
                                            activity = std::make_shared<dispatch::Activity>()]() mutable {
            if (!self->hasEnded()) work();
        });
    }

    /// A completion handler that goes on with `step` unless the connection has ended meanwhile.
    template <class Step>
    auto then(Step step) {
        return [self = shared_from_this(), step](error_code error, const auto&... result) -> void {
            if (!self->hasEnded()) step(error, result...);
        };
    }

    template <class Event, class... Arguments>
    void emit(Event Events::*event, Arguments... arguments) {
        dispatch::mainQueue().async([weak = events_, event, ... arguments = std::move(arguments)] {
            if (const auto events = weak.lock(); events && (*events).*event) ((*events).*event)(arguments...);
        });
    }

    /// For the opening and the closing handshake, which the server could hold up for ever.
    void awaitServer(dispatch::Seconds timeout) {
        handshake_ = std::make_shared<dispatch::Activity>();
        deadline_ = dispatch::Timer::once(dispatch::globalQueue(), timeout, [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->post([connection = self.get()] { connection->giveUp(); });
        });
    }

    void giveUp() {
        if (state_ == ReadyState::connecting) return fail(Error::timedOut);
        if (state_ == ReadyState::closing) endClosed();
    }

    void resolve() {
        if (url_.scheme() != "ws" || url_.host().empty() || url_.port() == 0)
            return fail(Error::unsupportedUrl);
        resolver_.async_resolve(url_.host(), std::to_string(url_.port()), tcp::resolver::numeric_service,
                                then([this](error_code error, const tcp::resolver::results_type& addresses) {
                                    error ? fail(Error::hostNotFound) : connect(addresses);
                                }));
    }

    void connect(const tcp::resolver::results_type& addresses) {
        asio::async_connect(stream_.next_layer(), addresses,
                            then([this](error_code error, const tcp::endpoint&) {
                                error ? fail(Error::cannotConnect) : shakeHands();
                            }));
    }

    void shakeHands() {
        error_code ignored;
        stream_.next_layer().set_option(tcp::no_delay(true), ignored);
        stream_.read_message_max(kMaxMessageBytes);
        stream_.control_callback(std::bind_front(&Connection::onControlFrame, this));

        const auto host = url_.origin().substr(std::string_view("ws://").size());
        auto target = url_.path().empty() ? "/" : url_.path();
        if (!url_.query().empty()) target += "?" + url_.query();
        stream_.async_handshake(host, target, then([this](error_code error) { onHandshake(error); }));
    }

    void onHandshake(error_code error) {
        if (error) {
            const bool refused = error == websocket::condition::handshake_failed;
            return fail(refused ? Error::badServerResponse : Error::connectionLost);
        }
        if (!advance(ReadyState::connecting, ReadyState::open)) return;
        emit(&Events::opened);
        stopAwaiting();
        read();
    }

    void read() {
        stream_.async_read(buffer_, then([this](error_code error, size_t) { onRead(error); }));
    }

    void onRead(error_code error) {
        if (!error) {
            // The next message is read once the main queue has taken this one, so that a server that
            // sends faster than the game takes fills neither the queue nor the memory.
            dispatch::mainQueue().async([weak = events_, self = weak_from_this(),
                                         text = beast::buffers_to_string(buffer_.data())] {
                if (const auto events = weak.lock(); events && events->message) events->message(text);
                if (const auto connection = self.lock()) connection->post([connection = connection.get()] {
                        // A fresh read that finds the server's close frame buffered deadlocks with our close.
                        if (!connection->closeSent_) connection->read();
                    });
            });
            buffer_.clear();
            return;
        }
        if (breaksProtocol(error)) return fail(Error::badServerResponse);
        // Our own close takes the reading over, and ends the connection when it is through.
        if (!closeSent_) endClosed();
    }

    void onControlFrame(websocket::frame_type type, beast::string_view payload) {
        if (hasEnded()) return;
        if (type == websocket::frame_type::pong) emit(&Events::pong, std::string(payload));
        if (type != websocket::frame_type::close) return;
        closeAgreed_ = true;
        // First, so that whoever finds the connection closing also finds the handshake under way.
        awaitServer(kCloseTimeout);
        state_ = ReadyState::closing;
    }

    void enqueue(Frame frame) {
        outgoing_.push_back({std::move(frame)});
        if (outgoing_.size() == 1) writeNext();
    }

    void writeNext() {
        // Once the stream is no longer open, the pending read is about to end the connection.
        if (outgoing_.empty() || !stream_.is_open()) return;
        auto written = then([this](error_code, size_t = 0) {
            outgoing_.pop_front();
            writeNext();
        });
        const auto& frame = outgoing_.front().frame;
        if (frame.kind == Frame::Kind::text) {
            stream_.async_write(asio::buffer(frame.text), std::move(written));
        } else if (frame.kind == Frame::Kind::close) {
            closeSent_ = true;
            stream_.async_close(frame.closeCode, then([this](error_code error) {
                                    if (!error) closeAgreed_ = true;
                                    endClosed();
                                }));
        } else {
            stream_.async_ping({}, std::move(written));
        }
    }

    void fail(Error error) { end(&Events::failed, error); }
    void endUncleanly() { end(&Events::closed, kAbnormalClosure, std::string(), false); }

    void endClosed() {
        if (!closeAgreed_) return endUncleanly();
        const auto& [code, reason] = stream_.reason();
        end(&Events::closed, code ? code : kNoStatus, std::string(reason.data(), reason.size()), true);
    }

    template <class Event, class... Arguments>
    void end(Event Events::*event, Arguments... arguments) {
        state_ = ReadyState::closed;
        emit(event, std::move(arguments)...);
        resolver_.cancel();
        beast::close_socket(stream_.next_layer());
        // The frames stay: an aborted write may still point at one.
        for (auto& outgoing : outgoing_) outgoing.activity.reset();
        stopAwaiting();
    }

    void stopAwaiting() {
        deadline_.cancel();
        handshake_.reset();
    }

    const Url url_;
    const std::weak_ptr<const Events> events_;
    std::atomic<ReadyState> state_ = ReadyState::connecting;

    tcp::resolver resolver_{SocketThread::context()};
    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_{SocketThread::context()};
    beast::flat_buffer buffer_;
    std::deque<Outgoing> outgoing_;
    Activity handshake_;
    dispatch::Timer deadline_;
    bool closeSent_ = false;
    bool closeAgreed_ = false;
};

WebSocket::WebSocket(std::string_view url, Events events)
    : events_(std::make_shared<const Events>(std::move(events))),
      connection_(std::make_shared<Connection>(url, events_)) {
    connection_->open();
}

WebSocket::~WebSocket() {
    close();
}

WebSocket::ReadyState WebSocket::readyState() const {
    return connection_->state();
}

bool WebSocket::send(std::string text) {
    return connection_->send({Connection::Frame::Kind::text, std::move(text)});
}

bool WebSocket::ping() {
    return connection_->send({Connection::Frame::Kind::ping});
}

void WebSocket::close(uint16_t code) {
    connection_->close(code);
}

}  // namespace os::net

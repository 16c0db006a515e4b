/*
 * Runs a WebSocket server on loopback, on a thread of its own, that can make chosen connections
 * misbehave. An accepted connection takes the next queued fault, if there is one, and becomes a
 * session, which reads the upgrade and then refuses it, waits to be released or completes the
 * handshake. From then on it records what the client sends and queues the answers behind whatever
 * is still being written. Calls from other threads reach the sessions as work posted to the
 * server's thread, while the commands and counts lie in a guarded record.
 */
#include "sandbox/PushServer.h"

// Asio's fences order nothing here, where one thread does all the work.
#if defined(__SANITIZE_THREAD__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>
#include <variant>

#include "os/foundation/Guarded.h"
#include "os/security/Crypto.h"

namespace sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Error = beast::error_code;

constexpr char kPath[] = "/webSocket";
constexpr char kRefusal[] =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr char kNotFound[] = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr char kBadRequest[] = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

/// The handshake's key must be 16 bytes in Base64.
bool hasValidKey(const http::request<http::string_body>& handshake) {
    const auto key = handshake[http::field::sec_websocket_key];
    const auto bytes = os::security::base64Decode({key.data(), key.size()});
    // 16 bytes make 24 characters of Base64, two of them padding, so the length turns down a key
    // without its padding. A missing header reads as an empty key and fails too.
    return key.size() == 24 && bytes && bytes->size() == 16;
}

/// What the connections record, read from any thread.
struct Record {
    std::vector<os::Json> commands;
    size_t open = 0;
    size_t mostOpen = 0;
    size_t accepted = 0;
    // The sessions held at present, whereas `accepted` and `flooded` only grow.
    size_t stalled = 0;
    size_t flooded = 0;
};

// Takes its turn in the queue, so what was queued before it is written first.
struct Drop {};
/// One message of a flood, sharing the flood's one copy.
struct Flooded {
    std::shared_ptr<const std::string> text;
};
using Outgoing = std::variant<std::string, websocket::close_reason, Drop, Flooded>;

// Sessions refer to it and may outlive it: handlers left in the io_context keep them until that is
// destroyed, which is after this. Their destructor must therefore not touch it.
struct Shared {
    PushServer::Answerer answerer;
    os::Guarded<Record> record;
};

// Lives as long as the handler of an operation or the loop's list of held sessions refers to it.
// Its methods run on the server's thread, so its fields need no lock.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Shared& shared, std::optional<PushFault> fault)
        : stream_(std::move(socket)), shared_(shared), fault_(std::move(fault)), pause_(stream_.get_executor()) {}

    /// Reads the upgrade; answers whether the session waits to be released.
    void start(std::function<void(std::shared_ptr<Session>)> hold) {
        http::async_read(stream_.next_layer(), buffer_, request_,
                         [self = shared_from_this(), hold = std::move(hold)](Error error, size_t) {
                             if (!error) self->onUpgrade(hold);
                         });
    }

    void accept() {
        stream_.async_accept(request_, [self = shared_from_this()](Error error) {
            if (error) return;
            // The client may be told already: a stop that came between the answer and this still counts
            // it as accepted, but not as open.
            self->shared_.record.with([](Record& record) { ++record.accepted; });
            if (self->ended_) return;
            self->opened();
            self->read();
        });
    }

    /// What comes before the handshake is through waits for it, since the client may already be told.
    void enqueue(Outgoing command) {
        if (ended_) return;
        outgoing_.push_back(std::move(command));
        // A message stays at the front while it is being written, so a size of 1 means that
        // nothing was under way.
        if (open_ && outgoing_.size() == 1) writeNext();
    }

    /// Ends it at once, without a close frame.
    void end() {
        pause_.cancel();
        // May run more than once, for instance after a drop and again when the pending read fails;
        // the exchange takes the session off the count just once.
        if (std::exchange(open_, false)) {
            shared_.record.with([](Record& record) { --record.open; });
        }
        // The queue is left alone: a write under way may still point at its front, which its
        // handler then pops.
        ended_ = true;
        Error ignored;
        stream_.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.next_layer().close(ignored);
    }

private:
    void onUpgrade(const std::function<void(std::shared_ptr<Session>)>& hold) {
        // The fault was taken when the connection was accepted, so a request with a wrong path or
        // key uses it up as well.
        if (request_.target() != kPath || !websocket::is_upgrade(request_)) return answerPlainly(kNotFound);
        if (!hasValidKey(request_)) return answerPlainly(kBadRequest);
        if (fault_ && fault_->kind == PushFault::Kind::refuse) return answerPlainly(kRefusal);
        // Nothing is read while the session is held, so a client that leaves meanwhile goes
        // unnoticed until the release.
        if (fault_ && fault_->kind == PushFault::Kind::stall) return hold(shared_from_this());
        accept();
    }

    void answerPlainly(const char* answer) {
        // The buffer only points at `answer`, which must outlive the write, as the constants do.
        asio::async_write(stream_.next_layer(), asio::buffer(std::string_view(answer)),
                          [self = shared_from_this()](Error, size_t) { self->end(); });
    }

    void opened() {
        open_ = true;
        shared_.record.with(
            [](Record& record) { record.mostOpen = std::max(record.mostOpen, ++record.open); });
        if (isFault(PushFault::Kind::breach)) return breakProtocol();
        // Sends what was queued during the handshake. A flood started below lines up behind it.
        if (!outgoing_.empty()) writeNext();
        if (isFault(PushFault::Kind::flood)) floodOn(fault_->count);
        // Covers a fault due after 0 messages, which no incoming message would set off.
        endIfDue();
    }

    bool isFault(PushFault::Kind kind) const { return fault_ && fault_->kind == kind; }

    void floodOn(size_t left) {
        floodLeft_ = left;
        if (floodLeft_ > 0) enqueue(Flooded{fault_->text});
    }

    /// Once a flood's message has left: the next, after the pause.
    void flooded() {
        // With a count of 2, the first message leaves 1 and brings on the second, which leaves 0
        // and ends the flood. At most one message of it is queued at a time, so other messages get
        // their turn in between.
        shared_.record.with([](Record& record) { ++record.flooded; });
        if (--floodLeft_ == 0) return;
        if (fault_->interval.count() == 0) return enqueue(Flooded{fault_->text});
        pause_.expires_after(fault_->interval);
        pause_.async_wait([self = shared_from_this()](Error error) {
            if (!error) self->enqueue(Flooded{self->fault_->text});
        });
    }

    /// Raw frames, since no sound stream writes them. Nothing else is written from here on.
    void breakProtocol() {
        using Breach = PushFault::Breach;
        // From now on onMessage() neither records nor answers what the client sends.
        breaking_ = true;
        std::string frame;
        const auto length = [&](uint64_t bytes) {
            // A 7-bit length of 127, unmasked, says that the real length follows in 8 bytes,
            // highest first. 17 << 20 becomes 00 00 00 00 01 10 00 00.
            frame += '\x7F';
            for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(bytes >> shift & 0xFF);
        };
        switch (fault_->breach) {
            case Breach::overLimit:
                // 0x81 is a final text frame. It announces 17 MiB, of which 4096 bytes follow.
                frame = "\x81";
                length(17 << 20);
                frame += std::string(4096, 'x');
                break;
            case Breach::hugeLength:
                frame = "\x81";
                // The highest bit stays clear, as the protocol demands, so the length itself is
                // well formed.
                length(uint64_t{1} << 62);
                break;
            case Breach::endlessFragments:
                return writeFragments(true);
            case Breach::invalidUtf8:
                // 0xC3 opens a two-byte character, but 0x28 cannot continue one.
                frame = "\x81\x02\xC3\x28";
                break;
        }
        writeRaw(std::move(frame), [] {});
    }

    void writeFragments(bool first) {
        constexpr size_t kFragment = 65535;
        std::string frame = first ? "\x01\x7E\xFF\xFF" : "\x00\x7E\xFF\xFF";
        frame.append(kFragment, 'x');
        // Each write starts the next, until one fails or the session ends.
        writeRaw(std::move(frame), [self = shared_from_this()] { self->writeFragments(false); });
    }

    void writeRaw(std::string bytes, std::function<void()> then) {
        // Keeps the bytes alive until they are written. A second call before then would overwrite
        // them, so the next one belongs in `then`.
        raw_ = std::move(bytes);
        asio::async_write(stream_.next_layer(), asio::buffer(raw_),
                          [self = shared_from_this(), then = std::move(then)](Error error, size_t) {
                              if (!error && !self->ended_) then();
                          });
    }

    void read() {
        stream_.async_read(buffer_, [self = shared_from_this()](Error error, size_t) {
            // A close by the client arrives here as an error too.
            if (error) return self->end();
            self->onMessage(beast::buffers_to_string(self->buffer_.data()));
            // Reading appends to the buffer, so without this the next message would begin with
            // this one.
            self->buffer_.clear();
            self->read();
        });
    }

    void onMessage(const std::string& text) {
        if (breaking_) return;
        ++received_;
        auto command = os::parseJson(text);
        // Anything that parses to something else, such as [1], is recorded and answered as its
        // plain text.
        if (!command.is_object()) command = text;
        // Recorded before it is answered, so whoever has seen the answer also finds the command.
        shared_.record.with([&](Record& record) { record.commands.push_back(command); });
        for (auto& answer : shared_.answerer(command)) enqueue(std::move(answer));
        // Comes after the answers: with a fault due after 2 messages, the second is still answered
        // before the connection ends.
        endIfDue();
    }

    void endIfDue() {
        // Equality makes the fault strike once, since the count goes up by one and each value is
        // checked once.
        if (!fault_ || received_ != fault_->afterMessages) return;
        if (fault_->kind == PushFault::Kind::close) {
            enqueue(
                websocket::close_reason(static_cast<websocket::close_code>(fault_->code), fault_->reason));
        } else if (fault_->kind == PushFault::Kind::drop) {
            enqueue(Drop{});
        }
    }

    void writeNext() {
        if (outgoing_.empty() || ended_) return;
        auto done = [self = shared_from_this()](Error error, size_t = 0) {
            // Has to be read before the pop destroys the message.
            const bool flood = std::holds_alternative<Flooded>(self->outgoing_.front());
            self->outgoing_.pop_front();
            if (error) return;
            // Must come before flooded(). With an empty queue, that may enqueue a message and
            // start writing it; a writeNext() after it would start the same message again.
            self->writeNext();
            if (flood) self->flooded();
        };
        if (const auto* text = std::get_if<std::string>(&outgoing_.front())) {
            // The buffer points into the queue. Adding to the back of a deque does not move its
            // front.
            stream_.async_write(asio::buffer(*text), std::move(done));
        } else if (const auto* flood = std::get_if<Flooded>(&outgoing_.front())) {
            stream_.async_write(asio::buffer(*flood->text), std::move(done));
        } else if (const auto* reason = std::get_if<websocket::close_reason>(&outgoing_.front())) {
            stream_.async_close(*reason, std::move(done));
        } else {
            end();
        }
    }

    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_;
    Shared& shared_;
    const std::optional<PushFault> fault_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    std::deque<Outgoing> outgoing_;
    asio::steady_timer pause_;
    std::string raw_;
    size_t received_ = 0;
    size_t floodLeft_ = 0;
    // True between the handshake and the end. `ended_` is separate because a session can end
    // before it was ever open.
    bool open_ = false;
    bool ended_ = false;
    bool breaking_ = false;
};

}  // namespace

class PushServer::Loop {
public:
    explicit Loop(Answerer answerer) : shared_{std::move(answerer)} {
        // Throws if it cannot listen, while there is no thread yet that would have to be joined.
        listen(0);
        port_ = acceptor_->local_endpoint().port();
        thread_ = std::thread([this] {
            // Keeps run() going while the server is stopped and has no sockets; otherwise work
            // posted later, restart() included, would never run.
            const auto work = asio::make_work_guard(context_);
            context_.run();
        });
    }

    ~Loop() {
        context_.stop();
        thread_.join();
    }

    uint16_t port() const { return port_; }
    Shared& shared() { return shared_; }

    /// Runs `work` on the server's thread and waits for it.
    template <class Work>
    void run(Work work) {
        // Must not be called on the server's own thread, which would wait for itself. The wait is
        // what lets the handler capture locals by reference.
        std::promise<void> done;
        asio::post(context_, [&] {
            work();
            done.set_value();
        });
        done.get_future().wait();
    }

    void post(std::function<void()> work) { asio::post(context_, std::move(work)); }

    void broadcast(const Outgoing& command) {
        post([this, command] {
            // The sessions are looked up when the work runs; one still in its handshake or held
            // keeps the command until it is open.
            for (const auto& session : live()) session->enqueue(command);
        });
    }

    void inject(PushFault fault, size_t connections) {
        // Lines up behind faults already queued: A for 2 connections and then B for 1 gives A, A,
        // B.
        run([&] { faults_.insert(faults_.end(), connections, fault); });
    }

    void restore() {
        // Sessions that have already taken a fault keep it.
        run([&] { faults_.clear(); });
    }

    void release() {
        post([this] {
            for (const auto& session : unhold()) session->accept();
        });
    }

    void stop() {
        run([&] {
            // Queued faults survive a stop and meet the connections made after restart().
            if (acceptor_) acceptor_->close();
            acceptor_.reset();
            for (const auto& session : unhold()) session->end();
            for (const auto& session : live()) session->end();
        });
    }

    void restart() {
        run([&] {
            if (!acceptor_) listen(port_);
        });
    }

private:
    void listen(uint16_t port) {
        // Asio sets the address reuse option by default, which helps restart() take the same port
        // again soon after a stop.
        acceptor_.emplace(context_, tcp::endpoint(asio::ip::address_v4::loopback(), port));
        accept();
    }

    void accept() {
        acceptor_->async_accept([this, &acceptor = *acceptor_](Error error, tcp::socket socket) {
            if (error) return;                                   // the acceptor was closed
            if (!acceptor_ || &*acceptor_ != &acceptor) return;  // accepted just before a stop
            socket.set_option(tcp::no_delay(true), error);
            std::optional<PushFault> fault;
            if (!faults_.empty()) {
                fault = std::move(faults_.front());
                faults_.pop_front();
            }
            const auto session = std::make_shared<Session>(std::move(socket), shared_, std::move(fault));
            // Keeps the list from growing with every connection ever made.
            std::erase_if(sessions_, [](const auto& other) { return other.expired(); });
            sessions_.push_back(session);
            session->start([this](std::shared_ptr<Session> held) {
                held_.push_back(std::move(held));
                shared_.record.with([&](Record& record) { record.stalled = held_.size(); });
            });
            accept();
        });
    }

    std::vector<std::shared_ptr<Session>> unhold() {
        shared_.record.with([](Record& record) { record.stalled = 0; });
        return std::exchange(held_, {});
    }

    // Strong references, so that a session ending inside the caller's loop is not destroyed under
    // it.
    std::vector<std::shared_ptr<Session>> live() const {
        std::vector<std::shared_ptr<Session>> sessions;
        for (const auto& weak : sessions_) {
            if (auto session = weak.lock()) sessions.push_back(std::move(session));
        }
        return sessions;
    }

    asio::io_context context_{1};  // first: every socket has to go before it
    Shared shared_;
    std::optional<tcp::acceptor> acceptor_;
    uint16_t port_ = 0;
    std::deque<PushFault> faults_;
    std::vector<std::weak_ptr<Session>> sessions_;
    // What keeps a stalled session alive, since no operation is under way for it.
    std::vector<std::shared_ptr<Session>> held_;
    std::thread thread_;
};

// The function try block is needed to catch what the member initialiser throws; `loop_` does not
// exist in the handler.
PushServer::PushServer(Answerer answerer) try : loop_(std::make_unique<Loop>(std::move(answerer))) {
} catch (const boost::system::system_error& error) {
    throw std::runtime_error(std::string("the push server cannot listen: ") + error.what());
}

PushServer::~PushServer() = default;

std::string PushServer::url() const {
    // The port is kept through stop() and restart(), so the address stays valid.
    return "ws://127.0.0.1:" + std::to_string(loop_->port()) + kPath;
}

std::vector<os::Json> PushServer::commands() const {
    return loop_->shared().record.with([](const Record& record) { return record.commands; });
}

std::vector<os::Json> PushServer::commands(const std::string& commandId) const {
    auto all = commands();
    std::erase_if(all,
                  [&](const os::Json& command) { return os::textOf(command, "commandId") != commandId; });
    return all;
}

void PushServer::clearCommands() {
    // The counts stay as they are.
    loop_->shared().record.with([](Record& record) { record.commands.clear(); });
}

size_t PushServer::openConnections() const {
    return loop_->shared().record.with([](const Record& record) { return record.open; });
}

size_t PushServer::mostOpenAtOnce() const {
    return loop_->shared().record.with([](const Record& record) { return record.mostOpen; });
}

size_t PushServer::connectionsAccepted() const {
    return loop_->shared().record.with([](const Record& record) { return record.accepted; });
}

size_t PushServer::stalledUpgrades() const {
    return loop_->shared().record.with([](const Record& record) { return record.stalled; });
}

size_t PushServer::flooded() const {
    return loop_->shared().record.with([](const Record& record) { return record.flooded; });
}

void PushServer::push(std::string text) {
    loop_->broadcast(std::move(text));
}

void PushServer::closeConnections(uint16_t code, std::string reason) {
    // Returns before the close frames are sent; each goes out behind what its session has queued.
    loop_->broadcast(websocket::close_reason(static_cast<websocket::close_code>(code), reason));
}

void PushServer::dropConnections() {
    loop_->broadcast(Drop{});
}

void PushServer::inject(PushFault fault, size_t connections) {
    // Returns once the faults are queued, so a connection made afterwards can meet them.
    loop_->inject(std::move(fault), connections);
}

void PushServer::release() {
    loop_->release();
}

void PushServer::restore() {
    loop_->restore();
}

void PushServer::stop() {
    loop_->stop();
}

void PushServer::restart() {
    loop_->restart();
}

}  // namespace sandbox

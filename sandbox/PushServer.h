#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "os/foundation/Value.h"

namespace sandbox {

/// Something that goes wrong with one push connection.
struct PushFault {
    enum class Kind { refuse, stall, close, drop, flood, breach };
    /// Ways to break the protocol once the handshake is through.
    enum class Breach {
        overLimit,         ///< a text frame announced as 17 MiB, past what a client reads
        hugeLength,        ///< a frame length of 2^62
        endlessFragments,  ///< a text message of 64 KiB fragments that never ends
        invalidUtf8,       ///< a text frame that is no UTF-8
    };

    Kind kind;
    size_t afterMessages = 0;  ///< for close and drop: the messages it takes (and answers) first
    uint16_t code = 1000;      ///< for close
    std::string reason;
    std::shared_ptr<const std::string> text;  ///< for a flood: what it sends
    size_t count = 0;                         ///< for a flood: how often
    std::chrono::microseconds interval{0};    ///< for a flood: between two, once one has left
    Breach breach = Breach::overLimit;

    /// The upgrade is answered 503.
    static PushFault refuseUpgrade() { return {Kind::refuse}; }
    /// The upgrade is not answered until `PushServer::release`.
    static PushFault stall() { return {Kind::stall}; }
    static PushFault closeAfter(size_t messages, uint16_t code = 1000, std::string reason = {}) {
        return {Kind::close, messages, code, std::move(reason)};
    }
    /// Without a close frame.
    static PushFault dropAfter(size_t messages) { return {Kind::drop, messages}; }
    /// Once open, sends `text` `count` times, each as soon as the one before has left plus `interval`.
    /// It holds one copy, however many it sends; it answers the client's commands meanwhile.
    static PushFault flood(std::string text, size_t count,
                           std::chrono::microseconds interval = std::chrono::microseconds(0)) {
        PushFault fault{Kind::flood};
        fault.text = std::make_shared<const std::string>(std::move(text));
        fault.count = count;
        fault.interval = interval;
        return fault;
    }
    /// Once open, writes the breach instead of answering anything.
    static PushFault breakProtocol(Breach breach) {
        PushFault fault{Kind::breach};
        fault.breach = breach;
        return fault;
    }
};

/// A push server on a loopback port of its own, at "/webSocket". Its one thread serves every
/// connection and runs the answerer. Every call may come from any thread.
class PushServer {
public:
    /// The texts that answer one command; a text that is not JSON comes as a JSON string.
    using Answerer = std::function<std::vector<std::string>(const os::Json& command)>;

    /// Throws std::runtime_error when no port can be had.
    explicit PushServer(Answerer answerer);
    /// Drops every connection, whatever it is doing.
    ~PushServer();

    /// "ws://127.0.0.1:port/webSocket"; it stays the same over a stop and restart.
    std::string url() const;

    // What arrived

    /// Every message, oldest first: a JSON object for a command, else the text as a JSON string.
    std::vector<os::Json> commands() const;
    /// Those whose "commandId" reads `commandId`.
    std::vector<os::Json> commands(const std::string& commandId) const;
    void clearCommands();
    size_t openConnections() const;
    /// The most that were ever open at one time.
    size_t mostOpenAtOnce() const;
    /// Upgrades that were accepted.
    size_t connectionsAccepted() const;
    /// Upgrades that `stall` holds now.
    size_t stalledUpgrades() const;
    /// The messages of floods that have left so far.
    size_t flooded() const;

    // To every open connection, in the order of the calls

    void push(std::string text);
    void closeConnections(uint16_t code, std::string reason = {});
    void dropConnections();

    // Faults

    /// For the next `connections` upgrades that come.
    void inject(PushFault fault, size_t connections = 1);
    /// Accepts the upgrades that `stall` holds.
    void release();
    /// Removes the faults that have not come into play.
    void restore();

    /// Closes the port and drops every connection, the stalled ones too. Done when it returns.
    void stop();
    /// Opens the same port again.
    void restart();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace sandbox

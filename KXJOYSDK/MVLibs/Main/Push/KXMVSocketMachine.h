#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Push/KXMVWebSocketNotes.h"
#include "os/foundation/Value.h"
#include "os/net/WebSocket.h"

namespace kx {

struct KXJSuperRoleModel;

/// The push channel's decisions, without any I/O: what each call and each event of the connection
/// changes, and what has to be done about it. `KXMVWebSocketUtility` does the doing.
namespace KXMVSocketMachine {

using ReadyState = os::net::WebSocket::ReadyState;

/// Longer texts than this are not handed on.
inline constexpr size_t kMaxMessageBytes = 1 << 20;
/// Once the wait has grown past this, a lost connection is not opened again.
inline constexpr double kMaxReopenDelay = 64;
inline constexpr double kHeartbeatInterval = 6;
/// An open connection has proved itself after this long, or with its first sound message; only then
/// does the wait before a reopen start from nothing again. A server that breaks the protocol right
/// after the handshake is thus reopened ever later, and at last no more.
inline constexpr double kProvenAfter = 10;

struct State {
    uint64_t connection = 0;  ///< the current connection, 0 when there is none
    std::string urlString;    ///< the address of the last open, which every reopen uses
    double delay = 0;         ///< the wait before the next reopen
    bool heartbeat = false;
    std::vector<uint64_t> reopens;  ///< scheduled and not yet due
    uint64_t lastNumber = 0;        ///< connections and reopens are numbered from 1 on

    bool operator==(const State&) const = default;
};

struct Event {
    enum class Kind {
        // The utility's calls
        open,
        close,
        send,
        reConnect,
        initHeartBeat,
        destoryHeartBeat,
        sentheart,
        ping,
        // Time and the connection
        reopenDue,
        opened,
        provenDue,
        failed,
        closed,
        message,
        pong,
    };

    Kind kind;
    uint64_t number = 0;  ///< the connection or the reopen it concerns
    std::string text;     ///< address, text to send, message, pong's payload or close reason
    ReadyState readyState = ReadyState::closed;     ///< of the current connection, for a send or ping
    std::shared_ptr<const KXJSuperRoleModel> role;  ///< whose ids a heartbeat carries
    int code = 0;
    bool wasClean = false;

    static Event open(std::string url) { return {Kind::open, 0, std::move(url)}; }
    static Event close() { return {Kind::close}; }
    static Event send(std::string text, ReadyState state) { return {Kind::send, 0, std::move(text), state}; }
    static Event reConnect() { return {Kind::reConnect}; }
    static Event initHeartBeat() { return {Kind::initHeartBeat}; }
    static Event destoryHeartBeat() { return {Kind::destoryHeartBeat}; }
    static Event sentheart(std::shared_ptr<const KXJSuperRoleModel> role, ReadyState state) {
        return {Kind::sentheart, 0, {}, state, std::move(role)};
    }
    static Event ping(ReadyState state) { return {Kind::ping, 0, {}, state}; }
    static Event reopenDue(uint64_t reopen) { return {Kind::reopenDue, reopen}; }
    static Event opened(uint64_t connection) { return {Kind::opened, connection}; }
    static Event provenDue(uint64_t connection) { return {Kind::provenDue, connection}; }
    static Event failed(uint64_t connection) { return {Kind::failed, connection}; }
    static Event closed(uint64_t connection, int code, std::string reason, bool wasClean) {
        return {Kind::closed, connection, std::move(reason), ReadyState::closed, nullptr, code, wasClean};
    }
    static Event message(uint64_t connection, std::string text) {
        return {Kind::message, connection, std::move(text)};
    }
    static Event pong(std::string payload) { return {Kind::pong, 0, std::move(payload)}; }
};

struct Action {
    enum class Kind {
        connect,         ///< open connection `number` to the address `text`
        drop,            ///< ask connection `number` to close and let go of it
        transmit,        ///< send `text` as a text frame on the current connection
        sendPing,        ///< on the current connection
        scheduleReopen,  ///< have reopen `number` fall due after `delay` seconds
        cancelReopen,    ///< reopen `number` will not fall due
        scheduleProof,   ///< have connection `number`'s proof fall due after `delay` seconds
        startHeartbeat,  ///< replacing one that runs
        stopHeartbeat,
        post,      ///< the notification `text`, with the user info `object` when there is one
        log,       ///< the line `text`
        dropText,  ///< a text that goes neither out nor on
    };

    Kind kind;
    uint64_t number = 0;
    std::string text;
    double delay = 0;
    /// A message, parsed once, here.
    std::optional<os::Json> object;

    bool operator==(const Action&) const = default;
};

/// The state after the event and what to do about it, in order.
std::pair<State, std::vector<Action>> next(State state, const Event& event);

/// One command as the push server reads it: the role's four ids, "commandId" and, when there is one,
/// "messageId", all as texts, indented. An id that the role lacks is left out.
std::string commandText(const KXJSuperRoleModel& role, const std::string& commandId,
                        const std::optional<std::string>& messageId = std::nullopt);

}  // namespace KXMVSocketMachine
}  // namespace kx

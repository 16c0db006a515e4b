/*
 * Runs the push channel by turning calls, timer ticks and socket callbacks into events for a state
 * machine and carrying out the actions it returns. Calls that change the channel first hop to the
 * main queue, and the timers fire there too, so the state and the timers need no lock. What other
 * threads may read, such as the address and the current connection, lives in guarded fields
 * instead. `handle` is the one way in for events, and `perform` the one place where actions take
 * effect.
 */
#include "KXJOYSDK/MVLibs/Main/Push/KXMVWebSocketUtility.h"

#include "os/dispatch/Queue.h"
#include "os/foundation/Log.h"
#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Value.h"

namespace kx {

using Action = KXMVSocketMachine::Action;
using os::dispatch::mainQueue;
using os::dispatch::Seconds;

KXMVWebSocketUtility& KXMVWebSocketUtility::instance() {
    // Allocated once and never deleted, so the blocks below can capture a bare `this`.
    static auto& utility = *new KXMVWebSocketUtility;
    return utility;
}

KXMVWebSocketUtility::KXMVWebSocketUtility() : transport_(KXMVSocketTransport::webSockets()) {}

void KXMVWebSocketUtility::KXMVSocketOpenWithURLString(std::string url) {
    mainQueue().async([this, url = std::move(url)] { handle(Event::open(url)); });
}

void KXMVWebSocketUtility::KXMVSocketClose() {
    mainQueue().async([this] { handle(Event::close()); });
}

void KXMVWebSocketUtility::sendData(std::string text) {
    // The ready state is read when the block runs, not when the caller asked, so an open or close
    // queued earlier has been handled by then.
    mainQueue().async([this, text = std::move(text)] { handle(Event::send(text, currentReadyState())); });
}

void KXMVWebSocketUtility::reConnect() {
    mainQueue().async([this] { handle(Event::reConnect()); });
}

void KXMVWebSocketUtility::initHeartBeat() {
    mainQueue().async([this] { handle(Event::initHeartBeat()); });
}

void KXMVWebSocketUtility::destoryHeartBeat() {
    mainQueue().async([this] { handle(Event::destoryHeartBeat()); });
}

void KXMVWebSocketUtility::sentheart() {
    mainQueue().async([this] { handle(Event::sentheart(userInfo(), currentReadyState())); });
}

void KXMVWebSocketUtility::ping() {
    mainQueue().async([this] { handle(Event::ping(currentReadyState())); });
}

int KXMVWebSocketUtility::socketReadyState() const {
    return static_cast<int>(currentReadyState());
}

KXMVWebSocketUtility::ReadyState KXMVWebSocketUtility::currentReadyState() const {
    // The pointer is copied out of its guard, which keeps the connection alive during the call
    // even if the main queue replaces it meanwhile.
    const auto socket = socket_.get();
    return socket ? socket->readyState() : ReadyState::connecting;
}

void KXMVWebSocketUtility::handle(const Event& event) {
    // The old state is moved away here, so the new one must be stored before any action runs; the
    // actions then work from a settled state.
    auto [state, actions] = KXMVSocketMachine::next(std::move(state_), event);
    state_ = std::move(state);
    // `urlString()` may be read on any thread but `state_` may not, hence this guarded copy after
    // each event.
    urlString_.set(state_.urlString);
    for (const auto& action : actions) perform(action);
}

void KXMVWebSocketUtility::perform(const Action& action) {
    auto& center = os::foundation::NotificationCenter::defaultCenter();
    switch (action.kind) {
        case Action::Kind::connect:
            return connect(action.number, action.text);
        case Action::Kind::drop:
            if (const auto socket = socket_.get()) socket->close();
            // From here on `currentReadyState` reports connecting, as it does before the first
            // open.
            return socket_.set(nullptr);
        case Action::Kind::transmit:
            if (const auto socket = socket_.get()) socket->send(action.text);
            return;
        case Action::Kind::sendPing:
            if (const auto socket = socket_.get()) socket->ping();
            return;
        case Action::Kind::scheduleReopen:
            // Keyed by number, so several reopens can wait at once and `cancelReopen` withdraws
            // just its own.
            reopens_[action.number] =
                os::dispatch::Timer::once(mainQueue(), Seconds(action.delay), [this, number = action.number] {
                    reopens_.erase(number);
                    handle(Event::reopenDue(number));
                });
            return;
        case Action::Kind::cancelReopen:
            reopens_.erase(action.number);
            return;
        case Action::Kind::scheduleProof:
            // There is one slot for this timer: a new one takes the place of the last, and the
            // number tells the machine which connection it was meant for.
            proof_ = os::dispatch::Timer::once(mainQueue(), Seconds(action.delay), [this, number = action.number] {
                handle(Event::provenDue(number));
            });
            return;
        case Action::Kind::startHeartbeat:
            // The first beat comes a full interval after the start. Each tick reads the role and
            // the ready state afresh, so a role set in between is used from the next beat on.
            heartbeat_ = os::dispatch::Timer::repeating(
                mainQueue(), Seconds(KXMVSocketMachine::kHeartbeatInterval),
                os::dispatch::Timer::FirstTick::afterInterval,
                [this] { handle(Event::sentheart(userInfo(), currentReadyState())); });
            return;
        case Action::Kind::stopHeartbeat:
            return heartbeat_.cancel();
        case Action::Kind::post:
            if (action.object) return center.post(action.text, *action.object);
            return center.post(action.text);
        case Action::Kind::log:
            return os::log(action.text);
        case Action::Kind::dropText:
            return;
    }
}

// The number goes back to the machine with opened, message, failed and closed; a pong passes just
// its payload, and the error of a failure is not passed on.
void KXMVWebSocketUtility::connect(uint64_t number, const std::string& url) {
    // The events name their connection, so that those of an earlier one are told apart.
    os::net::WebSocket::Events events{
        .opened = [this, number] { handle(Event::opened(number)); },
        .message = [this, number](const std::string& text) { handle(Event::message(number, text)); },
        .pong = [this](const std::string& payload) { handle(Event::pong(payload)); },
        .failed = [this, number](os::net::Error) { handle(Event::failed(number)); },
        .closed = [this, number](int code, const std::string& reason,
                                 bool wasClean) { handle(Event::closed(number, code, reason, wasClean)); },
    };
    // Read anew for each connection, so `setTransport` affects the next connect and leaves an open
    // connection as it is.
    const auto transport = transport_.get();
    socket_.set(transport->open(url, std::move(events)));
}

}  // namespace kx

/*
 * Decides what the push connection does next without doing any of it. next() hands the state to a
 * Step, which handles one event and gives back the changed state with the actions, to be carried
 * out in their order. Connections and reopens draw their numbers from one counter, so a late event
 * can be told from one about the current connection. Losses lead to reConnect(), whose wait
 * doubles until a message or a proof resets it.
 */
#include "KXJOYSDK/MVLibs/Main/Push/KXMVSocketMachine.h"

#include <algorithm>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/foundation/Value.h"

namespace kx::KXMVSocketMachine {
namespace {

using Kind = Action::Kind;

constexpr char kOpenedLine[] = "************************** socket 连接成功************************** ";
constexpr char kFailedLine[] = "************************** socket 连接失败************************** ";
constexpr char kClosedLine[] = "************************** socket连接断开************************** ";
constexpr char kNoConnectionLine[] = "网络连接失败";
constexpr char kConnectingLine[] = "正在连接中，重连后其他方法会去自动同步数据";
constexpr char kReopenLine[] = "重连";

/// Works on one state and collects the actions, in the order of the steps.
class Step {
public:
    explicit Step(State state) : state_(std::move(state)) {}

    // Moves both members out, so it must be the last call on a step.
    std::pair<State, std::vector<Action>> take() { return {std::move(state_), std::move(actions_)}; }

    void handle(const Event& event) {
        switch (event.kind) {
            case Event::Kind::open:
                return open(event.text);
            case Event::Kind::close:
                close();
                // Only an explicit close withdraws pending reopens; the close() inside reConnect()
                // leaves them scheduled.
                return withdrawReopens();
            case Event::Kind::send:
                return send(event.text, event.readyState);
            case Event::Kind::reConnect:
                return reConnect();
            case Event::Kind::initHeartBeat:
                return startHeartbeat();
            case Event::Kind::destoryHeartBeat:
                return stopHeartbeat();
            case Event::Kind::sentheart:
                return beat(event);
            case Event::Kind::ping:
                // Unlike a send, a ping on a connection that is not open is skipped without a
                // reconnect.
                if (state_.connection != 0 && event.readyState == ReadyState::open) add({Kind::sendPing});
                return;
            case Event::Kind::reopenDue:
                return reopen(event.number);
            case Event::Kind::opened:
                return opened(event.number);
            case Event::Kind::provenDue:
                // The proof can fall due after its connection has gone; it must not reset the wait
                // for a later one.
                if (isCurrent(event.number)) state_.delay = 0;
                return;
            case Event::Kind::failed:
                if (!isCurrent(event.number)) return;
                log(kFailedLine);
                // With the connection already forgotten, the close() inside reConnect() returns at
                // once, so no second drop is added and the heartbeat is left as it is.
                forget();
                return reConnect();
            case Event::Kind::closed:
                if (!isCurrent(event.number)) return;
                log(kClosedLine);
                log("被关闭连接，code:" + std::to_string(event.code) + ",reason:" + event.text +
                    ",wasClean:" + (event.wasClean ? "1" : "0"));
                add({Kind::post, 0, kKXWebSocketDidCloseNote});
                return reConnect();
            case Event::Kind::message:
                if (isCurrent(event.number)) hand(event.text);
                return;
            case Event::Kind::pong:
                return log("reply===" + event.text);
        }
    }

private:
    void add(Action action) { actions_.push_back(std::move(action)); }
    void log(std::string line) { add({Kind::log, 0, std::move(line)}); }
    // Without the test for 0, an event with the default number would match a state that has no
    // connection.
    bool isCurrent(uint64_t connection) const { return connection != 0 && connection == state_.connection; }

    void open(const std::string& url) {
        if (state_.connection != 0 || os::isBlank(url)) return;
        state_.urlString = url;
        // Incremented before use, so the first number is 1 and 0 keeps meaning "none".
        state_.connection = ++state_.lastNumber;
        add({Kind::connect, state_.connection, url});
    }

    /// Lets go of the connection, which has ended by itself.
    void forget() {
        // Must come before the reset, since the action carries the number.
        add({Kind::drop, state_.connection});
        state_.connection = 0;
    }

    void close() {
        if (state_.connection == 0) return;
        forget();
        stopHeartbeat();
    }

    // Otherwise a logout would be followed by a reopen with the old role's ids.
    void withdrawReopens() {
        // The list is emptied as well, so a reopen that still falls due finds no entry in reopen()
        // and is ignored.
        for (const auto reopen : std::exchange(state_.reopens, {})) add({Kind::cancelReopen, reopen});
    }

    void send(std::string text, ReadyState readyState) {
        if (state_.connection == 0) {
            log(kNoConnectionLine);
            return add({Kind::dropText});
        }
        if (readyState == ReadyState::open) return add({Kind::transmit, 0, std::move(text)});
        if (readyState == ReadyState::connecting) log(kConnectingLine);
        // The text is not kept for later. Even a connection that is still connecting is given up
        // here, and a reopen takes its place if the wait allows one.
        add({Kind::dropText});
        reConnect();
    }

    void reConnect() {
        close();
        // Tested after close(), so the connection goes even when no reopen follows. The waits run
        // 0, 2, 4, 8, 16, 32 and 64 seconds; the next would be 128, so after seven reopens without
        // a reset it stops.
        if (state_.delay > kMaxReopenDelay) return;
        const auto reopen = ++state_.lastNumber;
        state_.reopens.push_back(reopen);
        add({Kind::scheduleReopen, reopen, {}, state_.delay});
        state_.delay = state_.delay == 0 ? 2 : state_.delay * 2;
    }

    void reopen(uint64_t reopen) {
        if (std::erase(state_.reopens, reopen) == 0) return;
        // Several reopens can be pending, and a connection may have been opened meanwhile. open()
        // does nothing while one exists, so it is let go first.
        if (state_.connection != 0) forget();
        open(state_.urlString);
        log(kReopenLine);
    }

    void opened(uint64_t connection) {
        startHeartbeat();
        if (!isCurrent(connection)) return;
        log(kOpenedLine);
        add({Kind::post, 0, kKXWebSocketDidOpenNote});
        add({Kind::scheduleProof, connection, {}, kProvenAfter});
    }

    void startHeartbeat() {
        state_.heartbeat = true;
        add({Kind::startHeartbeat});
    }

    void stopHeartbeat() {
        // Reads and clears the flag in one go, so a second stop adds no action.
        if (!std::exchange(state_.heartbeat, false)) return;
        add({Kind::stopHeartbeat});
    }

    void beat(const Event& event) {
        if (!event.role || os::isBlank(event.role->superrole_id)) return;
        // Goes through send(), so a heartbeat also notices a current connection that is no longer
        // open and starts a reconnect.
        send(commandText(*event.role, "10001"), event.readyState);
    }

    /// Only a JSON object is a message; anything else could only trouble its readers.
    void hand(const std::string& text) {
        // Checked before parsing, so a text over 1048576 bytes costs no parse.
        if (text.size() > kMaxMessageBytes) return add({Kind::dropText});
        auto message = os::parseJson(text);
        if (!message.is_object()) return add({Kind::dropText});
        // Reset only once the text has proved to be an object; a server that sends nothing usable
        // does not shorten the wait.
        state_.delay = 0;
        add({Kind::post, 0, kKXWebSocketdidReceiveMessageNote, 0, std::move(message)});
    }

    State state_;
    std::vector<Action> actions_;
};

}  // namespace

std::pair<State, std::vector<Action>> next(State state, const Event& event) {
    Step step(std::move(state));
    step.handle(event);
    return step.take();
}

std::string commandText(const KXJSuperRoleModel& role, const std::string& commandId,
                        const std::optional<std::string>& messageId) {
    auto command = os::Json::object();
    // Pointers into `role`, so no id is copied before it is known to be needed.
    const std::pair<const char*, const std::string*> ids[] = {
        {"superUserId", &role.super_user_id},
        {"uid", &role.superrole_id},
        {"gameId", &role.game_id},
        {"serviceId", &role.service_id},
    };
    for (const auto& [key, value] : ids) {
        if (!value->empty()) command[key] = *value;
    }
    command["commandId"] = commandId;
    // Unlike the ids above, a message id that is present but empty is still written.
    if (messageId) command["messageId"] = *messageId;
    return os::jsonText(command, os::JsonLayout::indented);
}

}  // namespace kx::KXMVSocketMachine

/*
 * Feeds events to the state machine behind a push socket and compares the actions it answers with,
 * so no real socket or clock is needed. A step is a call of next, which takes a state and an event
 * and gives back the following state and a list of actions; run chains such steps and describe
 * turns the actions into short lines. Connections and scheduled reopens draw their numbers from
 * one counter, which lets the machine ignore late events of an earlier connection. The later tests
 * follow the growing waits between reopens and what it takes to reset them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KXJOYSDK/MVLibs/Main/Push/KXMVSocketMachine.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/foundation/Value.h"

namespace kx::test {
namespace {

using namespace KXMVSocketMachine;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = Action::Kind;

constexpr auto kOpen = ReadyState::open;
constexpr auto kConnecting = ReadyState::connecting;
constexpr auto kClosing = ReadyState::closing;
constexpr auto kClosed = ReadyState::closed;
constexpr char kUrl[] = "ws://push.example/webSocket";

// Only the superrole_id varies, because the heartbeat cases depend on it: a blank one or the text
// "(null)" must keep the heartbeat from being sent.
std::shared_ptr<const KXJSuperRoleModel> role(std::string superroleId) {
    auto role = std::make_shared<KXJSuperRoleModel>();
    role->super_user_id = "u-7";
    role->superrole_id = std::move(superroleId);
    role->game_id = "1001";
    role->service_id = "s-3";
    return role;
}

/// Short enough to read in a table; a command is named by its commandId.
std::string describe(const Action& action) {
    const auto number = std::to_string(action.number);
    switch (action.kind) {
        case Kind::connect:
            return "connect " + number + " " + action.text;
        case Kind::drop:
            return "drop " + number;
        case Kind::transmit: {
            // A text without a commandId is shown as it is, so the plain "{}" of the send cases
            // reads "send {}", while a heartbeat reads "send 10001".
            const auto command = os::parseJson(action.text);
            return "send " + (command.contains("commandId") ? os::textOf(command, "commandId") : action.text);
        }
        case Kind::sendPing:
            return "ping";
        case Kind::scheduleReopen:
            // The cast drops fractions, so a wait of 2.5 would read like 2; the waits expected
            // here are whole numbers.
            return "reopen " + number + " in " + std::to_string(static_cast<int>(action.delay));
        case Kind::cancelReopen:
            return "withdraw " + number;
        case Kind::scheduleProof:
            return "proof of " + number + " in " + std::to_string(static_cast<int>(action.delay));
        case Kind::startHeartbeat:
            return "heartbeat on";
        case Kind::stopHeartbeat:
            return "heartbeat off";
        case Kind::post:
            // The object is optional: opening and closing post a bare name, a received message
            // adds its parsed JSON.
            return "post " + action.text + (action.object ? " " + action.object->dump() : "");
        case Kind::log:
            return "log " + action.text;
        case Kind::dropText:
            return "drop text";
    }
    // Reached only by a kind that the switch does not list, and then the comparison with the
    // expected line fails visibly.
    return "?";
}

struct Run {
    State state;
    std::vector<std::string> actions;  ///< of the last event
};

// Starts from an empty state unless one is given, and takes that one by value, so a caller can run
// several continuations from the same point. Without events the state comes back unchanged and the
// action list is empty.
Run run(const std::vector<Event>& events, State state = {}) {
    Run result;
    for (const auto& event : events) {
        // The state is moved into next and is not usable until the following line puts the new one
        // in its place.
        auto [after, actions] = next(std::move(state), event);
        state = std::move(after);
        // Emptied for each event, so the actions of the lead-up do not mix with those of the event
        // under test.
        result.actions.clear();
        for (const auto& action : actions) result.actions.push_back(describe(action));
    }
    result.state = std::move(state);
    return result;
}

// The trailing blank belongs to each of these three lines; the comparison is exact and fails
// without it.
const std::string kOpenedLine = "log ************************** socket 连接成功************************** ";
const std::string kFailedLine = "log ************************** socket 连接失败************************** ";
const std::string kClosedLine = "log ************************** socket连接断开************************** ";

// Connection 1 is open and beating.
const std::vector<Event> kOpened = {Event::open(kUrl), Event::opened(1)};

// The numbers in the expected lines come from the shared counter. An open takes 1, its failure
// schedules reopen 2, and when that is due the new connection is 3. If another open came in
// meanwhile, it took 3, so the due reopen drops 3 and connects as 4.
TEST(KXMVSocketMachine, DecidesEachEventAsDesigned) {
    const struct {
        const char* name;
        // Events that lead up to the one under test. Their own actions are not compared.
        std::vector<Event> before;
        Event event;
        // The full list in order, so an extra, missing or swapped action fails the case. A peer
        // close stops the heartbeat, for example, while a failure lists no such action, which pins
        // down that it goes on.
        std::vector<std::string> actions;
    } cases[] = {
        {"an open connects", {}, Event::open(kUrl), {"connect 1 ws://push.example/webSocket"}},
        {"a blank address opens nothing", {}, Event::open(" "), {}},
        {"an open while connecting does nothing",
         {Event::open(kUrl)},
         Event::open("ws://other/webSocket"),
         {}},
        {"an open while open does nothing", kOpened, Event::open("ws://other/webSocket"), {}},
        {"the opened event beats and tells",
         {Event::open(kUrl)},
         Event::opened(1),
         {"heartbeat on", kOpenedLine, "post kKXWebSocketDidOpenNote", "proof of 1 in 10"}},
        {"a heartbeat carries 10001", kOpened, Event::sentheart(role("r-9"), kOpen), {"send 10001"}},
        {"no heartbeat with a blank superrole_id", kOpened, Event::sentheart(role(" "), kOpen), {}},
        {"no heartbeat with superrole_id (null)", kOpened, Event::sentheart(role("(null)"), kOpen), {}},
        {"no heartbeat without a role", kOpened, Event::sentheart(nullptr, kOpen), {}},
        {"a send while open goes out", kOpened, Event::send("{}", kOpen), {"send {}"}},
        {"a send without a connection is dropped",
         {},
         Event::send("{}", kConnecting),
         {"log 网络连接失败", "drop text"}},
        {"a send while connecting drops the text and restarts",
         {Event::open(kUrl)},
         Event::send("{}", kConnecting),
         {"log 正在连接中，重连后其他方法会去自动同步数据", "drop text", "drop 1", "reopen 2 in 0"}},
        {"a send while closing restarts",
         kOpened,
         Event::send("{}", kClosing),
         {"drop text", "drop 1", "heartbeat off", "reopen 2 in 0"}},
        {"a send after the end restarts",
         kOpened,
         Event::send("{}", kClosed),
         {"drop text", "drop 1", "heartbeat off", "reopen 2 in 0"}},
        {"a client close posts and reopens nothing", kOpened, Event::close(), {"drop 1", "heartbeat off"}},
        {"a client close withdraws a reopen already set",
         {Event::open(kUrl), Event::failed(1)},
         Event::close(),
         {"withdraw 2"}},
        {"a withdrawn reopen does not open",
         {Event::open(kUrl), Event::failed(1), Event::close()},
         Event::reopenDue(2),
         {}},
        {"a peer close tells and reopens",
         kOpened,
         Event::closed(1, 4001, "kicked", true),
         {kClosedLine, "log 被关闭连接，code:4001,reason:kicked,wasClean:1", "post kKXWebSocketDidCloseNote",
          "drop 1", "heartbeat off", "reopen 2 in 0"}},
        {"a failure reopens and leaves the heartbeat",
         kOpened,
         Event::failed(1),
         {kFailedLine, "drop 1", "reopen 2 in 0"}},
        {"a reopen opens the last address again",
         {Event::open(kUrl), Event::failed(1)},
         Event::reopenDue(2),
         {"connect 3 ws://push.example/webSocket", "log 重连"}},
        {"a reopen replaces a connection opened meanwhile",
         {Event::open(kUrl), Event::failed(1), Event::open("ws://other/webSocket")},
         Event::reopenDue(2),
         {"drop 3", "connect 4 ws://other/webSocket", "log 重连"}},
        {"a message is handed on",
         kOpened,
         Event::message(1, R"({"commandId":"10001"})"),
         {R"(post kKXWebSocketdidReceiveMessageNote {"commandId":"10001"})"}},
        {"a text that is not an object is dropped", kOpened, Event::message(1, "[1]"), {"drop text"}},
        {"a text that is not JSON is dropped", kOpened, Event::message(1, "{"), {"drop text"}},
        {"a text nested too deeply is dropped",
         kOpened,
         Event::message(1, "{\"a\":" + std::string(10000, '[') + std::string(10000, ']') + "}"),
         {"drop text"}},
        {"a text over 1 MiB is dropped",
         kOpened,
         Event::message(1, R"({"a":")" + std::string(1 << 20, 'x') + R"("})"),
         {"drop text"}},
        {"an earlier connection's message is ignored",
         {Event::open(kUrl), Event::failed(1), Event::reopenDue(2)},
         Event::message(1, "{}"),
         {}},
        {"an earlier connection's failure is ignored",
         {Event::open(kUrl), Event::close()},
         Event::failed(1),
         {}},
        {"an earlier connection's close is ignored",
         {Event::open(kUrl), Event::close()},
         Event::closed(1, 1000, "", true),
         {}},
        {"a ping goes out while open", kOpened, Event::ping(kOpen), {"ping"}},
        {"no ping while connecting", {Event::open(kUrl)}, Event::ping(kConnecting), {}},
        {"a pong is logged", kOpened, Event::pong("beat"), {"log reply===beat"}},
        {"initHeartBeat replaces the running one", kOpened, Event::initHeartBeat(), {"heartbeat on"}},
        {"destoryHeartBeat stops it", kOpened, Event::destoryHeartBeat(), {"heartbeat off"}},
        {"destoryHeartBeat without one does nothing", {}, Event::destoryHeartBeat(), {}},
        {"reConnect without a connection only schedules", {}, Event::reConnect(), {"reopen 1 in 0"}},
    };
    for (const auto& [name, before, event, actions] : cases) {
        SCOPED_TRACE(name);
        // A copy, because the cases are constant and the event under test has to be added at the
        // end.
        auto events = before;
        events.push_back(event);
        EXPECT_EQ(run(events).actions, actions);
    }
}

TEST(KXMVSocketMachine, KeepsTheOldAddressWhenAnOpenFindsAConnection) {
    const auto state = run({Event::open(kUrl), Event::open("ws://other/webSocket")}).state;
    // The ignored open must leave no trace in the state either: a later reopen uses urlString and
    // would otherwise go to the other address.
    EXPECT_EQ(state.urlString, kUrl);
    EXPECT_EQ(state.connection, 1U);
}

/// Fails every open until `opens` reopens have come, and answers the waits they were scheduled after.
std::vector<int> delaysOfFailingReopens(State& state, uint64_t connection, int opens = 100) {
    // The state is changed in place, so after the call the caller holds the machine as the last
    // failure left it. With opens at 3 the answer has four waits, 0, 2, 4 and 8, since the one
    // after the third reopen counts too.
    std::vector<int> delays;
    auto event = Event::failed(connection);
    for (int round = 0; round <= opens; ++round) {
        auto [after, actions] = next(std::move(state), event);
        state = std::move(after);
        const auto scheduled = std::ranges::find(actions, Kind::scheduleReopen, &Action::kind);
        // No reopen among the actions means that the schedule is spent, which ends the run before
        // the 100 rounds allowed by default.
        if (scheduled == actions.end()) break;
        delays.push_back(static_cast<int>(scheduled->delay));
        // Leaves before the last reopen is answered, so it stays pending in the state for the
        // caller to answer or withdraw.
        if (round == opens) break;
        // The found action lives in the list that this assignment replaces. Its number is read
        // while the arguments are evaluated, before the replacement, and the iterator must not be
        // used afterwards.
        std::tie(state, actions) = next(std::move(state), Event::reopenDue(scheduled->number));
        // The reopen has made a connection with a new number. Failing the old number again would
        // be ignored and would end the loop too early.
        event = Event::failed(state.connection);
    }
    return delays;
}

// Goes through the whole life of the schedule: seven reopens, then none, then a fresh start after
// a proven open. The waits begin at 0, go to 2 and then double up to 64.
TEST(KXMVSocketMachine, ReopensOnScheduleThenGivesUpUntilAnOpenSucceeds) {
    auto state = run(kOpened).state;
    EXPECT_THAT(delaysOfFailingReopens(state, 1), ElementsAre(0, 2, 4, 8, 16, 32, 64));
    // Zero means that there is no connection, so the machine is idle after giving up.
    EXPECT_EQ(state.connection, 0U);

    // Spent: a fresh open that fails schedules nothing, and neither does a peer close.
    state = run({Event::open(kUrl)}, state).state;
    // The spent schedule is part of the state, so a new open by itself does not bring the reopens
    // back.
    EXPECT_THAT(delaysOfFailingReopens(state, state.connection), IsEmpty());

    // An open that has proved itself starts the schedule afresh, even after it was spent.
    const auto proofs = [](uint64_t connection) {
        return std::vector<std::vector<Event>>{
            {Event::provenDue(connection)},
            {Event::message(connection, R"({"commandId":"10001"})")},
        };
    };
    for (const auto& proof : proofs(state.lastNumber + 1)) {
        // The state has no connection at this point, so the open takes the next number, lastNumber
        // + 1, and the opened event can be written in advance. The state is copied into run, which
        // lets both proofs start from the same spent schedule.
        auto proven = run({Event::open(kUrl), Event::opened(state.lastNumber + 1)}, state).state;
        // The delay holds the wait that the next failure would get. Past 64 it marks the schedule
        // as spent, and the opened event leaves it there.
        EXPECT_GT(proven.delay, 64) << "the open alone proves nothing";
        proven = run(proof, proven).state;
        EXPECT_EQ(proven.delay, 0);
        EXPECT_THAT(delaysOfFailingReopens(proven, proven.connection), ElementsAre(0, 2, 4, 8, 16, 32, 64));
    }
}

// Guards against a peer that accepts and at once breaks off: if opening alone reset the waits,
// each round would begin again at 0 and the machine would reconnect without pause.
TEST(KXMVSocketMachine, AnOpenThatBreaksDownBeforeItHasProvedItselfGoesOnWithTheSchedule) {
    const struct {
        const char* name;
        std::vector<Event> afterOpen;  ///< of connection 3, the second reopen
    } cases[] = {
        {"a breach", {Event::failed(3)}},
        {"a peer close", {Event::closed(3, 1002, "", false)}},
        {"a text that is not JSON, then a breach", {Event::message(3, "{"), Event::failed(3)}},
        {"an earlier connection's proof, then a breach", {Event::provenDue(1), Event::failed(3)}},
    };
    for (const auto& [name, afterOpen] : cases) {
        SCOPED_TRACE(name);
        // Connection 1 is proved before it fails, so the schedule starts at 0. Reopen 2 then leads
        // to connection 3, which is open but has proved nothing yet.
        auto state = run({Event::open(kUrl), Event::opened(1), Event::provenDue(1), Event::failed(1),
                          Event::reopenDue(2), Event::opened(3)})
                         .state;
        ASSERT_EQ(state.connection, 3U);
        state = run(afterOpen, state).state;
        // The failure of connection 1 used the wait of 0 and moved the delay to 2. The breakdown
        // of connection 3 uses that 2 and moves it on to 4. Had any of these events counted as
        // proof, the delay would be 2 here.
        EXPECT_EQ(state.delay, 4) << "the next waits 2 s";
    }
}

TEST(KXMVSocketMachine, AProvenOpenInTheMiddleOfTheScheduleResetsIt) {
    auto state = run(kOpened).state;
    // Stops after three answered reopens, with the one that waits 8 still pending.
    EXPECT_THAT(delaysOfFailingReopens(state, 1, 3), ElementsAre(0, 2, 4, 8));
    const auto opened = state.lastNumber + 1;
    // Answers the pending reopen. Its connection takes the next free number, which was worked out
    // beforehand so that the opened and proof events can name it.
    state = run({Event::reopenDue(state.reopens.front()), Event::opened(opened), Event::provenDue(opened)}, state)
                .state;
    EXPECT_EQ(state.delay, 0);
    // Two failures in a row now wait 0 and 2 again, where an unbroken schedule would have gone on
    // with 16.
    EXPECT_THAT(delaysOfFailingReopens(state, state.connection, 1), ElementsAre(0, 2));
}

TEST(KXMVSocketMachine, AClientCloseLeavesTheDelayAsItWas) {
    auto state = run(kOpened).state;
    // Called for its effect on the state: the schedule is under way and one reopen is pending,
    // which gives the close something to withdraw.
    delaysOfFailingReopens(state, 1, 2);
    const auto delay = state.delay;
    state = run({Event::close()}, state).state;
    // Closing is no proof of a good connection, so the waits already climbed are kept for the next
    // failure.
    EXPECT_EQ(state.delay, delay);
    EXPECT_THAT(state.reopens, IsEmpty());
}

TEST(KXMVSocketMachine, WritesCommandsWithTheRolesIdsAsTexts) {
    // Copies the shared constant role into one that can be changed. The empty service_id is to
    // leave serviceId out of the command, not to write it as an empty text.
    auto partial = *role("r-9");
    partial.service_id.clear();
    const struct {
        KXJSuperRoleModel role;
        const char* commandId;
        // Without a value the command has no messageId key at all.
        std::optional<std::string> messageId;
        os::Json expected;
    } cases[] = {
        {*role("r-9"),
         "10001",
         std::nullopt,
         {{"superUserId", "u-7"},
          {"uid", "r-9"},
          {"gameId", "1001"},
          {"serviceId", "s-3"},
          {"commandId", "10001"}}},
        {*role("r-9"),
         "10004",
         "m-5",
         {{"superUserId", "u-7"},
          {"uid", "r-9"},
          {"gameId", "1001"},
          {"serviceId", "s-3"},
          {"commandId", "10004"},
          {"messageId", "m-5"}}},
        {partial,
         "10007",
         std::nullopt,
         {{"superUserId", "u-7"}, {"uid", "r-9"}, {"gameId", "1001"}, {"commandId", "10007"}}},
    };
    for (const auto& [role, commandId, messageId, expected] : cases) {
        const auto text = commandText(role, commandId, messageId);
        // Compared as parsed JSON, so blanks and line breaks do not matter here.
        EXPECT_EQ(os::parseJson(text), expected) << text;
        // Parsing hides the layout, so this looks at the raw text: a new line, two blanks, and a
        // quote after the colon, which shows that the commandId is written as text and not as a
        // number.
        EXPECT_NE(text.find("\n  \"commandId\": \""), std::string::npos) << "indented, with text values";
    }
}

}  // namespace
}  // namespace kx::test

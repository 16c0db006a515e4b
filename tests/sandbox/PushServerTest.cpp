#include <optional>

#include "os/dispatch/RunLoop.h"
#include "os/net/WebSocket.h"
#include "tests/sandbox/Wire.h"
#include "tests/support/SandboxTest.h"

namespace kx::test {
namespace {

using os::net::Error;
using os::net::WebSocket;
using sandbox::PushFault;
using testing::ElementsAre;
using testing::IsEmpty;

/// A bare client of the push server.
class PushServerTest : public SandboxTest {
protected:
    void connect() {
        socket.emplace(server.pushServerUrl(),
                       WebSocket::Events{
                           .opened = [this] { events_.push_back("opened"); },
                           .message = [this](const std::string& text) { events_.push_back(text); },
                           .failed =
                               [this](Error error) {
                                   events_.push_back("failed " + std::to_string(static_cast<int>(error)));
                               },
                           .closed =
                               [this](int code, const std::string&, bool clean) {
                                   events_.push_back((clean ? "closed " : "lost ") + std::to_string(code));
                               },
                       });
    }

    std::vector<std::string> nextEvents(size_t count) {
        os::runloop::runUntil([&] { return events_.size() >= count; });
        return std::exchange(events_, {});
    }

    /// The messages that came, as JSON.
    std::vector<os::Json> nextMessages(size_t count) {
        std::vector<os::Json> messages;
        for (const auto& text : nextEvents(count)) messages.push_back(os::parseJson(text));
        return messages;
    }

    static std::string heartbeat() {
        return os::jsonText({{"commandId", "10001"}, {"uid", "r-1"}, {"gameId", "1001"}});
    }

    sandbox::PushServer& push = server.pushServer();
    std::optional<WebSocket> socket;

private:
    std::vector<std::string> events_;
};

TEST_F(PushServerTest, AnswersHeartbeatsAndRecordsEveryCommand) {
    connect();
    ASSERT_THAT(nextEvents(1), ElementsAre("opened"));
    socket->send(heartbeat());
    socket->send(os::jsonText({{"commandId", "10004"}, {"messageId", "m-5"}}));
    socket->send("not JSON");
    const auto answer = nextMessages(1).at(0);
    EXPECT_EQ(os::textOf(answer, "commandId"), "10001");
    EXPECT_EQ(os::textOf(answer, "code"), "200");
    EXPECT_EQ(os::textOf(os::field(answer, "data"), "haveMessageRemind"), "1");

    ASSERT_TRUE(os::runloop::runUntil([&] { return push.commands().size() == 3; }));
    EXPECT_THAT(push.commands(),
                ElementsAre(os::parseJson(heartbeat()),
                            os::Json{{"commandId", "10004"}, {"messageId", "m-5"}}, "not JSON"));
    EXPECT_THAT(push.commands("10004"), ElementsAre(os::Json{{"commandId", "10004"}, {"messageId", "m-5"}}));

    server.patchFixture("push", {{"10001", {{"data", {{"haveMessageRemind", "0"}}}}}});
    socket->send(heartbeat());
    EXPECT_EQ(os::textOf(os::field(nextMessages(1).at(0), "data"), "haveMessageRemind"), "0");
}

TEST_F(PushServerTest, PushesEachCommandOfItsStateOnRequest) {
    connect();
    ASSERT_THAT(nextEvents(1), ElementsAre("opened"));
    const struct {
        const char* commandId;
        const char* field;  ///< of data, or of the message itself for the logout
        const char* value;
    } cases[] = {
        {"10000", "msg", "您的账号已在其他设备登录"},
        {"10003", "gameAppointmentMessageList", nullptr},
        {"10005", "isForbidLogin", "1"},
        {"10006", "isHaveGift", "1"},
    };
    for (const auto& [commandId, field, value] : cases) {
        SCOPED_TRACE(commandId);
        server.pushCommand(commandId);
        const auto message = nextMessages(1).at(0);
        EXPECT_EQ(os::textOf(message, "commandId"), commandId);
        EXPECT_EQ(os::textOf(message, "code"), "200");
        const auto& holder = std::string(commandId) == "10000" ? message : os::field(message, "data");
        if (value) {
            EXPECT_EQ(os::textOf(holder, field), value);
        } else {
            EXPECT_EQ(os::field(holder, field).size(), 2U);
        }
    }
    EXPECT_THROW(server.pushCommand("10002"), std::out_of_range);
}

TEST_F(PushServerTest, GoesWrongOnePushConnectionAtATime) {
    const struct {
        const char* name;
        PushFault fault;
        std::vector<std::string> events;
    } cases[] = {
        {"refuse the upgrade", PushFault::refuseUpgrade(), {"failed -1011"}},
        {"close at once with a code", PushFault::closeAfter(0, 4001), {"opened", "closed 4001"}},
        {"drop at once", PushFault::dropAfter(0), {"opened", "lost 1006"}},
    };
    for (const auto& [name, fault, events] : cases) {
        SCOPED_TRACE(name);
        push.inject(fault);
        connect();
        EXPECT_EQ(nextEvents(events.size()), events);
        connect();
        EXPECT_THAT(nextEvents(1), ElementsAre("opened")) << "the next connection is sound";
    }
}

TEST_F(PushServerTest, ClosesOrDropsAfterAnsweringSomeMessages) {
    const struct {
        PushFault fault;
        const char* end;
    } cases[] = {{PushFault::closeAfter(2, 4002), "closed 4002"}, {PushFault::dropAfter(2), "lost 1006"}};
    for (const auto& [fault, end] : cases) {
        SCOPED_TRACE(end);
        push.inject(fault);
        connect();
        ASSERT_THAT(nextEvents(1), ElementsAre("opened"));
        socket->send(heartbeat());
        ASSERT_EQ(nextEvents(1).size(), 1U);
        socket->send(heartbeat());
        const auto events = nextEvents(2);
        ASSERT_EQ(events.size(), 2U);
        EXPECT_EQ(os::textOf(os::parseJson(events[0]), "commandId"), "10001") << "answered first";
        EXPECT_EQ(events[1], end);
    }
}

TEST_F(PushServerTest, FloodsBackToBackOrAtARateAndAnswersMeanwhile) {
    using std::chrono::milliseconds;
    const auto text = os::jsonText({{"commandId", "10005"}, {"code", "200"}});
    const struct {
        size_t count;
        milliseconds interval;
    } cases[] = {{500, milliseconds(0)}, {20, milliseconds(5)}};
    size_t flooded = 0;
    for (const auto& [count, interval] : cases) {
        SCOPED_TRACE(count);
        push.inject(PushFault::flood(text, count, interval));
        connect();
        auto events = nextEvents(1);
        ASSERT_EQ(events.front(), "opened");
        socket->send(heartbeat());
        const auto rest = nextEvents(count + 2 - events.size());
        events.insert(events.end(), rest.begin(), rest.end());
        ASSERT_EQ(events.size(), count + 2);
        EXPECT_EQ(std::ranges::count(events, text), long(count));
        // The server counts what it flooded and notes the command on its own thread, a moment after the
        // last message and the answer may have arrived.
        flooded += count;
        EXPECT_TRUE(os::runloop::runUntil([&] { return push.flooded() == flooded; }))
            << push.flooded() << " flooded, " << flooded << " expected";
        EXPECT_TRUE(os::runloop::runUntil([&] { return push.commands("10001").size() == 1; }))
            << "answered in the middle of the flood";
        push.clearCommands();
    }
}

TEST_F(PushServerTest, BreaksTheProtocolOnceTheHandshakeIsThrough) {
    using Breach = PushFault::Breach;
    for (const auto breach :
         {Breach::overLimit, Breach::hugeLength, Breach::endlessFragments, Breach::invalidUtf8}) {
        SCOPED_TRACE(static_cast<int>(breach));
        push.inject(PushFault::breakProtocol(breach));
        connect();
        socket->send(heartbeat());
        EXPECT_THAT(nextEvents(2), ElementsAre("opened", "failed -1011"));
        EXPECT_THAT(push.commands(), IsEmpty()) << "it answers nothing";
    }
}

TEST_F(PushServerTest, RefusesAnUpgradeWithAnInvalidKey) {
    const auto upgrade = [&](const char* key) {
        Wire wire(push.url());
        wire.request("GET", "/webSocket",
                     {{"Connection", "Upgrade"},
                      {"Upgrade", "websocket"},
                      {"Sec-WebSocket-Version", "13"},
                      {"Sec-WebSocket-Key", key}});
        return wire.readHead();
    };
    for (const char* key :
         {"", "short", "AAAAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAAAAAAAA", "!!!!!!!!!!!!!!!!!!!!!!=="}) {
        EXPECT_THAT(upgrade(key), testing::StartsWith("HTTP/1.1 400")) << key;
    }
    EXPECT_THAT(upgrade("AAAAAAAAAAAAAAAAAAAAAA=="), testing::StartsWith("HTTP/1.1 101"));
    EXPECT_TRUE(os::runloop::runUntil([&] { return push.connectionsAccepted() == 1; }));
}

TEST_F(PushServerTest, HoldsAStalledUpgradeUntilReleased) {
    push.inject(PushFault::stall());
    connect();
    ASSERT_TRUE(os::runloop::runUntil([&] { return push.stalledUpgrades() == 1; }));
    EXPECT_EQ(socket->readyState(), WebSocket::ReadyState::connecting);
    EXPECT_EQ(push.connectionsAccepted(), 0U);
    push.release();
    EXPECT_THAT(nextEvents(1), ElementsAre("opened"));
}

TEST_F(PushServerTest, StopsAndStartsAgainAtTheSameAddress) {
    const auto url = push.url();
    connect();
    ASSERT_THAT(nextEvents(1), ElementsAre("opened"));
    push.stop();
    EXPECT_THAT(nextEvents(1), ElementsAre("lost 1006"));
    EXPECT_EQ(push.openConnections(), 0U);
    connect();
    EXPECT_THAT(nextEvents(1), ElementsAre("failed -1004"));

    push.restart();
    EXPECT_EQ(push.url(), url);
    connect();
    EXPECT_THAT(nextEvents(1), ElementsAre("opened"));
    EXPECT_TRUE(os::runloop::runUntil([&] { return push.connectionsAccepted() == 2; }));
    EXPECT_EQ(push.openConnections(), 1U);
    EXPECT_EQ(push.mostOpenAtOnce(), 1U);
}

TEST_F(PushServerTest, StopsWithAStalledUpgrade) {
    push.inject(PushFault::stall());
    connect();
    ASSERT_TRUE(os::runloop::runUntil([&] { return push.stalledUpgrades() == 1; }));
    push.stop();
    EXPECT_EQ(push.stalledUpgrades(), 0U);
    EXPECT_THAT(nextEvents(1), ElementsAre(testing::StartsWith("failed")));
    EXPECT_THAT(push.commands(), IsEmpty());
}

}  // namespace
}  // namespace kx::test

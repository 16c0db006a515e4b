#include "os/dispatch/Queue.h"
#include "os/dispatch/RunLoop.h"
#include "os/net/WebSocket.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/Unreachable.h"

namespace os::net {
namespace {

using namespace std::chrono_literals;
using sandbox::Fault;
using sandbox::WebSocketEvent;
using testing::ElementsAre;
using Kind = WebSocketEvent::Kind;
using State = WebSocket::ReadyState;

std::string failure(Error error) {
    return "failed " + std::to_string(static_cast<int>(error));
}

class WebSocketTest : public kx::test::SandboxTest {
protected:
    void start(const std::string& url) {
        socket.emplace(url, WebSocket::Events{
                                .opened = [this] { record("opened"); },
                                .message = [this](const auto& text) { record("message " + text); },
                                .pong = [this](const auto& payload) { record("pong" + payload); },
                                .failed = [this](Error error) { record(failure(error)); },
                                .closed =
                                    [this](int code, const auto& reason, bool clean) {
                                        record((clean ? "closed " : "lost ") + std::to_string(code) + reason);
                                    },
                            });
    }

    void open() {
        start(server.webSocketUrl());
        ASSERT_THAT(nextEvents(1), ElementsAre("opened"));
    }

    /// Waits for `count` events, and adds any that follow them unasked.
    std::vector<std::string> nextEvents(size_t count) {
        runloop::runUntil([&] { return events_.size() >= count; });
        settle();
        return std::exchange(events_, {});
    }

    bool serverSaw(const WebSocketEvent& event) {
        return runloop::runUntil([&] { return std::ranges::count(server.webSocketEvents(), event) > 0; });
    }

    std::optional<WebSocket> socket;

private:
    void record(std::string event) {
        EXPECT_TRUE(dispatch::mainQueue().isCurrent());
        events_.push_back(std::move(event));
    }

    std::vector<std::string> events_;
};

TEST_F(WebSocketTest, CarriesTextBothWaysInOrder) {
    start(server.webSocketUrl() + "?role=甲");
    EXPECT_THAT(nextEvents(1), ElementsAre("opened"));
    EXPECT_EQ(lastRequest().field("role"), "甲");
    advance(1h);
    EXPECT_EQ(socket->readyState(), State::open);

    const std::string large(1 << 20, 'x');
    for (const auto& text : {large, std::string("你好"), std::string()}) EXPECT_TRUE(socket->send(text));
    EXPECT_TRUE(nextEvents(3) == (std::vector<std::string>{"message " + large, "message 你好", "message "}));

    server.pushText("推送");
    EXPECT_THAT(nextEvents(1), ElementsAre("message 推送"));
    socket->ping();
    EXPECT_THAT(nextEvents(1), ElementsAre("pong"));
}

TEST_F(WebSocketTest, TellsHowTheConnectionEnded) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { socket->close(4001); }, "closed 4001"},
        {[&] { server.closeWebSockets(1001, "维护"); }, "closed 1001维护"},
        {[&] { server.closeWebSockets(0); }, "closed 1005"},
        {[&] { server.dropWebSockets(); }, "lost 1006"},
        {[&] { server.pushText("not UTF-8 \xFF"); }, "failed -1011"},
    };
    for (const auto& [end, event] : cases) {
        open();
        end();
        EXPECT_THAT(nextEvents(1), ElementsAre(event));
        EXPECT_EQ(socket->readyState(), State::closed);
        EXPECT_FALSE(socket->send("late"));
        socket->close();
        EXPECT_THAT(nextEvents(0), ElementsAre());
    }
}

TEST_F(WebSocketTest, EndsOnceWhenBothSidesCloseTogether) {
    for (int round = 0; round < 50; ++round) {
        open();
        socket->ping();
        server.closeWebSockets(1001);
        socket->close();
        auto events = nextEvents(0);
        std::erase(events, "pong");
        ASSERT_THAT(events, ElementsAre(testing::ContainsRegex("^(closed|lost)")));
    }
}

TEST_F(WebSocketTest, FailsWhenItCannotOpen) {
    const kx::test::ReservedPort closed;
    server.inject("/webSocket", Fault::drop());
    const std::pair<std::string, Error> cases[] = {
        {closed.url("ws"), Error::cannotConnect},
        {"ws://" + kx::test::unknownHost(), Error::hostNotFound},
        {server.url("/webSocket"), Error::unsupportedUrl},
        {"ws://:9999/webSocket", Error::unsupportedUrl},
        {server.webSocketUrl() + "/elsewhere", Error::badServerResponse},
        {server.webSocketUrl(), Error::connectionLost},
    };
    for (const auto& [url, error] : cases) {
        start(url);
        EXPECT_THAT(nextEvents(1), ElementsAre(failure(error))) << url;
        EXPECT_EQ(socket->readyState(), State::closed);
    }
}

TEST_F(WebSocketTest, AStalledOpeningTimesOutOrIsClosed) {
    server.inject("/webSocket", Fault::stall());
    start(server.webSocketUrl());
    awaitRequest("/webSocket");
    EXPECT_EQ(socket->readyState(), State::connecting);
    EXPECT_FALSE(socket->send("early"));
    clock.advance(60s);
    EXPECT_THAT(nextEvents(1), ElementsAre(failure(Error::timedOut)));

    start(server.webSocketUrl());
    awaitRequest("/webSocket", 2);
    socket->close();
    server.release();
    EXPECT_THAT(nextEvents(1), ElementsAre("lost 1006"));
}

TEST_F(WebSocketTest, DestroyingItClosesAfterWhatWasSentAndSilencesIt) {
    open();
    socket->send("last words");
    socket.reset();
    EXPECT_TRUE(serverSaw({Kind::text, "last words"}));
    EXPECT_TRUE(serverSaw({Kind::closed, "", 1000}));
    EXPECT_THAT(nextEvents(0), ElementsAre());

    socket.emplace(server.webSocketUrl(), WebSocket::Events{.opened = [&] { socket.reset(); }});
    settle();
    EXPECT_FALSE(socket);
}

}  // namespace
}  // namespace os::net

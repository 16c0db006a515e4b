#include <future>
#include <optional>

#include "common/Settings.h"
#include "os/dispatch/RunLoop.h"
#include "tests/sandbox/Wire.h"
#include "tests/support/SandboxTest.h"

namespace kx::test {
namespace {

using sandbox::Fault;
using sandbox::Response;
using sandbox::WebSocketEvent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

class SandboxServerTest : public SandboxTest {
protected:
    SandboxServerTest() { server.route("/digits*", Response::bytes("0123456789")); }

    /// The server has one thread: once this is answered, it has done all it was asked to before.
    void catchUp() { fetch(server.url("/digits/catch-up")); }

    Wire wire{server.url()};
};

TEST_F(SandboxServerTest, TheAppFindsEverySettingAndTwoOrigins) {
    using namespace settings;
    for (const auto read :
         {sdkServerUrl, gameServerUrl, privacySiteUrl, wechatH5Url, pushServerUrl, icpSiteUrl, wechatIconUrl,
          alipayIconUrl, sdkSignKey, propsSignKey, desKey, desIv})
        read();
    EXPECT_THAT(logLines(), IsEmpty()) << "a setting is missing";
    EXPECT_EQ(sdkServerUrl(), server.url());
    EXPECT_EQ(wechatH5Url(), server.paymentUrl());
    EXPECT_NE(wechatH5Url(), sdkServerUrl());
    EXPECT_EQ(pushServerUrl(), server.pushServerUrl());
}

TEST_F(SandboxServerTest, RecordsRequestsAsTheyCameOverOneConnection) {
    wire.request("GET",
                 "/digits/a%20b?q=1%2B1+%3D%26&empty=", {{"zebra", "1"}, {"gameId", "2"}, {"ACCEPT", "3"}});
    wire.readAnswer();
    wire.request("POST", "/init?from=query", {{"Content-Type", kFormType}}, "name=%E4%BA%91&sum=a=b");
    wire.readAnswer();

    EXPECT_THAT(requestedPaths(), ElementsAre("/digits/a b", "/init"));
    const auto get = lastRequest("/digits/*");
    EXPECT_EQ(get.target, "/digits/a%20b?q=1%2B1+%3D%26&empty=");
    EXPECT_THAT(get.headers, ElementsAre(Pair("Host", "127.0.0.1"), Pair("zebra", "1"), Pair("gameId", "2"),
                                         Pair("ACCEPT", "3")));
    EXPECT_THAT(get.fields, ElementsAre(Pair("empty", ""), Pair("q", "1+1 =&")));
    const auto form = lastRequest("/init");
    EXPECT_EQ(form.method, "POST");
    EXPECT_THAT(form.fields, ElementsAre(Pair("from", "query"), Pair("name", "云"), Pair("sum", "a=b")));
    EXPECT_EQ(os::textOf(form.answer, "code"), "400");

    server.clearRequests();
    server.setRecording(false);
    catchUp();
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SandboxServerTest, TheLatestFaultCountsUntilItIsUsedUpOrRemoved) {
    server.inject("/digits", Fault::status(500));
    server.inject("/digits", Fault::status(401), 2);
    server.inject("/digits/other", Fault::status(503));
    for (const int status : {401, 401, 500, 500}) {
        const auto answer = fetch(server.url("/digits"));
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.body, "");
    }

    server.restore("/digits");
    EXPECT_EQ(fetch(server.url("/digits")).body, "0123456789");
    EXPECT_EQ(fetch(server.url("/digits/other")).status, 503);
    server.restore();
    EXPECT_EQ(fetch(server.url("/digits/other")).status, 404);
}

TEST_F(SandboxServerTest, AHandlerMayUseTheSandboxAndMayThrow) {
    server.route("/init", [&](const sandbox::Request& request) {
        return Response::json(server.fixture(request.field("fixture")));
    });
    const auto unknown = fetch(server.url("/init?fixture=nothing"));
    EXPECT_EQ(unknown.status, 500);
    EXPECT_THAT(unknown.body, HasSubstr("nothing"));
    EXPECT_EQ(os::parseJson(fetch(server.url("/init?fixture=channel")).body), server.channelSettings());
}

TEST_F(SandboxServerTest, StalledAndDrippingAnswersWaitForTheirOwnRelease) {
    server.inject("/digits/stall", Fault::stall(), 1);
    server.inject("/digits/drip", Fault::drip(), 1);
    Wire dripping(server.url());
    wire.request("GET", "/digits/stall");
    dripping.request("GET", "/digits/drip");
    awaitRequest("/digits/stall");
    EXPECT_THAT(dripping.readHead(), HasSubstr("Content-Length: 10\r\n"));
    EXPECT_EQ(dripping.read(5), "01234");
    catchUp();
    EXPECT_TRUE(dripping.isSilent());

    server.release("/digits/drip");
    EXPECT_EQ(dripping.read(5), "56789");
    catchUp();
    EXPECT_TRUE(wire.isSilent());

    server.release();
    EXPECT_EQ(wire.readAnswer().body, "0123456789");
}

TEST_F(SandboxServerTest, BrokenAnswersEndWhereTheFaultSays) {
    server.inject("/digits", Fault::drop(), 1);
    wire.request("GET", "/digits");
    EXPECT_EQ(wire.readToEnd(), "");

    server.inject("/digits", Fault::cutMidBody(), 1);
    Wire cut(server.url());
    cut.request("GET", "/digits");
    EXPECT_THAT(cut.readHead(), HasSubstr("Content-Length: 10\r\n"));
    EXPECT_EQ(cut.readToEnd(), "01234");

    server.inject("/digits", Fault::oversized(), 1);
    {
        Wire flooded(server.url());
        flooded.request("GET", "/digits");
        EXPECT_THAT(flooded.readHead(), Not(HasSubstr("Content-Length")));
        EXPECT_EQ(flooded.read(1 << 20).size(), 1u << 20);
    }
    EXPECT_EQ(fetch(server.url("/digits")).status, 200) << "a client that hangs up must do no harm";
}

TEST_F(SandboxServerTest, AnswersEveryoneElseWhileOneLargeFormIsBeingServed) {
    constexpr int kFields = 50'000;
    std::promise<void> entered;
    std::promise<void> othersAnswered;
    server.route("/large",
                 [&, answered = othersAnswered.get_future().share()](const sandbox::Request& request) {
                     entered.set_value();
                     // Stands for a form that takes long to work through.
                     const bool othersFirst = answered.wait_for(30s) == std::future_status::ready;
                     return Response::json({{"fields", request.fields.size()}, {"othersFirst", othersFirst}});
                 });
    std::string form;
    for (int i = 0; i < kFields; ++i) form += "f" + std::to_string(i) + "=%E4%BA%91&";
    Wire large(server.url());
    large.request("POST", "/large", {{"Content-Type", kFormType}}, form);
    ASSERT_EQ(entered.get_future().wait_for(30s), std::future_status::ready);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(fetch(server.url("/digits")).body, "0123456789");
    othersAnswered.set_value();
    const auto answer = os::parseJson(large.readAnswer().body);
    EXPECT_EQ(answer["fields"], kFields);
    EXPECT_EQ(answer["othersFirst"], true);
    EXPECT_THAT(requestedPaths(), ElementsAre("/large", "/digits", "/digits", "/digits")) << "as they came";
}

class SandboxWebSocketTest : public SandboxServerTest {
protected:
    using Kind = WebSocketEvent::Kind;
    static constexpr char kText = '\x81', kClose = '\x88', kPing = '\x89', kPong = '\x8A';

    static std::string serverFrame(char type, const std::string& payload) {
        return std::string{type, static_cast<char>(payload.size())} + payload;
    }

    // A mask of zeros leaves the payload as it is.
    void sendFrame(char type, const std::string& payload) {
        wire.send(std::string{type, static_cast<char>(0x80 | payload.size()), 0, 0, 0, 0} + payload);
    }

    void expectFrame(char type, const std::string& payload) {
        EXPECT_EQ(wire.read(payload.size() + 2), serverFrame(type, payload));
    }

    void SetUp() override {
        wire.request("GET", "/webSocket",
                     {{"Connection", "Upgrade"},
                      {"Upgrade", "websocket"},
                      {"Sec-WebSocket-Version", "13"},
                      {"Sec-WebSocket-Key", "AAAAAAAAAAAAAAAAAAAAAA=="}});
        ASSERT_THAT(wire.readHead(), StartsWith("HTTP/1.1 101"));
    }
};

TEST(SandboxWebSocket, RefusesAnUpgradeWithAnInvalidKey) {
    const sandbox::Sandbox server;
    for (const char* key :
         {"", "short", "AAAAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAAAAAAAA", "!!!!!!!!!!!!!!!!!!!!!!=="}) {
        Wire wire(server.url());
        wire.request("GET", "/webSocket",
                     {{"Connection", "Upgrade"},
                      {"Upgrade", "websocket"},
                      {"Sec-WebSocket-Version", "13"},
                      {"Sec-WebSocket-Key", key}});
        EXPECT_THAT(wire.readHead(), StartsWith("HTTP/1.1 400")) << key;
    }
}

TEST_F(SandboxWebSocketTest, EchoesAnswersPingsPushesAndCloses) {
    sendFrame(kText, "你好");
    expectFrame(kText, "你好");
    sendFrame(kPing, "beat");
    expectFrame(kPong, "beat");

    server.pushText("news");
    server.closeWebSockets(4001, "kicked");
    expectFrame(kText, "news");
    expectFrame(kClose, "\x0F\xA1kicked");
    sendFrame(kClose, "\x0F\xA1ok");
    EXPECT_EQ(wire.readToEnd(), "");
    wire.hangUp();

    ASSERT_TRUE(os::runloop::runUntil([&] { return server.webSocketEvents().size() >= 4; }));
    EXPECT_THAT(server.webSocketEvents(),
                ElementsAre(WebSocketEvent{Kind::opened}, WebSocketEvent{Kind::text, "你好"},
                            WebSocketEvent{Kind::ping, "beat"}, WebSocketEvent{Kind::closed, "ok", 4001}));
}

TEST_F(SandboxWebSocketTest, ADropComesAfterEarlierPushesAndWithoutACloseFrame) {
    server.pushText("last");
    server.dropWebSockets();
    EXPECT_EQ(wire.readToEnd(), serverFrame(kText, "last"));
}

TEST(SandboxLifetime, StopsWithConnectionsIdleHalfSentAndStalled) {
    std::optional<sandbox::Sandbox> server(std::in_place);
    server->inject("/init", Fault::stall());
    Wire idle(server->url()), halfSent(server->url()), stalled(server->url());
    halfSent.send("GET /ini");
    stalled.request("GET", "/init");
    ASSERT_TRUE(os::runloop::runUntil([&] { return !server->requests().empty(); }));
    fetch(server->url("/"));

    server.reset();
    for (auto* wire : {&idle, &halfSent, &stalled}) EXPECT_EQ(wire->readToEnd(), "");
}

TEST(SandboxLifetime, NamesWhatIsWrongWithTheDataFolder) {
    const os::files::TemporaryFolder folder;
    const auto start = [](std::filesystem::path data) { return [data] { sandbox::Sandbox server(data); }; };
    EXPECT_THAT(start(folder.path() / "absent"), ThrowsMessage<std::runtime_error>(HasSubstr("absent")));
    EXPECT_THAT(start(folder.path()), ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));
    os::files::writeAtomically(folder.path() / "users.json", "{");
    EXPECT_THAT(start(folder.path()), ThrowsMessage<std::runtime_error>(HasSubstr("users.json")));
}

}  // namespace
}  // namespace kx::test

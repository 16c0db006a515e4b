/*
 * Drives the push channel through its one shared instance, against a sandbox server in the first
 * fixture and against scripted connections in the second, and ends with how the server address is
 * chosen from the settings. Notifications flow into one ordered list, which the tests poll while
 * the main queue is served; time moves when a test advances its clock. Reopens are counted by the
 * log lines that hold "重连", written when a reopen runs and not when it is set. Those counts, like
 * the notifications and the server's records, add up over a whole test, so expected totals include
 * what happened earlier.
 */
#include <filesystem>
#include <thread>

#include "KXJOYSDK/MVLibs/Main/Push/KXMVWebSocketUtility.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "common/Settings.h"
#include "os/dispatch/RunLoop.h"
#include "tests/KXJOYSDK/Push/ScriptedTransport.h"
#include "tests/support/SandboxTest.h"

namespace kx::test {
namespace {

using os::foundation::NotificationCenter;
using sandbox::PushFault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::shared_ptr<const KXJSuperRoleModel> role(const std::string& superroleId = "r-1") {
    auto role = std::make_shared<KXJSuperRoleModel>();
    role->super_user_id = "100001";
    role->superrole_id = superroleId;
    role->game_id = "1001";
    role->service_id = "s-1";
    role->role_name = "云中君";
    return role;
}

/// What the three notifications told, in order: "open", "close", or the message's commandId.
class Notes {
public:
    // The handlers write to the vectors without a lock, which holds only because they run on the
    // main queue; the first check guards that. tokens_ is declared last, so it is destroyed before
    // the vectors are.
    Notes() {
        for (const auto* name :
             {kKXWebSocketDidOpenNote, kKXWebSocketDidCloseNote, kKXWebSocketdidReceiveMessageNote}) {
            tokens_.push_back(NotificationCenter::defaultCenter().addObserver(name, [this](const auto& note) {
                EXPECT_TRUE(os::dispatch::mainQueue().isCurrent());
                if (note.name == kKXWebSocketDidOpenNote) return heard.push_back("open");
                if (note.name == kKXWebSocketDidCloseNote) return heard.push_back("close");
                const auto& message = note.userInfo;
                EXPECT_TRUE(message.is_object());
                // Only messages land here, while heard takes opens and closes too, so the two
                // vectors do not share indices. After "open", "10001" the message is heard[1] but
                // messages[0].
                messages.push_back(message);
                heard.push_back(os::textOf(message, "commandId"));
            }));
        }
    }

    std::vector<std::string> heard;
    std::vector<os::Json> messages;

private:
    std::vector<NotificationCenter::Token> tokens_;
};

// Counts lines, not occurrences: a line that holds the text twice adds one.
size_t count(const std::vector<std::string>& lines, std::string_view part) {
    return std::ranges::count_if(lines, [&](const auto& line) { return line.find(part) != line.npos; });
}

class PushChannelTest : public SandboxTest {
protected:
    // The default is written with its namespace because the parameter, also called role, is
    // already in scope there and would hide the function. A failed ASSERT returns from this helper
    // only, and the calling test runs on.
    void open(std::shared_ptr<const KXJSuperRoleModel> role = kx::test::role()) {
        channel.setUserInfo(std::move(role));
        channel.KXMVSocketOpenWithURLString(settings::pushServerUrl());
        ASSERT_TRUE(await("open"));
    }

    /// Serves the main queue until the notification has been heard `times` in all.
    bool await(const std::string& heard, size_t times = 1) {
        // The total runs from the start of the test, so waiting for a second open takes times = 2;
        // with 1 it would return at once on the first. The cast is there because ranges::count
        // gives a signed number.
        return os::runloop::runUntil([&] { return std::ranges::count(notes.heard, heard) >= long(times); });
    }

    bool serverHas(const std::string& commandId, size_t times = 1) {
        return os::runloop::runUntil([&] { return push.commands(commandId).size() >= times; });
    }

    /// Everything that was sent before it has arrived once the server has the probe.
    void probe() {
        // The counter rises with the probes, so a second probe in one test waits for two and
        // cannot be satisfied by the first one's arrival.
        channel.sendData(os::jsonText({{"commandId", "probe"}}));
        ASSERT_TRUE(serverHas("probe", ++probes_));
    }

    KXMVWebSocketUtility& channel = KXMVWebSocketUtility::instance();
    sandbox::PushServer& push = server.pushServer();
    Notes notes;

private:
    size_t probes_ = 0;
};

TEST_F(PushChannelTest, BeatsEverySixSecondsWithTheRolesIds) {
    open();
    // One second short of the first beat. The probe makes the empty list mean that nothing was
    // sent, not that a beat was still on its way.
    clock.advance(5s);
    probe();
    EXPECT_THAT(push.commands("10001"), IsEmpty());

    advance(1s);
    ASSERT_TRUE(serverHas("10001"));
    // The whole object is compared, so a further field, such as a messageId, would fail here as
    // well.
    EXPECT_EQ(push.commands("10001").at(0), (os::Json{{"superUserId", "100001"},
                                                      {"uid", "r-1"},
                                                      {"gameId", "1001"},
                                                      {"serviceId", "s-1"},
                                                      {"commandId", "10001"}}));
    ASSERT_TRUE(await("10001"));
    EXPECT_EQ(os::textOf(os::field(notes.messages.back(), "data"), "haveMessageRemind"), "1");

    // Beats fall at 6, 12 and 18 s after the open; the clock stood at 6 s, so 12 s more bring the
    // total to three.
    advance(12s);
    EXPECT_TRUE(serverHas("10001", 3));
}

TEST_F(PushChannelTest, SendsNoHeartbeatWithoutASuperroleIdButStaysOpen) {
    // The socket is never closed between rounds. Opening again while it is open keeps the
    // connection, hence the single accepted connection at the end, and from the second round on
    // the wait for "open" is met by the first round's.
    for (const auto* blank : {"", " ", "(null)", "NULL"}) {
        SCOPED_TRACE(blank);
        channel.setUserInfo(role(blank));
        channel.KXMVSocketOpenWithURLString(server.pushServerUrl());
        ASSERT_TRUE(await("open"));
        // Thirty seconds would hold five beats for a role with an id.
        advance(30s);
        probe();
        EXPECT_THAT(push.commands("10001"), IsEmpty());
        EXPECT_EQ(channel.socketReadyState(), 1);
    }
    EXPECT_EQ(push.connectionsAccepted(), 1U);
}

TEST_F(PushChannelTest, AcknowledgementsCarryTheirMessageIdOrNone) {
    open();
    channel.sendData(KXMVSocketMachine::commandText(*role(), "10004", "m-5"));
    channel.sendData(KXMVSocketMachine::commandText(*role(), "10007"));
    // Waiting for the later of the two sends is enough: a connection keeps their order, so the
    // 10004 read next has arrived too and at(0) has an element.
    ASSERT_TRUE(serverHas("10007"));
    EXPECT_EQ(os::textOf(push.commands("10004").at(0), "messageId"), "m-5");
    EXPECT_FALSE(push.commands("10007").at(0).contains("messageId"));
    EXPECT_EQ(os::textOf(push.commands("10007").at(0), "uid"), "r-1");
}

TEST_F(PushChannelTest, HandsOnWhatThePushServerPushes) {
    open();
    for (const auto* commandId : {"10000", "10003", "10005", "10006"}) server.pushCommand(commandId);
    // Neither text reaches the observers: the first does not parse, and the second is valid JSON
    // but an array, not an object. The 10001 pushed after them marks the point by which both have
    // been handled, and the exact list then shows no trace of them.
    push.push("not JSON");
    push.push("[\"10001\"]");
    server.pushCommand("10001");
    ASSERT_TRUE(await("10001"));
    EXPECT_THAT(notes.heard, ElementsAre("open", "10000", "10003", "10005", "10006", "10001"));
}

TEST_F(PushChannelTest, APeerCloseTellsAndReopensAtOnce) {
    open();
    push.closeConnections(4001, "维护");
    // The clock is not advanced here, so the second open can only come from the reopen that has no
    // delay.
    ASSERT_TRUE(await("open", 2));
    EXPECT_THAT(notes.heard, ElementsAre("open", "close", "open"));
    EXPECT_THAT(logLines(), Contains("被关闭连接，code:4001,reason:维护,wasClean:1"));
    EXPECT_EQ(count(logLines(), "重连"), 1U);
    EXPECT_TRUE(os::runloop::runUntil([&] { return push.connectionsAccepted() == 2; }));
}

TEST_F(PushChannelTest, AClientCloseTellsNothingAndWithdrawsTheReopen) {
    open();
    channel.KXMVSocketClose();
    settle();
    ASSERT_TRUE(os::runloop::runUntil([&] { return push.openConnections() == 0; }));

    channel.KXMVSocketOpenWithURLString(server.pushServerUrl());
    // The client's own close has added no "close" to the list. The one awaited below therefore
    // comes from the server stopping.
    ASSERT_TRUE(await("open", 2));
    push.stop();
    ASSERT_TRUE(await("close"));
    settle();  // the reopen at once fails, and one is set for 2 s later
    // The server is brought back before the close so that a reopen still pending would succeed and
    // be noticed: accepted connections would rise to 3 and "重连" to 2. The 300 s leave it ample
    // time to run.
    push.restart();
    channel.KXMVSocketClose();
    advance(300s);

    EXPECT_THAT(notes.heard, ElementsAre("open", "open", "close"));
    EXPECT_EQ(count(logLines(), "重连"), 1U);
    EXPECT_EQ(push.connectionsAccepted(), 2U);
}

size_t entries(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST_F(PushChannelTest, FollowsThePushServerThroughTenRestarts) {
    open();
    // Both readings are taken with one connection open, so they compare like with like. The
    // iterator's own descriptor on the folder is counted each time and cancels out.
    const auto files = entries("/proc/self/fd");
    const auto threads = entries("/proc/self/task");

    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        push.stop();
        ASSERT_TRUE(await("close", round));
        // Down for the reopens at once and after 2 s, and up by the one after 4 s more.
        settle();
        const auto reopens = count(logLines(), "重连");
        // A round makes three reopens: at once, after 2 s and after 4 s. On top of the 3 * (round
        // - 1) from earlier rounds comes the one just made, which gives 1 in round 1 and 4 in
        // round 2.
        EXPECT_EQ(reopens, 3U * round - 2) << "one at once";
        // Stepping 1.9 s and then 0.1 s pins the delay from both sides: nothing before 2 s, and
        // the reopen at 2 s. The 3.9 s and 0.1 s below do the same for the 4 s delay. That both
        // delays recur in the next round shows that the schedule began again after the working
        // connection.
        advance(1.9s);
        EXPECT_EQ(count(logLines(), "重连"), reopens);
        advance(0.1s);
        EXPECT_EQ(count(logLines(), "重连"), reopens + 1);
        push.restart();
        advance(3.9s);
        EXPECT_EQ(count(logLines(), "重连"), reopens + 1);
        advance(0.1s);
        ASSERT_TRUE(await("open", round + 1));

        // Beats are taken relative to this number, since those of earlier rounds stay in the
        // server's record.
        const auto beats = push.commands("10001").size();
        advance(6s);
        EXPECT_TRUE(serverHas("10001", beats + 1)) << "no heartbeat lost once it is back";
    }
    EXPECT_EQ(push.mostOpenAtOnce(), 1U);
    EXPECT_EQ(push.openConnections(), 1U);
    EXPECT_LE(entries("/proc/self/fd"), files);
    EXPECT_LE(entries("/proc/self/task"), threads);
}

TEST_F(PushChannelTest, SendsFromAnyThread) {
    open();
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < 4; ++sender) {
        senders.emplace_back([this, sender] {
            for (int i = 0; i < 25; ++i) {
                channel.sendData(KXMVSocketMachine::commandText(*role(), "t" + std::to_string(sender)));
                // Holds for i = 0, 10 and 20, so a thread asks for three heartbeats and the four
                // threads for the 12 expected below.
                if (i % 10 == 0) channel.sentheart();
                (void)channel.socketReadyState();
            }
        });
    }
    // Destroying the jthreads joins them, so the sends are all made before counting starts. The
    // main queue is not served meanwhile, so a send that waited for the main queue would hang
    // here.
    senders.clear();
    for (int sender = 0; sender < 4; ++sender) EXPECT_TRUE(serverHas("t" + std::to_string(sender), 25));
    EXPECT_TRUE(serverHas("10001", 12));
}

TEST_F(PushChannelTest, RefusedUpgradesFollowTheScheduleToItsEnd) {
    channel.setUserInfo(role());
    // The 100 is well above the eight attempts that follow, so the refusals do not run out before
    // the schedule does.
    push.inject(PushFault::refuseUpgrade(), 100);
    channel.KXMVSocketOpenWithURLString(server.pushServerUrl());
    settle();
    // Seven delays, 126 s in all, give seven reopens. With the first attempt that makes the eight
    // failures counted below, and the 1000 s after them show that no ninth attempt is made.
    for (const double delay : {0.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0}) advance(os::dispatch::Seconds(delay));
    EXPECT_EQ(count(logLines(), "重连"), 7U);
    advance(1000s);
    EXPECT_EQ(count(logLines(), "重连"), 7U);
    EXPECT_EQ(count(logLines(), "socket 连接失败"), 8U);

    // The next open starts afresh.
    push.restore();
    channel.KXMVSocketOpenWithURLString(server.pushServerUrl());
    ASSERT_TRUE(await("open"));
}

TEST_F(PushChannelTest, ABreachRightAfterTheHandshakeFollowsTheScheduleToItsEnd) {
    using Breach = PushFault::Breach;
    // Unlike a refused upgrade, these connections do open before they fail. The waits still double
    // from one to the next, so an open alone must not put the schedule back to its start; if it
    // did, a server that breaks the protocol would be reconnected to without pause.
    channel.setUserInfo(role());
    const auto failures = [&] { return count(logLines(), "socket 连接失败"); };
    for (const auto breach : {Breach::overLimit, Breach::hugeLength, Breach::endlessFragments, Breach::invalidUtf8}) {
        SCOPED_TRACE(static_cast<int>(breach));
        push.inject(PushFault::breakProtocol(breach), 100);
        const auto accepted = push.connectionsAccepted();
        const auto opens = std::ranges::count(notes.heard, "open");
        const auto failed = failures();
        channel.KXMVSocketOpenWithURLString(server.pushServerUrl());
        std::vector<double> waits;
        // Twenty is only a bound that keeps an endless schedule from hanging the test. The normal
        // way out is the break after the eighth failure, when 200 s pass without a reopen.
        for (size_t opened = 1; opened <= 20; ++opened) {
            ASSERT_TRUE(os::runloop::runUntil([&] { return failures() >= failed + opened; }));
            const auto reopens = count(logLines(), "重连");
            const auto failedAt = clock.elapsed();
            // Lets a reopen without delay run before the clock moves, so that it is measured as 0.
            // Later waits are found in steps of 1 s: the fifth failure takes 16 steps and records
            // 16.
            advance(0s);
            for (int second = 0; second < 200 && count(logLines(), "重连") == reopens; ++second) advance(1s);
            if (count(logLines(), "重连") == reopens) break;
            waits.push_back((clock.elapsed() - failedAt).count());
        }
        EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64));
        EXPECT_EQ(push.connectionsAccepted() - accepted, 8U);
        // Each open tells the props entry, which sends its three commands again.
        EXPECT_EQ(std::ranges::count(notes.heard, "open") - opens, 8);

        // A sound open that proves itself starts the schedule afresh.
        push.restore();
        channel.KXMVSocketOpenWithURLString(server.pushServerUrl());
        // Eight opens that failed and this sound one make nine on top of the earlier count.
        ASSERT_TRUE(await("open", opens + 9));
        // Ten seconds take the connection past its first beat at 6 s before it is closed. The next
        // breach then expects its waits to begin at 0 again.
        advance(10s);
        channel.KXMVSocketClose();
        settle();
    }
}

class ScriptedChannelTest : public AppTest {
protected:
    // The members below are initialised before this body runs, so the transport already exists
    // when the channel receives it.
    ScriptedChannelTest() {
        channel.setTransport(transport);
        channel.setUserInfo(role());
    }

    KXMVWebSocketUtility& channel = KXMVWebSocketUtility::instance();
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    Notes notes;
};

TEST_F(ScriptedChannelTest, ASendWhileConnectingIsDroppedAndRestartsTheConnection) {
    channel.KXMVSocketOpenWithURLString("ws://push.example/webSocket");
    // While the first connection is still being made, a second open is ignored, even with another
    // address: one script exists and the first address stays in force.
    channel.KXMVSocketOpenWithURLString("ws://other.example/webSocket");
    settle();
    ASSERT_EQ(transport->scripts.size(), 1U);
    EXPECT_EQ(channel.urlString(), "ws://push.example/webSocket");
    EXPECT_EQ(channel.socketReadyState(), 0);

    // The text is not kept for later. The send gives up the pending connection, which is asked to
    // close and released, and starts a new one to the same address; once that opens, only "later"
    // goes out on it.
    channel.sendData("early");
    settle();
    EXPECT_THAT(logLines(), Contains("正在连接中，重连后其他方法会去自动同步数据"));
    ASSERT_EQ(transport->scripts.size(), 2U);
    EXPECT_TRUE(transport->scripts[0]->closeAsked);
    EXPECT_TRUE(transport->scripts[0]->released);
    EXPECT_EQ(transport->last().url, "ws://push.example/webSocket");

    transport->last().open();
    settle();
    channel.sendData("later");
    settle();
    EXPECT_THAT(transport->last().sent, ElementsAre("later"));
    EXPECT_THAT(transport->scripts[0]->sent, IsEmpty());
}

TEST_F(ScriptedChannelTest, ReopensAfterEachFailureOnScheduleThenStops) {
    channel.KXMVSocketOpenWithURLString("ws://push.example/webSocket");
    settle();
    std::vector<double> waits;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const auto before = transport->scripts.size();
        const auto failedAt = clock.elapsed();
        transport->last().fail();
        advance(0s);
        for (int second = 0; second < 200 && transport->scripts.size() == before; ++second) advance(1s);
        if (transport->scripts.size() == before) break;
        waits.push_back((clock.elapsed() - failedAt).count());
    }
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64));
    // None of these connections ever opened, so their failures raise no close notification.
    EXPECT_THAT(notes.heard, IsEmpty());

    // After the schedule has run out, a close followed by an open gives a working connection
    // again.
    channel.KXMVSocketClose();
    channel.KXMVSocketOpenWithURLString("ws://push.example/webSocket");
    settle();
    transport->last().open();
    transport->last().receive(R"({"commandId":"10001","code":"200"})");
    transport->last().receive("[]");
    settle();
    EXPECT_THAT(notes.heard, ElementsAre("open", "10001"));
}

TEST_F(ScriptedChannelTest, TheHeartbeatStartsOnOpenAndStopsOnAClientClose) {
    channel.KXMVSocketOpenWithURLString("ws://push.example/webSocket");
    settle();
    advance(12s);
    transport->last().open();
    advance(18s);
    // The 12 s spent connecting do not count: 18 s after the open hold exactly three beats.
    EXPECT_EQ(transport->last().sent.size(), 3U);
    channel.KXMVSocketClose();
    advance(60s);
    // This also rules out a reopen, since a new connection would become last() and have an empty
    // list of sent texts.
    EXPECT_EQ(transport->last().sent.size(), 3U);
    EXPECT_THAT(logLines(), Not(Contains("网络连接失败")));
}

using PushServerSettingTest = AppTest;

TEST_F(PushServerSettingTest, TakesAWholeAddressOrElseAHost) {
    // A whole address wins over a host. A blank one counts as missing, and the address is then
    // built from the host with port 9999 and the path /webSocket.
    const struct {
        os::Json settings;
        const char* url;
    } cases[] = {
        {{{"push_server_url", "ws://127.0.0.1:4000/webSocket"}, {"push_server_host", "push.example"}},
         "ws://127.0.0.1:4000/webSocket"},
        {{{"push_server_url", " "}, {"push_server_host", "push.example"}},
         "ws://push.example:9999/webSocket"},
        {{{"push_server_url", nullptr}, {"push_server_host", nullptr}}, ""},
    };
    for (const auto& [changes, url] : cases) {
        configure(changes);
        EXPECT_EQ(settings::pushServerUrl(), url);
    }
    // Exactly one line is expected from the three cases: only the last lacks a host, and falling
    // back from a blank address is not logged.
    EXPECT_THAT(logLines(), ElementsAre("kxsdk: KXMVPLIST.plist has no \"push_server_host\""));
}

}  // namespace
}  // namespace kx::test

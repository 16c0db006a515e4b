#include <chrono>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Main/Push/KXMVWebSocketNotes.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Driver.h"
#include "tests/KXMVNimbSDK/Props/PropsRoadTest.h"
#include "tests/support/Hostile.h"

namespace kx::test {
namespace {

using os::Json;
using sandbox::PushFault;
using testing::Contains;
using testing::Field;

Json pushed(const char* commandId, const Json& data, const char* msg = "") {
    return {{"commandId", commandId}, {"code", "200"}, {"msg", msg}, {"data", data}};
}

/// What the main queue went through while a push server attacked.
struct Turns {
    size_t peakHeapGrowth = 0;  ///< above the heap at the start, as the allocator counts it
    size_t mostMessagesInATurn = 0;
};

/// The props center after a role report, on the push server that takes faults.
class PushAttacks : public PropsRoadTest {
protected:
    PushAttacks()
        : observer_(os::foundation::NotificationCenter::defaultCenter().addObserver(
              kKXWebSocketdidReceiveMessageNote, [this](const auto&) { ++received; })) {
        configure({{"push_server_url", server.pushServerUrl()}});
    }

    /// Then the flood comes on the connection that the channel opens again at once.
    void reportRoleAndFlood(PushFault flood) {
        reportRole();
        ASSERT_TRUE(os::runloop::runUntil([&] { return push.commands("10006").size() == 1; }));
        push.inject(std::move(flood));
        push.dropConnections();
    }

    /// Serves the main queue until `done`, a turn at a time, recording each. Each turn is a frame of the
    /// game, for which the clock moves on by 1/60 s.
    Turns serveUntil(const std::function<bool()>& done, os::dispatch::Seconds timeout = std::chrono::seconds(60)) {
        Turns turns;
        const auto heapAtStart = heapBytesInUse();
        auto receivedAtTurn = received;
        EXPECT_TRUE(os::runloop::runUntil(
            [&] {
                turns.mostMessagesInATurn = std::max(turns.mostMessagesInATurn, received - receivedAtTurn);
                const auto heap = heapBytesInUse();
                if (heap > heapAtStart) turns.peakHeapGrowth = std::max(turns.peakHeapGrowth, heap - heapAtStart);
                const bool finished = done();
                clock.advance(os::dispatch::Seconds(1.0 / 60));
                receivedAtTurn = received;
                return finished;
            },
            timeout));
        return turns;
    }

    sandbox::PushServer& push = server.pushServer();
    size_t received = 0;

private:
    os::foundation::NotificationCenter::Token observer_;
};

// Before, the client read as fast as the server wrote and queued every message for the main queue, and
// one turn's backlog had come to 55 s; one message a turn rules that out. What a turn costs is
// bench/PushFloodBench.cpp's figure.

TEST_F(PushAttacks, BigMessagesBackToBackKeepTheHeapAndEveryTurnSmall) {
    constexpr size_t kMessages = 40;  // 36 MB in all
    const auto big = pushed("10001", {{"haveMessageRemind", "0"}, {"pad", std::string(900 << 10, 'x')}}).dump();
    reportRoleAndFlood(PushFault::flood(big, kMessages));
    const auto before = received;

    const auto turns = serveUntil([&] { return received >= before + kMessages; });
    EXPECT_TRUE(os::runloop::runUntil([&] { return push.flooded() == kMessages; }));
    // One message waits on the main queue at a time: its text, its copy on the way and what it parses to.
    EXPECT_LT(turns.peakHeapGrowth, size_t{16} << 20);
    EXPECT_EQ(turns.mostMessagesInATurn, 1U);
}

TEST_F(PushAttacks, AFloodOfHeartbeatAnswersKeepsTheHeapAndEveryTurnSmall) {
    constexpr size_t kMessages = 2000;
    reportRoleAndFlood(PushFault::flood(pushed("10001", {{"haveMessageRemind", "1"}}).dump(), kMessages));
    const auto before = received;

    const auto turns = serveUntil([&] { return received >= before + kMessages; });
    settle();
    EXPECT_LT(turns.peakHeapGrowth, size_t{4} << 20);  // it was 886 MB
    EXPECT_EQ(turns.mostMessagesInATurn, 1U);
    EXPECT_EQ(os::ui::driver::findAll<KXMVMessageNoticeView>().size(), 1U) << "one badge, however often it is told";
}

TEST_F(PushAttacks, BansAndForcedLogoutsAtARateShowOneAlertAndLogOutOnce) {
    constexpr size_t kBans = 200;
    reportRoleAndFlood(PushFault::flood(
        pushed("10005", {{"isForbidLogin", "1"}, {"forbidLoginStr", "账号已封禁"}}).dump(), kBans,
        std::chrono::microseconds(500)));
    const auto before = received;
    serveUntil([&] { return received >= before + kBans; });
    server.pushCommand("10000");
    ASSERT_TRUE(os::runloop::runUntil([&] { return received >= before + kBans + 1; }));
    settle();

    EXPECT_EQ(std::ranges::count(os::ui::driver::texts(), "确定"), 1);
    EXPECT_TRUE(shows("账号已封禁")) << "the first stays; the others fold into it";
    tap("确定");
    EXPECT_EQ(std::ranges::count(os::ui::driver::texts(), "确定"), 0);
    const auto logouts = heard();
    EXPECT_EQ(std::ranges::count(logouts, "logout", &Heard::name), 1);
}

}  // namespace
}  // namespace kx::test

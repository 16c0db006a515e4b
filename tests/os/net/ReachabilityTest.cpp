#include "os/net/Reachability.h"
#include "tests/support/AppTest.h"

namespace os::net {
namespace {

using ReachabilityTest = kx::test::AppTest;

TEST_F(ReachabilityTest, ReportsEachChangeOnTheMainQueueWhileTheNotifierRuns) {
    std::vector<bool> reports;
    const auto observer = foundation::NotificationCenter::defaultCenter().addObserver(
        Reachability::kChangedNotification, [&](const auto& note) {
            EXPECT_TRUE(dispatch::mainQueue().isCurrent());
            reports.push_back(field(note.userInfo, "reachable") == true);
        });
    auto& monitor = Reachability::shared();

    monitor.setReachable(false);
    monitor.startNotifier();
    dispatch::globalQueue().async([&] {
        for (const bool reachable : {false, true, true, false}) monitor.setReachable(reachable);
    });
    settle();
    EXPECT_FALSE(monitor.isReachable());

    monitor.stopNotifier();
    monitor.setReachable(true);
    settle();
    EXPECT_TRUE(monitor.isReachable());
    EXPECT_EQ(reports, (std::vector{true, false}));
}

}  // namespace
}  // namespace os::net

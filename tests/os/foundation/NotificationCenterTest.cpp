/*
 * Checks that post() calls the observers of a name directly on the posting thread, for as long as
 * their tokens are held, and that the list may change while it is being delivered.
 */
#include "os/foundation/NotificationCenter.h"

#include <thread>

#include "tests/support/AppTest.h"

namespace os::foundation {
namespace {

using testing::ElementsAre;

using Notifications = kx::test::AppTest;

TEST_F(Notifications, ArriveOnThePostingThreadWhileTheTokenIsHeld) {
    NotificationCenter center;
    std::vector<std::pair<Json, std::thread::id>> seen;
    auto token = center.addObserver("paid", [&](const Notification& note) {
        seen.emplace_back(note.userInfo, std::this_thread::get_id());
    });

    std::thread poster([&] { center.post("paid", {{"order", 7}}); });
    const auto posterId = poster.get_id();
    poster.join();
    center.post("other");
    token.reset();
    center.post("paid");

    EXPECT_THAT(seen, ElementsAre(std::pair(Json({{"order", 7}}), posterId)));
}

TEST_F(Notifications, ObserversMayThrowAndChangeTheListDuringDelivery) {
    NotificationCenter center;
    std::string seen;
    NotificationCenter::Token first, second, added;
    // In the first post this observer throws, second is already let go and added comes too late,
    // so only "3" is written. The second post reaches third and then added, which makes "33+". The
    // one crash shows that the first observer did not run again.
    first = center.addObserver("n", [&](const auto&) {
        first.reset();
        second.reset();
        added = center.addObserver("n", [&](const auto&) { seen += "+"; });
        throw std::runtime_error("observer");
    });
    second = center.addObserver("n", [&](const auto&) { seen += "2"; });
    const auto third = center.addObserver("n", [&](const auto&) { seen += "3"; });

    center.post("n");
    center.post("n");
    EXPECT_EQ(seen, "33+");
    EXPECT_THAT(takeCrashes(), testing::SizeIs(1));
}

}  // namespace
}  // namespace os::foundation

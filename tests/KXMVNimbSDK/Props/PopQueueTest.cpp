/*
 * Serves the pop-up queue by hand and checks what comes on screen, what stays queued and when the
 * next entry follows. Typically a test reports a role, fills the static KXPopQueue, calls
 * tool.popLogic() and answers the pop-up through the fixture's close() or go(). Rank, not position
 * in the list, decides which entry is served, and tool.isopen() tells whether something holds the
 * screen. Because shownSoFar() forgets what it has returned, an expectation covers just the time
 * since the one before it.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLuckyGiftView.h"
#include "os/foundation/UserDefaults.h"
#include "tests/KXMVNimbSDK/Props/PropsRoadTest.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using os::foundation::NotificationCenter;
using sandbox::Fault;

using PopQueue = PropsRoadTest;
using Texts = std::vector<std::string>;

TEST_F(PopQueue, EachPopUpThatClosesServesTheQueueASecondLater) {
    struct Case {
        std::string entry;
        std::string shown;
    };
    const Case cases[] = {
        {"1", "lucky gift"},    {"2", "time-limited offer"}, {"7", "level offer of 2"},
        {"212", "appointment"}, {"21-3", "questionnaire 3"}, {"22", "service gift of 0"},
    };
    reportRole();
    for (const auto& [entry, shown] : cases) {
        // "1_1" ranks below the entry under test although it stands first. It stays behind as a
        // probe: its activity image proves that the queue was served again.
        KXPopQueue::setEntries({"1_1", entry});
        tool.popLogic();
        settle();
        EXPECT_THAT(shownSoFar(), ElementsAre(StartsWith(shown))) << entry;
        close();
        EXPECT_THAT(queue(), Not(Contains(entry))) << entry;
        // The steps of 999 ms and 1 ms pin the pause to a full second; a single step of 1 s would
        // also accept a shorter one.
        advance(999ms);
        EXPECT_THAT(shownSoFar(), IsEmpty()) << entry;
        advance(1ms);
        EXPECT_THAT(shownSoFar(), ElementsAre("activity image")) << entry;
        close();
    }

    // The activity image is the one that does not serve the queue again; it reports itself seen.
    server.clearRequests();
    KXPopQueue::setEntries({"1_1"});
    tool.popLogic();
    close();
    // Queued after the close, so that a further serving would have something to show. The 5 s
    // leave ample room for the one-second pause seen in the cases above.
    KXPopQueue::append("22");
    advance(5s);
    EXPECT_THAT(shownSoFar(), ElementsAre("activity image"));
    EXPECT_THAT(requestedPaths(), Contains(StartsWith("/api/v1/menu/imgUrl/findActiveTime/" + setting("game_id") + "/")));
}

TEST_F(PopQueue, TheBannerClosesItselfAndTheQueueIsServedASecondLater) {
    reportRole();
    KXPopQueue::setEntries({"2", "1_1"});
    tool.popLogic();
    settle();
    EXPECT_THAT(shownSoFar(), ElementsAre("time-limited offer"));
    EXPECT_TRUE(shows("5秒后关闭"));
    // The label counts from 5: it reads 1 after 4 s, and the banner goes after 5 s. The flag drops
    // at once, but the next entry waits another second, so the activity image comes 6 s after the
    // banner.
    advance(4s);
    EXPECT_TRUE(shows("1秒后关闭"));
    advance(1s);
    EXPECT_THAT(onScreen(), IsEmpty());
    EXPECT_THAT(queue(), ElementsAre("1_1"));
    EXPECT_EQ(tool.isopen(), "0");
    advance(999ms);
    EXPECT_THAT(shownSoFar(), IsEmpty());
    advance(1ms);
    EXPECT_THAT(shownSoFar(), ElementsAre("activity image"));
}

TEST_F(PopQueue, AGoFromTheBannerLeavesTheQueueToThePage) {
    reportRole();
    KXPopQueue::setEntries({"2", "1_1"});
    tool.popLogic();
    // The tap comes 2 s into the banner's 5 s. The 10 s further down run past the 3 s that were
    // left, so a countdown still alive would show itself by clearing the flag or serving "1_1".
    advance(2s);
    go();
    EXPECT_THAT(shownSoFar(), ElementsAre("time-limited offer", "page 2"));
    EXPECT_EQ(closedCenters, 1);
    EXPECT_THAT(queue(), ElementsAre("1_1"));
    advance(10s);
    EXPECT_EQ(tool.isopen(), "1");
    EXPECT_THAT(shownSoFar(), IsEmpty());
}

TEST_F(PopQueue, ADoubleTapOnTheLuckyGiftClaimsOnce) {
    reportRole();
    KXPopQueue::setEntries({"1"});
    tool.popLogic();
    const auto gift = std::dynamic_pointer_cast<KXMVLuckyGiftView>(top());
    ASSERT_TRUE(gift);
    // There is no settle() between the taps, so the second one does not wait for the claim's
    // answer.
    os::ui::driver::tap(gift->getBtn());
    os::ui::driver::tap(gift->getBtn());
    settle();
    EXPECT_EQ(count("/boot/luck"), 1u);
    EXPECT_THAT(onScreen(), IsEmpty());
}

TEST_F(PopQueue, TheLevelOfferComesWithARoleReportInItsRange) {
    // The role's usual level, 35, lies in "30,40". Level 25, reported further down, lies between
    // the two ranges and must queue nothing.
    server.patchFixture("boot", {{"level_list", {"1,20", "30,40"}}});
    logIn();
    core.kxmv_superRoleUpdate(role());
    settle();
    EXPECT_THAT(shownSoFar(), ElementsAre("level offer of 2"));
    // The entry stays queued while its pop-up is up; the go below takes it out.
    EXPECT_THAT(queue(), ElementsAre("7"));
    const auto request = lastRequest("/boot/level");
    EXPECT_EQ(request.answer["code"], 200) << request.answer;
    EXPECT_EQ(request.field("level"), "35");

    go();
    EXPECT_THAT(openedMenus, ElementsAre(7));
    EXPECT_EQ(closedCenters, 1);
    EXPECT_THAT(queue(), IsEmpty());

    // A page opening leaves the flag to the page's own notifications.
    EXPECT_EQ(tool.isopen(), "1");
    // Plays the part of the page that closes. With the flag still at "1" the queue would not be
    // served, and an empty screen would prove nothing about the level.
    NotificationCenter::defaultCenter().post(KXPROPSOPENPROPSNotification, {{"isopen", "0"}});
    advance(1s);
    core.kxmv_superRoleUpdate(role({{"role_level", 25}}));
    settle();
    EXPECT_THAT(queue(), IsEmpty());

    // A level in range, but the server does not enable the limited purchase.
    shownSoFar();
    // Menu 7 is left out of the list, so level 35 matches its range again and still queues
    // nothing. The "page 7" noted by go() has already been read off.
    auto menus = Json::array();
    for (const auto* menu : {"2", "22"}) menus.push_back({{"menu_id", menu}, {"first_times", 0}});
    server.patchFixture("boot", {{"menu_list", menus}});
    advance(1s);
    core.kxmv_superRoleUpdate(role({{"role_level", 35}}));
    settle();
    EXPECT_THAT(queue(), IsEmpty());
    EXPECT_THAT(shownSoFar(), IsEmpty());
}

TEST_F(PopQueue, ALevelOfferWithoutItemsMakesWayForWhatRanksBelowIt) {
    server.patchFixture("level", {{"items", Json::array()}});
    reportRole();
    // Both entries of "7" go after a single request without items. One second later "2" is shown
    // although "22" is also waiting, which gives the ranking 7, 2, 22 for these three.
    KXPopQueue::setEntries({"2", "7", "22", "7"});
    tool.popLogic();
    settle();
    EXPECT_EQ(count("/boot/level"), 1u);
    EXPECT_THAT(queue(), ElementsAre("2", "22"));
    EXPECT_THAT(shownSoFar(), IsEmpty());
    advance(1s);
    EXPECT_THAT(shownSoFar(), ElementsAre("time-limited offer"));
    EXPECT_EQ(count("/boot/level"), 1u);
}

TEST_F(PopQueue, ALevelOfferThatIsRefusedOrFailsIsAskedForAgain) {
    reportRole();
    for (const auto& fault : {Fault::refusal("维护中", "500"), Fault::status(500)}) {
        server.clearRequests();
        server.inject("/boot/level", fault);
        KXPopQueue::setEntries({"2", "7", "22"});
        // The serving number doubles as the expected request count: 1, 2, 3. Neither "2" nor "22"
        // takes the place of the failed offer, and the flag is free again each time, or the next
        // popLogic() would ask for nothing.
        for (int serving = 1; serving <= 3; ++serving) {
            tool.popLogic();
            settle();
            EXPECT_EQ(count("/boot/level"), static_cast<size_t>(serving));
        }
        server.restore("/boot/level");
        EXPECT_THAT(shownSoFar(), IsEmpty());
        EXPECT_THAT(queue(), ElementsAre("2", "7", "22"));
        EXPECT_EQ(tool.isopen(), "0");
    }
}

TEST_F(PopQueue, AQuestionnaireAsksForItsThemeUnlessItIsTheThird) {
    reportRole();
    // Each case holds the entry, what it shows and how many theme requests it costs. Theme 3 is
    // shown without a request, and the unknown theme 9 gives neither a request nor a pop-up.
    const std::tuple<std::string, Texts, size_t> cases[] = {
        {"21-3", {"questionnaire 3"}, 0},
        {"21-1", {"questionnaire 1"}, 1},
        {"21-2", {"questionnaire 2"}, 1},
        {"21-9", {}, 0},
    };
    for (const auto& [entry, shown, requests] : cases) {
        server.clearRequests();
        // The entry stands on both sides of "21-7": closing must remove both copies, yet leave
        // another theme of the same menu alone.
        KXPopQueue::setEntries({entry, "21-7", entry});
        tool.popLogic();
        settle();
        EXPECT_EQ(shownSoFar(), shown) << entry;
        EXPECT_EQ(count("/question/index"), requests) << entry;
        // With nothing on screen, close() would throw.
        if (shown.empty()) continue;
        close();
        EXPECT_THAT(queue(), ElementsAre("21-7")) << "the pop-up removes its own entries";
    }
}

TEST_F(PopQueue, PagesCloseTheCentersAndOpenInTheirOrder) {
    reportRole();
    KXPopQueue::setEntries({"18", "19", "15", "20", "20"});
    // Five entries make four servings, because the two entries of "20" go together. No "isopen"
    // notification is needed between one page and the next.
    for (int64_t page : {20, 15, 19, 18}) {
        tool.popLogic();
        EXPECT_EQ(openedMenus.back(), page);
    }
    EXPECT_EQ(closedCenters, 4);
    EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(PopQueue, AGoBlockWhosePageDoesNotOpenLetsTheQueueGoOn) {
    reportRole();
    pagesOpen = false;
    KXPopQueue::setEntries({"22", "1_1"});
    tool.popLogic();
    go();
    EXPECT_THAT(openedMenus, ElementsAre(22));
    EXPECT_EQ(tool.isopen(), "0");
    tool.popLogic();
    EXPECT_THAT(shownSoFar(), ElementsAre("service gift of 0", "activity image"));
}

TEST_F(PopQueue, NothingIsServedWhileACenterIsOpenBeforeTheTimersStartOrAfterALogout) {
    // Logged in, but no role has been reported yet, so the timers have not started.
    logIn();
    KXPopQueue::setEntries({"1"});
    tool.popLogic();
    EXPECT_THAT(shownSoFar(), IsEmpty());

    core.kxmv_superRoleUpdate(role());
    settle();
    NotificationCenter::defaultCenter().post(KXPROPSOPENPROPSNotification, {{"isopen", "1"}});
    KXPopQueue::setEntries({"1"});
    tool.popLogic();
    EXPECT_THAT(shownSoFar(), IsEmpty());

    NotificationCenter::defaultCenter().post(KXPROPSOPENPROPSNotification, {{"isopen", "0"}});
    // The entry refused while the center was open is still queued and is served now, without being
    // set again.
    tool.popLogic();
    EXPECT_THAT(shownSoFar(), ElementsAre("lucky gift"));
    close();

    core.kxmv_logout();
    settle();
    // One entry for the lucky gift, one for a page and one for a service gift, so that the logout
    // is seen to block pop-ups and pages alike.
    for (const auto* entry : {"1", "20", "22"}) {
        KXPopQueue::setEntries({entry});
        tool.popLogic();
        settle();
        EXPECT_THAT(shownSoFar(), IsEmpty()) << entry;
        EXPECT_THAT(openedMenus, IsEmpty()) << entry;
    }
}

TEST_F(PopQueue, AnAnswerThatComesAfterTheLogoutShowsNothing) {
    reportRole();
    server.inject("/boot/level", Fault::stall(), 1);
    KXPopQueue::setEntries({"7"});
    tool.popLogic();
    // The logout must come while the server holds the request. For the same reason the test then
    // waits on the logout flag and releases the answer only after it.
    awaitRequest("/boot/level");
    core.kxmv_logout();
    ASSERT_TRUE(os::runloop::runUntil([&] { return tool.islogout() == "1"; }));
    server.release();
    settle();
    EXPECT_THAT(shownSoFar(), IsEmpty());
}

}  // namespace
}  // namespace kx::test

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteRechargePopView.h"
#include "os/ui/Driver.h"
#include "tests/KXMVNimbSDK/Discount/InfiniteRechargeTest.h"

// The chances pop-up of the unlimited recharge against the sandbox, and the faults of the three routes
// of a turn and a claim.
namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using sandbox::Fault;
namespace driver = os::ui::driver;

class InfiniteRechargeChances : public InfiniteRechargeTest, public WithParamInterface<bool> {
protected:
    bool landscape() const { return GetParam(); }

    std::shared_ptr<KXMVInfiniteRechargePopView> openChances() {
        EXPECT_TRUE(driver::tap(withPage([](auto& page) { return page.buyButton(); })));
        settle();
        return driver::find<KXMVInfiniteRechargePopView>();
    }
    /// Each row's text and status picture, top first.
    static std::vector<std::string> rows(const KXMVInfiniteRechargePopView& pop) {
        auto cells = driver::findAll<KXMVKXMVInfiniteSubCell>(pop.tableView());
        std::ranges::sort(cells, [](const auto& a, const auto& b) { return a->frame().y < b->frame().y; });
        std::vector<std::string> shown;
        for (const auto& cell : cells) {
            std::string status = "?";
            for (const char* name : {"Infinite_status0", "Infinite_status1", "Infinite_status2"})
                if (driver::showsImage(*cell->statusImage(), name)) status = name;
            shown.push_back(cell->contentLabel()->text() + " " + status.substr(std::string("Infinite_").size()));
        }
        return shown;
    }
    std::string countText() {
        return withPage([](auto& page) { return page.countLabel()->displayedText(); });
    }
};

TEST_P(InfiniteRechargeChances, TheTabsListTheirRulesAndSwitchingAsksForNothing) {
    server.patchFixture("props_menus",
                        {{"20", {{"menu_info", {{"config", {{"online_time_rules",
                                                              {{{"online_times", 30}, {"get_nums", 1}, {"is_get", 2}},
                                                               {{"online_times", 60}, {"get_nums", 1}, {"is_get", 1}},
                                                               {{"online_times", 90}, {"get_nums", 2}, {"is_get", 5}}}}}}}}}}});
    openOnRecharge(landscape());
    const auto pop = openChances();
    ASSERT_NE(pop, nullptr);
    server.clearRequests();
    const std::vector<std::string> time = {"在线30分钟，可获得1次刷充机会。 status2", "在线60分钟，可获得1次刷充机会。 status1",
                                           "在线90分钟，可获得2次刷充机会。 status0"};
    EXPECT_EQ(rows(*pop), time);
    EXPECT_FALSE(pop->payline()->isHidden() && pop->timeline()->isHidden());
    ASSERT_TRUE(driver::tap(pop->payGetBtn()));
    settle();
    EXPECT_THAT(rows(*pop), ElementsAre("累充98元，可获得1次刷充机会。 status1", "累充328元，可获得2次刷充机会。 status1",
                                        "累充648元，可获得3次刷充机会。 status0"));
    EXPECT_TRUE(pop->timeline()->isHidden());
    EXPECT_FALSE(pop->payline()->isHidden());
    EXPECT_TRUE(driver::showsImage(*pop->payGetBtn(), "Infinite_payget_select"));
    ASSERT_TRUE(driver::tap(pop->timeGetBtn()));
    settle();
    EXPECT_EQ(rows(*pop), time);
    EXPECT_THAT(server.requests(), IsEmpty());
    // Only the close button closes it.
    ASSERT_TRUE(driver::tapAt({2, 2}));
    settle();
    EXPECT_NE(driver::find<KXMVInfiniteRechargePopView>(), nullptr);
    ASSERT_TRUE(driver::tap(pop->closeBtn()));
    settle();
    EXPECT_EQ(driver::find<KXMVInfiniteRechargePopView>(), nullptr);
    closeAndSettle();
}

TEST_P(InfiniteRechargeChances, AClaimTakesTheTabsEarnedChancesOnceAndTheListAndCounterFollow) {
    struct Case {
        const char* tab;
        const char* remark;
        int64_t chances;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"time", "1", 3, {"在线30分钟，可获得1次刷充机会。 status2", "在线60分钟，可获得1次刷充机会。 status2",
                          "在线120分钟，可获得2次刷充机会。 status0"}},
        {"pay", "2", 6, {"累充98元，可获得1次刷充机会。 status2", "累充328元，可获得2次刷充机会。 status2",
                         "累充648元，可获得3次刷充机会。 status0"}},
    };
    openOnRecharge(landscape());
    EXPECT_EQ(countText(), "2");
    const auto pop = openChances();
    ASSERT_NE(pop, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        if (std::string(c.tab) == "pay") {
            ASSERT_TRUE(driver::tap(pop->payGetBtn()));
            settle();
        }
        takeLoads();
        ASSERT_TRUE(driver::tap(pop->getBtn()));
        settle();
        EXPECT_EQ(remarks(kGetAll).back(), c.remark);
        EXPECT_EQ(chancesLeft(), c.chances);
        // The pop-up asks for the rules again and the page reloads, so its counter shows the chances.
        EXPECT_THAT(takeLoads(), ElementsAre("20", "20"));
        EXPECT_EQ(rows(*pop), c.rows);
        EXPECT_EQ(countText(), std::to_string(c.chances));
        EXPECT_NE(driver::find<KXMVInfiniteRechargePopView>(), nullptr);
        // Each tap asks; the sandbox refuses a repeat and nothing changes.
        ASSERT_TRUE(driver::tap(pop->getBtn()));
        settle();
        EXPECT_THAT(remarks(kGetAll), ElementsAre(c.remark));
        EXPECT_EQ(chancesLeft(), c.chances);
        EXPECT_THAT(takeLoads(), IsEmpty());
        EXPECT_EQ(rows(*pop), c.rows);
    }
    EXPECT_THAT(hudMessages(), Contains("暂无可领取的次数"));
    closeAndSettle();
}

TEST_P(InfiniteRechargeChances, AnAcceptedClaimShowsTheRulesClaimedWhenTheNewRulesDoNotCome) {
    openOnRecharge(landscape());
    const auto pop = openChances();
    ASSERT_NE(pop, nullptr);
    server.inject("/newmenu/index", Fault::refusal("活动未开启"), 1);
    ASSERT_TRUE(driver::tap(pop->getBtn()));
    settle();
    EXPECT_EQ(rows(*pop)[1], "在线60分钟，可获得1次刷充机会。 status2");
    closeAndSettle();
}

INSTANTIATE_TEST_SUITE_P(, InfiniteRechargeChances, Bool(),
                         [](const auto& info) { return std::string(layoutName(info.param)); });

// Faults of the three routes

struct RouteFault {
    const char* name;
    Fault fault;
    bool stalls = false;
};

const RouteFault kFaults[] = {
    {"timeOut", Fault::stall(), true},
    {"notJson", Fault::notJson()},
    {"refused", Fault::refusal("活动太火爆")},
    {"emptyLists", Fault::answer(sandbox::Response::json({{"code", 200}, {"data", Json::array()}}))},
    {"wrongTypes", Fault::answer(sandbox::Response::json({{"code", Json::array({200})}, {"msg", 5}, {"data", 5}}))},
};

class InfiniteRechargeFaults : public InfiniteRechargeTest,
                               public WithParamInterface<std::tuple<const char*, RouteFault, bool>> {
protected:
    const RouteFault& fault() const { return std::get<1>(GetParam()); }
    /// After the request went out: a stalled answer times out, the others arrive.
    void letItFail(const char* path, size_t sent) {
        awaitRequest(path, sent + 1);
        if (fault().stalls) {
            clock.advance(30s);
            server.release();
        }
        settle();
        server.restore(path);
    }
};

TEST_P(InfiniteRechargeFaults, GiveTheTurnOrTheClaimItsOutcomeAndCrashNothing) {
    const std::string route = std::get<0>(GetParam());
    // An empty list is still an accepted answer.
    const bool accepted = std::string(fault().name) == "emptyLists";
    openOnRecharge(std::get<2>(GetParam()));
    const auto sent = server.requests(route).size();
    server.inject(route, fault().fault);
    if (route == kStart) {
        ASSERT_TRUE(tapTile());
        ASSERT_TRUE(driver::tap(driver::find<KXMVPopTipsView>()->sureBtn()));
        letItFail(kStart, sent);
        EXPECT_EQ(phase(), accepted ? infinite::Phase::countingDown : infinite::Phase::idle);
    } else if (route == kEnd) {
        startTurn();
        countDown();
        ASSERT_TRUE(tapTile());
        clock.advance(5s);
        letItFail(kEnd, sent);
        // Without a "msg" the amount is 0.
        if (accepted) {
            ASSERT_NE(result(), nullptr);
            EXPECT_EQ(result()->moneyLabel()->text(), "￥0");
        } else {
            EXPECT_EQ(result(), nullptr);
            expectIdle();
        }
    } else {
        ASSERT_TRUE(driver::tap(withPage([](auto& page) { return page.buyButton(); })));
        settle();
        const auto pop = driver::find<KXMVInfiniteRechargePopView>();
        ASSERT_NE(pop, nullptr);
        takeLoads();
        ASSERT_TRUE(driver::tap(pop->getBtn()));
        letItFail(kGetAll, sent);
        // Accepted, the pop-up lists the rules again and the page reloads; else nothing changes.
        EXPECT_EQ(takeLoads().size(), accepted ? 2u : 0u);
        EXPECT_EQ(pop->timeruleArray().at(1).is_get, 1);
    }
    if (std::string(fault().name) == "refused") {
        EXPECT_THAT(hudMessages(), Contains("活动太火爆"));
    }
    closeAndSettle();
}

INSTANTIATE_TEST_SUITE_P(, InfiniteRechargeFaults,
                         Combine(Values("/infinitebrush/start", "/infinitebrush/end", "/infinitebrush/getall"),
                                 ValuesIn(kFaults), Bool()),
                         [](const auto& info) {
                             std::string route = std::get<0>(info.param);
                             route = route.substr(route.rfind('/') + 1);
                             return route + "_" + std::get<1>(info.param).name + "_" +
                                    layoutName(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace kx::test

/*
 * Sends draws and extra-prize claims through the real client to the sandbox and checks what comes
 * back. draw() turns the recorded callbacks into short strings, so a win, an empty draw and a
 * refusal can be compared in the same way. The tests cover scripted prizes, spent chances and the
 * super turntable's count towards its extra prize.
 */
#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Logic/KXEventHandleViewModel.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"
#include "tests/KXJOYSDK/TurnTable/TurnTableTest.h"

// The sandbox's turntables, as the draw client sees them.
namespace kx::test {
namespace {

using os::Json;
using testing::ElementsAre;

class TurnTableServer : public PropsClientTest {
protected:
    TurnTableServer() { putEightPrizes(server); }

    // A won row reads as name, x and amount, even when the amount is zero; other callbacks read as
    // the block's name, followed by its text if it has one. Menu 15 ignores times.
    std::vector<std::string> draw(const std::string& menu, const char* times = "1") {
        const auto rows = block<std::vector<Items>>("rows");
        const auto empty = [this] { block<Json>("empty")(nullptr); };
        if (menu == "15")
            client.getpropBugWelfareWithMenuID("15", role(), rows, failure(), empty);
        else
            client.getpropWelfareWithMenuID(menu, times, role(),
                                            menu == "12" ? "/getprop/welfare" : "/getprop/superwelfare", rows,
                                            failure(), empty);
        std::vector<std::string> out;
        for (const auto& call : takeCalls()) {
            if (call["block"] != "rows") {
                out.push_back(call["block"].get<std::string>() +
                              (call["value"].is_string() ? " " + call["value"].get<std::string>() : ""));
                continue;
            }
            for (const auto& row : call["value"])
                out.push_back(row["name"].get<std::string>() + "x" + row["amount"].dump());
        }
        return out;
    }

    KXEventHandleViewModel client;
};

TEST_F(TurnTableServer, ATestScriptsWhatTheNextDrawsWin) {
    server.patchFixture("props_draws",
                        {{"15", {Json::array({0, Json{{"item", 3}, {"amount", 0}}}), Json::array()}},
                         {"12", {Json::array({7, 1, 1, 9})}}});
    // Three chances for four draws: the empty draw uses one up too, so the fourth is refused.
    server.patchFixture("props_menus", {{"15", {{"menu_info", {{"list", {{"bugs_nums", 3}}}}}}}});
    EXPECT_THAT(draw("15"), ElementsAre("金币x1", "钻石x0"));
    EXPECT_THAT(draw("15"), ElementsAre("empty"));
    EXPECT_THAT(draw("15"), ElementsAre("金币x1")) << "then the prizes in turn again";
    EXPECT_THAT(draw("15"), ElementsAre("failure 抽奖次数不足"));
    // Index 1 appears twice and gives two rows; index 9 lies beyond the eight prizes.
    EXPECT_THAT(draw("12", "5"), ElementsAre("神兵碎片x130", "强化石x100", "强化石x100"))
        << "an index past the list is left out";
}

TEST_F(TurnTableServer, TheSuperTurntablesBarFillsWithItsDrawsAndGrantsTheExtraPrizeOnce) {
    // Counts the callbacks of one claim. A refused claim reaches neither block, so it gives 0, and
    // its message is checked at the end.
    const auto claim = [&] {
        client.getsuperpropWelfareWithMID("3021", role(), block<Json>("granted"), failure());
        return takeCalls().size();
    };
    EXPECT_EQ(claim(), 0u);
    EXPECT_THAT(draw("13"), ElementsAre("金币x110"));
    EXPECT_EQ(claim(), 0u) << "1 of 2";
    EXPECT_THAT(draw("13"), ElementsAre("强化石x115"));
    EXPECT_EQ(os::integerOf(server.fixture("props_menus")["13"]["menu_info"]["super_welfare_nums_use"]), 2);
    EXPECT_EQ(claim(), 1u);
    EXPECT_EQ(claim(), 0u);
    // The request layer and the client both show a refusal's text.
    auto shown = hudMessages();
    // Drops neighbouring repeats only. The two refusals before the grant become one, while the
    // refusal after it stays because the success message lies between them.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_THAT(shown, ElementsAre("抽奖次数未达到", "领取成功", "抽奖次数未达到"));
}

}  // namespace
}  // namespace kx::test

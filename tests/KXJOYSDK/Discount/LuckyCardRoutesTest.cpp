/*
 * Sends guesses and claims through the real props client and compares the answers with the menu
 * the sandbox holds afterwards. Each guess case first writes its tokens, run and script into the
 * server's menu fixture; send() then boils the client's callbacks down to one value, and lucky()
 * reads the changed state back. This ties together both halves of a move: what the player is told
 * and what it cost.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"

// What the sandbox's lucky cards answer the props client: guesses by tokens, runs and script, and
// token claims, as the menu shows them afterwards.
namespace kx::test {
namespace {

using os::Json;

class LuckyCardRoutes : public PropsClientTest {
protected:
    // Read from the server again on each call, so it shows the effect of the last request and not
    // a copy from before it.
    Json lucky() { return server.fixture("props_menus")["19"]["menu_info"]; }
    // The script is keyed by kind: {"1": [true]} makes the next platinum guess a hit. Null stands
    // for a case without a script.
    void set(const Json& info, const Json& guesses = nullptr) {
        server.patchFixture("props_menus", {{"19", {{"menu_info", info}, {"guesses", guesses}}}});
    }
    /// The answer's code, "failure", or "none" when the client calls neither block (a refused claim).
    Json send(const std::function<void(KXMVPropsGiftsViewModel&)>& request) {
        // Drops the calls of earlier requests, so that only this request's are counted.
        takeCalls();
        request(*client_);
        settle();
        const auto calls = takeCalls();
        if (calls.empty()) return "none";
        // More than one callback becomes a text that no case expects, so the comparison fails and
        // shows the count.
        if (calls.size() != 1) return "calls: " + std::to_string(calls.size());
        const auto& value = calls[0].at("value");
        return calls[0].at("block") == "success" ? Json(os::textOf(value, "code")) : Json("failure");
    }
    Json guess(const std::string& kind) {
        return send([&](auto& client) {
            client.luckFlopGetByRemark(kind, role(), block<Json>("success"), failure());
        });
    }
    // The rule is named by its minutes, sent as text.
    Json claim(int64_t minutes) {
        return send([&](auto& client) {
            client.getLuckflopWithMenuID("19", std::to_string(minutes), "1", role(), block<Json>("success"),
                                         failure());
        });
    }

private:
    std::shared_ptr<KXMVPropsGiftsViewModel> client_ = std::make_shared<KXMVPropsGiftsViewModel>();
};

// Starting from 0 costs a token, and steps 1 and 2 go on without one. A run at 3 is finished, so
// the next guess pays again: 2 tokens and a run of 3 become 1 token and a run of 1. A miss sets
// the run back to 0.
TEST_F(LuckyCardRoutes, AGuessSpendsATokenOnlyToStartARunAndFollowsTheScript) {
    struct Case {
        const char* name;
        const char* kind;
        int64_t coins, progress;
        Json script;
        // "200" is a hit, "300" a miss and "400" a refusal that changes nothing. All three arrive
        // through the success block, unlike a refused claim, which calls neither block.
        const char* code;
        int64_t coinsAfter, progressAfter;
    };
    const Case cases[] = {
        {"noTokenNoRun", "1", 0, 0, Json::array({true}), "400", 0, 0},
        {"aTokenStartsARun", "1", 1, 0, Json::array({true}), "200", 0, 1},
        {"aRunGoesOnWithoutTokens", "1", 0, 1, Json::array({true}), "200", 0, 2},
        {"aMissEndsTheRun", "1", 0, 2, Json::array({false}), "300", 0, 0},
        {"aFinishedRunIsStartedAgain", "2", 2, 3, Json::array({true}), "200", 1, 1},
        {"withoutScriptTheThirdGuessMisses", "2", 0, 2, nullptr, "300", 0, 0},
        {"withoutScriptTheSecondHits", "2", 0, 1, nullptr, "200", 0, 2},
        {"anUnknownKind", "3", 5, 0, Json::array({true}), "400", 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The unknown kind "3" is counted with platinum here, so its five tokens lie in bj_coin
        // and must still be there after the refusal.
        const bool platinum = std::string(c.kind) != "2";
        const char* coin = platinum ? "bj_coin" : "zz_coin";
        const char* bar = platinum ? "bj_progress_bar" : "zz_progress_bar";
        set({{"coin", {{coin, c.coins}}}, {"config", {{bar, c.progress}}}},
            c.script.is_null() ? Json(nullptr) : Json{{c.kind, c.script}});
        EXPECT_EQ(guess(c.kind), c.code);
        EXPECT_EQ(os::integerOf(lucky()["coin"][coin]), c.coinsAfter);
        EXPECT_EQ(os::integerOf(lucky()["config"][bar]), c.progressAfter);
    }
    // A hit carries the kind's current prize.
    set({{"coin", {{"bj_coin", 1}}}, {"config", {{"bj_progress_bar", 0}}}}, {{"1", Json::array({true})}});
    guess("1");
    // Taken from the server's record of its last answer, because guess() passes on only the code.
    const auto answer = server.requests("/getprop/luckflop").back().answer;
    EXPECT_EQ(os::textOf(answer["data"]["list"][0], "name"),
              os::textOf(lucky()["config"]["bj_items_curr"], "name"));
}

TEST_F(LuckyCardRoutes, ATokenRuleIsGrantedOnceWhenReachedAndTheMenuShowsIt) {
    // Read first, so the check below does not depend on how many tokens the fixture starts with.
    const auto before = os::integerOf(lucky()["coin"]["bj_coin"]);
    // The four claims are one not reached yet, one that is granted, the same one again, and one
    // for which there is no rule.
    EXPECT_EQ(claim(120), "none");
    EXPECT_EQ(claim(30), "200");
    EXPECT_EQ(claim(30), "none");
    EXPECT_EQ(claim(999), "none");
    // Two more tokens in all, so only the granted claim paid out.
    EXPECT_EQ(os::integerOf(lucky()["coin"]["bj_coin"]), before + 2);
    EXPECT_EQ(os::integerOf(lucky()["config"]["online_time_rules"][0]["is_get"]), 2);
    const auto refusals = server.requests("/luckflop/get");
    // The list holds every claim, the granted one too at index 1. The refusals checked below are
    // therefore at 0 and 2.
    ASSERT_EQ(refusals.size(), 4u);
    EXPECT_EQ(os::textOf(refusals[0].answer, "msg"), "在线时长未达到");
    EXPECT_EQ(os::textOf(refusals[2].answer, "msg"), "已领取");
}

}  // namespace
}  // namespace kx::test

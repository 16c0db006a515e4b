/*
 * Checks the resource rules as plain functions, with no page, server or clock involved. Rows go in
 * as RPList values, and out come the panel state, the action of a tap, the badge, the texts, the
 * timer key and the choice of privileged items. The tables hold the edge values on which the rules
 * turn, so a changed rule shows up as one named case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceRules.h"

namespace kx::test {
namespace {

using namespace kx::resource;
using testing::ElementsAreArray;

// Builds a row whose ID, title and price are fixed, so that only the flags and the free time vary
// between cases.
RPList row(int64_t isOpen, int64_t isBuy, int64_t propGet, int64_t freeTimes = 0) {
    RPList row;
    row.ID = "7";
    row.title = "金币柜";
    row.money = "30";
    row.is_open = isOpen;
    row.is_buy = isBuy;
    row.prop_get = propGet;
    row.free_times = freeTimes;
    return row;
}

TEST(ResourceRules, TheFlagsGiveTheLookAndTheTapFollowsTheLook) {
    struct Case {
        RPList row;
        PanelState state;
        Action action;
        bool badge;
    };
    // An is_open of 1 decides before is_buy is looked at, and is_buy counts only when it is 1. A
    // pending free activation needs both flags at exactly 0: with either at 2, 60 seconds left
    // still give toActivate. The badge is stricter than the claim, since a prop_get of 2 can be
    // claimed but shows no badge.
    const Case cases[] = {
        {row(1, 0, 1), PanelState::claimed, Action::none, false},
        {row(1, 1, 1), PanelState::claimed, Action::none, false},
        {row(1, 0, 0), PanelState::claimable, Action::claim, true},
        {row(1, 0, 2), PanelState::claimable, Action::claim, false},
        {row(0, 1, 1), PanelState::boughtClaimed, Action::none, false},
        {row(0, 1, 0), PanelState::boughtClaimable, Action::claim, false},
        {row(2, 1, 0), PanelState::boughtClaimable, Action::claim, false},
        {row(0, 0, 0), PanelState::toActivate, Action::buy, false},
        {row(0, 0, 1), PanelState::toActivate, Action::buy, false},
        {row(0, 0, 0, 90061), PanelState::freePending, Action::buy, false},
        // A single second still waits.
        {row(0, 0, 0, 1), PanelState::freePending, Action::buy, false},
        // Open in a way other than 1: it still offers the purchase, and a tap buys, as it shows.
        {row(2, 0, 0), PanelState::toActivate, Action::buy, false},
        {row(2, 0, 0, 60), PanelState::toActivate, Action::buy, false},
        {row(0, 2, 0, 60), PanelState::toActivate, Action::buy, false},
    };
    for (const auto& [each, state, action, badge] : cases) {
        SCOPED_TRACE(testing::Message()
                     << each.is_open << each.is_buy << each.prop_get << " " << each.free_times);
        EXPECT_EQ(panelStateOf(each), state);
        // The action is worked out from the state and not from the flags, so a tap cannot do
        // something other than what the panel shows.
        EXPECT_EQ(actionOf(panelStateOf(each)), action);
        // Every look but the purchase ones has a single button.
        EXPECT_EQ(showsSingleButton(state), action != Action::buy);
        EXPECT_EQ(showsClaimBadge(each), badge);
    }
    EXPECT_EQ(buyTitle(row(0, 0, 0)), "30元激活");
    EXPECT_EQ(priceText(row(0, 0, 0)), "30元");
}

TEST(ResourceRules, TheCountdownShowsDaysHoursAndMinutesOfAnyTime) {
    // Parts are cut off, not rounded: 3599.9 seconds stay at 59 minutes, and negative times count
    // as 0. 2147573709 seconds are 24856 days and 15309 seconds, hence 4 hours 15 minutes. The
    // text for 1e30 works out to about 9.2e18 seconds, just below the largest 64-bit integer, so
    // such times are capped before they are split.
    const std::pair<double, const char*> cases[] = {
        {90061, "1天1时1分"},
        {90061 - 60, "1天1时0分"},
        {59, "0天0时0分"},
        {0, "0天0时0分"},
        {-5, "0天0时0分"},
        {3599.9, "0天0时59分"},
        {86399, "0天23时59分"},
        // Past what "%d" holds.
        {2147483648.0 + 90061, "24856天4时15分"},
        {1e30, "106481481481481天11时33分"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(freeActivationText(seconds), text) << seconds;
}

TEST(ResourceRules, ItemsAreOneLineEachAndKeysNameTheMenuTheRowAndItsTitle) {
    Items a, b;
    a.name = "A";
    a.amount = 2;
    b.name = "B";
    b.amount = 1;
    // The line break stands between items only, with none after the last.
    EXPECT_EQ(itemLines({a, b}), "A * 2\nB * 1");
    EXPECT_EQ(itemLines({}), "");
    // Nothing separates the ID from the title: "11-", then "7", then the title.
    EXPECT_EQ(countdownKey(kCabinetMenu, row(0, 0, 0)), "11-7金币柜");
    EXPECT_EQ(countdownKey(kSponsorMenu, row(0, 0, 0)), "14-7金币柜");
}

TEST(ResourceRules, ThePrivilegeListChoosesAndOrdersTheItems) {
    std::vector<RPList> list;
    // The seventh row repeats ID "1". As six rows are in the list when it is built, it alone gets
    // the longer title, which shows whether the first or the last row of an ID is taken.
    for (const auto* id : {"1", "2", "3", "4", "5", "6", "1"}) {
        auto each = row(1, 0, 0);
        each.ID = id;
        each.title = std::string("第") + id + (list.size() == 6 ? "份" : "");
        list.push_back(each);
    }
    struct Case {
        const char* answer;
        std::size_t limit;
        std::vector<std::string> titles;
    };
    // The answer sets the order, and an ID that comes again keeps its first place. The limit
    // counts items found and not entries read: "1,1,1,1,2,3,4,5" with 4 still reaches row 4. Empty
    // and unknown entries are skipped, and blanks are not trimmed, so " 1" and "2 " match nothing.
    const Case cases[] = {
        {"3,1", SIZE_MAX, {"第3", "第1"}},
        {"1,2,3,4,5,6", SIZE_MAX, {"第1", "第2", "第3", "第4", "第5", "第6"}},
        {"1,2,3,4,5,6", 4, {"第1", "第2", "第3", "第4"}},
        {"2,2", SIZE_MAX, {"第2"}},
        {"2,1,2,1,3", SIZE_MAX, {"第2", "第1", "第3"}},
        {"1,1,1,1,2,3,4,5", 4, {"第1", "第2", "第3", "第4"}},
        {" 1,2 ", SIZE_MAX, {}},
        {"", SIZE_MAX, {}},
        {",", SIZE_MAX, {}},
        {"9,8", SIZE_MAX, {}},
        {"9,5,,1", SIZE_MAX, {"第5", "第1"}},
    };
    for (const auto& [answer, limit, titles] : cases) {
        std::vector<std::string> shown;
        // Titles are compared because two rows share ID "1" and could not be told apart by it.
        for (const auto& each : privilegeItems(answer, list, limit)) shown.push_back(each.title);
        EXPECT_THAT(shown, ElementsAreArray(titles)) << '"' << answer << '"';
    }
}

}  // namespace
}  // namespace kx::test

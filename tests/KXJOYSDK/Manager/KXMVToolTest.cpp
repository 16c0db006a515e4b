/*
 * Checks three decisions of KXMVTool: how the server's menu ids and the local menu tables merge
 * into the lists of each center, whether a level falls into a set of ranges, and which pop-up a
 * queue of ids serves next. The helpers turn plain id texts into boot data and menu rows and back,
 * so a case reads as ids in, ids out. The cases sit in tables, and a failure prints the input that
 * caused it.
 */
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kx {
namespace {

using testing::ElementsAreArray;
using Kind = KXMVTool::PopStep::Kind;
using Texts = std::vector<std::string>;

KXMVBootIndex bootWith(const Texts& menus) {
    KXMVBootIndex boot;
    for (const auto& menu : menus) boot.menu_list.push_back({.menu_id = menu});
    return boot;
}

// ID and menu_id get the same text here. A test that needs them to differ overwrites menu_id
// afterwards, as the one for menu nine does.
std::vector<KXMVMenuItem> entries(const Texts& menus) {
    std::vector<KXMVMenuItem> items;
    for (const auto& menu : menus) items.push_back({.ID = menu, .title = "t" + menu, .menu_id = menu});
    return items;
}

Texts menuIds(const std::vector<KXMVMenuItem>& items) {
    Texts ids;
    for (const auto& item : items) ids.push_back(item.menu_id);
    return ids;
}

Texts ids(const std::vector<KXMVMenuItem>& items) {
    Texts all;
    for (const auto& item : items) all.push_back(item.ID);
    return all;
}

TEST(MenuLists, TheMallPutsItsOnlineTurntableFirstOrAfterTheResourceCabinet) {
    const KXMVMenuInfo local{.menuHallInfo = entries({"11", "12", "15"})};
    // Id 15 behind 11 is pulled up to stand right after it, so 11, 12, 15 becomes 11, 15, 12.
    // Without 11, or already ahead of it, 15 comes first. Ids 1, 2 and 3 have no row in the local
    // hall table and drop out.
    const std::pair<Texts, Texts> cases[] = {
        {{"1", "2", "11", "12", "15"}, {"11", "15", "12"}},
        {{"12", "15"}, {"15", "12"}},
        {{"15", "11"}, {"15", "11"}},
        {{"15"}, {"15"}},
        {{"3"}, {}},
    };
    for (const auto& [server, mall] : cases) {
        EXPECT_THAT(menuIds(KXMVTool::menuListsWith(bootWith(server), local).mall), ElementsAreArray(mall))
            << testing::PrintToString(server);
    }
}

TEST(MenuLists, EachCenterFollowsTheServersOrder) {
    const KXMVMenuInfo local{.menuGiftInfo = entries({"3", "8", "22"}),
                             .discountInfo = entries({"2", "7", "20"})};
    // Local order 3, 22 gives way to the server's 22, 3. Rows 7 and 8 are not sent and stay out,
    // and 99 has no local row, so it appears in no list.
    const auto lists = KXMVTool::menuListsWith(bootWith({"22", "20", "3", "2", "99"}), local);
    EXPECT_THAT(menuIds(lists.gift), ElementsAreArray(Texts{"22", "3"}));
    EXPECT_THAT(menuIds(lists.discount), ElementsAreArray(Texts{"20", "2"}));
    EXPECT_TRUE(lists.mall.empty());
}

TEST(MenuLists, TheExtraSubMenusDecideMenuNine) {
    auto extra = entries({"211", "21"});
    for (auto& item : extra) item.menu_id = "9";
    const KXMVMenuInfo local{.extraSubmenuInfo = extra, .menuGiftInfo = entries({"9", "22"})};
    struct Case {
        Texts server;
        Texts extraIds;
        Texts gift;
    };
    // A server id matches an extra row by menu_id or by ID. "9" therefore finds the first row,
    // 211, and a separate "211" finds it a second time. Once an extra row is listed, gift menu 9
    // is appended even if the server did not send it, as in 22, 9; with no extra row it stays out.
    const Case cases[] = {
        {{"9", "211", "21"}, {"211", "211", "21"}, {"9"}},
        {{"21", "22"}, {"21"}, {"22", "9"}},
        {{"9"}, {"211"}, {"9"}},
        {{"22"}, {}, {"22"}},
        {{}, {}, {}},
    };
    for (const auto& [server, extraIds, gift] : cases) {
        const auto lists = KXMVTool::menuListsWith(bootWith(server), local);
        EXPECT_THAT(ids(lists.extra), ElementsAreArray(extraIds)) << testing::PrintToString(server);
        EXPECT_THAT(menuIds(lists.gift), ElementsAreArray(gift)) << testing::PrintToString(server);
    }
}

TEST(MenuLists, ALevelMatchesARangeThatHoldsIt) {
    // Both ends of a range belong to it, and one matching range is enough. A text that does not
    // have exactly two parts matches nothing, so "20" rejects even level 20. "x,5" reads as 0 to 5
    // and holds 3.
    const std::tuple<Texts, std::string, bool> cases[] = {
        {{"1,20", "25,40"}, "30", true},
        {{"1,20", "25,40"}, "25", true},
        {{"1,20", "25,40"}, "40", true},
        {{"1,20", "25,40"}, "22", false},
        {{"1,20,30"}, "10", false},
        {{"20"}, "20", false},
        {{"x,5"}, "3", true},  // a part that is no number counts as 0
        {{}, "3", false},
    };
    for (const auto& [ranges, level, matches] : cases)
        EXPECT_EQ(KXMVTool::levelMatches(ranges, level), matches)
            << testing::PrintToString(ranges) << " " << level;
}

TEST(PopLogic, ServesByRankAndOnlyWhileNothingIsOpen) {
    struct Case {
        Texts queue;
        std::optional<std::string> isopen = "0";
        std::optional<std::string> islogout = "0";
        KXMVTool::PopStep step;
    };
    // Rank beats queue position: 20 wins from the last place, and 22 goes ahead of 1_1 but behind
    // 21-3. An id without a kind, such as 3, is passed over. Both flags must be the text "0"; "1",
    // "(null)" or missing values give the default step, which serves nothing.
    const Case cases[] = {
        {{"2", "1"}, "0", "0", {Kind::luckyGift, "1", true}},
        {{"1_1", "18", "19", "15", "20"}, "0", "0", {Kind::page, "20", true}},
        {{"1_1", "18", "19", "15"}, "0", "0", {Kind::page, "15", true}},
        {{"18", "7"}, "0", "0", {Kind::page, "18", true}},
        {{"212", "7"}, "0", "0", {Kind::levelOffer, "7", false}},
        {{"212", "2"}, "0", "0", {Kind::limitTime, "2", false}},
        {{"22", "21-1", "212"}, "0", "0", {Kind::appointment, "212", true}},
        {{"22", "21-3", "21-1"}, "0", "0", {Kind::questionnaire, "21-3", false}},
        {{"1_1", "22"}, "0", "0", {Kind::kefuCenter, "22", false}},
        {{"3", "1_1"}, "0", "0", {Kind::activeImage, "1_1", true}},
        {{"3"}, "0", "0", {}},
        {{}, "0", "0", {}},
        {{"1"}, "1", "0", {}},
        {{"1"}, "0", "1", {}},
        {{"1"}, std::nullopt, std::nullopt, {}},
        {{"1"}, "(null)", "0", {}},
    };
    for (const auto& [queue, isopen, islogout, step] : cases) {
        EXPECT_EQ(KXMVTool::popStep(queue, isopen, islogout), step)
            << testing::PrintToString(queue) << " " << isopen.value_or("-") << islogout.value_or("-");
    }
}

}  // namespace
}  // namespace kx

/*
 * Checks two turntable rules as plain functions, without a page or server: how won rows become
 * tiles, and how full the extra prize's bar is. Both work from tables of cases.
 */
#include <gtest/gtest.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableRules.h"

namespace kx::test {
namespace {

using turntable::progressFraction;
using turntable::unitTiles;

Items row(const std::string& name, int64_t amount) {
    Items item;
    item.name = name;
    item.amount = amount;
    return item;
}

/// name x amount of each tile, in order.
std::vector<std::string> shown(const std::vector<Items>& tiles) {
    std::vector<std::string> out;
    for (const auto& tile : tiles) out.push_back(tile.name + "x" + std::to_string(tile.amount));
    return out;
}

// The bound limits the tiles of one unit, not the whole list. With amounts 2, 3 and 4 and a bound
// of 3, the first row gives two unit tiles and the second gives one; its other 2 units share a
// tile, and the third row stays whole as x4.
TEST(OnlineTimeResult, ShowsOneTilePerUnitWonAndNothingOfAnEmptyRow) {
    struct Case {
        const char* name;
        std::vector<Items> rows;
        size_t bound;
        std::vector<std::string> tiles;
    };
    const Case cases[] = {
        {"three units, then none", {row("金币", 3), row("钻石", 0)}, 100, {"金币x1", "金币x1", "金币x1"}},
        {"a negative amount", {row("钻石", -2), row("体力", 1)}, 100, {"体力x1"}},
        {"nothing won", {row("钻石", 0)}, 100, {}},
        {"past the bound",
         {row("金币", 2), row("钻石", 3), row("体力", 4)},
         3,
         {"金币x1", "金币x1", "钻石x1", "钻石x2", "体力x4"}},
        {"exactly at the bound",
         {row("金币", 3), row("钻石", 1)},
         3,
         {"金币x1", "金币x1", "金币x1", "钻石x1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(unitTiles(c.rows, c.bound)), c.tiles) << c.name;
}

TEST(OnlineTimeResult, AMillionUnitsMakeAHundredTilesAndOneForTheRest) {
    const auto tiles = unitTiles({row("金币", 1'000'000), row("钻石", 2)});
    // With the default bound: 100 unit tiles, one for the other 999,900, and one for the next row.
    ASSERT_EQ(tiles.size(), 102u);
    EXPECT_EQ(tiles[99].amount, 1);
    EXPECT_EQ(tiles[100].amount, 999'900);
    EXPECT_EQ(shown({tiles[101]}), std::vector<std::string>{"钻石x2"});
}

TEST(SuperTurntableBar, FillsWithTheDrawsMadeTowardsTheExtraPrize) {
    struct Case {
        int64_t used, needed;
        double fraction;
    };
    // Draws past the target still give 1, as with 12 of 10, while a target of zero or a negative
    // count gives 0.
    const Case cases[] = {{3, 10, 0.3}, {12, 10, 1}, {10, 10, 1}, {0, 0, 0},
                          {5, 0, 0},    {0, 10, 0},  {-3, 10, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(progressFraction(c.used, c.needed), c.fraction, 1e-6) << c.used << "/" << c.needed;
}

}  // namespace
}  // namespace kx::test

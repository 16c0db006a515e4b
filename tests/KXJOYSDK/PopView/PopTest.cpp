/*
 * Sets up the stage the pop-up tests share: a game button that counts its taps, sample items and
 * callbacks that note their names.
 */
#include "tests/KXJOYSDK/PopView/PopTest.h"

#include "os/ui/Button.h"

namespace kx::test {

PopTest::PopTest() {
    os::ui::Screen::main().setSize(kLandscapeScreen);
    // Larger than the screens the tests use, so it still covers them after a size change.
    const auto game = window->rootViewController()->view()->add<os::ui::Button>(os::Rect{0, 0, 2000, 2000});
    game->addAction([this] { ++gameTaps_; });
}

Items PopTest::item(const std::string& name, int64_t amount) const {
    Items row;
    row.name = name;
    row.amount = amount;
    row.icon = server.url("/images/skin/" + name + ".png");
    row.desc = name + "，可在背包中使用";
    return row;
}

std::vector<Items> PopTest::items(int count) const {
    static const char* const kNames[] = {"金币", "强化石", "经验药水", "钻石", "体力", "宝箱", "坐骑碎片"};
    std::vector<Items> rows;
    // Amounts run 10, 20, 30; names start over after seven, so the eighth item is 金币 with 80.
    for (int i = 0; i < count; ++i) rows.push_back(item(kNames[i % std::size(kNames)], (i + 1) * 10));
    return rows;
}

std::function<void()> PopTest::record(std::string name) {
    return [this, name = std::move(name)] { events.push_back(name); };
}

bool PopTest::tapReachesGame(os::Point location) {
    const int before = gameTaps_;
    driver::tapAt(location);
    return gameTaps_ > before;
}

}  // namespace kx::test

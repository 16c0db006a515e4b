/*
 * Supplies the turntable tests with prize data in the sandbox and a log of page events. The prizes
 * are patched into the "props_menus" fixture, so a test calls putEightPrizes before it opens the
 * page that loads them. The block from eventRecorder writes to the fixture's own `events`, which
 * the test then compares.
 */
#include "tests/KXJOYSDK/TurnTable/TurnTableTest.h"

#include <functional>

#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"

namespace kx::test {

void putEightPrizes(sandbox::Sandbox& server) {
    static const char* const kNames[] = {"金币", "强化石", "经验药水", "钻石",
                                         "体力", "宝箱",   "坐骑碎片", "神兵碎片"};
    // Numbers the prizes upwards from `mid`, so the menus' ranges overlap: 3022 is the fourth
    // prize of menu 12 and the first of menu 13.
    const auto prizes = [&](int64_t mid, const std::function<int64_t(int)>& amount) {
        auto rows = os::Json::array();
        for (int i = 0; i < 8; ++i)
            rows.push_back({{"amount", std::to_string(amount(i))},
                            {"desc", std::string(kNames[i]) + "说明"},
                            {"mid", mid + i},
                            {"bind", 1},
                            {"type", "2"},
                            {"name", kNames[i]},
                            {"icon", server.url("/images/skin/") + kNames[i] + ".png"}});
        return rows;
    };
    const int64_t online[] = {1, 2, 1, 3, 1, 2, 1, 1};
    // Menu 15 keeps its items one level deeper, under "list".
    server.patchFixture(
        "props_menus",
        {{"12", {{"menu_info", {{"items", prizes(3019, [](int i) { return 95 + 5 * i; })}}}}},
         {"13", {{"menu_info", {{"items", prizes(3022, [](int i) { return 110 + 5 * i; })}}}}},
         {"15", {{"menu_info", {{"list", {{"items", prizes(3023, [&](int i) { return online[i]; })}}}}}}}});
}

TurnTableTest::TurnTableTest() {
    KXPropsSDK::sharedInstance().props_initDatasWithDevicesInfo("device-at-launch", "40061");
}

KXJSuperRoleModel TurnTableTest::player() {
    return PropsClientTest::role();
}

KXEventHandlerBlock TurnTableTest::eventRecorder() {
    // A text goes in bare, as dump() would put it in quotes.
    return [this](KXSubviewEventType type, const os::Json& object) {
        events.push_back(std::to_string(static_cast<int>(type)) + " " +
                         (object.is_string() ? object.get<std::string>() : object.dump()));
    };
}

}  // namespace kx::test

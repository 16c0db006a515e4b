/*
 * Renders the cabinet and sponsor pages in a list of named states on each picture screen and
 * compares the result with reference pictures. The parameters are the product of states() and
 * kPictureScreens. The test body sets the screen and patches the server, then picks the page class
 * by menu and orientation; show builds that page, loads the menu, selects a tab and takes the
 * comparison. The patching has to come first, because show fetches the rows from the server.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinetCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorVIPPropsCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorResourceCabinetCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorSponsorVIPPropsCell.h"
#include "os/dispatch/Queue.h"
#include "tests/KXJOYSDK/PropsMall/ResourceTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using os::Json;

/// One state of a page: its menu, its rows, the privilege list and the tab to select.
struct PageState {
    // Also the name handed to expectPicture, so renaming a state makes it look for another
    // reference.
    std::string name;
    const char* menu;
    std::vector<Json> rows;
    // Comma-separated row IDs for the sponsor page, which choose its cards and their order.
    const char* privileges = "";
    // Index into the tabs, used only by pages that have tapResourcePropsView and only when there
    // are rows.
    std::size_t tab = 0;

    // GoogleTest finds this through the argument type and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const PageState& state, std::ostream* out) { *out << state.name; }
};

// The icon stays a bare path because the parameters are built before any fixture, and so before
// its server, exists. The test body turns it into a full URL.
Json reward(const char* name, int amount) {
    return {{"name", name}, {"amount", amount}, {"icon", std::string("/images/skin/") + name + ".png"}};
}

/// isOpen, isBuy, propGet and the seconds of a free activation.
Json row(const char* id, const char* title, int64_t isOpen, int64_t isBuy, int64_t propGet,
         int64_t freeTimes = 0) {
    return {{"id", id},
            {"title", title},
            {"rule_content", std::string(title) + "：激活后每日可领取丰厚奖励"},
            {"money", "68"},
            {"prop_img", std::string("/images/skin/") + title + ".png"},
            {"is_open", isOpen},
            {"is_buy", isBuy},
            {"prop_get", propGet},
            {"free_times", freeTimes},
            {"free_items", {reward("金币", 5000), reward("强化石", 20)}},
            {"items", {reward("体力", 60), reward("经验药水", 3), reward("钻石", 100)}}};
}

// One row for each look, so the tab index alone picks the state: claimable, claimed, free
// activation pending, bought.
std::vector<Json> cabinet() {
    return {row("1", "金币柜", 1, 0, 0), row("2", "宝石柜", 1, 0, 1), row("3", "体力柜", 0, 0, 0, 90061),
            row("4", "经验柜", 0, 1, 0)};
}

const std::vector<PageState>& states() {
    // Built once and kept for the whole run, so the returned reference stays valid. In the sponsor
    // states the ID lists reorder the rows ("4,1,3,2") or match none of them ("9").
    static const std::vector<PageState> all = {
        {"cabinet-claimable", "11", cabinet(), "", 0},
        {"cabinet-claimed", "11", cabinet(), "", 1},
        {"cabinet-pending", "11", cabinet(), "", 2},
        {"cabinet-bought", "11", cabinet(), "", 3},
        {"cabinet-activate", "11", {row("5", "钻石柜", 0, 0, 0), row("6", "神兵柜", 0, 1, 1)}, "", 0},
        {"cabinet-ended", "11", {}, "", 0},
        {"sponsor-cards",
         "14",
         {row("1", "白银赞助", 1, 0, 0), row("2", "黄金赞助", 1, 0, 1), row("3", "铂金赞助", 0, 0, 0),
          row("4", "钻石赞助", 0, 0, 0, 90061)},
         "4,1,3,2"},
        {"sponsor-bought", "14", {row("5", "至尊赞助", 0, 1, 0), row("6", "王者赞助", 0, 1, 1)}, "5,6"},
        {"sponsor-none", "14", {row("5", "至尊赞助", 0, 1, 0)}, "9"},
    };
    return all;
}

std::vector<std::tuple<PageState, os::Size>> screens() {
    std::vector<std::tuple<PageState, os::Size>> all;
    for (const auto& state : states())
        for (const auto& size : kPictureScreens) all.emplace_back(state, size);
    return all;
}

class ResourcePictures : public ResourceTest,
                         public testing::WithParamInterface<std::tuple<PageState, os::Size>> {
protected:
    template <class Cell>
    void show(double width, double height) {
        // Width and height are given in canvas units; the scale turns them into the frame for the
        // screen under test, with the canvas chosen by orientation.
        const double s = kit::scaleOf(std::get<1>(GetParam()).width > std::get<1>(GetParam()).height
                                          ? kit::Canvas::landscape
                                          : kit::Canvas::portrait);
        const auto& state = std::get<0>(GetParam());
        const auto page = window->add<Cell>(os::Rect{0, 0, width * s, height * s});
        page->setUserInfo(role());
        auto client = std::make_shared<KXMVPropsGiftsViewModel>();
        // The callback holds its own copies of the page pointer and the state, so it does not
        // depend on the locals of this function.
        client->loadMenuDataWithDic({{"game_id", "1001"},
                                     {"server_id", "1"},
                                     {"role_id", "500001"},
                                     {"menu_id", state.menu},
                                     {"super_user_id", "100001"}},
                                    [page, state](const KXMVPropsGiftsViewModel::MDict& data) {
                                        page->binDataWithEvent(state.menu, data);
                                    },
                                    {});
        // The page must be bound before its tabs can be indexed below.
        settle();
        // The sponsor pages lack this method. Because the check depends on Cell, the branch is
        // dropped for them at compile time instead of failing to build.
        if constexpr (requires { &Cell::tapResourcePropsView; }) {
            if (!state.rows.empty()) page->tapResourcePropsView(page->welfarecellArray().at(state.tab));
        }
        // Lets the tab change come to rest. The pending row goes from 90061 to 90060 seconds at
        // most, which still reads one day, one hour, one minute, so the picture does not change
        // with it.
        advance(1s);
        expectPicture(state.name);
    }
};

TEST_P(ResourcePictures, LookLikeTheirReferences) {
    const auto& [state, size] = GetParam();
    // Set before the page is created, so that it is laid out for the size under test.
    os::ui::Screen::main().setSize(size);
    auto rows = Json::array();
    // A copy, since the parameter is const and its rows must keep their bare paths.
    for (auto each : state.rows) {
        for (const char* kind : {"free_items", "items"})
            for (auto& item : each[kind]) item["icon"] = server.url(os::textOf(item, "icon"));
        each["prop_img"] = server.url(os::textOf(each, "prop_img"));
        rows.push_back(each);
    }
    server.patchFixture("props_menus", {{state.menu, {{"menu_info", {{"list", rows}}}}}});
    // Stored under the role that show logs in with as role_id; under another key the list would
    // not be the one this role is given.
    server.patchFixture("props_privileges", {{"500001", state.privileges}});
    const bool landscape = size.width > size.height;
    // Wrapped in a string because comparing two char pointers would compare addresses and not
    // text.
    if (std::string(state.menu) == "11")
        landscape ? show<KXResourceCabinetCell>(667, 375) : show<KXPorResourceCabinetCell>(375, 440);
    else
        landscape ? show<KXSponsorVIPPropsCell>(667, 375) : show<KXPorSponsorVIPPropsCell>(375, 440);
}

INSTANTIATE_TEST_SUITE_P(Screens, ResourcePictures, testing::ValuesIn(screens()), PictureTestName());

}  // namespace
}  // namespace kx::test

#include "tests/KXJOYSDK/Gifts/WelfareGridsTest.h"
#include "tests/support/Pictures.h"

// The claim grids as the gift center shows them: the sandbox's grid, everything claimed, nothing to show.
namespace kx::test {
namespace {

using os::Json;

struct GridState {
    std::string name;
    const char* menu;
    /// Changes the sandbox's menu before the center opens.
    std::function<void(WelfareGridsTest<LandscapeGrids>&)> prepare;

    friend void PrintTo(const GridState& state, std::ostream* out) { *out << state.name; }
};

/// Every rule of the online grid, or every tier of the holiday, open and claimed.
Json allClaimed(Json menu, const char* menuId) {
    if (std::string(menuId) == "8") {
        for (auto& row : menu["menu_info"]["list"])
            for (auto& rule : row["pay_rules"]) rule["is_open"] = 1, rule["is_get"] = 1;
    } else {
        for (auto& tier : menu["menu_info"]["list"]["prop_list"]) tier["is_open"] = 1, tier["is_get"] = 1;
    }
    menu["day_gift_get"] = 1;
    return menu;
}

class WelfareGridsPictures : public WelfareGridsTest<LandscapeGrids>,
                             public testing::WithParamInterface<std::tuple<GridState, os::Size>> {
public:
    void claimAll(const char* menu) {
        server.patchFixture("props_menus", {{menu, allClaimed(server.fixture("props_menus")[menu], menu)}});
        // The daily gift too, which the server keeps by itself.
        KXMVPropsGiftsViewModel client;
        client.dayGiftImageGetByMenuID(menu, role(), {}, {});
        settle();
    }
    void useVariant(const std::string& menu, const std::string& variant) {
        WelfareGridsTest::useVariant(menu, variant);
    }
    /// The center of the layout that the screen has.
    void openCenter(const std::string& menu, bool landscape) {
        if (landscape) {
            open(menu);
            return;
        }
        portrait_ = os::ui::make<KXMVPorPropsGiftsView>();
        portrait_->setUserInfo(role());
        portrait_->setMenuGiftsInfo(
            {{.menu_id = "8", .menu_name = "在线福利"}, {.menu_id = "10", .menu_name = "节日福利"}});
        portrait_->showWithIndex(menu == "8" ? 0 : 1);
        settle();
    }

protected:
    ~WelfareGridsPictures() override {
        if (portrait_ && !portrait_->isClosed()) portrait_->dissmiss();
    }

private:
    std::shared_ptr<KXMVPorPropsGiftsView> portrait_;
};

const std::vector<GridState>& states() {
    static const std::vector<GridState> all = {
        {"welfare-online-grid", "8", [](auto&) {}},
        {"welfare-online-claimed", "8",
         [](auto& test) { static_cast<WelfareGridsPictures&>(test).claimAll("8"); }},
        {"welfare-online-empty", "8",
         [](auto& test) { static_cast<WelfareGridsPictures&>(test).useVariant("8", "8-without-rows"); }},
        {"welfare-holiday-grid", "10", [](auto&) {}},
        {"welfare-holiday-claimed", "10",
         [](auto& test) { static_cast<WelfareGridsPictures&>(test).claimAll("10"); }},
        {"welfare-holiday-empty", "10",
         [](auto& test) { static_cast<WelfareGridsPictures&>(test).useVariant("10", "10-without-tiers"); }},
    };
    return all;
}

std::vector<std::tuple<GridState, os::Size>> screens() {
    std::vector<std::tuple<GridState, os::Size>> all;
    for (const auto& state : states())
        for (const auto& size : kPictureScreens) all.emplace_back(state, size);
    return all;
}

TEST_P(WelfareGridsPictures, LookLikeTheirReferences) {
    const auto& [state, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    state.prepare(*this);
    openCenter(state.menu, size.width > size.height);
    advance(1s);
    expectPicture(state.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, WelfareGridsPictures, testing::ValuesIn(screens()), PictureTestName());

}  // namespace
}  // namespace kx::test

/*
 * Drives the gift center through menus 7, 2 and 6 in named states and compares each settled screen
 * with a reference picture of the same name. Every state pairs its name with a function that works
 * on the fixture: it patches the menu if needed, opens it, then taps. Each state is crossed with
 * each picture size, and the size goes to the base fixture before any page is opened.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVOptionalGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitChildCell.h"
#include "os/ui/Driver.h"
#include "tests/KXJOYSDK/Gifts/CountdownPagesTest.h"
#include "tests/support/Pictures.h"

// The countdown and purchase pages in the gift center, as the player sees them.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;

// Declared ahead because Screen holds functions that take the fixture, while the fixture's own
// parameter type contains Screen.
class CountdownPagePictures;
using Screen = PictureScreen<CountdownPagePictures>;

class CountdownPagePictures : public CountdownCenterTest, public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    CountdownPagePictures() : CountdownCenterTest(std::get<1>(GetParam())) {}

    // Call it before open(), so that the page is built from the empty list.
    void empty(const std::string& menu) { patchMenu(menu, {{"menu_info", {{"list", Json::array()}}}}); }
    // The slot is the button's tag in the offer row, as 100 for the first and 101 for the second.
    // The popup is looked up only after settle(), once the tap has been worked off. A failed
    // ASSERT leaves this helper alone, so the calling state goes on.
    void choose(int slot, const std::string& name) {
        const auto row = std::dynamic_pointer_cast<KXTimeLimitChildCell>(rowShowing("自选礼包"));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(driver::tap(driver::findTag<KXMVFixButton>(slot, row)));
        settle();
        const auto choice = driver::find<KXMVOptionalGiftView>();
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(driver::within(choice).tapText(name));
        settle();
    }
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"limit-buy", [](CountdownPagePictures& test) { test.open("7"); }},
        {"limit-buy-empty",
         [](CountdownPagePictures& test) {
             test.empty("7");
             test.open("7");
         }},
        {"time-limit", [](CountdownPagePictures& test) { test.open("2"); }},
        {"time-limit-chosen",
         [](CountdownPagePictures& test) {
             test.open("2");
             test.choose(100, "坐骑");
             test.choose(101, "强化石");
         }},
        {"time-limit-empty",
         [](CountdownPagePictures& test) {
             test.empty("2");
             test.open("2");
         }},
        {"recharge", [](CountdownPagePictures& test) { test.open("6"); }},
        {"recharge-tab",
         [](CountdownPagePictures& test) {
             // The index alone brings up the third tab in portrait; landscape needs the tap on its
             // menu.
             test.open("6", 2);
             if (test.landscape()) test.tapMenu("周末累充");
         }},
        {"recharge-empty",
         [](CountdownPagePictures& test) {
             test.empty("6");
             test.open("6");
         }},
    };
    return all;
}

// Eight states with, say, two sizes would give 16 tests, ordered by state and then by size.
std::vector<std::tuple<Screen, os::Size>> pictures() {
    std::vector<std::tuple<Screen, os::Size>> all;
    for (const auto& screen : screens())
        for (const auto& size : kPictureScreens) all.emplace_back(screen, size);
    return all;
}

TEST_P(CountdownPagePictures, LookLikeTheirReferences) {
    const auto& screen = std::get<0>(GetParam());
    screen.show(*this);
    // The item icons come, and the countdowns stay at their first tick.
    settle();
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, CountdownPagePictures, testing::ValuesIn(pictures()), PictureTestName());

}  // namespace
}  // namespace kx::test

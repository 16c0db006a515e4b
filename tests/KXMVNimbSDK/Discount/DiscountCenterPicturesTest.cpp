/*
 * Compares the discount center with reference pictures, for each screen in the list at each
 * picture size. A screen is a name and a function that brings the fixture into the state to be
 * pictured. The test sets the size, runs that function, lets everything settle and compares the
 * result under the screen's name.
 */
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Discount/DiscountCenterTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using os::Json;

// Declared ahead because Screen names the class, and the class in turn uses Screen in its base.
class DiscountCenterPictures;
using Screen = PictureScreen<DiscountCenterPictures>;

/// The discount center on the large bill with its packs, its empty list and its claimed gift over the
/// reward pop-up, around the drop-downs of menus 3 and 23, and on menu 20's background.
class DiscountCenterPictures : public DiscountCenterTest,
                               public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens() {
        static const std::vector<Screen> all = {
            {"discount-center-large-bill", [](DiscountCenterPictures& test) { test.show(0); }},
            {"discount-center-empty",
             [](DiscountCenterPictures& test) {
                 // Must come before show(), which loads the page.
                 test.server.patchFixture("props_menus", {{"18", {{"menu_info", {{"list", Json::array()}}}}}});
                 test.show(0);
             }},
            {"discount-center-day-gift",
             [](DiscountCenterPictures& test) {
                 test.show(0);
                 // The page exists only after show() has settled, so the tap comes last.
                 os::ui::driver::tap(test.center()->pageHost().page()->dayGiftImage());
             }},
            {"discount-center-drop-down", [](DiscountCenterPictures& test) { test.show(1); }},
            {"discount-center-season-pass", [](DiscountCenterPictures& test) { test.show(3); }},
            {"discount-center-infinite-recharge", [](DiscountCenterPictures& test) { test.show(2); }},
        };
        return all;
    }

    void show(int64_t index) {
        // An empty list keeps red dots from the sandbox out of the pictures.
        server.inject("/boot/redlist", sandbox::Fault::answer(sandbox::Response::success({{"list", Json::array()}})));
        reportRole();
        std::shared_ptr<KXDiscountWindow> window;
        if (os::ui::Application::shared().isLandscape())
            window = os::ui::make<KXMVPropsDiscountView>();
        else
            window = os::ui::make<KXPorPropsDiscountView>();
        window->setUserInfo(*core.roleModel());
        // `index` counts in this order: 0 is menu 18, 1 is menu 3, 2 is menu 20 and 3 is menu 23.
        window->setMenuGiftsInfo(entries({"18", "3", "20", "23", "19"}));
        window->showWithIndex(index);
        settle();
    }
};

TEST_P(DiscountCenterPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    // Must come before show(), which picks the landscape or the portrait window by the screen's
    // shape.
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, DiscountCenterPictures,
                         testing::Combine(testing::ValuesIn(DiscountCenterPictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test

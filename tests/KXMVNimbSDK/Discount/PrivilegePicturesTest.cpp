/*
 * Compares the privilege pages with reference pictures, on several screen sizes. A table pairs a
 * picture's name with a function that prepares the sandbox and opens the page, and the single test
 * runs it for the combinations of screen and size. The order is fixed: the size is set first,
 * because the window class is chosen by orientation, then the data is patched, then the window
 * opens and settles before the picture is taken.
 */
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Gifts/GiftCenterTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using os::Json;

// Declared ahead because the alias below names the class, and the class in turn uses the alias in
// its base.
class PrivilegePictures;
using Screen = PictureScreen<PrivilegePictures>;

/// The privilege pages in the gift center: menu 3 with its recharge button, each sponsor case of menu 4
/// (the level for sale counting down), menu 5 with a full grid, and an empty list.
class PrivilegePictures : public GiftCenterTest, public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    // The list is built once on first use, which also makes it available to the instantiation
    // below, before any test object exists.
    static const std::vector<Screen>& screens() {
        static const std::vector<Screen> all = {
            {"privilege-recharge",
             [](PrivilegePictures& test) {
                 // Must come before show, since the page reads the setting when it binds.
                 test.configure({{"openRecharge", "1"}});
                 test.show("3", 0);
             }},
            {"privilege-sponsor-claimed", [](PrivilegePictures& test) { test.show("4", 0); }},
            {"privilege-sponsor-open", [](PrivilegePictures& test) { test.show("4", 1); }},
            {"privilege-sponsor-bought", [](PrivilegePictures& test) { test.show("4", 2); }},
            {"privilege-sponsor-bought-claimed",
             [](PrivilegePictures& test) {
                 // Works on a copy of the fixture's list, marks the third level as claimed and
                 // puts the whole list back, so the other levels stay as they were.
                 auto levels = test.server.fixture("props_menus")["4"]["menu_info"]["list"];
                 levels[2]["is_get"] = 1;
                 test.server.patchFixture("props_menus", {{"4", {{"menu_info", {{"list", levels}}}}}});
                 test.show("4", 2);
             }},
            {"privilege-sponsor-counting",
             [](PrivilegePictures& test) {
                 test.show("4", 3);
                 // Lets the countdown run for two seconds, so the picture shows it in progress and
                 // not at its starting value.
                 test.advance(2s);
             }},
            {"privilege-sponsor-for-sale", [](PrivilegePictures& test) { test.show("4", 4); }},
            {"privilege-vip", [](PrivilegePictures& test) { test.show("5", 2); }},
            {"privilege-empty",
             [](PrivilegePictures& test) {
                 test.server.patchFixture("props_menus", {{"5", {{"menu_info", {{"list", Json::array()}}}}}});
                 test.show("5", 0);
             }},
        };
        return all;
    }

    // Opens the window directly, not through the helpers of the base fixture. The menu id gives
    // the entry's position, so "5" becomes 2, and subIndex is the level on that menu.
    void show(const std::string& menu, int64_t subIndex) {
        // The empty answer is in place before the role is reported, so a request that follows from
        // the report already gets it.
        server.inject("/boot/redlist", sandbox::Fault::answer(sandbox::Response::success({{"list", Json::array()}})));
        reportRole();
        std::shared_ptr<KXGiftsWindow> window;
        // Follows the application's current orientation, which is why the test has to set the
        // screen's size before calling this.
        if (os::ui::Application::shared().isLandscape())
            window = os::ui::make<KXMVPropsGiftsView>();
        else
            window = os::ui::make<KXMVPorPropsGiftsView>();
        // The role and the entries are set before the window is shown, as the index passed below
        // refers to the entries.
        window->setUserInfo(*core.roleModel());
        window->setMenuGiftsInfo({{.menu_id = "3", .menu_name = "特权礼包"},
                                  {.menu_id = "4", .menu_name = "赞助特权"},
                                  {.menu_id = "5", .menu_name = "累充特权"}});
        window->showWithIndex(std::stoll(menu) - 3, subIndex);
        settle();
    }
};

TEST_P(PrivilegePictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    // Has to precede the screen's function, which picks the landscape or portrait window by it.
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

// Combine pairs each screen with each size, so a new row in the table needs a reference picture
// for every size.
INSTANTIATE_TEST_SUITE_P(Screens, PrivilegePictures,
                         testing::Combine(testing::ValuesIn(PrivilegePictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test

/*
 * Compares pictures of the gift center with their references, for each pairing of the two screens
 * below with a size from kPictureScreens. The test sets the size, lets the screen's function build
 * and show the center, waits for it to settle and then takes the picture. The center is built by
 * hand from a fixed list of menus, without the core.
 */
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Gifts/GiftCenterTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using os::Json;

// Declared ahead because Screen names this class, while the class needs Screen in its own base.
class GiftCenterPictures;
using Screen = PictureScreen<GiftCenterPictures>;

/// The gift center around the empty page of a menu without one (21), or around menu 3 with its
/// levels, so that the pictures keep to the window, its menu and the drop-down.
class GiftCenterPictures : public GiftCenterTest, public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens() {
        // The numbers are places in the list that show() builds, not menu ids: 3 is menu 21 and 0
        // is menu 3.
        static const std::vector<Screen> all = {
            {"gift-center", [](GiftCenterPictures& test) { test.show(3); }},
            {"gift-center-drop-down", [](GiftCenterPictures& test) { test.show(0); }},
        };
        return all;
    }

    void show(int64_t index) {
        // Injected before the window exists, so that its first request for the dots already meets
        // the empty list.
        server.inject("/boot/redlist",
                      sandbox::Fault::answer(sandbox::Response::success({{"list", Json::array()}})));
        reportRole();
        std::shared_ptr<KXGiftsWindow> window;
        // The orientation picks the window class, which is why the screen size must be set before
        // show() is called.
        if (os::ui::Application::shared().isLandscape())
            window = os::ui::make<KXMVPropsGiftsView>();
        else
            window = os::ui::make<KXMVPorPropsGiftsView>();
        window->setUserInfo(*core.roleModel());
        std::vector<KXMVMenuItem> list;
        for (const auto& [id, name] : {std::pair{"3", "特权礼包"},
                                       {"8", "在线福利"},
                                       {"2", "限时礼包"},
                                       {"21", "精彩活动"},
                                       {"10", "节日福利"},
                                       {"22", "客服中心"}})
            list.push_back({.menu_id = id, .menu_name = name});
        // The index passed next counts into this list, so the list goes in first.
        window->setMenuGiftsInfo(list);
        window->showWithIndex(index);
    }
};

TEST_P(GiftCenterPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, GiftCenterPictures,
                         testing::Combine(testing::ValuesIn(GiftCenterPictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test

#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Mall/MallTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using os::Json;

class MallPictures;
using Screen = PictureScreen<MallPictures>;

/// The mall window around a page that has nothing to show (menu 16 has no page), so that the pictures
/// keep to the window and its menu; and the window around each of its pages.
class MallPictures : public MallTest, public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens() {
        static const std::vector<Screen> all = {
            {"mall",
             [](MallPictures& test) {
                 test.server.inject(
                     "/boot/redlist",
                     sandbox::Fault::answer(sandbox::Response::success({{"list", Json::array()}})));
                 test.show();
             }},
            // Every menu but the first has its daily gift to claim.
            {"mall-red-dots", [](MallPictures& test) { test.show(); }},
            // The window with each of its pages, as the sandbox fills them.
            {"mall-11", [](MallPictures& test) { test.show(1); }},
            {"mall-15", [](MallPictures& test) { test.show(2); }},
            {"mall-12", [](MallPictures& test) { test.show(3); }},
            {"mall-13", [](MallPictures& test) { test.show(4); }},
            {"mall-14", [](MallPictures& test) { test.show(5); }},
        };
        return all;
    }

    /// At the entry of that index: 0 is menu 16, which has no page.
    void show(int64_t index = 0) {
        reportRole();
        std::shared_ptr<KXMallWindow> window;
        if (os::ui::Application::shared().isLandscape())
            window = os::ui::make<KXMVPropsMallView>();
        else
            window = os::ui::make<KXPorPropsMallView>();
        window->setUserInfo(*core.roleModel());
        std::vector<KXMVMenuItem> list = {{.menu_id = "16", .menu_name = "限时商城"}};
        for (const auto& [id, name] : {std::pair{"11", "资源商城"},
                                       {"15", "在线转盘"},
                                       {"12", "福利转盘"},
                                       {"13", "超级转盘"},
                                       {"14", "赞助道具"}})
            list.push_back({.menu_id = id, .menu_name = name});
        window->setMenuHallInfo(list);
        window->showWithIndex(index);
    }
};

TEST_P(MallPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, MallPictures,
                         testing::Combine(testing::ValuesIn(MallPictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test

/*
 * Draws the gift center's menus on an otherwise empty panel and compares the result with reference
 * pictures. A parameter pairs a screen, which is a name and a function that builds it, with a
 * display size. The test sets the size first, as show() reads the orientation to choose between
 * column and strip, then lets the run loop settle and takes the picture. In landscape the
 * drop-down is built by the column's selection handler during that settling.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVGiftsMenuController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVMenuSubView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorGiftsMenuView.h"
#include "os/ui/Application.h"
#include "os/ui/ImageView.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using os::Json;
using os::ui::make;

// Declared ahead because Screen takes the fixture as its template argument, while the fixture
// needs Screen for its own parameter type.
class GiftMenuPictures;
using Screen = PictureScreen<GiftMenuPictures>;

/// The menus where the gift center puts them, on a bare panel of the canvas's size, so that the
/// pictures keep to the menus. Landscape sizes show the column, portrait sizes the strip.
class GiftMenuPictures : public PropsClientTest,
                         public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    // Static, since the suite's values are gathered before a fixture exists.
    static const std::vector<Screen>& screens() {
        static const std::vector<Screen> all = {
            // A discount entry with its arrow selected, and the dot of menu 8.
            {"gift-menu", [](GiftMenuPictures& test) { test.show(2); }},
            // Menu 3's drop-down open, its second level closed; the strip on a discount tab.
            {"gift-menu-dropdown", [](GiftMenuPictures& test) { test.show(1, true); }},
        };
        return all;
    }

    // The order matters to screens(): index 2 is menu 4 and index 1 is menu 3, whose drop-down is
    // shown.
    static std::vector<KXMVMenuItem> entries() {
        std::vector<KXMVMenuItem> list;
        for (const auto& [id, name] : {std::pair{"2", "限时礼包"},
                                       {"3", "特权礼包"},
                                       {"4", "超值特权"},
                                       {"8", "在线福利"},
                                       {"9", "每日福利"},
                                       {"6", "累计充值"},
                                       {"22", "专属客服"}})
            list.push_back({.menu_id = id, .menu_name = name});
        return list;
    }

    void show(int64_t index, bool dropDown = false) {
        // Has to be in place before the menu is bound, because binding already asks for the dots.
        server.inject("/boot/redlist",
                      sandbox::Fault::answer(sandbox::Response::success(
                          {{"list", Json::array({{{"menu_id", "8"}, {"red_status", 1}}})}})));
        const bool landscape = os::ui::Application::shared().isLandscape();
        const auto canvas = landscape ? kit::Canvas::landscape : kit::Canvas::portrait;
        const double s = kit::scaleOf(canvas);
        const auto window = os::ui::Application::shared().keyWindow();
        panel = window->add<os::ui::View>(
            (landscape ? os::Rect{0, 0, 667, 375} : os::Rect{0, 0, 375, 667}).scaled(s));
        panel->setCenter(window->bounds().center());
        // The strip has no drop-down, so that flag only moves the selection to tab 0, menu 2.
        if (!landscape) {
            strip = KXPorGiftsMenuView::withStrip();
            strip->view()->setFrame(os::Rect{22, 42, 325, 36}.scaled(s));
            panel->addSubview(strip->view());
            strip->setUserInfo(role());
            strip->bindMeniWithArray(entries(), dropDown ? 0 : index);
            return;
        }
        column = make<KXMVGiftsMenuController>();
        column->view()->setFrame(os::Rect{5, 80, 101, 295}.scaled(s));
        panel->addSubview(column->view());
        column->setUserInfo(role());
        // Set before binding, whose selection calls it. The scale is captured by value because the
        // call comes after show() has returned.
        if (dropDown) {
            column->setCellMenuSelectedBlock(
                [this, s](const KXMVMenuItem& item, int64_t) { placeDropDown(item, s); });
        }
        column->bindMeniWithArray1(entries(), index);
    }

    /// As the container places it: under the row, 30 units a row, in its background.
    void placeDropDown(const KXMVMenuItem& item, double s) {
        Menu_Info info;
        for (const auto& [title, open] : {std::pair{"一级特权", 1}, {"二级特权", 0}, {"三级特权", 1}}) {
            List row;
            row.title = title;
            row.is_open = open;
            info.list.push_back(row);
        }
        // The rectangle is already in the panel's coordinates, so it needs no conversion. The
        // background starts 5 units above the row's lower edge, and three levels make it 90 units
        // high.
        const double y = item.touchRect.maxY() - 5 * s;
        const auto background = panel->add<os::ui::ImageView>(
            os::Rect{18 * s, y, 78 * s, 30 * s * static_cast<double>(info.list.size())});
        background->setImage(kit::bundleImage(kit::ImageFolder::gifts, "bg_expand"));
        background->setUserInteractionEnabled(true);
        subMenu = background->add<KXMVMenuSubView>(background->bounds());
        subMenu->setMenuInfoModel(info, item, 0);
    }

    // Held by the fixture so that the controllers outlive show() and are still there when the
    // picture is taken.
    std::shared_ptr<os::ui::View> panel;
    std::shared_ptr<KXMVGiftsMenuController> column;
    std::shared_ptr<KXPorGiftsMenuView> strip;
    std::shared_ptr<KXMVMenuSubView> subMenu;
};

TEST_P(GiftMenuPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

// Combines each screen with each size, so one entry in screens() needs a reference for all of the
// sizes.
INSTANTIATE_TEST_SUITE_P(Screens, GiftMenuPictures,
                         testing::Combine(testing::ValuesIn(GiftMenuPictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test

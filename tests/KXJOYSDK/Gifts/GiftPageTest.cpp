/*
 * Opens a gift center on a given screen and lets its page load, then notes the center's close
 * flags and the menus its pages ask to open. Both hooks append to the fixture's own vectors
 * through a captured `this`, so the center must be closed while the fixture is still alive.
 */
#include "tests/KXJOYSDK/Gifts/GiftPageTest.h"

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/Screen.h"
#include "tests/support/Screens.h"

namespace kx::test {

GiftPageTest::GiftPageTest() {
    KXMVTool::sharedInstance().openers().openMenuid = [this](int64_t menu, std::function<void(bool)> opened) {
        openedMenus.push_back(menu);
        if (opened) opened(true);
    };
}

GiftPageTest::~GiftPageTest() {
    // Closing and settling here lets work that is still queued run before the captured fixture
    // goes away.
    if (center_ && !center_->isClosed()) center_->dissmiss();
    settle();
}

void GiftPageTest::open(bool inLandscape, const std::string& menu, int64_t subIndex) {
    openOn(inLandscape ? kLandscapeScreen : kPortraitScreen, menu, subIndex);
}

void GiftPageTest::openOn(os::Size screen, const std::string& menu, int64_t subIndex) {
    landscape = screen.width > screen.height;
    os::ui::Screen::main().setSize(screen);
    if (landscape)
        center_ = os::ui::make<KXMVPropsGiftsView>();
    else
        center_ = os::ui::make<KXMVPorPropsGiftsView>();
    const std::vector<KXMVMenuItem> list{{.menu_id = "2", .menu_name = "限时礼包"},
                                         {.menu_id = "9", .menu_name = "每日福利"},
                                         {.menu_id = "22", .menu_name = "客服中心"}};
    int64_t index = 0;
    // A menu that is not in the list leaves the index at 0 and opens 限时礼包; "9" gives index 1.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].menu_id == menu) index = static_cast<int64_t>(i);
    center_->setUserInfo(role());
    center_->setMenuGiftsInfo(list);
    center_->setPropsCloseBlock([this](int64_t flag) { closeFlags.push_back(flag); });
    center_->showWithIndex(index, subIndex);
    settle();
    center_->layoutIfNeeded();
    // Layout can start work of its own, so the queue is drained once more after it.
    settle();
}

void GiftPageTest::reload() {
    center_->refreshData();
    settle();
}

void GiftPageTest::listSubPages(std::vector<std::string> ids) {
    auto rows = os::Json::array();
    for (const auto& id : ids) rows.push_back({{"id", id}, {"title", "子菜单 " + id}});
    os::foundation::UserDefaults::standard().set(KXMVTool::kExtraMenuKey, rows);
}

}  // namespace kx::test

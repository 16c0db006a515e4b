#include "tests/KXMVNimbSDK/Discount/DiscountCenterTest.h"

#include <algorithm>
#include <map>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVLargeBillCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLargeBillCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsContainers.h"
#include "os/ui/Screen.h"
#include "tests/support/Screens.h"

namespace kx::test {

namespace driver = os::ui::driver;

const char* layoutName(bool landscape) {
    return landscape ? "landscape" : "portrait";
}

std::vector<KXMVMenuItem> DiscountCenterTest::entries(std::initializer_list<const char*> menus) {
    static const std::map<std::string, std::string> captions = {
        {"2", "限时礼包"},  {"3", "特权礼包"},  {"4", "尊享特权"},  {"5", "至尊特权"},
        {"18", "大额福利"}, {"19", "幸运翻牌"}, {"20", "无限刷充"}, {"23", "战令"}};
    std::vector<KXMVMenuItem> list;
    for (const auto* menu : menus) {
        const auto caption = captions.find(menu);
        list.push_back({.menu_id = menu, .menu_name = caption == captions.end() ? menu : caption->second});
    }
    return list;
}

void DiscountCenterTest::open(bool landscape, std::vector<KXMVMenuItem> list, int64_t index) {
    os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
    reportRoleAndRecord();
    server.clearRequests();
    KXPropsContainers::shared().slot("3", landscape)->open(
        {*core.roleModel(), std::move(list), index, std::nullopt, [this](int64_t flag) { closes.push_back(flag); }});
    settle();
}

std::shared_ptr<KXDiscountWindow> DiscountCenterTest::center() {
    return driver::find<KXDiscountWindow>();
}

std::shared_ptr<KXMVPropsDiscountView> DiscountCenterTest::landscapeCenter() {
    return driver::find<KXMVPropsDiscountView>();
}

std::string DiscountCenterTest::shownMenu() {
    const auto window = center();
    return window && window->lastMenu() ? window->lastMenu()->menu_id : "";
}

int64_t DiscountCenterTest::shownSubPage() {
    return center()->pageHost().indexRow();
}

std::vector<std::string> DiscountCenterTest::takeLoads() {
    std::vector<std::string> menus;
    for (const auto& request : server.requests()) {
        if (request.path == "/newmenu/index") menus.push_back(request.field("menu_id"));
        if (request.path == "/api/v1/privileges/warOrder/list") menus.push_back("23/" + os::textOf(request.json(), "editionNumber"));
    }
    server.clearRequests();
    return menus;
}

void DiscountCenterTest::tapEntry(std::string_view caption) {
    const auto entry = driver::findText(caption, center());
    ASSERT_NE(entry, nullptr) << caption;
    EXPECT_TRUE(driver::tap(entry)) << caption;
}

void DiscountCenterTest::sendEvent(KXSubviewEventType type, const os::Json& object) {
    const auto page = center()->pageHost().page();
    ASSERT_NE(page, nullptr);
    page->sendEvent(type, object);
}

size_t DiscountCenterTest::shownPacks() {
    const auto page = center()->pageHost().page();
    if (const auto landscape = std::dynamic_pointer_cast<KXMVLargeBillCell>(page)) return landscape->listArray().size();
    if (const auto portrait = std::dynamic_pointer_cast<KXMVPorLargeBillCell>(page)) return portrait->listArray().size();
    return 0;
}

std::vector<std::shared_ptr<KXLargeBillRow>> DiscountCenterTest::packs() {
    auto rows = driver::findAll<KXLargeBillRow>(center());
    std::erase_if(rows, [](const auto& row) { return row->isHidden() || !row->superview(); });
    std::ranges::sort(rows, [](const auto& a, const auto& b) { return a->frame().y < b->frame().y; });
    return rows;
}

void DiscountCenterTest::closeAndSettle() {
    if (const auto window = center()) window->closeClick();
    advance(2s);
    KXMVCountdown::shareInstance().cancelAllTimers();
}

std::vector<std::string> DiscountCenterTest::countdowns() {
    return KXMVCountdown::shareInstance().timerDictionary();
}

void DiscountCenterTest::startCountdown(const std::string& key) {
    KXMVCountdown::shareInstance().time(
        600, [](double) {}, [](const std::string&) {}, key);
}

}  // namespace kx::test

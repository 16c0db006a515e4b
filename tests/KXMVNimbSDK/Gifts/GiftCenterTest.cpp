#include "tests/KXMVNimbSDK/Gifts/GiftCenterTest.h"

#include <map>

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsContainers.h"
#include "os/ui/Screen.h"
#include "tests/support/Screens.h"

namespace kx::test {

namespace driver = os::ui::driver;

std::vector<KXMVMenuItem> GiftCenterTest::entries(std::initializer_list<const char*> menus) {
    static const std::map<std::string, std::string> captions = {
        {"2", "限时礼包"}, {"3", "特权礼包"}, {"4", "尊享特权"}, {"6", "累计充值"},  {"8", "在线福利"},
        {"9", "每日福利"}, {"10", "节日福利"}, {"18", "大额福利"}, {"19", "幸运翻牌"}, {"22", "客服中心"}};
    std::vector<KXMVMenuItem> list;
    for (const auto* menu : menus) {
        const auto caption = captions.find(menu);
        list.push_back({.menu_id = menu, .menu_name = caption == captions.end() ? menu : caption->second});
    }
    return list;
}

void GiftCenterTest::open(bool landscape, std::vector<KXMVMenuItem> list, int64_t index, int64_t subIndex) {
    os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
    reportRoleAndRecord();
    server.clearRequests();
    KXPropsContainers::shared().slot("1", landscape)->open(
        {*core.roleModel(), std::move(list), index, subIndex, [this](int64_t flag) { closes.push_back(flag); }});
    settle();
}

void GiftCenterTest::openThroughCore(bool landscape, int64_t menu) {
    os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
    reportRoleAndRecord();
    server.clearRequests();
    props.getShowMenuDatasWithType("1", menu);
    settle();
}

std::shared_ptr<KXGiftsWindow> GiftCenterTest::center() {
    return driver::find<KXGiftsWindow>();
}

std::shared_ptr<KXMVPropsGiftsView> GiftCenterTest::landscapeCenter() {
    return driver::find<KXMVPropsGiftsView>();
}

std::string GiftCenterTest::shownMenu() {
    const auto window = center();
    return window && window->lastMenu() ? window->lastMenu()->menu_id : "";
}

int64_t GiftCenterTest::shownSubPage() {
    return center()->pageHost().indexRow();
}

std::vector<std::string> GiftCenterTest::takeLoads() {
    std::vector<std::string> menus;
    for (const auto& request : server.requests("/newmenu/index")) menus.push_back(request.field("menu_id"));
    server.clearRequests();
    return menus;
}

void GiftCenterTest::tapEntry(std::string_view caption) {
    const auto entry = driver::findText(caption, center());
    ASSERT_NE(entry, nullptr) << caption;
    EXPECT_TRUE(driver::tap(entry)) << caption;
}

void GiftCenterTest::sendEvent(KXSubviewEventType type, const os::Json& object) {
    const auto page = center()->pageHost().page();
    ASSERT_NE(page, nullptr);
    page->sendEvent(type, object);
}

std::vector<std::string> GiftCenterTest::countdowns() {
    return KXMVCountdown::shareInstance().timerDictionary();
}

void GiftCenterTest::startCountdown(const std::string& key) {
    KXMVCountdown::shareInstance().time(
        600, [](double) {}, [](const std::string&) {}, key);
}

}  // namespace kx::test

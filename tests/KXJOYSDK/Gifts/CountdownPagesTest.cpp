/*
 * Builds a gift center for a screen size, opens it on a menu and changes what the sandbox serves.
 * The constructor sets the screen and the order delegate, open() then creates the center and shows
 * the page, and the other helpers act on that center. item(), good(), tab() and tier() only build
 * JSON, which reaches a page through patchMenu() and a later load.
 */
#include "tests/KXJOYSDK/Gifts/CountdownPagesTest.h"

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "os/foundation/NotificationCenter.h"
#include "os/ui/Screen.h"
#include "tests/support/Screens.h"

namespace kx::test {

namespace driver = os::ui::driver;

// Writes into the fixture through a plain reference. The fixture holds the recorder by shared
// pointer and declares `orders` before it, so the list exists when the recorder is made.
class CountdownCenterTest::Recorder : public KXPropsSDKDelegate {
public:
    explicit Recorder(CountdownCenterTest& test) : test_(test) {}
    void props_order(const std::string& order) override { test_.orders.push_back(order); }

private:
    CountdownCenterTest& test_;
};

// GetParam() is static in googletest, so it may be called here although the WithParamInterface
// base is not constructed yet.
CountdownPagesTest::CountdownPagesTest() : CountdownCenterTest(GetParam() ? kLandscapeScreen : kPortraitScreen) {}

// The layout follows from the size: wider than high is landscape, and a square would count as
// portrait.
CountdownCenterTest::CountdownCenterTest(os::Size screen)
    : landscape_(screen.width > screen.height), recorder_(std::make_shared<Recorder>(*this)) {
    os::ui::Screen::main().setSize(screen);
    KXPropsSDK::sharedInstance().setDelegate(recorder_);
}

// The center is addressed by position, so the menu id is looked up first: "2" gives 0, "7" gives 1
// and "6" gives 2. The menu must be one of these three, as the search has no other end.
void CountdownCenterTest::open(const std::string& menu, int64_t subIndex) {
    const std::vector<KXMVMenuItem> list = {{.menu_id = "2", .menu_name = "限时礼包"},
                                            {.menu_id = "7", .menu_name = "限购礼包"},
                                            {.menu_id = "6", .menu_name = "累计充值"}};
    if (landscape())
        center = os::ui::make<KXMVPropsGiftsView>();
    else
        center = os::ui::make<KXMVPorPropsGiftsView>();
    center->setUserInfo(role());
    center->setMenuGiftsInfo(list);
    int64_t index = 0;
    while (list[static_cast<size_t>(index)].menu_id != menu) ++index;
    center->showWithIndex(index, subIndex);
    settle();
}

// Empty before open() and while the center has no last menu.
std::string CountdownCenterTest::shownMenu() const {
    return center && center->lastMenu() ? center->lastMenu()->menu_id : "";
}

void CountdownCenterTest::tapMenu(std::string_view caption) {
    const auto tab = driver::findText(caption, center);
    ASSERT_NE(tab, nullptr) << caption;
    EXPECT_TRUE(driver::tap(tab)) << caption;
    settle();
}

void CountdownCenterTest::patchMenu(const std::string& menu, const os::Json& changes) {
    server.patchFixture("props_menus", {{menu, changes}});
}

std::vector<std::string> CountdownCenterTest::keysOf(const std::string& menu) const {
    std::vector<std::string> keys;
    // The dash belongs to the prefix, so menu "2" does not pick up a key that starts with "21-".
    for (auto& key : KXMVCountdown::shareInstance().timerDictionary())
        if (key.starts_with(menu + "-")) keys.push_back(key);
    return keys;
}

void CountdownCenterTest::pay(const std::string& propsOrderId) {
    // The paid record is in place before the notification is posted, so a look at the server that
    // follows the notice finds the order paid.
    server.patchFixture("orders", {{"gift-" + propsOrderId, {{"game_order_sn", propsOrderId}, {"paid", true}}}});
    os::foundation::NotificationCenter::defaultCenter().post(KXPROPSPAYSUCCESSNotification);
    settle();
}

os::Json CountdownCenterTest::item(const std::string& name, const std::string& mid, int64_t amount) const {
    return {{"name", name},
            {"mid", mid},
            {"amount", amount},
            {"desc", name + "说明"},
            {"icon", server.url("/images/skin/" + name + ".png")}};
}

os::Json CountdownCenterTest::good(const std::string& id, const std::string& name, int64_t lostTime, int64_t isBuy,
                             os::Json items) const {
    // One id fills both id and good_id. Without items, the good holds five 金币, so a test names
    // items only when they matter.
    return {{"id", id},     {"good_id", id},        {"good_name", name},
            {"money", "6"}, {"lost_time", lostTime}, {"is_buy", isBuy},
            {"items", items.is_null() ? os::Json::array({item("金币", "3001", 5)}) : items}};
}

os::Json CountdownCenterTest::tab(const std::string& id, const std::string& title, int64_t refreshTime,
                            os::Json tiers) const {
    return {{"id", id},
            {"title", title},
            {"content", title + "的规则"},
            {"total_money", "300"},
            {"refresh_time", refreshTime},
            {"list", std::move(tiers)}};
}

os::Json CountdownCenterTest::tier(const std::string& fullID, const std::string& title, int64_t isOpen,
                             int64_t isGet) const {
    return {{"full_id", fullID}, {"title", title},   {"total_money", "98"},
            {"is_open", isOpen}, {"is_get", isGet}, {"items", {item("宝石", "3002", 5)}}};
}

std::string layoutName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "landscape" : "portrait";
}

}  // namespace kx::test

// The gift center's countdown and purchase pages, in both layouts: a time-limited gift with two
// choices bought and paid, the limited purchases and the cumulative recharge. Their menus will sit in
// the discount center's list; until it comes the tour gives a gift center a list with them.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVOptionalGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitChildCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXMVPorPropsGiftsView.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

std::shared_ptr<kx::KXGiftsWindow> openCenter(bool landscape) {
    const auto role = kx::KXPropsSDK::sharedInstance().roleModel();
    if (!role) throw std::runtime_error("no role for the gift center");
    std::shared_ptr<kx::KXGiftsWindow> center;
    if (landscape)
        center = os::ui::make<kx::KXMVPropsGiftsView>();
    else
        center = os::ui::make<kx::KXMVPorPropsGiftsView>();
    center->setUserInfo(*role);
    center->setMenuGiftsInfo({{.menu_id = "2", .menu_name = "限时礼包"},
                              {.menu_id = "7", .menu_name = "限购礼包"},
                              {.menu_id = "6", .menu_name = "累计充值"}});
    center->showWithIndex(0);
    return center;
}

std::shared_ptr<kx::KXTimeLimitChildCell> offer(const std::string& name) {
    const auto row = std::dynamic_pointer_cast<kx::KXTimeLimitChildCell>(driver::cellShowing(name));
    if (!row) throw std::runtime_error("the time-limited gifts show no " + name);
    return row;
}

}  // namespace

void Tour::buyATimeLimitedGift() {
    std::printf("Buy a time-limited gift with two choices, and see the limited purchases and the recharge\n");
    // Another process's sandbox may be set up without these menus.
    auto& screen = os::ui::Screen::main();
    const auto size = screen.bounds().size();
    for (const bool landscape : {true, false}) {
        const std::string layout = landscape ? "landscape" : "portrait";
        if (!landscape) screen.setSize({size.height, size.width});
        const auto center = openCenter(landscape);
        pause(1s);
        if (!driver::cellShowing("自选礼包")) {
            std::printf("  skipped: the sandbox offers no time-limited gift to choose\n");
            center->dissmiss();
            break;
        }
        picture("gift-time-limit-" + layout);
        if (landscape) {
            for (const auto& [slot, name] : {std::pair{100, "坐骑"}, std::pair{101, "强化石"}}) {
                tap(driver::findTag<kx::KXMVFixButton>(slot, offer("自选礼包")), "a choice slot");
                const auto choice = driver::find<kx::KXMVOptionalGiftView>();
                if (!choice) throw std::runtime_error("the slot opens no choice");
                if (slot == 100) picture("gift-time-limit-choice");
                tap(driver::findText(name, choice), name);
            }
            picture("gift-time-limit-chosen");
            // The channel's server tells the platform's server of the payment before the game hears of it.
            tap(driver::findText("购 买", offer("自选礼包")), "购 买");
            expect("getPaySuccessCallBack");
            pause(2s);
        }
        if (server_ && offer("自选礼包")->buyBtn()->currentTitle() != "已购买")
            throw std::runtime_error("the paid gift does not show as bought");
        for (const auto& [caption, name] : {std::pair{"限购礼包", "gift-limit-buy-"}, std::pair{"累计充值", "gift-recharge-"}}) {
            tap(driver::findText(caption, center), caption);
            pause(1s);
            picture(name + layout);
        }
        center->dissmiss();
        pause(1s);
    }
    screen.setSize(size);
}

}  // namespace demo
